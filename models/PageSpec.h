#pragma once

#include <string>

#include "core/Json.h"

namespace orbisane {

// One page or popup of a panel. The pages of a panel are listed in ascending index.
struct PageSpec {
  static constexpr int kMinPopupSizePercent = 30;
  static constexpr int kMaxPopupSizePercent = 100;

  std::string id;
  std::string panelId;
  std::string name;
  std::string fontType = "Arial Bold";
  int fontSize = 16;
  int index = 0;
  bool isPopup = false;
  int popupSizePercent = 70;  // clamped to 30 ... 100

  static PageSpec fromJson(const Json& map);
  Json toJson() const;

  bool operator==(const PageSpec&) const = default;
};

}  // namespace orbisane
