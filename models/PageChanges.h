#pragma once

#include <optional>
#include <string>

namespace orbisane {

// A change of the page properties that the page form edits: only the fields given change.
struct PageChanges {
  std::optional<std::string> name;
  std::optional<std::string> fontType;
  std::optional<int> fontSize;
  std::optional<bool> isPopup;
  std::optional<int> popupSizePercent;
  bool operator==(const PageChanges&) const = default;
};

}  // namespace orbisane
