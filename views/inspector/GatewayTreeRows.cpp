/*
 * Holds the fixed gateway tree and flattens it into the rows that are shown. The helper functions
 * assemble the constant node specs, which serverTree keeps for the life of the program.
 * buildGatewayTreeRows walks them depth first, taking the collapsed set and the enabled flags from
 * its caller, and appends one row per visible node. The project therefore changes only the badges,
 * and the collapsed set decides which branches are left out.
 */
#include "views/inspector/GatewayTreeRows.h"

namespace orbisane::views::inspector {

namespace {

// Makes a childless node with a badge. The node stores views, not copies, so the arguments must
// outlive the tree; string literals do.
ServerNodeSpec leaf(std::string_view id, std::string_view label, std::string_view icon) {
  return ServerNodeSpec{id, label, icon, true, {}};
}

// The order of the leaves is the order on screen. Each id must also be a key in enabledFlagMap, or
// the badge stays at "Disabled".
ServerNodeSpec interfaces() {
  return ServerNodeSpec{"server-group:interfaces",
                        "Interfaces",
                        "",
                        false,
                        {
                            leaf("server-interface:rs232", "RS232 Interface", "settings_ethernet"),
                            leaf("server-interface:rs485", "RS485 Interface", "settings_ethernet"),
                            leaf("server-interface:can", "CAN", "cable"),
                            leaf("server-interface:modbus-tcp", "Modbus TCP", "lan"),
                            leaf("server-interface:mqtt", "MQTT Client", "swap_horiz"),
                            leaf("server-interface:mqtt-broker", "MQTT Broker", "hub"),
                            leaf("server-interface:zigbee", "Zigbee", "wifi"),
                            leaf("server-interface:hue", "Philips Hue", "lightbulb"),
                            leaf("server-interface:bacnet", "BACnet", "device_hub"),
                            leaf("server-interface:lutron", "Lutron", "tune"),
                            leaf("server-interface:appletv", "Apple TV", "tv"),
                            leaf("server-interface:ir", "IR Control", "settings_remote"),
                        }};
}

ServerNodeSpec internalServices() {
  return ServerNodeSpec{
      "server-group:internal-services",
      "Internal services",
      "",
      false,
      {
          leaf("internal-service:switch-schedule", "Switch Schedule Master", "schedule"),
          leaf("internal-service:sip-gateway", "SIP Gateway", "call"),
          leaf("internal-service:voice-gateway", "Voice Gateway", "mic"),
          leaf("internal-service:watering-manager", "Watering Manager", "water_drop"),
          leaf("internal-service:ac-manager", "AC Manager", "ac_unit"),
          leaf("internal-service:genset-manager", "Genset Manager", "electrical_services"),
          leaf("internal-service:ups-manager", "UPS Manager", "battery_charging_full"),
          leaf("internal-service:grid-meter", "Grid Meter", "electric_meter"),
          leaf("internal-service:display-sensors", "Display Sensors", "sensors"),
          leaf("internal-service:solar-manager", "Solar Manager", "wb_sunny"),
          leaf("internal-service:water-tank-pump-control", "Water Tank Pump Control", "water"),
          leaf("internal-service:value-store", "Value Store", "storage"),
          leaf("internal-service:history-recorder", "History Recorder", "history"),
          leaf("internal-service:logic-studio", "Logic Studio", "account_tree"),
          leaf("internal-service:formula-engine", "Formula Engine", "functions"),
          leaf("internal-service:rule-gateway", "Rule Gateway", "rule"),
          leaf("internal-service:automation", "Automation", "auto_mode"),
          leaf("internal-service:network-io-gateway", "Network I/O Gateway", "input"),
          leaf("internal-service:network-monitor", "Network Monitor", "network_check"),
          leaf("internal-service:gate-controller", "Gate Controller", "sensor_door"),
          leaf("internal-service:power-flow-manager", "Power Flow Manager", "show_chart"),
      }};
}

// The solar engine is the one node with both a badge and children, so it is spelled out instead of
// made with leaf. The internal services hang below this group as its last child.
ServerNodeSpec engines() {
  ServerNodeSpec solar{"solar-engine:solar-engine",
                       "Solar Engine",
                       "wb_twilight",
                       true,
                       {
                           leaf("solar-engine:solar-events", "Solar Events", "wb_sunny"),
                           leaf("solar-engine:prayer-times", "Muslim Prayer Times", "nights_stay"),
                           leaf("solar-engine:christian-events", "Christian Events", "event"),
                       }};
  return ServerNodeSpec{
      "server-group:engines",
      "Engines",
      "",
      false,
      {leaf("knx-engine:knx", "KNX", "developer_board"), std::move(solar), internalServices()}};
}

// Keeps references to the row list, the collapsed set and the flags, so it must not outlive them;
// it is used as a temporary within a single statement.
class GatewayRowWriter {
 public:
  GatewayRowWriter(TreeRows& rows, const CollapsedSet& collapsed, const EnabledFlags& enabled)
      : rows_(rows), collapsed_(collapsed), enabled_(enabled) {}

  // Appends the node's row, then the rows of its children, so a parent precedes its subtree.
  // guides holds one entry per ancestor, which keeps its size equal to depth.
  void walk(const ServerNodeSpec& node, const std::vector<bool>& guides, int depth, bool isLast) {
    // The row must be filled in before the loop below: the recursive calls append to the same
    // list, which may move its elements and leave this reference dangling.
    TreeRow& row = appendTreeRow(rows_, collapsed_, std::string(node.id), std::string(node.label), node.icon,
                                 depth, !node.children.empty());
    row.guides = guides;
    row.isLastChild = isLast;
    if (node.showsBadge) {
      // The map's std::less<> comparator lets find take the string_view directly, without building
      // a std::string for each lookup.
      const auto flag = enabled_.find(node.id);
      row.enabled = flag != enabled_.end() && flag->second;
    }
    // A collapsed node keeps its own row but adds none for its descendants, whatever their own
    // state.
    if (!row.hasChildren || !row.expanded) return;
    std::vector<bool> childGuides = guides;
    // An entry is true where the ancestor has a sibling further down, so its vertical line must go
    // on. "Interfaces" is not the last child of the root, so its leaves get {false, true};
    // "Engines" is the last, so its children get {false, false}.
    childGuides.push_back(!isLast);  // the root counts as a last child: an empty column
    for (std::size_t i = 0; i < node.children.size(); ++i) {
      walk(node.children[i], childGuides, depth + 1, i + 1 == node.children.size());
    }
  }

 private:
  TreeRows& rows_;
  const CollapsedSet& collapsed_;
  const EnabledFlags& enabled_;
};

}  // namespace

const ServerNodeSpec& serverTree() {
  // Built once on first use, and a reference is returned, so callers share one tree and no node is
  // copied per rebuild.
  static const ServerNodeSpec root{
      "server:root",
      "Server",
      "dns",
      false,
      {ServerNodeSpec{"server-gateway:main", "Gateway", "router", false, {}}, interfaces(), engines()}};
  return root;
}

TreeRows buildGatewayTreeRows(const CollapsedSet& collapsed, const EnabledFlags& enabled) {
  TreeRows rows;
  // The walk starts at depth 0 with no guide columns and the root marked as a last child.
  GatewayRowWriter(rows, collapsed, enabled).walk(serverTree(), {}, 0, true);
  return rows;
}

}  // namespace orbisane::views::inspector
