#pragma once

#include <string>
#include <vector>

#include "core/Json.h"

namespace orbisane {

// One Apple TV that the gateway's discovery found; never stored. Its texts are taken as they stand.
// The two pairings (the remote, and apps and power) are reported separately.
struct AppleTvFound {
  std::string id;  // the gateway's id of the TV
  std::string name{"Apple TV"};
  std::string address;
  std::string model;
  bool airplayPaired = false;
  bool companionPaired = false;

  // One element of the reply's "devices"; a text field of another kind throws JsonTypeError. Each
  // paired flag is true only for the JSON true inside a "paired" object.
  static AppleTvFound fromJson(const Json& map);
  // The TVs of a discovery reply in reply order ("devices" absent or null: none); elements that are
  // not objects are skipped.
  static std::vector<AppleTvFound> listFromReply(const Json& reply);

  bool operator==(const AppleTvFound&) const = default;
};

}  // namespace orbisane
