#pragma once

#include <QRectF>
#include <QString>

#include "orbisane_app_export.h"
#include "views/canvas/ObjectPreview.h"

namespace orbisane {
class SipGatewaySettings;
}

namespace orbisane::views::previews {

// Whether the intercom names a door station of the SIP gateway, with the hint of its status dot.
struct IntercomRegistration {
  bool registered = false;
  QString hint;
};
ORBISANE_APP_EXPORT IntercomRegistration intercomRegistration(const SmartObject& object,
                                                              const SipGatewaySettings& sipGateway);

// The status dot at the top right of the frame (screen pixels, for the stage scale s).
ORBISANE_APP_EXPORT QRectF intercomStatusDotRect(const QRectF& box, double scale);

// The intercom: a dark box with an accept and a hang-up button and the registration dot.
class ORBISANE_APP_EXPORT IntercomPreview : public canvas::ObjectPreview {
 public:
  void paint(QPainter& painter, const QRectF& box, const canvas::PreviewContext& context) const override;
  QString toolTipAt(const QPointF& point, const QRectF& box,
                    const canvas::PreviewContext& context) const override;
  // The status dot, keyed "intercom-registration-status".
  std::vector<canvas::KeyedPart> keyedParts(const QRectF& box,
                                            const canvas::PreviewContext& context) const override;
};

}  // namespace orbisane::views::previews
