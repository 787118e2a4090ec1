#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "models/IrBlasterInfo.h"
#include "models/IrRestoreResult.h"
#include "models/IrSettings.h"

// The edits of the IR dialog on a working copy of the IR settings, and the texts it builds from the
// records and the gateway's replies. Plain functions: each takes the settings and gives the changed
// copy.
namespace orbisane::ir_editing {

// A blaster appended: the next id and key, "IR blaster " + (count + 1), a KinCony on 4196, enabled.
IrSettings addBlaster(const IrSettings& settings);
// The blaster dropped; its devices keep everything but their blaster.
IrSettings removeBlaster(const IrSettings& settings, std::string_view blasterId);
// A device appended: the next id and key, "IR device " + (count + 1), the first blaster (or none),
// output 1, enabled, no buttons.
IrSettings addDevice(const IrSettings& settings);
IrSettings removeDevice(const IrSettings& settings, std::string_view deviceId);
IrSettings removeButton(const IrSettings& settings, std::string_view deviceId, std::string_view buttonId);

// A button added to a device, or the reason it is not (checked in this order: no blaster, no free
// slot, the learned codes the blaster model holds).
struct AddedButton {
  std::optional<IrSettings> settings;
  std::string error;
};
AddedButton addButton(const IrSettings& settings, std::string_view deviceId, std::string_view function);

// A name typed into a name field: trimmed; an empty or blank text keeps the current name.
std::string typedName(std::string_view typed, const std::string& current);
// A port typed into a port field: the whole number of the trimmed text kept within 1 to 65535, or
// the fallback when the text holds none.
int typedPort(std::string_view typed, int fallback);

// The host of the gateway's own MQTT broker: the trimmed address before its last ":" when that
// stands after the first character and the address holds no "]"; else the whole trimmed address.
std::string gatewayHost(std::string_view gatewayAddress);
// How to set a blaster of the driver up.
std::string setupInstructions(std::string_view driver);
// The values to type into the blaster's own setup, one line each.
std::vector<std::string> setupValues(const IrBlaster& blaster, const IrBroker& broker,
                                     std::string_view gatewayHost);

// A message of the dialog: its text and whether it reports a failure.
struct Message {
  std::string text;
  bool isError = false;
  bool operator==(const Message&) const = default;
};
// Test refused before any call: why, or none when the blaster is configured.
std::optional<Message> testRefusal(const IrBlaster& blaster);
Message testAnswer(const std::string& blasterName, const IrBlasterInfo& info);
Message restoreAnswer(const IrRestoreResult& result);
// The button's name between double quotes.
std::string quoted(const std::string& name);

}  // namespace orbisane::ir_editing
