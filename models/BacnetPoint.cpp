/*
 * Holds the object type table and the rule for writable types, and applies both when points are
 * read and written. Reading runs the field table first and then repairs type, key, name and scale.
 */
#include "models/BacnetPoint.h"

#include <algorithm>

#include "models/TableRecordDefinitions.h"
#include "utils/Slug.h"
#include "utils/Text.h"

namespace orbisane {

const std::array<BacnetObjectType, 9>& bacnetObjectTypes() {
  static const std::array<BacnetObjectType, 9> types = {{
      {"analog-input", "Analog input"},
      {"analog-output", "Analog output"},
      {"analog-value", "Analog value"},
      {"binary-input", "Binary input"},
      {"binary-output", "Binary output"},
      {"binary-value", "Binary value"},
      {"multi-state-input", "Multi-state input"},
      {"multi-state-output", "Multi-state output"},
      {"multi-state-value", "Multi-state value"},
  }};
  return types;
}

bool bacnetTypeCanWrite(std::string_view type) {
  return text::endsWith(type, "-output") || text::endsWith(type, "-value");
}

BacnetPoint BacnetPoint::fromJson(const Json& map) {
  using R = BacnetPoint;
  BacnetPoint point = TableRecord::fromJson(map);
  const auto& types = bacnetObjectTypes();
  // The type is settled before the name, which may be made from it: an unlisted type with instance
  // 3 and no name becomes "analog-input 3".
  if (std::none_of(types.begin(), types.end(), [&](const auto& t) { return t.type == point.type(); })) {
    point = point.with(&R::type, "analog-input");
  }
  const JsonFields fields(map, ReadMode::Lenient);
  const std::string storedName = fields.text("name");
  // Made from the stored name, not from the substitute name set below.
  if (point.key().empty()) point = point.with(&R::key, slug(storedName));
  if (storedName.empty()) {
    // The number in the name is the text of the raw stored value, not the converted instance;
    // without one it is "0".
    const Json* instance = fields.value("instance");
    point = point.with(&R::name, point.type() + " " + (instance ? textOfValue(*instance) : "0"));
  }
  if (point.scale() == 0) point = point.with(&R::scale, 1.0);
  return point;
}

Json BacnetPoint::toJson() const {
  Json map = TableRecord::toJson();
  // Replaces the user's flag with the effective one, so an "analog-input" marked writable is saved
  // as false and reads back as false.
  map["writable"] = canWrite();
  return map;
}

template class TableRecord<BacnetPoint, UnknownKeys::KeptAfter>;

}  // namespace orbisane
