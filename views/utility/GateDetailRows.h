#pragma once

#include <functional>

#include "models/GateConfig.h"
#include "orbisane_app_export.h"
#include "views/forms/FormTable.h"
#include "views/utility/GateCards.h"

// The rows of the selected gate in the Gates dialog, in the dialog's order: the switch, Remove, the
// problem line, the name, how the gate is driven (mode, a box per button of the mode, pulse length,
// after-stop), the limit switches, the travel times and the auto-close. Whole-number fields store
// only a whole number within their range and keep any other text as typed.
namespace orbisane::views::utility {

ORBISANE_APP_EXPORT forms::FormTable<GateConfig> gateDetailRows(const GateBoxOptions& options,
                                                                std::function<void()> removeGate);

}  // namespace orbisane::views::utility
