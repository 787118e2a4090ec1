/*
 * Works out the Discover tab's texts and the nodes it adds, keeping no state between calls. For an
 * add, nodesForTickedDevices takes the devices from tickedNewDevices, settles the type of each and
 * then its parent, and has nodeFor build the node. Devices, ticks and chosen types are matched by
 * the exact text of the address, while parents are found by node id or by type.
 */
#include "views/network/NetworkDiscoveryRules.h"

#include <algorithm>

#include <QStringList>

#include "data/NetworkDiscoverTexts.h"
#include "utils/CountedNoun.h"

namespace orbisane::views::network {

namespace {

QString qtext(const std::string& text) { return QString::fromStdString(text); }

// Pads with a zero on the left: 5 becomes "05", and 12 stays "12".
QString twoDigits(int number) { return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0')); }

// " at 09:05" in local time, or nothing when the finishing time is not known.
QString finishingTime(const std::optional<QDateTime>& finishedAt) {
  if (!finishedAt) return {};
  const QTime time = finishedAt->toLocalTime().time();
  return " at " + twoDigits(time.hour()) + ":" + twoDigits(time.minute());
}

// Any phase but "cancelled" reads as finished, so a failed scan must be sorted out beforehand, as
// scanStatusLine does. A cancelled scan of ranges A and B with three devices reads "Scan cancelled
// at 09:05: 3 devices found in A, B."
QString endedLine(const NetworkScan& scan) {
  QStringList ranges;
  for (const std::string& range : scan.ranges) ranges << qtext(range);
  return QString(scan.phase == "cancelled" ? "Scan cancelled" : "Scan finished") +
         finishingTime(scan.finishedAt) + ": " +
         QString::fromStdString(text::counted(scan.devices.size(), "device", "devices")) + " found in " +
         ranges.join(", ") + ".";
}

// With several nodes of the type, the order of the list decides: the earliest one wins.
std::optional<std::string> firstOfType(const std::vector<NetworkNode>& nodes, const std::string& type) {
  const auto found =
      std::find_if(nodes.begin(), nodes.end(), [&](const NetworkNode& node) { return node.type() == type; });
  if (found == nodes.end()) return std::nullopt;
  return found->id();
}

// No value means the top level. A chosen node is looked up again because it may have left the tree
// since it was picked; its id is then not used and the device goes to the top level.
std::optional<std::string> chosenParent(const DiscoveredParent& parent, const std::vector<NetworkNode>& nodes,
                                        const std::string& type) {
  switch (parent.kind) {
    case DiscoveredParent::Kind::Automatic: return automaticParentFor(nodes, type);
    case DiscoveredParent::Kind::TopLevel: return std::nullopt;
    case DiscoveredParent::Kind::Node: break;
  }
  const bool present = std::any_of(nodes.begin(), nodes.end(),
                                   [&](const NetworkNode& node) { return node.id() == parent.nodeId; });
  return present ? std::optional(parent.nodeId) : std::nullopt;
}

std::string shortLabelOf(const std::string& type) {
  const NetworkNodeType* known = networkNodeType(type);
  return std::string((known ? *known : kNetworkNodeTypes.back()).shortLabel());
}

// The last dot-separated part of the address ("23" of 192.168.1.23).
std::string lastAddressPart(const std::string& ip) {
  // Text without a dot is returned whole.
  const auto dot = ip.rfind('.');
  return dot == std::string::npos ? ip : ip.substr(dot + 1);
}

// A device without a hostname is named after its type and address: the type's short label, a blank
// and "23" for an address ending in .23.
NetworkNode nodeFor(const NetworkScanDevice& device, const std::string& type,
                    std::optional<std::string> parentId) {
  // The first listed port is taken only if the device was found by something other than a ping.
  // With ports 80 and 443 the node gets 80, but 0 if the device was found by ping.
  const bool byPort = device.via != "ping" && !device.ports.empty();
  return NetworkNode{}
      .with(&NetworkNode::id, newNetworkNodeId())
      .with(&NetworkNode::name,
            device.hostname.empty() ? shortLabelOf(type) + " " + lastAddressPart(device.ip) : device.hostname)
      .with(&NetworkNode::type, type)
      .with(&NetworkNode::ip, device.ip)
      .with(&NetworkNode::mac, device.mac)
      .with(&NetworkNode::parentId, std::move(parentId))
      .with(&NetworkNode::port, byPort ? device.ports.front().port : 0)
      .with(&NetworkNode::enabled, true);
}

}  // namespace

QString scanStatusLine(const std::optional<NetworkScan>& scan) {
  if (!scan) return discover_texts::kNoScanYet;
  // Running is tested before the phase is judged, so the phase of a running scan is shown as it
  // stands. Phase "ports" with 40 of 254 done reads "Scanning: ports  40 / 254"; with a total of 0
  // the numbers are left out.
  if (scan->running) {
    QString line = "Scanning: " + qtext(scan->phase);
    if (scan->total >= 1) line += "  " + QString::number(scan->done) + " / " + QString::number(scan->total);
    return line;
  }
  if (scan->phase == "failed") return "The scan failed: " + qtext(scan->error);
  return endedLine(*scan);
}

std::string discoveredDeviceName(const NetworkScanDevice& device) {
  if (!device.hostname.empty()) return device.hostname;
  if (device.isGateway) return "default gateway";
  if (!device.mac.empty()) return device.mac;
  return "-";
}

std::string openPortsText(const NetworkScanDevice& device) {
  if (device.ports.empty()) {
    if (device.via == "ping") return discover_texts::kNoCommonPorts;
    // A via of "arp" gives "answers on ARP only".
    return "answers on " + QString::fromStdString(device.via).toUpper().toStdString() + " only";
  }
  std::string text;
  for (const NetworkOpenPort& port : device.ports) text += (text.empty() ? "" : ",  ") + port.text();
  return text;
}

// Addresses are compared as text, so the same address written in another way counts as a different
// one.
bool isInTree(const std::vector<NetworkNode>& nodes, const std::string& ip) {
  return std::any_of(nodes.begin(), nodes.end(), [&](const NetworkNode& node) { return node.ip() == ip; });
}

std::string discoveredDeviceType(const NetworkScanDevice& device, const TypeOverrides& overrides) {
  const auto chosen = overrides.find(device.ip);
  const std::string& type = chosen == overrides.end() ? device.type : chosen->second;
  // The check covers both sources: a chosen type that is not in the table becomes "other" and does
  // not fall back to the gateway's guess.
  return networkNodeType(type) ? type : std::string("other");
}

std::optional<std::string> automaticParentFor(const std::vector<NetworkNode>& nodes,
                                              const std::string& type) {
  if (type == "router") return std::nullopt;
  if (type == "switch" || type == "access-point") return firstOfType(nodes, "router");
  // The search goes type by type, not node by node: a switch at the end of the list is preferred
  // to a router at its start.
  for (const char* parentType : {"switch", "access-point", "router"}) {
    if (std::optional<std::string> parent = firstOfType(nodes, parentType)) return parent;
  }
  return std::nullopt;
}

std::vector<NetworkScanDevice> tickedNewDevices(const NetworkScan& scan, const TickedDevices& ticked,
                                                const std::vector<NetworkNode>& nodes) {
  std::vector<NetworkScanDevice> devices;
  // Walks the scan, not the ticks, so a tick whose address is not in this scan has no effect.
  for (const NetworkScanDevice& device : scan.devices) {
    if (ticked.count(device.ip) && !isInTree(nodes, device.ip)) devices.push_back(device);
  }
  return devices;
}

std::vector<NetworkNode> nodesForTickedDevices(const NetworkScan& scan, const TickedDevices& ticked,
                                               const TypeOverrides& overrides, const DiscoveredParent& parent,
                                               const std::vector<NetworkNode>& nodes) {
  std::vector<NetworkNode> made;
  for (const NetworkScanDevice& device : tickedNewDevices(scan, ticked, nodes)) {
    // The type comes first because the automatic parent depends on it: a device guessed as "other"
    // but set to "switch" by the user goes under the first router, not under the first switch.
    const std::string type = discoveredDeviceType(device, overrides);
    // The list searched for parents does not grow in this loop, so a switch and a device added
    // together do not end up one under the other.
    made.push_back(nodeFor(device, type, chosenParent(parent, nodes, type)));
  }
  return made;
}

}  // namespace orbisane::views::network
