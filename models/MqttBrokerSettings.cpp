#include "models/MqttBrokerSettings.h"

#include "models/DeployBlock.h"

namespace orbisane {

Json MqttBrokerSettings::toDeployJson() const {
  Json block = deployFields(*this);
  block["port"] = kListeningPort;
  return block;
}

}  // namespace orbisane
