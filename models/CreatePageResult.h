#pragma once

#include <string>

namespace orbisane {

// The values of a new page or popup of the active panel, as the create-page dialog collects them.
struct CreatePageResult {
  std::string name;  // trimmed, never empty
  std::string fontType;
  int fontSize = 16;  // 10 .. 32
  bool isPopup = false;
  int popupSizePercent = 70;  // 30 .. 100; 70 for a page
  bool operator==(const CreatePageResult&) const = default;
};

}  // namespace orbisane
