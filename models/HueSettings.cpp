#include "models/HueSettings.h"

#include <algorithm>

#include "models/ListIdAndKey.h"

namespace orbisane {

HueBridge HueSettings::bridge() const { return bridges().empty() ? HueBridge() : bridges().front(); }

bool HueSettings::hasResource(std::string_view resourceId) const {
  return std::any_of(devices().begin(), devices().end(),
                     [&](const HueDevice& device) { return device.resourceId == resourceId; });
}

std::pair<std::string, std::string> HueSettings::newIdAndKey(std::string_view name) const {
  return newListIdAndKey(devices(), "hue-", "hue_", name);
}

Json HueSettings::toDeployJson() const {
  Json deployedBridges = Json::array();
  for (const HueBridge& b : bridges()) {
    if (!b.host.empty()) deployedBridges.push_back(b.toJson());
  }
  Json deployedDevices = Json::array();
  for (const HueDevice& device : devices()) {
    if (device.enabled) deployedDevices.push_back(device.toJson());
  }
  return Json{{"bridges", std::move(deployedBridges)}, {"devices", std::move(deployedDevices)}};
}

}  // namespace orbisane
