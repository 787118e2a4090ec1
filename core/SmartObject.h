#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Json.h"

namespace orbisane {

class JsonStream;

// One object placed on a page. Objects are values: an edit makes a new SmartObject whose properties
// are a fresh map; objects cloned from one source may share one properties map.
struct SmartObject {
  std::string id;
  std::string pageId;
  std::string type;
  std::string label;
  double x = 0;
  double y = 0;
  double objectWidth = 96;
  double objectHeight = 64;
  double scale = 1;
  // The whole map the object was read from (the nine fixed keys included, never updated), holding
  // every type-specific setting under its key. Never null.
  std::shared_ptr<const Json> properties = std::make_shared<const Json>(Json::object());

  // Reads the fixed fields strictly and keeps the map itself as the properties.
  static SmartObject fromJson(Json map);

  // The properties in their order with the nine fixed keys set from the fields: a key already there
  // keeps its place, a missing one is appended. The five numbers are written as reals.
  Json toJson() const;
  // The same map written straight to the stream, without a copy of the properties.
  void writeJson(JsonStream& out) const;

  // A property by key, or nullptr when missing.
  const Json* property(std::string_view key) const;

  bool operator==(const SmartObject& other) const;

 private:
  // Visits the nine fixed keys in their order with their fields.
  template <class Visit>
  void forEachFixedField(Visit&& visit) const;
  // Writes the value of the fixed field at that place in the visiting order.
  void writeFixedField(JsonStream& out, std::size_t index) const;
};

using SmartObjectPtr = std::shared_ptr<const SmartObject>;
using SmartObjectList = std::vector<SmartObjectPtr>;

}  // namespace orbisane
