#pragma once

#include <string>
#include <vector>

#include "models/RecorderChannel.h"
#include "models/SystemObjectOption.h"
#include "views/forms/FormTable.h"

// The form of one recorded value in the history recorder's values editor, and its rules.
namespace orbisane::views::utility {

// The value ids of the options, each once with its last label, in the order of their first place.
std::vector<forms::Option> distinctValueOptions(const SystemObjectOptions& options);

// The recorded value's form: its name, unit and factor, its source with the KNX group or the System
// Object (over the Zigbee values for "zigbee", the Modbus datapoints for any other source but "knx"),
// its type, its store trigger with the interval and threshold it uses, the value it stores and the
// five retention rows in band order.
forms::FormTable<RecorderChannel> historyChannelTable(std::vector<forms::Option> modbusOptions,
                                                      std::vector<forms::Option> zigbeeOptions);

// The typed number of the interval and the retention rows: rounded to the nearest whole number
// (halves away from zero) and clamped to min .. max; fallback when the text is no finite number.

}  // namespace orbisane::views::utility
