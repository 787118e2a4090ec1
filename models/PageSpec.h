#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "models/EditableFontSizes.h"
#include "models/PanelFontTypes.h"
#include "models/TableRecord.h"

namespace orbisane {

// One page or popup of a panel. The pages of a panel are listed in ascending index. Written with
// all eight keys in table order.
struct PageSpec : TableRecord<PageSpec> {
  static constexpr int kMinPopupSizePercent = 30;
  static constexpr int kMaxPopupSizePercent = 100;
  // What a new page is written in and how large a popup opens, until the user says otherwise.
  static constexpr std::string_view kDefaultFontType = "Arial Bold";
  static constexpr int kDefaultFontSize = 16;
  static constexpr int kDefaultPopupSizePercent = 70;

  ReadOnly<std::string> id;
  ReadOnly<std::string> panelId;
  ReadOnly<std::string> name;
  ReadOnly<std::string> fontType{std::string(kDefaultFontType)};
  ReadOnly<int> fontSize{kDefaultFontSize};
  ReadOnly<int> index;
  ReadOnly<bool> isPopup;
  ReadOnly<int> popupSizePercent{kDefaultPopupSizePercent};  // clamped to 30 ... 100

  template <class R = PageSpec>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("id", &R::id),
        field("panelId", &R::panelId),
        field("name", &R::name),
        field("fontType", &R::fontType).offering(kPanelFontTypes),
        field("fontSize", &R::fontSize).editedWithin(kEditableFontSizes.min, kEditableFontSizes.max),
        field("index", &R::index),
        field("isPopup", &R::isPopup),
        field("popupSizePercent", &R::popupSizePercent).clampedTo(kMinPopupSizePercent, kMaxPopupSizePercent),
    };
    return table;
  }
};

// Instantiated once, in PageSpec.cpp.
extern template class TableRecord<PageSpec>;

}  // namespace orbisane
