/*
 * Draws a still picture of an intercom: a rounded card with two round call buttons and a dot
 * showing whether the object's device id is among the SIP gateway's intercom devices. One helper
 * decides the registration and another the dot's rectangle; painting, tooltip and keyed part share
 * the rectangle, so the spot that answers the pointer is the spot that is drawn. Nothing is
 * cached: each call works from the context it is given. The type is registered under "intercom"
 * during static initialisation.
 */
#include "views/previews/IntercomPreview.h"

#include <QPainter>

#include "core/SmartObject.h"
#include "models/EngineBlockHolders.h"
#include "models/ObjectTypeProperties.h"
#include "theme/Icons.h"
#include "views/canvas/CanvasRules.h"
#include "views/previews/PreviewPaint.h"
#include "views/previews/RoundBadge.h"

namespace orbisane::views::previews {

namespace {

constexpr QRgb kBoxColor = 0xFF3A3A3A;
constexpr QRgb kAcceptColor = 0xFF2FAC66;
constexpr QRgb kHangUpColor = 0xFFF05B68;
constexpr QRgb kOfflineColor = 0xFF9C9C9C;
constexpr double kCornerRadius = 6;
constexpr double kButtonSize = 46;
constexpr double kButtonGap = 22;
constexpr double kIconSize = 22;
constexpr double kDotSize = 10;
constexpr double kDotInset = 6;
constexpr double kDotBorder = 1.5;
// The shadow of a button raised by 3.
constexpr double kShadowOffset = 1.5;
constexpr double kShadowBlur = 4;

void paintCallButton(QPainter& painter, const QPointF& centre, double s, QRgb color, const QString& icon) {
  const double size = kButtonSize * s;
  paintDiscShadow(painter, centre, size, withOpacity(Qt::black, 0.54), QPointF(0, kShadowOffset * s),
                  kShadowBlur * s);
  paintDisc(painter, centre, size, QColor::fromRgba(color));
  const double iconSize = kIconSize * s;
  theme::paintIcon(painter, icon,
                   QRectF(centre.x() - iconSize / 2, centre.y() - iconSize / 2, iconSize, iconSize),
                   Qt::white);
}

}  // namespace

// The hint is built along with the flag, so the dot's colour and its tooltip come from the same
// lookup. The first device with a matching id wins.
IntercomRegistration intercomRegistration(const SmartObject& object, const SipGatewaySettings& sipGateway) {
  const std::string id = IntercomProperties::deviceId.read(object);
  // An empty id skips the search, so an object without a device cannot match a listed device whose
  // id is empty too.
  if (!id.empty()) {
    for (const SipIntercomDevice& device : sipGateway.intercomDevices()) {
      if (device.id() != id) continue;
      const QString name =
          device.label().empty() ? QStringLiteral("(unnamed)") : QString::fromStdString(device.label());
      return {true, QStringLiteral("Registered: ") + name};
    }
  }
  return {false, QStringLiteral("No intercom device configured")};
}

// Inset and size both grow with the scale. For a box with right edge 200 and top 0 at scale 2, the
// dot is 20 wide and starts at x = 200 - 12 - 20 = 168, y = 12.
QRectF intercomStatusDotRect(const QRectF& box, double scale) {
  const double size = kDotSize * scale;
  return {box.right() - kDotInset * scale - size, box.top() + kDotInset * scale, size, size};
}

void IntercomPreview::paint(QPainter& painter, const QRectF& box,
                            const canvas::PreviewContext& context) const {
  const double s = context.scale;
  paintRoundedCard(painter, box, kCornerRadius * s, QColor::fromRgba(kBoxColor), withOpacity(Qt::white, 0.24),
                   1);

  // Distance from the middle of the box to each button's centre: (46 + 22) / 2 = 34 at scale 1,
  // which leaves 11 on either side of the middle, the gap of 22.
  const double half = (kButtonSize + kButtonGap) * s / 2;
  const QPointF centre = box.center();
  paintCallButton(painter, centre - QPointF(half, 0), s, kAcceptColor, QStringLiteral("call"));
  paintCallButton(painter, centre + QPointF(half, 0), s, kHangUpColor, QStringLiteral("call_end"));

  const bool registered = intercomRegistration(context.object, context.engines.sipGateway).registered;
  const QRectF dot = intercomStatusDotRect(box, s);
  paintDisc(painter, dot.center(), dot.width(), QColor::fromRgba(registered ? kAcceptColor : kOfflineColor),
            QColor::fromRgba(kBoxColor), kDotBorder * s);
}

QString IntercomPreview::toolTipAt(const QPointF& point, const QRectF& box,
                                   const canvas::PreviewContext& context) const {
  // Outside the dot the tooltip is empty, and the registration is not looked up.
  if (!intercomStatusDotRect(box, context.scale).contains(point)) return {};
  return intercomRegistration(context.object, context.engines.sipGateway).hint;
}

std::vector<canvas::KeyedPart> IntercomPreview::keyedParts(const QRectF& box,
                                                           const canvas::PreviewContext& context) const {
  return {{QStringLiteral("intercom-registration-status"), intercomStatusDotRect(box, context.scale)}};
}

namespace {
const bool registered =
    canvas::registerObjectPreview({"intercom"}, [] { return std::make_shared<IntercomPreview>(); });
}

}  // namespace orbisane::views::previews
