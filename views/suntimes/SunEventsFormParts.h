#pragma once

#include <string>

#include "data/SunEventCatalogue.h"
#include "views/forms/FormTable.h"
#include "views/suntimes/SunActionsFormRequest.h"

namespace orbisane::forms {
class LiveFormContext;
}

// The parts of an events section of the solar engine's form. Each stands on the row of the record's
// time events, reads the events as the project holds them now (through the form's context) and
// reports each change as the whole new event list.
namespace orbisane::views::suntimes {

// One section of events: its kind ("solar", "prayer" or "christian"), title and catalogue.
struct SunEventsSection {
  std::string kind;
  std::string title;
  const SunEventCatalogue* catalogue = nullptr;
};

// "Edit Actions..." and the number of the section's actions "in total": opens the actions editor
// and, on OK, writes its rows into the events as they are then.
forms::Control editActionsControl(const forms::LiveFormContext& context, SunEventsSection section,
                                  SunActionsEditorOpener openEditor);

// One card per event of the section (or "No events added yet."): its name and delete button, delay,
// action count and the event-time telegram. A change of a card changes every event of its id.
forms::Control eventCardsControl(const forms::LiveFormContext& context, SunEventsSection section);

// "Add Event" with the menu of the catalogue's events the section lacks; hidden when it lacks none.
forms::Control addEventControl(const forms::LiveFormContext& context, SunEventsSection section);

}  // namespace orbisane::views::suntimes
