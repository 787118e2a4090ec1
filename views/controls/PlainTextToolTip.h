#pragma once

class QWidget;

namespace orbisane::views {

// Shows the widget's tooltip as plain text from now on, also when it holds what looks like markup
// (a node named after a device's host name "<b>x</b>"); the tooltip text itself stays as it is.
void showToolTipAsPlainText(QWidget* widget);

}  // namespace orbisane::views
