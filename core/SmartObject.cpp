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

namespace {

constexpr std::size_t kFixedFieldCount = 9;

// The nine fixed keys, in the order of their fields below.
constexpr std::array<std::string_view, kFixedFieldCount> kFixedKeys = {
    "id", "pageId", "type", "label", "x", "y", "objectWidth", "objectHeight", "scale"};

}  // namespace

template <class Visit>
void SmartObject::forEachFixedField(Visit&& visit) const {
  visit(kFixedKeys[0], id);
  visit(kFixedKeys[1], pageId);
  visit(kFixedKeys[2], type);
  visit(kFixedKeys[3], label);
  visit(kFixedKeys[4], x);
  visit(kFixedKeys[5], y);
  visit(kFixedKeys[6], objectWidth);
  visit(kFixedKeys[7], objectHeight);
  visit(kFixedKeys[8], scale);
}

Json SmartObject::toJson() const {
  Json out = *properties;
  forEachFixedField([&out](std::string_view key, const auto& field) { out[std::string(key)] = field; });
  return out;
}

namespace {

// The place of a fixed key in kFixedKeys, or kFixedFieldCount for any other key. Objects carry a few
// dozen keys each and a save meets every one, so the key's length picks the one candidate to compare.
std::size_t fixedFieldIndex(std::string_view key) {
  std::size_t index = kFixedFieldCount;
  switch (key.size()) {
    case 1: index = key[0] == 'x' ? 4 : 5; break;
    case 2: index = 0; break;
    case 4: index = 2; break;
    case 5: index = key[0] == 'l' ? 3 : 8; break;
    case 6: index = 1; break;
    case 11: index = 6; break;
    case 12: index = 7; break;
    default: return kFixedFieldCount;
  }
  return kFixedKeys[index] == key ? index : kFixedFieldCount;
}

void writeField(JsonStream& out, const std::string& text) { out.string(text); }
void writeField(JsonStream& out, double number) { out.real(number); }

}  // namespace

void SmartObject::writeFixedField(JsonStream& out, std::size_t index) const {
  std::size_t at = 0;
  forEachFixedField([&](std::string_view, const auto& field) {
    if (at++ == index) writeField(out, field);
  });
}

void SmartObject::writeJson(JsonStream& out) const {
  // Each fixed key takes its field's value in its place among the properties; the missing ones
  // follow in their order, as toJson gives them.
  std::array<bool, kFixedFieldCount> written{};
  out.beginObject();
  if (properties->is_object()) {
    for (auto it = properties->begin(); it != properties->end(); ++it) {
      const std::string& key = it.key();
      out.key(key);
      const std::size_t index = fixedFieldIndex(key);
      if (index == kFixedFieldCount) {
        out.value(it.value());
      } else {
        writeFixedField(out, index);
        written[index] = true;
      }
    }
  }
  for (std::size_t index = 0; index < kFixedFieldCount; ++index) {
    if (written[index]) continue;
    out.key(kFixedKeys[index]);
    writeFixedField(out, index);
  }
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
