#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "models/TableRecord.h"

namespace orbisane {

// A kind of network node: its key, its label in every type drop-down and the name of its icon
// (a glyph name of the icon font, drawn outlined by the views).
struct NetworkNodeType {
  std::string_view key;
  std::string_view label;
  std::string_view icon;

  // The label up to the first " / " (the whole label when it has none).
  std::string_view shortLabel() const;
};

// The sixteen node types, in the order of every type drop-down.
inline constexpr std::array<NetworkNodeType, 16> kNetworkNodeTypes = {{
    {"router", "Router / Internet gateway", "router"},
    {"switch", "Network switch", "hub"},
    {"access-point", "Wi-Fi access point", "wifi"},
    {"camera", "IP camera", "videocam"},
    {"nvr", "NVR / DVR recorder", "video_library"},
    {"printer", "Printer", "print"},
    {"computer", "Computer", "computer"},
    {"laptop", "Laptop", "laptop"},
    {"phone", "Phone / tablet", "smartphone"},
    {"tv", "TV / media player", "tv"},
    {"server", "Server", "dns"},
    {"nas", "NAS storage", "storage"},
    {"intercom", "Intercom / door station", "doorbell"},
    {"knx", "KNX IP interface", "bolt"},
    {"display", "Display / wall panel", "tablet"},
    {"other", "Other device", "devices_other"},
}};

// The row of a type key, or nullptr for a key outside the table.
const NetworkNodeType* networkNodeType(std::string_view key);

// The icon of a type: "other devices" for a key outside the table.
std::string_view networkNodeIcon(std::string_view typeKey);

// One node of the network monitor's tree: a device that the gateway checks by ping (port 0) or by a
// TCP connection to a port, plugged into its parent (none: the top level).
//
// Read strictly, except "parentId": a value that is not a text, or an empty text, gives none. A type
// outside the table reads as "other"; a node without an id gets a fresh one on every read (so its id
// is stable only once the project is saved). Keys the record does not know are kept after its own.
struct NetworkNode : TableRecord<NetworkNode, UnknownKeys::KeptAfter> {
  ReadOnly<std::string> id;
  ReadOnly<std::string> name;
  ReadOnly<std::string> type{"other"};
  ReadOnly<std::string> ip;   // IPv4 address the gateway checks; empty for a node without one
  ReadOnly<std::string> mac;  // information only
  ReadOnly<std::optional<std::string>> parentId;
  ReadOnly<int> port;  // 0: ping; 1 to 65535: TCP connection
  ReadOnly<bool> enabled{true};

  template <class R = NetworkNode>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("id", &R::id),     field("name", &R::name),
        field("type", &R::type), field("ip", &R::ip),
        field("mac", &R::mac),   field("parentId", &R::parentId).readAs(ReadMode::Tolerant),
        field("port", &R::port), field("enabled", &R::enabled),
    };
    return table;
  }

  static NetworkNode fromJson(const Json& map);

  // The trimmed name; else the ip as stored; else the type's label; else "Node".
  std::string displayName() const;
};

// "net-node-", the time in microseconds, "-" and a counter of its own. Every node made anywhere
// (the dialog, discovered devices, the reader) takes its id from here.
std::string newNetworkNodeId();

// The ids of the root and of every node below it, the root first, then in the order found. The root
// is in the result also when no node has its id.
std::vector<std::string> networkSubtreeIds(const std::vector<NetworkNode>& nodes, const std::string& rootId);

// Four groups of one to three decimal digits, each at most 255, separated by single points, after
// blanks at both ends are removed. Leading zeros are allowed.
bool isIPv4Address(std::string_view text);

// Instantiated once, in NetworkNode.cpp.
extern template class TableRecord<NetworkNode, UnknownKeys::KeptAfter>;

}  // namespace orbisane
