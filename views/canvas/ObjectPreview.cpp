#include "views/canvas/ObjectPreview.h"

#include <map>

#include "theme/PanelFontScope.h"
#include "views/canvas/PlaceholderObjectBox.h"

namespace orbisane::views::canvas {

namespace {

// Filled while the library loads; read only afterwards.
std::map<std::string, std::shared_ptr<const ObjectPreview>, std::less<>>& registry() {
  static std::map<std::string, std::shared_ptr<const ObjectPreview>, std::less<>> previews;
  return previews;
}

}  // namespace

QColor PreviewContext::panelTextColor(const std::optional<std::string>& colorText) const {
  return theme::panelTextColor(panelFontColor, colorText);
}

bool registerObjectPreview(std::initializer_list<std::string_view> types,
                           std::shared_ptr<const ObjectPreview> preview) {
  for (std::string_view type : types) registry().insert_or_assign(std::string(type), preview);
  return true;
}

const ObjectPreview& previewFor(std::string_view type) {
  const auto& previews = registry();
  const auto found = previews.find(type);
  return found == previews.end() ? placeholderPreview() : *found->second;
}

const ObjectPreview& placeholderPreview() {
  static const PlaceholderObjectBox placeholder;
  return placeholder;
}

}  // namespace orbisane::views::canvas
