#pragma once

#include "orbisane_app_export.h"
#include "views/commands/CommandPickerInputs.h"
#include "views/inspector/PropertiesPaneForms.h"

namespace orbisane::views::inspector {

// The command picker's inputs as the pane derives them for a form that opens it (all but the stored
// command and parameters): the project's panels, pages and imported group addresses, the Modbus
// devices in port order, the pickable inputs in their fixed order, the network outputs, the CAN
// commands and the Hue, BACnet, Lutron, Apple TV and IR settings; with objectsAndUsers also the names
// of the other objects and of the gateway form's users (the action button), else none of them.
ORBISANE_APP_EXPORT commands::CommandPickerInputs paneCommandPickerInputs(const PaneFormContext& context,
                                                                          bool objectsAndUsers);

}  // namespace orbisane::views::inspector
