#include "views/canvas/ObjectPreview.h"

#include <cmath>
#include <map>

#include <QTransform>
#include <QWidget>

#include "core/SmartObject.h"
#include "models/ObjectTypeProperties.h"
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

QColor PreviewContext::objectTextColor() const {
  return theme::panelTextColor(panelFontColor, CommonProperties::textColor.stored(object));
}

bool ObjectPreview::placeLiveWidget(QWidget* widget, const QRectF& box, const QTransform& transform) const {
  if (!isUpright(transform)) return false;
  widget->setGeometry(box.toAlignedRect());
  return true;
}

bool isUpright(const QTransform& transform) {
  // Only the linear part counts: a rotation by a whole turn leaves rounding dust behind.
  constexpr double kDust = 1e-9;
  return std::abs(transform.m11() - 1) < kDust && std::abs(transform.m22() - 1) < kDust &&
         std::abs(transform.m12()) < kDust && std::abs(transform.m21()) < kDust;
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
