#pragma once

#include <string>
#include <vector>

#include "models/GateInput.h"
#include "orbisane_app_export.h"
#include "views/forms/FormTable.h"

// The framed boxes of a gate in the Gates dialog. Each is the control of a form row whose value is a
// whole part of the gate as JSON (a button's command, a limit switch); each edit reports the part with
// the one field changed. The box's fields are named after the row ("<row>-kind", "<row>-group-address",
// "<row>-modbus-value", "<row>-modbus-command"; "<row>-source", "<row>-group-address", "<row>-value",
// "<row>-contact"), and keep their text while the dialog lives, whatever the kind or source shows.
namespace orbisane::views::utility {

// The options the boxes offer: the Modbus datapoints and commands (each list led by its empty entry)
// and the values for a limit switch (led by "Choose a value"; ids with "system:").
struct GateBoxOptions {
  std::vector<forms::Option> modbusValues;
  std::vector<forms::Option> modbusCommands;
  std::vector<forms::Option> switchValues;
};

// The command of one button: its kind (a new kind starts with no parameters), and the group address
// (stored trimmed), the Modbus datapoint or the Modbus command that the kind needs.
ORBISANE_APP_EXPORT forms::Control gateCommandBox(std::string title, const GateBoxOptions& options);

// One limit switch: where it is read from, its group address (stored trimmed) or the published value
// (stored without one leading "system:", shown with it), and its contact.
ORBISANE_APP_EXPORT forms::Control gateInputBox(std::string title, const GateBoxOptions& options);

// Every field of a limit switch, whatever its source (the written form keeps only the current
// source's address): the value of an input box's row.
ORBISANE_APP_EXPORT Json gateInputFields(const GateInput& input);

// A stored value that no option offers: "<value> (not found)".
ORBISANE_APP_EXPORT std::string notFoundText(const Json& value);

}  // namespace orbisane::views::utility
