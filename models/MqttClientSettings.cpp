#include "models/MqttClientSettings.h"

#include "models/DeployBlock.h"

namespace orbisane {

Json MqttClientSettings::toDeployJson() const {
  Json block = deployFields(*this, {"enabled", "hassDiscoveryEnabled", "hassDiscoveryPrefix"});
  block["hassDiscovery"] =
      Json{{"enabled", hassDiscoveryEnabled()}, {"discoveryPrefix", hassDiscoveryPrefix()}};
  return block;
}

}  // namespace orbisane
