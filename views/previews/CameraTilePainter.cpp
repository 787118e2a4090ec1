/*
 * Computes the layout of the camera tile and paints it. The header, body and button rectangles all
 * derive from the tile and the scale, so the painted tile and the live button agree on where
 * things lie. paintCameraTile clips to the rounded card, fills it, paints the picture or the
 * status pattern in the body, then the header, and draws the border last. The painting functions
 * save and restore the painter around their own changes of state.
 */
#include "views/previews/CameraTilePainter.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

#include "theme/Fonts.h"
#include "theme/Icons.h"
#include "views/previews/PreviewPaint.h"

namespace orbisane::views::previews {

namespace {

constexpr QRgb kTileFill = 0xFF5D5F5F;
constexpr QRgb kHeaderFill = 0x7A2A2A2A;
// This and the lengths below hold for a scale of 1 and are multiplied by the scale where they are
// used.
constexpr double kRadius = 4;
constexpr double kSidePadding = 8;
constexpr double kVerticalPadding = 4;
constexpr double kButtonSize = 20;
constexpr double kBadgeSize = 16;
constexpr double kGap = 6;
constexpr double kSymbolSize = 14;
constexpr double kStatusIconSize = 22;
constexpr double kStatusGap = 4;
constexpr double kGridSpacing = 14;

QFont tileFont(double pixels, QFont::Weight weight) { return theme::pixelFont(pixels, weight); }

QColor white(double opacity) { return withOpacity(Qt::white, opacity); }

void paintHeader(QPainter& painter, const QRectF& tile, const CameraTileLook& look) {
  const double k = look.scale;
  const QRectF header = cameraHeaderRect(tile, k);
  // fromRgba keeps the alpha of 0x7A (122 of 255, about 48 %), so the tile's fill shows through
  // the header.
  painter.fillRect(header, QColor::fromRgba(kHeaderFill));
  const QRectF button = cameraPlayButtonRect(tile, k);
  // Laid out from the right. A tile 200 wide at scale 1 has its button from 172 to 192, the badge
  // from 150 to 166 and the label from 8 to 144.
  const QRectF badge(button.left() - kGap * k - kBadgeSize * k, header.center().y() - kBadgeSize * k / 2,
                     kBadgeSize * k, kBadgeSize * k);
  // The label takes what is left; on a tile too narrow for it the width stops at 0 instead of
  // turning negative.
  const QRectF label(header.left() + kSidePadding * k, header.top(),
                     std::max(0.0, badge.left() - kGap * k - header.left() - kSidePadding * k),
                     header.height());
  drawElidedLine(painter, label, look.label, tileFont(11 * k, QFont::DemiBold), Qt::white, Qt::AlignLeft);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(white(0.24));
  painter.drawEllipse(badge);
  painter.setFont(tileFont(9 * k, QFont::Bold));
  painter.setPen(Qt::white);
  painter.drawText(badge, Qt::AlignCenter, look.badge);
  painter.restore();
  // With a live button above the tile, painting here as well would lay two translucent symbols
  // over each other and make them brighter.
  if (look.paintPlaySymbol) paintCameraPlaySymbol(painter, button, look.status, k, look.ringPhase);
}

void paintStatus(QPainter& painter, const QRectF& body, CameraPreviewStatus status, double k) {
  paintCameraNoSignal(painter, body, kGridSpacing * k);
  QFont font = tileFont(9 * k, QFont::DemiBold);
  font.setLetterSpacing(QFont::AbsoluteSpacing, 1.2);
  const QString text = cameraStatusText(status);
  // Measured for the painter's own device, so that the height fits the text as it is drawn there.
  const QFontMetricsF metrics(font, painter.device());
  const double iconSize = kStatusIconSize * k;
  const double height = iconSize + kStatusGap * k + metrics.height();
  // The icon, the gap and the text are centred as one block: at scale 1, a text 11 high makes 22 +
  // 4 + 11 = 37, which starts 18.5 above the middle.
  const double top = body.center().y() - height / 2;
  theme::paintIcon(painter, cameraStatusIcon(status),
                   QRectF(body.center().x() - iconSize / 2, top, iconSize, iconSize), white(0.38));
  const QRectF textBox(body.left(), top + iconSize + kStatusGap * k, body.width(), metrics.height());
  painter.save();
  painter.setFont(font);
  painter.setPen(white(0.38));
  painter.drawText(textBox, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, text);
  painter.restore();
}

void paintPicture(QPainter& painter, const QRectF& body, const QImage& picture) {
  painter.save();
  // Intersecting keeps the rounded clip of paintCameraTile in force; replacing it would let the
  // picture fill the card's lower corners.
  painter.setClipRect(body, Qt::IntersectClip);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(fittedImageRect(picture.size(), body, ImageFit::Cover), picture);
  painter.restore();
}

}  // namespace

QRectF cameraHeaderRect(const QRectF& tile, double scale) {
  // 28 at scale 1. A tile lower than that is all header, and cameraBodyRect then returns a body of
  // height 0.
  const double height = (2 * kVerticalPadding + kButtonSize) * scale;
  return {tile.left(), tile.top(), tile.width(), std::min(height, tile.height())};
}

QRectF cameraBodyRect(const QRectF& tile, double scale) {
  const QRectF header = cameraHeaderRect(tile, scale);
  return {tile.left(), header.bottom(), tile.width(), std::max(0.0, tile.bottom() - header.bottom())};
}

// CameraObjectBox places its live button by this same square, so a change here moves the painted
// symbol and the tap area together.
QRectF cameraPlayButtonRect(const QRectF& tile, double scale) {
  const double size = kButtonSize * scale;
  return {tile.right() - kSidePadding * scale - size, tile.top() + kVerticalPadding * scale, size, size};
}

void paintCameraTile(QPainter& painter, const QRectF& tile, const CameraTileLook& look) {
  const double k = look.scale;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath outline;
  outline.addRoundedRect(tile, kRadius * k, kRadius * k);
  painter.setClipPath(outline, Qt::IntersectClip);
  // The fill is opaque, so a live tile hides the still tile painted beneath it.
  painter.fillRect(tile, QColor::fromRgba(kTileFill));
  const QRectF body = cameraBodyRect(tile, k);
  // Both tests are needed: the status turns to playing even for a frame that does not decode,
  // which can leave the picture null, and the last picture is still held after a stop.
  const bool showsPicture =
      look.status == CameraPreviewStatus::playing && look.picture != nullptr && !look.picture->isNull();
  if (showsPicture) {
    paintPicture(painter, body, *look.picture);
  } else {
    paintStatus(painter, body, look.status, k);
  }
  paintHeader(painter, tile, look);
  painter.restore();
  // Drawn after the restore, so that the rounded clip does not apply to the border.
  paintRoundedCard(painter, tile, kRadius * k, Qt::transparent, white(0.24), 1);
}

void paintCameraPlaySymbol(QPainter& painter, const QRectF& button, CameraPreviewStatus status, double scale,
                           double ringPhase) {
  const QColor color = white(0.7);
  if (status == CameraPreviewStatus::connecting) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, 2, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    // An inset of 3 on each side of the 20 square leaves 14, the size of the other symbols.
    const QRectF ring = button.adjusted(3 * scale, 3 * scale, -3 * scale, -3 * scale);
    // drawArc counts in sixteenths of a degree, anticlockwise from three o'clock. Phase 0 starts
    // at 90 * 16 = 1440, twelve o'clock, and phase 0.25 at 0, three o'clock, so the ring turns
    // clockwise; the negative span draws 270 degrees clockwise from there.
    const int start = static_cast<int>((90 - ringPhase * 360) * 16);
    painter.drawArc(ring, start, -270 * 16);
    painter.restore();
    return;
  }
  const double size = kSymbolSize * scale;
  const QRectF symbol(button.center().x() - size / 2, button.center().y() - size / 2, size, size);
  theme::paintIcon(
      painter, status == CameraPreviewStatus::playing ? QStringLiteral("stop") : QStringLiteral("play_arrow"),
      symbol, color);
}

void paintCameraNoSignal(QPainter& painter, const QRectF& body, double spacing) {
  // The steps below divide by the spacing, so zero must not get past this line.
  if (spacing <= 0 || body.isEmpty()) return;
  painter.save();
  QPen hairline(white(0.05), 1);
  // A cosmetic pen stays one pixel wide however the painter is scaled.
  hairline.setCosmetic(true);
  painter.setPen(hairline);
  painter.setRenderHint(QPainter::Antialiasing, false);
  // Only the lines over the device are drawn: a body stored far larger than the page would otherwise
  // take millions of lines that never show.
  const QRectF shown = painter.combinedTransform().inverted().mapRect(
      QRectF(0, 0, painter.device()->width(), painter.device()->height()));
  // The steps from the body's edge to each line that shows, up to the last one. They are counted
  // from the first, so that steps too large for a double to tell one from the next still end.
  const auto eachStep = [spacing](double from, double to, const auto& draw) {
    // With a spacing of 14, from 100 to 150: first is 7 and count is 3 + 2 = 5. The lines fall at
    // 98, 112, 126 and 140, and the fifth, at 154, fails the test against the end.
    const double first = std::max(0.0, std::floor(from / spacing));
    const double count = std::floor(to / spacing - first) + 2;  // one more for rounding; the test below ends
    for (double n = 0; n < count && (first + n) * spacing <= to; ++n) draw((first + n) * spacing);
  };
  // Steps are measured from the body's left edge, not the device's, so the pattern stays fixed to
  // the body when only part of it shows.
  eachStep(shown.left() - body.left(), std::min(body.width(), shown.right() - body.left()), [&](double step) {
    painter.drawLine(QLineF(body.left() + step, body.top(), body.left() + step, body.bottom()));
  });
  eachStep(shown.top() - body.top(), std::min(body.height(), shown.bottom() - body.top()), [&](double step) {
    painter.drawLine(QLineF(body.left(), body.top() + step, body.right(), body.top() + step));
  });
  painter.restore();
}

}  // namespace orbisane::views::previews
