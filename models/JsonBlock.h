#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Json.h"
#include "utils/JsonRead.h"

namespace orbisane {

// A JSON object kept exactly as it was read, key order included, so that writing it back loses
// nothing this version of the tool does not know about. Immutable: copies share the map.
class JsonBlock {
 public:
  JsonBlock();  // the empty object
  // Anything but an object is kept as the empty object.
  explicit JsonBlock(Json map);

  const Json& json() const { return *map_; }

  // Typed fields are read tolerantly: a value of the wrong kind gives the field's default and stays
  // in the block untouched.
  JsonFields fields() const { return JsonFields(*map_, ReadMode::Tolerant); }

  // The list under the key, or an empty list when it is missing or not a list. Never copies.
  const Json& list(std::string_view key) const;

  bool operator==(const JsonBlock& other) const;

 private:
  std::shared_ptr<const Json> map_;
};

// The JSON form of a typed field: a list of records as the list of their maps, anything else as is.
template <class Item>
requires requires(const Item& item) {
  { item.toJson() } -> std::convertible_to<Json>;
}
Json blockValue(const std::vector<Item>& items) {
  Json list = Json::array();
  for (const Item& item : items) list.push_back(item.toJson());
  return list;
}

template <class T>
Json blockValue(const T& value) {
  return Json(value);
}

// The changes of one copyWith: each given value replaces its typed field and is written under its
// key, in place when the key is there and appended when not. Every other key stays as it was.
class JsonBlockEdit {
 public:
  explicit JsonBlockEdit(const JsonBlock& block) : map_(block.json()) {}

  template <class T>
  void set(std::string_view key, T& field, const std::optional<T>& change) {
    if (!change) return;
    field = *change;
    map_[std::string(key)] = blockValue(field);
  }

  // The same for a field kept in a nested object of the block (made an object when it is not one).
  template <class T>
  void setIn(std::string_view objectKey, std::string_view key, T& field, const std::optional<T>& change) {
    if (!change) return;
    field = *change;
    Json& inner = map_[std::string(objectKey)];
    if (!inner.is_object()) inner = Json::object();
    inner[std::string(key)] = blockValue(field);
  }

  // For list fields that are kept as JSON: the list itself is the field.
  void setList(std::string_view key, const std::optional<Json>& change);

  JsonBlock result() && { return JsonBlock(std::move(map_)); }

 private:
  Json map_;
};

// The records of the object entries of a list, in list order; entries of another kind are left out
// (they stay in the block all the same).
template <class Item>
std::vector<Item> readItems(const Json& list) {
  std::vector<Item> items;
  items.reserve(list.size());
  for (const Json& entry : list) {
    if (entry.is_object()) items.push_back(Item::fromJson(entry));
  }
  return items;
}

}  // namespace orbisane
