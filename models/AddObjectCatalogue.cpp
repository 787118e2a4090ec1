/*
 * Builds the add-object menus by filtering one constant catalogue in steps. The catalogue joins
 * the object type descriptors with the fixed page entries, group by group. The visible groups are
 * taken from it without hidden entries, and the typed groups from those in turn. The tab and
 * search filter works on whatever groups the caller passes in. Each step copies, so the shared
 * catalogue never changes.
 */
#include "models/AddObjectCatalogue.h"

#include "models/ObjectTypeDescriptor.h"
#include "utils/Text.h"

namespace orbisane {

namespace {

// The entries that make pages instead of objects, each after the object types of its group.
struct PageEntry {
  AddMenuGroup group;
  MenuItemSpec item;
};

const std::vector<PageEntry>& pageEntries() {
  static const std::vector<PageEntry> entries = {
      {AddMenuGroup::Layout, {"Page", "note_add", "page"}},
      {AddMenuGroup::Layout, {"Popup", "picture_in_picture", std::nullopt}},
  };
  return entries;
}

MenuGroupSpec menuGroup(AddMenuGroup group) {
  MenuGroupSpec spec{std::string(addMenuGroupLabel(group)), {}};
  for (const ObjectTypeDescriptor& type : objectTypeDescriptors()) {
    // A type without a menu block appears in no group; the test for it must come before the block
    // is read.
    if (!type.menu || type.menu->group != group) continue;
    spec.items.push_back({std::string(addMenuLabel(type)), std::string(type.menu->glyph),
                          std::string(type.id), type.menu->hidden});
  }
  for (const PageEntry& entry : pageEntries()) {
    if (entry.group == group) spec.items.push_back(entry.item);
  }
  return spec;
}

// The groups with only the entries the predicate keeps; empty groups stay unless told otherwise.
template <typename Keep>
std::vector<MenuGroupSpec> keepEntries(const std::vector<MenuGroupSpec>& groups, Keep keep,
                                       bool dropEmptyGroups) {
  std::vector<MenuGroupSpec> kept;
  for (const MenuGroupSpec& group : groups) {
    MenuGroupSpec copy{group.label, {}};
    for (const MenuItemSpec& item : group.items) {
      if (keep(item)) copy.items.push_back(item);
    }
    if (!dropEmptyGroups || !copy.items.empty()) kept.push_back(std::move(copy));
  }
  return kept;
}

}  // namespace

const std::vector<MenuGroupSpec>& addObjectMenuCatalogue() {
  // Built on the first call and kept for the program's life, so the returned reference stays
  // valid.
  static const std::vector<MenuGroupSpec> catalogue = [] {
    std::vector<MenuGroupSpec> groups;
    for (AddMenuGroup group : kAddMenuGroups) groups.push_back(menuGroup(group));
    return groups;
  }();
  return catalogue;
}

std::vector<MenuGroupSpec> visibleAddObjectGroups() {
  return keepEntries(
      addObjectMenuCatalogue(), [](const MenuItemSpec& item) { return !item.hidden; }, false);
}

std::vector<MenuGroupSpec> typedAddObjectGroups() {
  // "Page" stays, as its type is "page"; only entries with no type at all drop out.
  return keepEntries(
      visibleAddObjectGroups(), [](const MenuItemSpec& item) { return item.type.has_value(); }, true);
}

std::vector<MenuGroupSpec> filterAddObjectGroups(const std::vector<MenuGroupSpec>& groups, int tabIndex,
                                                 std::string_view searchText) {
  std::vector<MenuGroupSpec> shown;
  // Tab k shows groups[k - 1]. A negative tab counts as 0, and one past the last group leaves the
  // result empty.
  if (tabIndex <= 0) {
    shown = groups;
  } else if (static_cast<std::size_t>(tabIndex) <= groups.size()) {
    shown = {groups[tabIndex - 1]};
  }
  const std::string query = text::toLowerCase(text::trim(searchText));
  return keepEntries(
      shown,
      [&query](const MenuItemSpec& item) {
        // An empty query keeps every entry; " POP " becomes "pop" and finds "Popup".
        return query.empty() || text::toLowerCase(item.label).find(query) != std::string::npos;
      },
      true);
}

}  // namespace orbisane
