#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "models/RecordFields.h"
#include "utils/Slug.h"

namespace orbisane {

// The id and key of an item to be added to a list of items with an `id` and a `key`: the id is the
// prefix and n, n counting up from the number of items + 1 while an item has that id (so a gap left
// by a removal lower down is not filled); the key is the slug of the name (keyFallback and the same n
// when the slug is empty), with "_2", "_3", ... after it while an item has it. Both compare exactly.
namespace list_item {

// The value of an item's member, a ReadOnly one or a plain one.
template <class Member>
const auto& valueOf(const Member& member) {
  return MemberValue<Member>::of(member);
}

}  // namespace list_item

template <class Item>
std::pair<std::string, std::string> newListIdAndKey(const std::vector<Item>& items, std::string_view idPrefix,
                                                    std::string_view keyFallback, std::string_view name) {
  const auto hasId = [&](const std::string& id) {
    return std::any_of(items.begin(), items.end(),
                       [&](const Item& item) { return list_item::valueOf(item.id) == id; });
  };
  const auto hasKey = [&](const std::string& key) {
    return std::any_of(items.begin(), items.end(),
                       [&](const Item& item) { return list_item::valueOf(item.key) == key; });
  };
  std::size_t n = items.size() + 1;
  while (hasId(std::string(idPrefix) + std::to_string(n))) ++n;
  const std::string base = slug(name, std::string(keyFallback) + std::to_string(n));
  std::string key = base;
  for (int suffix = 2; hasKey(key); ++suffix) key = base + "_" + std::to_string(suffix);
  return {std::string(idPrefix) + std::to_string(n), key};
}

// Gives an item read without a key the slug of the name it is written with, so that its value ids are
// the same at every open. True when that key does not follow from the file alone (the item had no
// usable name either, and is written under its default name): the project must then be saved to keep it.
template <class Item>
bool giveKeyOnRead(Item& item, std::string_view storedName) {
  if (!list_item::valueOf(item.key).empty()) return false;
  item = item.with(&Item::key, slug(list_item::valueOf(item.name)));
  return list_item::valueOf(item.key) != slug(storedName);
}

// The same for an item whose members are read only: the item with its key given and keyMadeOnRead set.
template <class Item>
Item withKeyGivenOnRead(const Item& item, std::string_view storedName) {
  if (!item.key().empty()) return item;
  const std::string key = slug(item.name());
  return item.with(&Item::key, key).with(&Item::keyMadeOnRead, key != slug(storedName));
}

}  // namespace orbisane
