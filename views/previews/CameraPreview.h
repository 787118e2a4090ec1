#pragma once

#include "views/canvas/ObjectPreview.h"

namespace orbisane::views::previews {

// The preview of "camera" objects: the tile as it stands before playing, painted with the frame, and
// a live tile (CameraObjectBox) over it that plays the camera through the gateway on request.
class ORBISANE_APP_EXPORT CameraPreview : public canvas::ObjectPreview {
 public:
  void paint(QPainter& painter, const QRectF& box, const canvas::PreviewContext& context) const override;
  QWidget* createLiveWidget(const canvas::PreviewContext& context, QWidget* parent) const override;
  void updateLiveWidget(QWidget* widget, const canvas::PreviewContext& context) const override;
  // The live tile covers the frame's transformed box and draws itself, its pictures included,
  // through the frame's transform: one tile shows, however the frame is turned.
  bool placeLiveWidget(QWidget* widget, const QRectF& box, const QTransform& transform) const override;
};

}  // namespace orbisane::views::previews
