#include "models/JsonBlock.h"

namespace orbisane {

namespace {
const std::shared_ptr<const Json>& emptyMap() {
  static const auto empty = std::make_shared<const Json>(Json::object());
  return empty;
}

const Json& emptyList() {
  static const Json empty = Json::array();
  return empty;
}
}  // namespace

JsonBlock::JsonBlock() : map_(emptyMap()) {}

JsonBlock::JsonBlock(Json map)
    : map_(map.is_object() ? std::make_shared<const Json>(std::move(map)) : emptyMap()) {}

const Json& JsonBlock::list(std::string_view key) const {
  const Json* value = fields().list(key);
  return value ? *value : emptyList();
}

bool JsonBlock::operator==(const JsonBlock& other) const {
  return map_ == other.map_ || *map_ == *other.map_;
}

void JsonBlockEdit::setList(std::string_view key, const std::optional<Json>& change) {
  if (change) map_[std::string(key)] = *change;
}

}  // namespace orbisane
