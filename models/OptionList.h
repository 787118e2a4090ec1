#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace orbisane {

// The choices of a drop-down in order: a stored value and the text shown for it.
using OptionList = std::vector<std::pair<std::string, std::string>>;

// Adds a choice at the end; a value that is already there keeps its place and takes the new text.
inline void putOption(OptionList& options, std::string value, std::string text) {
  const auto found =
      std::find_if(options.begin(), options.end(), [&](const auto& option) { return option.first == value; });
  if (found != options.end()) {
    found->second = std::move(text);
    return;
  }
  options.emplace_back(std::move(value), std::move(text));
}

}  // namespace orbisane
