#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "models/TableRecord.h"

namespace orbisane {

// The gateway's KNX engine and its KNXnet/IP interface (project key "knxEngine"). Switching the
// engine or one of the interface's three services saves at once. Read strictly: a value of another
// kind fails the block; the client count is cut toward zero and not limited. Keys the record does not
// know are kept after its own. Only `enabled` reaches the gateway (as its KNX server component); the
// rest travels in the project file.
struct KnxEngineSettings : TableRecord<KnxEngineSettings, UnknownKeys::KeptAfter> {
  static constexpr std::string_view projectKey = "knxEngine";

  ReadOnly<bool> enabled;
  ReadOnly<std::string> label{"KNX"};
  ReadOnly<bool> knxNetIpInterfaceEnabled{true};
  ReadOnly<bool> knxNetIpRoutingEnabled{true};
  ReadOnly<bool> knxNetIpDiscoveryEnabled{true};
  ReadOnly<int> knxNetIpClientCount{4};  // not limited when read; the form keeps it within 1 to 32

  template <class R = KnxEngineSettings>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("enabled", &R::enabled).savedAtOnce(),
        field("label", &R::label),
        field("knxNetIpInterfaceEnabled", &R::knxNetIpInterfaceEnabled).savedAtOnce(),
        field("knxNetIpRoutingEnabled", &R::knxNetIpRoutingEnabled).savedAtOnce(),
        field("knxNetIpDiscoveryEnabled", &R::knxNetIpDiscoveryEnabled).savedAtOnce(),
        field("knxNetIpClientCount", &R::knxNetIpClientCount),
    };
    return table;
  }
};

// Instantiated once, in KnxEngineSettings.cpp.
extern template class TableRecord<KnxEngineSettings, UnknownKeys::KeptAfter>;

}  // namespace orbisane
