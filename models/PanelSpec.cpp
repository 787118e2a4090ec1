#include "models/PanelSpec.h"

#include "utils/JsonRead.h"

namespace orbisane {

namespace {
Json optionalText(const std::optional<std::string>& value) { return value ? Json(*value) : Json(nullptr); }
}  // namespace

PanelSpec PanelSpec::fromJson(const Json& map) {
  const JsonFields f(map);
  PanelSpec p;
  p.id = f.text("id");
  p.name = f.text("name");
  p.fontType = f.text("fontType", p.fontType);
  p.fontSize = f.integer("fontSize", p.fontSize);
  p.pictureLabel = f.optionalText("pictureLabel");
  p.pictureAssetPath = f.optionalText("pictureAssetPath");
  p.scale = f.integer("scale", p.scale);
  p.resolutionProfile = f.text("resolutionProfile", p.resolutionProfile);
  p.orientation = f.text("orientation", p.orientation);
  p.theme = f.text("theme", p.theme);
  p.canvasColor = f.optionalText("canvasColor");
  p.headerColor = f.optionalText("headerColor");
  p.fontColor = f.optionalText("fontColor");
  return p;
}

Json PanelSpec::toJson() const {
  Json out = Json::object();
  out["id"] = id;
  out["name"] = name;
  out["fontType"] = fontType;
  out["fontSize"] = fontSize;
  out["pictureLabel"] = optionalText(pictureLabel);
  out["pictureAssetPath"] = optionalText(pictureAssetPath);
  out["scale"] = scale;
  out["resolutionProfile"] = resolutionProfile;
  out["orientation"] = orientation;
  out["theme"] = theme;
  if (canvasColor) out["canvasColor"] = *canvasColor;
  if (headerColor) out["headerColor"] = *headerColor;
  if (fontColor) out["fontColor"] = *fontColor;
  return out;
}

PanelSpec PanelSpec::copyWith(std::string newTheme, std::optional<std::string> newCanvasColor,
                              std::optional<std::string> newHeaderColor,
                              std::optional<std::string> newFontColor) const {
  PanelSpec copy = *this;
  copy.theme = std::move(newTheme);
  if (newCanvasColor) copy.canvasColor = std::move(newCanvasColor);
  if (newHeaderColor) copy.headerColor = std::move(newHeaderColor);
  if (newFontColor) copy.fontColor = std::move(newFontColor);
  return copy;
}

}  // namespace orbisane
