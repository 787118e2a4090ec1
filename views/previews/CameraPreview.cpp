#include "views/previews/CameraPreview.h"

#include <QPainter>

#include "views/previews/CameraObjectBox.h"
#include "views/previews/CameraTilePainter.h"

namespace orbisane::views::previews {

namespace {
const bool registered = canvas::registerObjectPreview({"camera"}, std::make_shared<CameraPreview>());
}  // namespace

void CameraPreview::paint(QPainter& painter, const QRectF& box, const canvas::PreviewContext& context) const {
  CameraTileLook look;
  look.label = cameraLabel(context.object);
  look.badge = cameraBadgeText(context.object);
  look.scale = context.scale;
  paintCameraTile(painter, box, look);
}

QWidget* CameraPreview::createLiveWidget(const canvas::PreviewContext& context, QWidget* parent) const {
  auto* box = new CameraObjectBox(parent);
  box->setObject(context.object, context.scale, context.gatewayAddress);
  return box;
}

void CameraPreview::updateLiveWidget(QWidget* widget, const canvas::PreviewContext& context) const {
  if (auto* box = qobject_cast<CameraObjectBox*>(widget)) {
    box->setObject(context.object, context.scale, context.gatewayAddress);
  }
}

}  // namespace orbisane::views::previews
