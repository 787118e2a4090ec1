#pragma once

#include <string>

#include "models/PageSpec.h"

namespace orbisane {

// The values of a new page or popup of the active panel, as the create-page dialog collects them; a
// value left unset is the page's default.
struct CreatePageResult {
  std::string name;  // trimmed, never empty
  std::string fontType{PageSpec::kDefaultFontType};
  int fontSize = PageSpec::kDefaultFontSize;  // 10 .. 32
  bool isPopup = false;
  int popupSizePercent = PageSpec::kDefaultPopupSizePercent;  // 30 .. 100; the default for a page
  bool operator==(const CreatePageResult&) const = default;
};

}  // namespace orbisane
