/*
 * Turns a Hue discovery reply into bridge records: the list reader picks out the objects and hands
 * each one to the single-entry reader.
 */
#include "models/HueFoundBridge.h"

#include "utils/ReplyFields.h"

namespace orbisane {

HueFoundBridge HueFoundBridge::fromJson(const Json& map) {
  const ReplyFields fields(map, "Hue");
  HueFoundBridge bridge;
  bridge.host = fields.text("host");
  bridge.bridgeId = fields.text("bridgeId");
  // The fallback is the member's own initial text, so "Hue bridge" is written only in the header.
  bridge.name = fields.text("name", bridge.name);
  bridge.model = fields.text("model");
  bridge.paired = fields.flag("paired");
  return bridge;
}

std::vector<HueFoundBridge> HueFoundBridge::listFromReply(const Json& reply) {
  std::vector<HueFoundBridge> bridges;
  const Json* list = ReplyFields(reply, "Hue").list("bridges");
  if (list == nullptr) return bridges;
  for (const Json& entry : *list) {
    if (entry.is_object()) bridges.push_back(fromJson(entry));
  }
  return bridges;
}

}  // namespace orbisane
