#include "models/PageSpec.h"

#include "utils/JsonRead.h"

namespace orbisane {

PageSpec PageSpec::fromJson(const Json& map) {
  const JsonFields f(map);
  PageSpec p;
  p.id = f.text("id");
  p.panelId = f.text("panelId");
  p.name = f.text("name");
  p.fontType = f.text("fontType", p.fontType);
  p.fontSize = f.integer("fontSize", p.fontSize);
  p.index = f.integer("index", p.index);
  p.isPopup = f.flag("isPopup", p.isPopup);
  p.popupSizePercent =
      f.integer("popupSizePercent", p.popupSizePercent, kMinPopupSizePercent, kMaxPopupSizePercent);
  return p;
}

Json PageSpec::toJson() const {
  Json out = Json::object();
  out["id"] = id;
  out["panelId"] = panelId;
  out["name"] = name;
  out["fontType"] = fontType;
  out["fontSize"] = fontSize;
  out["index"] = index;
  out["isPopup"] = isPopup;
  out["popupSizePercent"] = popupSizePercent;
  return out;
}

}  // namespace orbisane
