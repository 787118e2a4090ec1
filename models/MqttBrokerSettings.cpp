#include "models/MqttBrokerSettings.h"

#include "models/DeployBlock.h"
#include "models/TableRecordDefinitions.h"

namespace orbisane {

Json MqttBrokerSettings::toDeployJson() const {
  Json block = deployFields(*this);
  // Replaces the stored port: a project that holds 8883 still deploys 1883.
  block["port"] = kListeningPort;
  return block;
}

template class TableRecord<MqttBrokerSettings, UnknownKeys::KeptAfter>;

}  // namespace orbisane
