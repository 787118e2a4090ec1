#pragma once

#include "views/canvas/ObjectPreview.h"

namespace orbisane::views::previews {

// The preview of "web-browser" objects: the fallback painted with the frame, and a live box
// (WebBrowserObjectBox) over it that shows the configured page in an embedded web view.
class ORBISANE_APP_EXPORT WebBrowserPreview : public canvas::ObjectPreview {
 public:
  void paint(QPainter& painter, const QRectF& box, const canvas::PreviewContext& context) const override;
  QWidget* createLiveWidget(const canvas::PreviewContext& context, QWidget* parent) const override;
  void updateLiveWidget(QWidget* widget, const canvas::PreviewContext& context) const override;
};

// The object's `browserUrl` exactly as stored ("" when missing or not a text).
ORBISANE_APP_EXPORT QString browserUrlOf(const SmartObject& object);

}  // namespace orbisane::views::previews
