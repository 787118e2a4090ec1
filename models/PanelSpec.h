#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "core/CanvasScaler.h"
#include "models/EditableFontSizes.h"
#include "models/TableRecord.h"

namespace orbisane {

// One visualisation panel: one kind of wall display with its design size, font and display theme.
// Written with every key in table order; the three colours only when set.
struct PanelSpec : TableRecord<PanelSpec> {
  ReadOnly<std::string> id;
  ReadOnly<std::string> name;
  ReadOnly<std::string> fontType{"Georgia Bold"};
  ReadOnly<int> fontSize{16};
  ReadOnly<std::optional<std::string>> pictureLabel;
  ReadOnly<std::optional<std::string>> pictureAssetPath;
  ReadOnly<int> scale{100};  // percent; not clamped when read
  ReadOnly<std::string> resolutionProfile{"balanced"};
  ReadOnly<std::string> orientation{"landscape"};
  ReadOnly<std::string> theme{"dark"};  // "dark", "white" or "custom"
  ReadOnly<std::optional<std::string>> canvasColor;
  ReadOnly<std::optional<std::string>> headerColor;
  ReadOnly<std::optional<std::string>> fontColor;

  // A copy with the given theme; each colour is replaced when given and kept when not. No operation
  // removes a colour once set.
  PanelSpec copyWith(std::string newTheme, std::optional<std::string> newCanvasColor,
                     std::optional<std::string> newHeaderColor,
                     std::optional<std::string> newFontColor) const;

  DesignSize designSize() const { return CanvasScaler::designSizeFor(resolutionProfile(), orientation()); }

  template <class R = PanelSpec>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("id", &R::id),
        field("name", &R::name),
        field("fontType", &R::fontType),
        field("fontSize", &R::fontSize).editedWithin(kEditableFontSizes.min, kEditableFontSizes.max),
        field("pictureLabel", &R::pictureLabel),
        field("pictureAssetPath", &R::pictureAssetPath),
        field("scale", &R::scale),
        field("resolutionProfile", &R::resolutionProfile),
        field("orientation", &R::orientation),
        field("theme", &R::theme),
        field("canvasColor", &R::canvasColor).writtenOnlyWhenSet(),
        field("headerColor", &R::headerColor).writtenOnlyWhenSet(),
        field("fontColor", &R::fontColor).writtenOnlyWhenSet(),
    };
    return table;
  }
};

// Instantiated once, in PanelSpec.cpp.
extern template class TableRecord<PanelSpec>;

}  // namespace orbisane
