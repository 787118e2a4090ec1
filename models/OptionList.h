#pragma once

#include <algorithm>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace orbisane {

// The choices of a drop-down in order: a stored value and the text shown for it.
using OptionList = std::vector<std::pair<std::string, std::string>>;

// Choices under headings in order: a group name and its choices.
using GroupedOptionList = std::vector<std::pair<std::string, OptionList>>;

// Adds an entry at the end; a key that is already there keeps its place and takes the new content.
template <class Content>
void putEntry(std::vector<std::pair<std::string, Content>>& entries, std::string key,
              std::type_identity_t<Content> content) {
  const auto found =
      std::find_if(entries.begin(), entries.end(), [&](const auto& entry) { return entry.first == key; });
  if (found != entries.end()) {
    found->second = std::move(content);
    return;
  }
  entries.emplace_back(std::move(key), std::move(content));
}

// Adds a choice at the end; a value that is already there keeps its place and takes the new text.
inline void putOption(OptionList& options, std::string value, std::string text) {
  putEntry(options, std::move(value), std::move(text));
}

// Adds a group at the end by the same rule; a group without choices is left out.
inline void putGroup(GroupedOptionList& groups, std::string name, OptionList options) {
  if (options.empty()) return;
  putEntry(groups, std::move(name), std::move(options));
}

}  // namespace orbisane
