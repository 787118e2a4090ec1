/*
 * Checks the user list before it is saved, picks the selection after a removal and builds the list
 * of return pages. The index given by returnPageIndex refers to the very vector passed in, so look
 * it up again whenever the entries are rebuilt.
 */
#include "models/UserListRules.h"

#include <algorithm>

#include "utils/Text.h"

namespace orbisane {

std::optional<std::string> UserListRules::validate(const std::vector<SimpleUser>& users) {
  std::vector<std::string> earlierNames;
  for (std::size_t n = 1; n <= users.size(); ++n) {
    const SimpleUser& user = users[n - 1];
    const std::string username = text::trim(user.username);
    if (username.empty()) return "User " + std::to_string(n) + ": Username is required.";
    if (!user.hasPassword()) return username + ": Password is required.";
    // Names are compared trimmed and in lower case, so "Anna" and " anna " clash; the message
    // shows the later user's trimmed spelling.
    const std::string folded = text::toLowerCase(username);
    if (std::find(earlierNames.begin(), earlierNames.end(), folded) != earlierNames.end()) {
      return "Two users are both named \"" + username + "\" - usernames must be unique.";
    }
    earlierNames.push_back(folded);
  }
  return std::nullopt;
}

std::optional<std::size_t> UserListRules::selectionAfterRemoval(std::optional<std::size_t> selected,
                                                                std::size_t remaining) {
  if (!selected || remaining == 0) return std::nullopt;
  // With 3 users left, a selection of 3 becomes 2 and a selection of 1 stays 1. The zero check
  // above keeps remaining - 1 from wrapping around.
  return std::min(*selected, remaining - 1);
}

std::vector<UserListRules::ReturnPageEntry> UserListRules::returnPageEntries(
    const std::vector<PanelSpec>& panels, const std::vector<PageSpec>& pages) {
  // Both pointers lead into the argument vectors, which outlive this list; panel is null when the
  // page's panel is gone.
  struct Listed {
    const PanelSpec* panel;
    const PageSpec* page;
  };
  std::vector<Listed> listed;
  for (const PageSpec& page : pages) {
    const auto panel = std::find_if(panels.begin(), panels.end(),
                                    [&](const PanelSpec& p) { return p.id() == page.panelId(); });
    listed.push_back({panel == panels.end() ? nullptr : &*panel, &page});
  }
  // A page without a panel sorts under the empty name, ahead of named panels, although its entry
  // reads "Panel".
  const auto panelName = [](const Listed& l) { return l.panel ? l.panel->name() : std::string(); };
  // Panel names in character-code order, then the pages of one panel name by index.
  std::stable_sort(listed.begin(), listed.end(), [&](const Listed& a, const Listed& b) {
    const std::string nameA = panelName(a);
    const std::string nameB = panelName(b);
    // Panels that share a name are not kept apart: their pages mix by index, and equal indexes
    // keep the order of pages.
    if (nameA != nameB) return text::characterCodeLess(nameA, nameB);
    return a.page->index() < b.page->index();
  });
  std::vector<ReturnPageEntry> entries{{"", kNoReturnPage}};
  for (const Listed& l : listed) {
    entries.push_back({l.page->id(), (l.panel ? l.panel->name() : "Panel") + " / " + l.page->name()});
  }
  return entries;
}

std::size_t UserListRules::returnPageIndex(const std::vector<ReturnPageEntry>& entries,
                                           const std::string& key) {
  const auto found =
      std::find_if(entries.begin(), entries.end(), [&](const ReturnPageEntry& e) { return e.key == key; });
  // Position 0 is the "None" entry that returnPageEntries puts first.
  return found == entries.end() ? 0 : static_cast<std::size_t>(found - entries.begin());
}

}  // namespace orbisane
