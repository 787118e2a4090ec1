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

// A registered preview: what makes it, and the preview once made; shared by the preview's types.
struct Registration {
  ObjectPreviewMaker make;
  std::shared_ptr<const ObjectPreview> made;
};

// Filled while the library loads; afterwards only the previews are made in it.
std::map<std::string, std::shared_ptr<Registration>, std::less<>>& registry() {
  static std::map<std::string, std::shared_ptr<Registration>, std::less<>> previews;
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

bool registerObjectPreview(std::initializer_list<std::string_view> types, ObjectPreviewMaker make) {
  const auto registration = std::make_shared<Registration>(Registration{std::move(make), nullptr});
  for (std::string_view type : types) registry().insert_or_assign(std::string(type), registration);
  return true;
}

const ObjectPreview& previewFor(std::string_view type) {
  const auto& previews = registry();
  const auto found = previews.find(type);
  if (found == previews.end()) return placeholderPreview();
  Registration& registration = *found->second;
  if (!registration.made) registration.made = registration.make();
  return *registration.made;
}

const ObjectPreview& placeholderPreview() {
  static const PlaceholderObjectBox placeholder;
  return placeholder;
}

}  // namespace orbisane::views::canvas
