#pragma once

#include <functional>
#include <string>

#include "orbisane_app_export.h"
#include "views/forms/FormTable.h"

// The controls of the gates and tanks editors that the shared ones do not cover.
namespace orbisane::views::utility {

// A switch with a text beside it that follows its state (onText while on, offText while off); no
// caption. The text is named after the switch with "-text".
ORBISANE_APP_EXPORT forms::Control labelledSwitch(std::string onText, std::string offText);

// A line of text that follows the record: the caption the row's rule makes (FormRow::follows), in
// the colour ("#RRGGBB"; empty: muted grey), wrapping; no caption of its own.
ORBISANE_APP_EXPORT forms::Control followingLine(std::string color = {});

// A read-only field that shows the row's value (a text the row reads from the record) and follows it
// after every change of the form (a row that follows the record).
ORBISANE_APP_EXPORT forms::Control followingField();

// A flat button with an icon and its text that runs the action when pressed; it edits nothing.
ORBISANE_APP_EXPORT forms::Control actionButton(std::string text, std::string glyph,
                                                std::function<void()> action);

}  // namespace orbisane::views::utility
