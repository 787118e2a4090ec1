#pragma once

#include <string>
#include <vector>

#include "core/Json.h"

namespace orbisane {

// One bridge that the gateway's Hue discovery found; never stored. Paired: the gateway already holds a
// key for it.
struct HueFoundBridge {
  std::string host;
  std::string bridgeId;
  std::string name{"Hue bridge"};
  std::string model;
  bool paired = false;

  // One element of the reply's "bridges"; a field of the wrong kind throws JsonTypeError.
  static HueFoundBridge fromJson(const Json& map);
  // The bridges of a discovery reply, in reply order ("bridges" absent or null: none); elements that
  // are not objects are skipped.
  static std::vector<HueFoundBridge> listFromReply(const Json& reply);

  bool operator==(const HueFoundBridge&) const = default;
};

}  // namespace orbisane
