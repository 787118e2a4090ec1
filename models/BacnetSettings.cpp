#include "models/BacnetSettings.h"

#include <algorithm>

#include "utils/Slug.h"

namespace orbisane {

std::pair<std::string, std::string> BacnetSettings::newDeviceIdAndKey(std::string_view name) const {
  const std::vector<BacnetDevice>& list = devices();
  const auto hasId = [&](const std::string& id) {
    return std::any_of(list.begin(), list.end(), [&](const BacnetDevice& d) { return d.id == id; });
  };
  const auto hasKey = [&](const std::string& key) {
    return std::any_of(list.begin(), list.end(), [&](const BacnetDevice& d) { return d.key == key; });
  };
  std::size_t n = list.size() + 1;
  while (hasId("bacnet-" + std::to_string(n))) ++n;
  const std::string base = slug(name, "bacnet_" + std::to_string(n));
  std::string key = base;
  for (int suffix = 2; hasKey(key); ++suffix) key = base + "_" + std::to_string(suffix);
  return {"bacnet-" + std::to_string(n), key};
}

Json BacnetSettings::toDeployJson() const {
  Json enabledDevices = Json::array();
  for (const BacnetDevice& device : devices()) {
    if (device.enabled) enabledDevices.push_back(device.toJson());
  }
  return Json{
      {"port", port()}, {"pollSec", pollSec()}, {"mstp", mstp().toJson()}, {"devices", enabledDevices}};
}

std::vector<NetworkInput> bacnetAsPickerInputs(const BacnetSettings& settings) {
  std::vector<NetworkInput> inputs;
  for (const BacnetDevice& device : settings.devices()) {
    const std::string prefix = "bacnet:" + device.key + ".";
    inputs.push_back(NetworkInput::pickable(
        "bacnet-" + device.id + "-online", "BACnet - " + device.name + " (online 1 / 0)", prefix + "online"));
    for (const BacnetPoint& point : device.points) {
      inputs.push_back(NetworkInput::pickable("bacnet-" + device.id + "-" + point.id,
                                              "BACnet - " + device.name + " - " + point.name,
                                              prefix + point.key));
    }
  }
  return inputs;
}

}  // namespace orbisane
