/*
 * Reads the parents in a coordinator's reply into a map from device address to parent, strictly,
 * so that one malformed entry fails the whole reply.
 */
#include "models/ZigbeeTopologyParent.h"

#include "utils/JsonRead.h"

namespace orbisane {

ZigbeeTopologyParent ZigbeeTopologyParent::fromJson(const Json& map) {
  const JsonFields fields(map, ReadMode::Strict);
  fields.text("viaIeeeAddr");  // read, and so checked, but not kept
  return ZigbeeTopologyParent{
      .viaLabel = fields.text("viaLabel"),
      .lqi = fields.integer<std::int64_t>("lqi", 0),
  };
}

ZigbeeTopology zigbeeTopologyFromReply(const Json& reply) {
  const Json* parents = JsonFields(reply, ReadMode::Strict).object("parents");
  ZigbeeTopology topology;
  if (parents == nullptr) return topology;
  for (const auto& [ieeeAddr, parent] : parents->items()) {
    // Checked before the entry's fields are read, so that the error names "parents" and the kind
    // found instead.
    if (!parent.is_object()) {
      throw JsonTypeError("Every entry of \"parents\" must be an object, not " + jsonKindName(parent) + ".");
    }
    topology[ieeeAddr] = ZigbeeTopologyParent::fromJson(parent);
  }
  return topology;
}

}  // namespace orbisane
