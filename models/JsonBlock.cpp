/*
 * Holds a JSON object behind a shared pointer that is never null, so equality can try the cheap
 * pointer test before comparing contents.
 */
#include "models/JsonBlock.h"

namespace orbisane {

namespace {
const std::shared_ptr<const Json>& emptyMap() {
  static const auto empty = std::make_shared<const Json>(Json::object());
  return empty;
}
}  // namespace

JsonBlock::JsonBlock() : map_(emptyMap()) {}

JsonBlock::JsonBlock(Json map)
    : map_(map.is_object() ? std::make_shared<const Json>(std::move(map)) : emptyMap()) {}

bool JsonBlock::operator==(const JsonBlock& other) const {
  return map_ == other.map_ || *map_ == *other.map_;
}

}  // namespace orbisane
