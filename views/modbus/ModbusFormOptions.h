#pragma once

#include <string>
#include <vector>

#include "orbisane_app_export.h"
#include "views/forms/Controls.h"

// The codes of Modbus datapoints and commands with the texts the devices dialog shows them by.
namespace orbisane::views::modbus {

ORBISANE_APP_EXPORT std::vector<forms::Option> modbusReadFunctionOptions();
ORBISANE_APP_EXPORT std::vector<forms::Option> modbusWriteFunctionOptions();    // "None" first
ORBISANE_APP_EXPORT std::vector<forms::Option> modbusCommandFunctionOptions();  // without "None"
ORBISANE_APP_EXPORT std::vector<forms::Option> modbusDataTypeOptions();
ORBISANE_APP_EXPORT std::vector<forms::Option> modbusWordOrderOptions();
ORBISANE_APP_EXPORT std::vector<forms::Option> modbusKnxDptOptions();

// A drop-down over codes: a stored code outside them (also an empty one) shows as itself and stays
// until the user picks.
ORBISANE_APP_EXPORT forms::Control modbusCodeDropdown(std::vector<forms::Option> options);

// A KNX group address field that suggests the project's addresses by their address text alone.
ORBISANE_APP_EXPORT forms::Control modbusKnxAddressField();

// A field in the monospaced face (addresses, hosts, values).
ORBISANE_APP_EXPORT forms::Control monospacedField();

// A check box with its text, in place of a caption.
ORBISANE_APP_EXPORT forms::Control checkBox(std::string text);

// A switch followed by "Enabled" or "Disabled" as it stands, in place of a caption.
ORBISANE_APP_EXPORT forms::Control enabledSwitch();

}  // namespace orbisane::views::modbus
