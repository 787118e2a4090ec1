#pragma once

#include "views/forms/FormTable.h"
#include "views/forms/LiveFormContext.h"

namespace orbisane::views::utility {

// The displays of the display sensors service as the control of its `displays` row: the caption
// "DISPLAYS", one card per display in list order ("display-sensor-<id>") or "No displays added yet."
// ("<name>-none"), then "Add Display" ("<name>-add"), which appends a display with the first project
// user that no display has. A card is titled by its position ("display-sensor-<id>-title"), holds the
// user drop-down and the two address fields ("display-sensor-<id>-user-id",
// "-temperature-group-address", "-humidity-group-address") and its remove icon
// ("display-sensor-<id>-remove"). Each card is kept while its display is listed, with what was typed
// in it; a press in a field reports the field's help to the context's help callback, and every
// change reports the whole new list once. The users are the project's as the context holds them when
// a card is made.
forms::Control displaySensorCards(const forms::LiveFormContext& context);

}  // namespace orbisane::views::utility
