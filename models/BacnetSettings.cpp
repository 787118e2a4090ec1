/*
 * Turns the BACnet settings into the deploy block, the picker inputs and the options for write
 * commands. Deploy and options skip disabled devices, while the picker lists them too. Value ids
 * join device key and point key; option ids join device id and point id.
 */
#include "models/BacnetSettings.h"

#include "models/ListIdAndKey.h"
#include "models/TableRecordDefinitions.h"

namespace orbisane {

std::pair<std::string, std::string> BacnetSettings::newDeviceIdAndKey(std::string_view name) const {
  return newListIdAndKey(devices(), "bacnet-", "bacnet_", name);
}

Json BacnetSettings::toDeployJson() const {
  Json enabledDevices = Json::array();
  for (const BacnetDevice& device : devices()) {
    if (device.enabled()) enabledDevices.push_back(device.toJson());
  }
  // The MS/TP line is sent even when disabled, with its own flag inside.
  return Json{
      {"port", port()}, {"pollSec", pollSec()}, {"mstp", mstp().toJson()}, {"devices", enabledDevices}};
}

std::vector<NetworkInput> bacnetAsPickerInputs(const BacnetSettings& settings) {
  std::vector<NetworkInput> inputs;
  for (const BacnetDevice& device : settings.devices()) {
    const std::string prefix = "bacnet:" + device.key() + ".";
    // A point with the key "online" would get this same value id, so point keys must avoid that
    // word.
    inputs.push_back(NetworkInput::pickable("bacnet-" + device.id() + "-online",
                                            "BACnet - " + device.name() + " (online 1 / 0)",
                                            prefix + "online"));
    for (const BacnetPoint& point : device.points()) {
      // Device key "ahu" and point key "temp" give the value id "bacnet:ahu.temp".
      inputs.push_back(NetworkInput::pickable("bacnet-" + device.id() + "-" + point.id(),
                                              "BACnet - " + device.name() + " - " + point.name(),
                                              prefix + point.key()));
    }
  }
  return inputs;
}

OptionList bacnetWritablePointOptions(const BacnetSettings& settings) {
  OptionList options = {{"", "Choose a BACnet point"}};
  for (const BacnetDevice& device : settings.devices()) {
    if (!device.enabled()) continue;
    for (const BacnetPoint& point : device.points()) {
      // Point ids are unique only within their device, so the option id needs both parts, as in
      // "bacnet-1/bacnet-1-2".
      if (point.canWrite())
        putOption(options, device.id() + "/" + point.id(), device.name() + " - " + point.name());
    }
  }
  return options;
}

template class TableRecord<BacnetSettings, UnknownKeys::KeptAfter>;

}  // namespace orbisane
