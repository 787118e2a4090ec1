/*
 * Builds the MQTT client's deploy block from its fields.
 */
#include "models/MqttClientSettings.h"

#include "models/DeployBlock.h"
#include "models/TableRecordDefinitions.h"

namespace orbisane {

Json MqttClientSettings::toDeployJson() const {
  // The two discovery keys are left out here because they go nested below, under other names.
  Json block = deployFields(*this, {"enabled", "hassDiscoveryEnabled", "hassDiscoveryPrefix"});
  block["hassDiscovery"] =
      Json{{"enabled", hassDiscoveryEnabled()}, {"discoveryPrefix", hassDiscoveryPrefix()}};
  return block;
}

template class TableRecord<MqttClientSettings, UnknownKeys::KeptAfter>;

}  // namespace orbisane
