#pragma once

class QBoxLayout;

namespace orbisane::views::zigbee {

// Takes the widgets of the layout out of it from the first on, leaving `keep` items at its end (a
// stretch), hides them and deletes them once the event that got here is over (it may be a press of
// one of them). Their names are cleared at once, so that a search by name finds only the widgets
// that replace them.
void discardWidgets(QBoxLayout* layout, int keep = 0);

}  // namespace orbisane::views::zigbee
