#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "models/LutronSettings.h"

// The edits of the virtual KNX outputs and keys of the Lutron settings, each a new record made from
// the old one; nothing is changed in place.
namespace orbisane::lutron_edits {

// The devices a virtual output can link: every output, shade and shade group, enabled or not, in
// device order.
std::vector<LutronDevice> linkableOutputs(const LutronSettings& settings);
// The keypads, enabled or not, in device order.
std::vector<LutronDevice> keypads(const LutronSettings& settings);

// Whether the output's slots are those of a shade: its device is a shade or shade group. Any other
// device, or an id of no device, gives the slots of a light.
bool hasShadeSlots(const LutronSettings& settings, const LutronKnxOutput& output);

// The settings with a new output "Virtual output" of the first linkable device, without addresses, at
// the end; as they were when no device can be linked.
LutronSettings withOutputAdded(const LutronSettings& settings);
// The settings with the output of the id replaced by the change of it (the first, where a later one has
// the same id).
LutronSettings withOutputChanged(const LutronSettings& settings, std::string_view id,
                                 const std::function<LutronKnxOutput(const LutronKnxOutput&)>& change);
LutronSettings withoutOutput(const LutronSettings& settings, std::string_view id);
// The output linked to another device, every address cleared.
LutronKnxOutput withOutputDevice(const LutronKnxOutput& output, std::string deviceId);

// The settings with a new key "Virtual key" on the first keypad and its first button (1 when it has
// none), "switch-toggle", "follow", scene 1 and no addresses, at the end; as they were without a keypad.
LutronSettings withKeyAdded(const LutronSettings& settings);
// The settings with the key of the id replaced by the change of it (the first, where a later one has the
// same id).
LutronSettings withKeyChanged(const LutronSettings& settings, std::string_view id,
                              const std::function<LutronKnxKey(const LutronKnxKey&)>& change);
LutronSettings withoutKey(const LutronSettings& settings, std::string_view id);
// The key on another keypad, with the component of that keypad's first button; a keypad without
// buttons keeps the component. The addresses stay.
LutronKnxKey withKeypad(const LutronKnxKey& key, const LutronDevice& keypad);

}  // namespace orbisane::lutron_edits
