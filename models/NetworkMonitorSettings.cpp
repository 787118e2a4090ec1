/*
 * Prepares the network monitor for the deploy and offers its values to the pickers. The deploy
 * filters the internet targets on a local list, so the settings keep what the user typed. The
 * picker list starts with fixed values and then follows the nodes, whose ids tie each entry to its
 * node.
 */
#include "models/NetworkMonitorSettings.h"

#include "models/TableRecordDefinitions.h"
#include "utils/Text.h"

namespace orbisane {

std::vector<std::string> NetworkMonitorSettings::defaultInternetTargets() { return {"1.1.1.1", "8.8.8.8"}; }

Json NetworkMonitorSettings::toDeployJson() const {
  std::vector<std::string> targets;
  for (const std::string& target : internetTargets()) {
    std::string trimmed = text::trim(target);
    if (isIPv4Address(trimmed)) targets.push_back(std::move(trimmed));
  }
  // A list with only host names, or an empty one, deploys the defaults, even while the internet
  // check is off.
  if (targets.empty()) targets = defaultInternetTargets();
  return Json{
      {"intervalSec", intervalSec()},
      {"failThreshold", failThreshold()},
      {"internet", Json{{"enabled", internetEnabled()}, {"targets", targets}}},
      {"nodes", field_json::write(nodes())},
  };
}

std::vector<NetworkInput> networkMonitorAsPickerInputs(const NetworkMonitorSettings& settings) {
  std::vector<NetworkInput> inputs = {
      NetworkInput::pickable("network-monitor-summary", "Network Monitor - Status line", "network:summary"),
      NetworkInput::pickable("network-monitor-status", "Network Monitor - Health (ok / warning / down)",
                             "network:status"),
      NetworkInput::pickable("network-monitor-internet", "Network Monitor - Internet (up / down)",
                             "network:internet"),
      NetworkInput::pickable("network-monitor-down-count", "Network Monitor - Devices down",
                             "network:downCount"),
      NetworkInput::pickable("network-monitor-total-count", "Network Monitor - Devices watched",
                             "network:totalCount"),
  };
  for (const NetworkNode& node : settings.nodes()) {
    // Both ids rest on the node's id, not its name: node "a1" is "network:node:a1" and stays so
    // after a rename, which changes only the label.
    inputs.push_back(NetworkInput::pickable("network-monitor-node-" + node.id(),
                                            "Network Monitor - " + node.displayName(),
                                            "network:node:" + node.id()));
  }
  return inputs;
}

template class TableRecord<NetworkMonitorSettings, UnknownKeys::KeptAfter>;

}  // namespace orbisane
