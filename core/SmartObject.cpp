#include "core/SmartObject.h"

#include <array>

#include "utils/JsonRead.h"
#include "utils/JsonStream.h"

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

template <class Visit>
void SmartObject::forEachFixedField(Visit&& visit) const {
  visit("id", id);
  visit("pageId", pageId);
  visit("type", type);
  visit("label", label);
  visit("x", x);
  visit("y", y);
  visit("objectWidth", objectWidth);
  visit("objectHeight", objectHeight);
  visit("scale", scale);
}

Json SmartObject::toJson() const {
  Json out = *properties;
  forEachFixedField([&out](std::string_view key, const auto& field) { out[std::string(key)] = field; });
  return out;
}

namespace {

constexpr std::size_t kFixedFieldCount = 9;

void writeField(JsonStream& out, const std::string& text) { out.string(text); }
void writeField(JsonStream& out, double number) { out.real(number); }

}  // namespace

void SmartObject::writeJson(JsonStream& out) const {
  // Each fixed key takes its field's value in its place among the properties; the missing ones
  // follow in their order, as toJson gives them.
  std::array<bool, kFixedFieldCount> written{};
  out.beginObject();
  if (properties->is_object()) {
    for (auto it = properties->begin(); it != properties->end(); ++it) {
      out.key(it.key());
      std::size_t index = 0;
      bool fixed = false;
      forEachFixedField([&](std::string_view key, const auto& field) {
        if (!fixed && key == it.key()) {
          writeField(out, field);
          written[index] = fixed = true;
        }
        ++index;
      });
      if (!fixed) out.value(it.value());
    }
  }
  std::size_t index = 0;
  forEachFixedField([&](std::string_view key, const auto& field) {
    if (!written[index++]) {
      out.key(key);
      writeField(out, field);
    }
  });
  out.end();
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
