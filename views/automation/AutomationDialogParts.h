#pragma once

#include <string>
#include <vector>

#include "views/forms/FormTable.h"

// The option lists of the formulas and automations dialogs.
namespace orbisane::views::automation {

// The ten KNX datapoint types of the automations ("1.001 - Switch (boolean)" first).
const std::vector<forms::Option>& automationDatapointTypes();
// The 22 datapoint types of the formulas ("DPT 1.001 - Switch / boolean" first).
const std::vector<forms::Option>& formulaDatapointTypes();

}  // namespace orbisane::views::automation
