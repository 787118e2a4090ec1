#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "models/LutronImportItem.h"
#include "models/LutronSettings.h"

// The edits of the Lutron devices dialog, each a new record made from the old one: a device's fields
// from the texts of its fields, and the device list with a device changed, removed, added by hand or
// taken from the project XML. Nothing is changed in place.
namespace orbisane::lutron_edits {

// The name trimmed; an empty name keeps the one the device has.
LutronDevice withName(const LutronDevice& device, std::string_view text);

// The text trimmed and read as a whole number; text that is no whole number (an empty text included)
// or a negative number removes the Integration ID, as the project reader would. Zero is kept.
LutronDevice withIntegrationId(const LutronDevice& device, std::string_view text);
// The Integration ID in decimal, or empty text for none.
std::string integrationIdText(const LutronDevice& device);

// The text split at every run of commas and white space; each piece that is a whole number above 0
// becomes a button, in order, each number once. A button keeps the name of the first button with its
// number, else "Button <n>". An empty text removes every button.
LutronDevice withButtonNumbers(const LutronDevice& device, std::string_view text);
// The component numbers of the buttons in order, joined by ", ".
std::string buttonNumbersText(const LutronDevice& device);

// The settings with the device of the id replaced by the change of it; every other device as it was,
// also a later one of the same id (the dialog shows the first device of an id).
LutronSettings withDeviceChanged(const LutronSettings& settings, std::string_view id,
                                 const std::function<LutronDevice(const LutronDevice&)>& change);
// The settings without the device of the id, its KNX outputs and its KNX keys.
LutronSettings withoutDevice(const LutronSettings& settings, std::string_view id);
// The settings with a new device "Lutron <n>" (n the number of devices + 1) of kind "output", enabled,
// without an Integration ID or buttons, at the end.
LutronSettings withDeviceAddedByHand(const LutronSettings& settings);
// The settings with one new enabled device per item, in order, each id and key made on the settings as
// grown so far.
LutronSettings withItemsAdded(const LutronSettings& settings, const std::vector<LutronImportItem>& items);

}  // namespace orbisane::lutron_edits
