#pragma once

#include <string>
#include <vector>

#include "models/RecordFields.h"

namespace orbisane {

// The lowest n from 1 up whose number base + n, in decimal, is none of the texts in use. A new item
// numbered this way never repeats the number of an item still in the list, also after removals.
int lowestFreeNumber(const std::vector<std::string>& used, int base);
// The same n, also not given yet by a name of the prefix and n ("Account 2"): a new item repeats
// neither the number nor the name of an item still in the list, whatever the user renumbered.
int lowestFreeNumber(const std::vector<std::string>& used, int base, const std::vector<std::string>& names,
                     const std::string& namePrefix);

// An id from the maker that none of the ids in use has: the maker is asked again (its counter moves
// on) while the id it gives is taken, so two items made in the same clock tick, or an id read from a
// file, never share an id with a new one.
std::string idNotAmong(const std::vector<std::string>& used, std::string (*make)());

// The value of one text field of every item, in list order.
template <class Item, class Member>
std::vector<std::string> textsOf(const std::vector<Item>& items, Member Item::*member) {
  std::vector<std::string> texts;
  texts.reserve(items.size());
  for (const Item& item : items) texts.push_back(MemberValue<Member>::of(item.*member));
  return texts;
}

}  // namespace orbisane
