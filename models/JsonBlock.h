#pragma once

#include <memory>

#include "core/Json.h"

namespace orbisane {

// A JSON object kept exactly as it was read, key order included, so that writing it back loses
// nothing this version of the tool does not know about. Immutable: copies share the map.
class JsonBlock {
 public:
  JsonBlock();  // the empty object
  // Anything but an object is kept as the empty object.
  explicit JsonBlock(Json map);

  const Json& json() const { return *map_; }

  bool operator==(const JsonBlock& other) const;

 private:
  std::shared_ptr<const Json> map_;
};

}  // namespace orbisane
