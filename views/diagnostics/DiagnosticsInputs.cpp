/*
 * Takes one snapshot of the editor's state for the diagnostics screen. The engine switches and the
 * KNX and Zigbee settings come mostly from the state's engine holders, while the gateway's address
 * and token come from its live gateway settings. Lists and settings are copied, so a snapshot
 * keeps its values when the editor changes later.
 */
#include "views/diagnostics/DiagnosticsInputs.h"

#include "document/EditorShellPageState.h"
#include "services/GatewayDeployService.h"

namespace orbisane::views::diagnostics {

DiagnosticsInputs diagnosticsInputsOf(const document::EditorShellPageState& state) {
  const EngineBlockHolders& engines = state.engines;
  const std::optional<GatewaySeed> gateway = state.liveGatewaySettings();
  DiagnosticsInputs inputs;
  inputs.knxEngineEnabled = engines.knxEngine.enabled();
  inputs.gatewayKnxAddress =
      state.project ? QString::fromStdString(state.project->gateway().knxAddress()).trimmed() : QString();
  inputs.zigbee = engines.zigbee;
  inputs.solarEngineEnabled = engines.sunTimesEvents.solarEngineEnabled();
  inputs.rs485Enabled = engines.rs485.enabled();
  inputs.rs232Enabled = engines.rs232.enabled();
  inputs.modbusTcpEnabled = engines.modbusTcp.enabled();
  inputs.canEnabled = engines.can.enabled();
  inputs.mqttBrokerEnabled = engines.mqttBroker.enabled();
  inputs.mqttClientEnabled = engines.mqttClient.enabled();
  inputs.knxGroupAddresses = engines.knxGroupAddresses;
  // Without gateway settings an empty optional goes in, not an empty string, which leaves the
  // fallback address to normalizeAddress.
  inputs.gatewayAddress = GatewayDeployService::normalizeAddress(
      gateway ? std::optional(QString::fromStdString(gateway->localIp())) : std::nullopt);
  inputs.deployToken = gateway ? QString::fromStdString(gateway->deployToken()).trimmed() : QString();
  return inputs;
}

}  // namespace orbisane::views::diagnostics
