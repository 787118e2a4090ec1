#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "models/LutronDevice.h"
#include "models/LutronKnxKey.h"
#include "models/LutronKnxOutput.h"
#include "models/NetworkInput.h"
#include "models/OptionList.h"
#include "models/TableRecord.h"

namespace orbisane {

// The kinds of Lutron system and their labels; the first is the default.
inline constexpr std::array<std::pair<std::string_view, std::string_view>, 2> kLutronSystems = {{
    {"qs", "HomeWorks QS / RadioRA 2"},
    {"sr", "RadioRA-SR"},
}};

// The Lutron processor that the gateway reaches through its telnet integration interface, with the
// devices the project uses and the virtual KNX outputs and keys (project key "lutron"). Enabled only
// by the JSON true; the label, user name and password are taken as stored (a value that is not a text
// fails the read), the host trimmed, a system outside the table reads as "qs", the port is a whole
// number (or a text holding one; else 23) clamped to 1 to 65535. Lists that are not lists fail the
// read; entries that are not objects are left out. The password is the user's: it is stored and
// deployed as typed and never shown in a message. Switching the service on or off saves at once.
struct LutronSettings : TableRecord<LutronSettings, UnknownKeys::KeptAfter> {
  static constexpr std::string_view projectKey = "lutron";
  static constexpr ReadMode readMode = ReadMode::Loose;

  ReadOnly<bool> enabled;
  ReadOnly<std::string> label{"Lutron"};
  ReadOnly<std::string> system{std::string(kLutronSystems.front().first)};
  ReadOnly<std::string> host;
  ReadOnly<int> port{23};
  ReadOnly<std::string> username;
  ReadOnly<std::string> password;
  ReadOnly<std::vector<LutronDevice>> devices;
  ReadOnly<std::vector<LutronKnxOutput>> knxOutputs;
  ReadOnly<std::vector<LutronKnxKey>> knxKeys;

  static LutronSettings fromJson(const Json& map);

  // The "lutron" entry of the deploy's system functions: the connection, the devices that are enabled
  // and have an Integration ID, the KNX outputs of those devices and the KNX keys of those devices
  // with a component of 1 or more, each as in the project file. No enabled flag and no label.
  Json toDeployJson() const;

  // The id ("lutron-" + n) and key of a device to be added under the name (key fallback "lutron_" + n).
  std::pair<std::string, std::string> newIdAndKey(std::string_view name) const;
  // The id of a new KNX output ("knx-output") or key ("knx-key"): the prefix, "-" and n, counted from
  // the number of outputs and keys together + 1 while the id is taken by either.
  std::string newLinkId(std::string_view prefix) const;
  // The first device with the id, or nullptr.
  const LutronDevice* deviceById(std::string_view id) const;
  // True when a device of the same family as the kind has the Integration ID.
  bool hasIntegrationId(std::string_view kind, std::int64_t integrationId) const;

  template <class R = LutronSettings>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("enabled", &R::enabled).savedAtOnce(),
        field("label", &R::label).readAs(ReadMode::Strict),
        field("system", &R::system),
        field("host", &R::host),
        field("port", &R::port).clampedTo(1, 65535),
        field("username", &R::username).readAs(ReadMode::Strict),
        field("password", &R::password).readAs(ReadMode::Strict),
        field("devices", &R::devices),
        field("knxOutputs", &R::knxOutputs),
        field("knxKeys", &R::knxKeys),
    };
    return table;
  }
};

// The pickable inputs of every enabled device (with or without an Integration ID), in list order: one
// per field of its kind, then for a keypad one per button.
std::vector<NetworkInput> lutronAsPickerInputs(const LutronSettings& settings);

// The devices a Lutron system command may target ("Choose a Lutron device" first): the enabled devices
// with an Integration ID that fit the command (keypads for "lutron-press-button", areas for
// "lutron-recall-scene", dimmable devices for the others), by id with their names.
OptionList lutronDeviceOptions(std::string_view commandId, const LutronSettings& settings);

// The buttons of the device with the id ("Choose a button" first): the component number as text, with
// "<component> - <name>".
OptionList lutronButtonOptions(const LutronSettings& settings, std::string_view deviceId);

// Instantiated once, in LutronSettings.cpp.
extern template class TableRecord<LutronSettings, UnknownKeys::KeptAfter>;

}  // namespace orbisane
