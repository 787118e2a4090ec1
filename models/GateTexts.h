#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "models/GateControllerSettings.h"

namespace orbisane {

// A duration in whole seconds as the Gates dialog shows it: "45 s" below a minute, else the hours,
// minutes and seconds that are above zero ("1 h 2 min 5 s", "5 min", "24 h").
std::string gateDurationText(std::int64_t seconds);

// What the gate controller's button says of its gates: "No gates yet", "1 gate", "3 gates" and, when
// enabled gates are not finished, ", 1 not finished".
std::string gateSummaryText(const GateControllerSettings& settings);

// The label of a control mode up to its " (" ("One button: open, close"); the mode itself when it is
// none of the four.
std::string gateModeShortLabel(std::string_view mode);

}  // namespace orbisane
