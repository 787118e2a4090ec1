#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orbisane {

// One entry of the add-object menus.
struct MenuItemSpec {
  std::string label;  // also how the handlers recognise "Popup"
  std::string icon;   // a Material Icons ligature name
  // The object type created, "page" for a new page, none for "Popup".
  std::optional<std::string> type;
  bool hidden = false;  // left out of every menu
  bool operator==(const MenuItemSpec&) const = default;
};

// One group of the add-object menus, its entries in display order.
struct MenuGroupSpec {
  std::string label;
  std::vector<MenuItemSpec> items;
  bool operator==(const MenuGroupSpec&) const = default;
};

// Everything a user can add to a page, grouped for display: the object types by the menu entries of
// their descriptors, plus the two entries that create pages. A constant of the program, hidden entries
// included.
const std::vector<MenuGroupSpec>& addObjectMenuCatalogue();

// Every group of the catalogue, in order, each a new group holding only its entries that are not
// hidden. No group is dropped. Built afresh on each call, so callers may change their copy freely.
std::vector<MenuGroupSpec> visibleAddObjectGroups();

// The groups the add-object dialog offers: the visible groups with only the entries that have a type
// ("Popup" has none), without the groups left empty.
std::vector<MenuGroupSpec> typedAddObjectGroups();

// What the add-object dialog shows for a tab (0 for all groups, k for the k-th group) and a search
// text: the entries whose label contains the search text, both compared lower-cased and the search
// text trimmed; a group without a matching entry is left out. Order is kept.
std::vector<MenuGroupSpec> filterAddObjectGroups(const std::vector<MenuGroupSpec>& groups, int tabIndex,
                                                 std::string_view searchText);

}  // namespace orbisane
