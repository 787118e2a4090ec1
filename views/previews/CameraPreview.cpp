/*
 * Connects camera objects on the canvas to their tile. The still tile is painted from the object
 * alone, with the status left idle and no picture, while the live widget is a CameraObjectBox that
 * gets the object again on each update and is then laid over the frame.
 */
#include "views/previews/CameraPreview.h"

#include <QPainter>
#include <QTransform>

#include "views/previews/CameraObjectBox.h"
#include "views/previews/CameraTilePainter.h"

namespace orbisane::views::previews {

namespace {
const bool registered =
    canvas::registerObjectPreview({"camera"}, [] { return std::make_shared<CameraPreview>(); });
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

bool CameraPreview::placeLiveWidget(QWidget* widget, const QRectF& box, const QTransform& transform) const {
  auto* tile = qobject_cast<CameraObjectBox*>(widget);
  if (tile == nullptr) return ObjectPreview::placeLiveWidget(widget, box, transform);
  // Rounded outwards to whole pixels, so that the widget cuts nothing off the turned box.
  const QRect bounds = transform.mapRect(box).toAlignedRect();
  tile->setGeometry(bounds);
  // The frame's transform, from the canvas's coordinates into the tile widget's own.
  const QPointF origin = bounds.topLeft();
  // Applied from left to right: with an origin of (100, 50), the widget point (0, 0) goes to (100,
  // 50) on the canvas, through the transform there, and back by (-100, -50).
  tile->setFrame(box.translated(-origin), QTransform::fromTranslate(origin.x(), origin.y()) * transform *
                                              QTransform::fromTranslate(-origin.x(), -origin.y()));
  return true;
}

}  // namespace orbisane::views::previews
