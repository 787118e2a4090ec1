#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "models/PageSpec.h"
#include "models/PanelSpec.h"
#include "models/SimpleUser.h"

namespace orbisane {

// The rules of the users dialog that need no window.
class UserListRules {
 public:
  // The first failure of the list at Save, or none: per user in list order (n counted from 1) a
  // username of only blanks ("User n: Username is required."), a missing password ("<username>:
  // Password is required."; a stored hash counts as a password), then a username already taken by an
  // earlier user in any case ("Two users are both named "<username>" - usernames must be unique.").
  static std::optional<std::string> validate(const std::vector<SimpleUser>& users);

  // The selection after the user at `removed` went: none when the list is empty or nothing was
  // selected, else the same position clamped to the last user.
  static std::optional<std::size_t> selectionAfterRemoval(std::optional<std::size_t> selected,
                                                          std::size_t remaining);

  struct ReturnPageEntry {
    std::string key;  // a page id; empty: none
    std::string text;
    bool operator==(const ReturnPageEntry&) const = default;
  };
  static constexpr const char* kNoReturnPage = "None (stay on current page)";
  // "None (stay on current page)", then every page and popup as "<panel name> / <page name>" ("Panel"
  // for a page whose panel is gone), by panel name in character-code order, then by page index.
  static std::vector<ReturnPageEntry> returnPageEntries(const std::vector<PanelSpec>& panels,
                                                        const std::vector<PageSpec>& pages);
  // The entry shown for the key: the one with that key, or the first ("None (stay on current page)")
  // for a page that no longer exists.
  static std::size_t returnPageIndex(const std::vector<ReturnPageEntry>& entries, const std::string& key);
};

}  // namespace orbisane
