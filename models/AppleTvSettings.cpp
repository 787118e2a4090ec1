/*
 * Derives from the stored TVs the id and key for a new one, the deploy entry, the picker inputs
 * and the command options. Disabled TVs are left out of those last three but still count when a
 * new id is sought or a gateway id is looked up. Value ids are built from a TV's key, command
 * options from its id.
 */
#include "models/AppleTvSettings.h"

#include <algorithm>

#include "models/ListIdAndKey.h"
#include "models/PickableFields.h"
#include "models/TableRecordDefinitions.h"

namespace orbisane {

namespace {
// The first text of a pair ends the value id, the second is the wording shown to the user.
constexpr PickableField kTvInputs[] = {
    {"connected", "connected"},
    {"power", "power (1 on, 0 asleep)"},
    {"state", "playback state"},
    {"playing", "playing (1 / 0)"},
    {"title", "title"},
    {"artist", "artist"},
    {"app", "app"},
    {"volume", "volume %"},
};
}  // namespace

std::pair<std::string, std::string> AppleTvSettings::newIdAndKey(std::string_view name) const {
  return newListIdAndKey(devices(), "appletv-", "apple_tv_", name);
}

bool AppleTvSettings::hasDevice(std::string_view gatewayDeviceId) const {
  return std::any_of(devices().begin(), devices().end(),
                     [&](const AppleTvDevice& device) { return device.deviceId() == gatewayDeviceId; });
}

Json AppleTvSettings::toDeployJson() const {
  Json deployed = Json::array();
  for (const AppleTvDevice& device : devices()) {
    // An enabled TV without a gateway id is not deployed, though the picker and the options still
    // list it.
    if (device.enabled() && !device.deviceId().empty()) deployed.push_back(device.toJson());
  }
  return Json{{"devices", std::move(deployed)}};
}

std::vector<NetworkInput> appletvAsPickerInputs(const AppleTvSettings& settings) {
  std::vector<NetworkInput> inputs;
  for (const AppleTvDevice& device : settings.devices()) {
    if (!device.enabled()) continue;
    // Id "appletv-1", name "Lounge" and key "lounge" give the prefixes "appletv-appletv-1-",
    // "Apple TV - Lounge (" and "appletv:lounge.".
    appendPickableFields(inputs, "appletv-" + device.id() + "-", "Apple TV - " + device.name() + " (",
                         "appletv:" + device.key() + ".", kTvInputs);
  }
  return inputs;
}

OptionList appletvDeviceOptions(const AppleTvSettings& settings) {
  OptionList options = {{"", "Choose an Apple TV"}};
  for (const AppleTvDevice& device : settings.devices()) {
    if (device.enabled()) putOption(options, device.id(), device.name());
  }
  return options;
}

// The header's extern template relies on this one instantiation, which needs the definitions
// header included above.
template class TableRecord<AppleTvSettings, UnknownKeys::KeptAfter>;

}  // namespace orbisane
