#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "core/Json.h"

namespace orbisane {

// The neighbour through which the coordinator reaches a device, and the link quality to it. Read
// strictly: "viaIeeeAddr" must be a text when present, though it is not kept.
struct ZigbeeTopologyParent {
  std::string viaLabel;
  std::int64_t lqi = 0;

  static ZigbeeTopologyParent fromJson(const Json& map);
  bool operator==(const ZigbeeTopologyParent&) const = default;
};

// The parents of the mesh by the IEEE address of the device they serve.
using ZigbeeTopology = std::map<std::string, ZigbeeTopologyParent>;

// The topology of a reply object's "parents" (empty when missing). "parents" must be an object and
// each of its values an object.
ZigbeeTopology zigbeeTopologyFromReply(const Json& reply);

}  // namespace orbisane
