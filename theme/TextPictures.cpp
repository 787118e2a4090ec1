#include "theme/TextPictures.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRect>

#include <cmath>

#include "theme/Handover.h"

namespace orbisane::theme {

namespace {

// Room around the text's bounds in a picture, for glyphs that reach a pixel or two past their advance
// (the ground is filled there too).
constexpr int kOverhang = 4;

// A text drawn for a box of a size: its picture covers the box and the whole text (which drawing the
// text directly does not clip to the box either), from the origin, relative to the box's corner.
struct TextPicture {
  QSize box;
  QPoint origin;
  QImage image;
};

QString pictureKey(const QFont& font, const QColor& color, const QColor& ground, int flags,
                   const QString& text, qreal ratio) {
  return font.key() + QChar(0x1F) + QString::number(color.rgba(), 16) + QChar(0x1F) +
         QString::number(ground.rgba(), 16) + QChar(0x1F) + QString::number(flags) + QChar(0x1F) +
         QString::number(ratio) + QChar(0x1F) + text;
}

TextPicture drawPicture(const TextPictureRequest& request) {
  const QRect box(QPoint(0, 0), request.box());
  const QRect room = QFontMetrics(request.font)
                         .boundingRect(box, request.flags, request.text)
                         .united(box)
                         .adjusted(-kOverhang, -kOverhang, kOverhang, kOverhang);
  QImage image(room.size() * request.devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(request.devicePixelRatio);
  image.fill(request.ground);
  QPainter painter(&image);
  painter.setFont(request.font);
  painter.setPen(request.color);
  painter.drawText(box.translated(-room.topLeft()), request.flags, request.text);
  return {box.size(), room.topLeft(), image};
}

// Texts drawn ahead on another thread; they stay for every later frame that draws them again.
Handover<TextPicture>& textDrawnAhead() {
  static Handover<TextPicture> pictures;
  return pictures;
}

bool isWhole(qreal value) { return value == std::round(value); }

// A picture is put down by whole device pixels, where the text would be drawn: the painter may move but
// not scale beyond the device's pixel ratio, and blends as it would blend the text.
bool drawsAsPicture(const QPainter& painter, const QPoint& corner, qreal ratio) {
  const QTransform& transform = painter.deviceTransform();
  const QPointF deviceCorner = transform.map(QPointF(corner));
  return transform.type() <= QTransform::TxScale && transform.m11() == ratio && transform.m22() == ratio &&
         isWhole(deviceCorner.x()) && isWhole(deviceCorner.y()) && painter.opacity() == 1 &&
         painter.compositionMode() == QPainter::CompositionMode_SourceOver;
}

}  // namespace

std::function<void()> drawTextAhead(const QList<TextPictureRequest>& requests) {
  QStringList keys;
  for (const TextPictureRequest& request : requests) {
    keys << pictureKey(request.font, request.color, request.ground, request.flags, request.text,
                       request.devicePixelRatio);
  }
  textDrawnAhead().promise(keys);
  return [requests, keys] {
    for (qsizetype i = 0; i < requests.size(); ++i) textDrawnAhead().put(keys[i], drawPicture(requests[i]));
  };
}

bool drawText(QPainter& painter, const QRect& box, int flags, const QString& text, const QColor& ground) {
  const qreal ratio = painter.device()->devicePixelRatio();
  std::optional<TextPicture> picture;
  if (ground.alpha() == 255) {
    picture =
        textDrawnAhead().read(pictureKey(painter.font(), painter.pen().color(), ground, flags, text, ratio));
  }
  if (picture && picture->box == box.size() &&
      drawsAsPicture(painter, box.topLeft() + picture->origin, ratio)) {
    painter.drawImage(box.topLeft() + picture->origin, picture->image);
    return true;
  }
  painter.drawText(box, flags, text);
  return false;
}

}  // namespace orbisane::theme
