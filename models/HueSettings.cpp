/*
 * Derives what the rest of the program needs from the stored Hue bridges and devices: the deploy
 * entry, the values for pickers and the targets for commands. Picker inputs come from one field
 * table per device kind, combined with each device's id, key and name. Disabled devices drop out
 * of the deploy and the command targets but stay in the picker inputs. The settings are only read;
 * each function builds a new result.
 */
#include "models/HueSettings.h"

#include <algorithm>

#include "models/ListIdAndKey.h"
#include "models/PickableFields.h"
#include "models/TableRecordDefinitions.h"

namespace orbisane {

// Returned by value because the fallback is a temporary, to which a reference would dangle.
HueBridge HueSettings::bridge() const { return bridges().empty() ? HueBridge() : bridges().front(); }

bool HueSettings::hasResource(std::string_view resourceId) const {
  return std::any_of(devices().begin(), devices().end(),
                     [&](const HueDevice& device) { return device.resourceId() == resourceId; });
}

std::pair<std::string, std::string> HueSettings::newIdAndKey(std::string_view name) const {
  return newListIdAndKey(devices(), "hue-", "hue_", name);
}

Json HueSettings::toDeployJson() const {
  // Starting from Json::array() makes an empty result an empty list instead of null. Every stored
  // bridge with a host is listed, not just the one bridge() returns.
  Json deployedBridges = Json::array();
  for (const HueBridge& b : bridges()) {
    if (!b.host().empty()) deployedBridges.push_back(b.toJson());
  }
  Json deployedDevices = Json::array();
  for (const HueDevice& device : devices()) {
    if (device.enabled()) deployedDevices.push_back(device.toJson());
  }
  return Json{{"bridges", std::move(deployedBridges)}, {"devices", std::move(deployedDevices)}};
}

namespace {

// The values a device of each kind publishes, in the order of the pickers.
std::span<const PickableField> valueFieldsOf(std::string_view kind) {
  // The tables must be static: the returned span does not own its elements, and a local array
  // would be gone on return.
  static constexpr PickableField light[] = {{"on", "on / off"},
                                            {"brightness", "brightness %"},
                                            {"colorTemp", "colour temperature"},
                                            {"color", "colour"},
                                            {"reachable", "reachable"}};
  static constexpr PickableField group[] = {{"on", "on / off"}, {"brightness", "brightness %"}};
  static constexpr PickableField scene[] = {{"active", "active"}};
  static constexpr PickableField sensor[] = {{"occupancy", "motion"},
                                             {"temperature", "temperature"},
                                             {"illuminance", "light level (lux)"},
                                             {"battery", "battery %"},
                                             {"reachable", "reachable"}};
  static constexpr PickableField button[] = {{"button1", "button 1"},       {"button2", "button 2"},
                                             {"button3", "button 3"},       {"button4", "button 4"},
                                             {"lastButton", "last button"}, {"buttonCount", "press counter"},
                                             {"battery", "battery %"}};
  if (kind == "light") return light;
  if (kind == "group") return group;
  if (kind == "scene") return scene;
  if (kind == "sensor") return sensor;
  if (kind == "switch") return button;
  // An unknown kind gets an empty span, so there are no fields to list for the device.
  return {};
}

}  // namespace

std::vector<NetworkInput> hueAsPickerInputs(const HueSettings& settings) {
  std::vector<NetworkInput> inputs;
  for (const HueDevice& device : settings.devices()) {
    // A device with id "hue-3", key "lamp" and name "Lamp" gives for its first light field the id
    // "hue-hue-3-on", the name "Hue - Lamp (on / off)" and the value id "hue:lamp.on".
    appendPickableFields(inputs, "hue-" + device.id() + "-", "Hue - " + device.name() + " (",
                         "hue:" + device.key() + ".", valueFieldsOf(device.kind()));
  }
  return inputs;
}

OptionList hueCommandDeviceOptions(std::string_view commandId, const HueSettings& settings) {
  const bool scenes = commandId == "hue-recall-scene";
  OptionList options = {{"", scenes ? "Choose a Hue scene" : "Choose a Hue light or room"}};
  for (const HueDevice& device : settings.devices()) {
    const bool fits =
        scenes ? device.kind() == "scene" : device.kind() == "light" || device.kind() == "group";
    if (device.enabled() && fits) putOption(options, device.id(), device.name());
  }
  return options;
}

// The header's extern template keeps other files from instantiating this class, so without this
// line they would not link.
template class TableRecord<HueSettings, UnknownKeys::KeptAfter>;

}  // namespace orbisane
