#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <QString>

#include "models/NetworkNode.h"
#include "orbisane_app_export.h"
#include "services/NetworkScan.h"

// The rules of the Discover tab of the network monitor's dialog: what it says about a scan and its
// devices, and the nodes that adding the ticked devices makes.
namespace orbisane::views::network {

// The address of every ticked device, and the type the user chose for a device, by address.
using TickedDevices = std::set<std::string>;
using TypeOverrides = std::map<std::string, std::string>;

// Where "Add ticked" puts the devices: under the automatic parent of each one's type, at the top
// level, or under a node of the tree.
struct DiscoveredParent {
  enum class Kind { Automatic, TopLevel, Node };
  Kind kind = Kind::Automatic;
  std::string nodeId;  // Node only

  bool operator==(const DiscoveredParent&) const = default;
};

// The status line beside the scan button, for the last fetched scan (none: no scan yet).
ORBISANE_APP_EXPORT QString scanStatusLine(const std::optional<NetworkScan>& scan);

// The hostname; else "default gateway" for the router; else the MAC; else "-".
ORBISANE_APP_EXPORT std::string discoveredDeviceName(const NetworkScanDevice& device);
// The open ports joined by a comma and two blanks; without any, "none of the common ports" for a
// device that answered a ping, else "answers on ", the way it answered in capitals, and " only".
ORBISANE_APP_EXPORT std::string openPortsText(const NetworkScanDevice& device);

// Whether a node of the list has exactly the device's address.
ORBISANE_APP_EXPORT bool isInTree(const std::vector<NetworkNode>& nodes, const std::string& ip);
// The type the user chose for the device, else the gateway's guess; "other" for a key outside the
// node-type table.
ORBISANE_APP_EXPORT std::string discoveredDeviceType(const NetworkScanDevice& device,
                                                     const TypeOverrides& overrides);

// The parent a device of the type goes under when the choice is automatic: a router at the top
// level; a switch or an access point under the first router; anything else under the first switch,
// else the first access point, else the first router. None: the top level.
ORBISANE_APP_EXPORT std::optional<std::string> automaticParentFor(const std::vector<NetworkNode>& nodes,
                                                                  const std::string& type);

// The ticked devices of the scan that are not in the tree, in the scan's order.
ORBISANE_APP_EXPORT std::vector<NetworkScanDevice> tickedNewDevices(const NetworkScan& scan,
                                                                    const TickedDevices& ticked,
                                                                    const std::vector<NetworkNode>& nodes);

// One new monitored node per ticked device that is not in the tree, in the scan's order, each placed
// by the parent choice among the nodes as they are before the add.
ORBISANE_APP_EXPORT std::vector<NetworkNode> nodesForTickedDevices(const NetworkScan& scan,
                                                                   const TickedDevices& ticked,
                                                                   const TypeOverrides& overrides,
                                                                   const DiscoveredParent& parent,
                                                                   const std::vector<NetworkNode>& nodes);

}  // namespace orbisane::views::network
