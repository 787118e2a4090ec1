#pragma once

#include <optional>
#include <string>

#include "core/CanvasScaler.h"
#include "core/Json.h"

namespace orbisane {

// One visualisation panel: one kind of wall display with its design size, font and display theme.
struct PanelSpec {
  std::string id;
  std::string name;
  std::string fontType = "Georgia Bold";
  int fontSize = 16;
  std::optional<std::string> pictureLabel;
  std::optional<std::string> pictureAssetPath;
  int scale = 100;  // percent; not clamped when read
  std::string resolutionProfile = "balanced";
  std::string orientation = "landscape";
  std::string theme = "dark";  // "dark", "white" or "custom"
  std::optional<std::string> canvasColor;
  std::optional<std::string> headerColor;
  std::optional<std::string> fontColor;

  static PanelSpec fromJson(const Json& map);
  Json toJson() const;

  // A copy with the given theme; each colour is replaced when given and kept when not. No operation
  // removes a colour once set.
  PanelSpec copyWith(std::string newTheme, std::optional<std::string> newCanvasColor,
                     std::optional<std::string> newHeaderColor,
                     std::optional<std::string> newFontColor) const;

  DesignSize designSize() const { return CanvasScaler::designSizeFor(resolutionProfile, orientation); }

  bool operator==(const PanelSpec&) const = default;
};

}  // namespace orbisane
