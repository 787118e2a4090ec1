#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>

#include "models/OptionList.h"

namespace orbisane {

// A list of choices built by putOption's rule (a value that is already there keeps its place and takes
// the new text) that finds a repeated value by its index rather than by a walk over the list, so that
// thousands of entries are listed in linear time.
class IndexedOptions {
 public:
  void put(std::string value, std::string text) {
    const auto [at, added] = index_.try_emplace(value, options_.size());
    if (added) {
      options_.emplace_back(std::move(value), std::move(text));
    } else {
      options_[at->second].second = std::move(text);
    }
  }
  OptionList take() { return std::move(options_); }

 private:
  OptionList options_;
  std::unordered_map<std::string, std::size_t> index_;
};

}  // namespace orbisane
