#include "core/SmartObject.h"

#include "utils/JsonRead.h"

namespace orbisane {

SmartObject SmartObject::fromJson(Json map) {
  const JsonFields fields(map);
  SmartObject object;
  object.id = fields.text("id");
  object.pageId = fields.text("pageId");
  object.type = fields.text("type");
  object.label = fields.text("label");
  object.x = fields.real("x", 0);
  object.y = fields.real("y", 0);
  object.objectWidth = fields.real("objectWidth", 96);
  object.objectHeight = fields.real("objectHeight", 64);
  object.scale = fields.real("scale", 1);
  if (map.is_null()) map = Json::object();
  object.properties = std::make_shared<const Json>(std::move(map));
  return object;
}

Json SmartObject::toJson() const {
  Json out = *properties;
  out["id"] = id;
  out["pageId"] = pageId;
  out["type"] = type;
  out["label"] = label;
  out["x"] = x;
  out["y"] = y;
  out["objectWidth"] = objectWidth;
  out["objectHeight"] = objectHeight;
  out["scale"] = scale;
  return out;
}

const Json* SmartObject::property(std::string_view key) const {
  const auto it = properties->find(key);
  return it == properties->end() ? nullptr : &*it;
}

bool SmartObject::operator==(const SmartObject& other) const {
  return id == other.id && pageId == other.pageId && type == other.type && label == other.label &&
         x == other.x && y == other.y && objectWidth == other.objectWidth &&
         objectHeight == other.objectHeight && scale == other.scale &&
         (properties == other.properties || *properties == *other.properties);
}

}  // namespace orbisane
