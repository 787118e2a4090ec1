#pragma once

#include "views/forms/FormTable.h"

namespace orbisane::views::automation {

// The variables of a formula as the control of its `variables` row: a divider, the heading
// "VARIABLES" with its add icon ("<name>-add"), "No variables configured." ("<name>-none") while
// there are none, else one card per variable in list order. A card ("formula-variable-<id>") holds
// the variable's fields ("formula-variable-<id>-name", "-label", "-group-address", "-data-type",
// "-startup-value-mode", "-trigger-computation") and its delete icon ("formula-variable-<id>-delete").
// Each card is kept while its variable is in the list, with what was typed in it; every change
// reports the whole new list once.
forms::Control formulaVariableCards();

}  // namespace orbisane::views::automation
