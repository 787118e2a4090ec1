#pragma once

#include <functional>
#include <vector>

#include <QString>

#include "models/KnxGroupAddress.h"
#include "models/ZigbeeSettings.h"
#include "orbisane_app_export.h"

namespace orbisane::document {
class EditorShellPageState;
}

namespace orbisane::views::diagnostics {

// What the Local Diagnostics screen and its tabs read of the editor: the engines' switches, the KNX
// and Zigbee settings, and where the gateway is. The screen is handed a source of these and reads it
// afresh at each use, so a tab always acts on the editor's current settings.
struct DiagnosticsInputs {
  bool knxEngineEnabled = false;
  QString gatewayKnxAddress;  // the gateway's KNX physical address; empty with no project open
  ZigbeeSettings zigbee;
  bool solarEngineEnabled = false;
  bool rs485Enabled = false;
  bool rs232Enabled = false;
  bool modbusTcpEnabled = false;
  bool canEnabled = false;
  bool mqttBrokerEnabled = false;
  bool mqttClientEnabled = false;
  std::vector<KnxGroupAddress> knxGroupAddresses;
  QString gatewayAddress;  // in display form ("host:port")
  QString deployToken;     // empty when there is none
};

using DiagnosticsInputsSource = std::function<DiagnosticsInputs()>;

// The inputs as the editing state holds them now; with no project open, the engines' defaults, the
// default gateway address and no token.
ORBISANE_APP_EXPORT DiagnosticsInputs diagnosticsInputsOf(const document::EditorShellPageState& state);

}  // namespace orbisane::views::diagnostics
