/*
 * Draws one object as a faint rectangle with a short column of text. Each line is first made at
 * the stage scale and measured, and the line sizes add up to a column. The painter's origin then
 * moves to the middle of the box, so that one scale factor shrinks the whole column about that
 * point.
 */
#include "views/canvas/PlaceholderObjectBox.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

#include "core/SmartObject.h"
#include "views/canvas/CanvasRules.h"

namespace orbisane::views::canvas {

namespace {

constexpr double kInset = 2;
constexpr double kTypeSize = 10;
constexpr double kLabelSize = 12;

struct Line {
  QString text;
  QFont font;
  QColor color;
  double width = 0;
  double height = 0;
  double ascent = 0;
};

// Measures against the device being painted on, so that the sizes match its resolution.
Line lineOf(const QString& text, double pixels, int weight, const QColor& color, const QPaintDevice& device) {
  Line line{text, fontInPixels({QString(), weight}, pixels, device), color};
  const QFontMetricsF metrics(line.font, &device);
  line.width = metrics.horizontalAdvance(text);
  line.height = metrics.height();
  line.ascent = metrics.ascent();
  return line;
}

// A one-pixel line just inside the box. Four thin fills: far cheaper than stroking a path.
void paintInnerBorder(QPainter& painter, const QRectF& box, const QColor& color) {
  // Capped at half the box, so opposite edges meet but never overlap: a box 1.2 wide gets two
  // sides of 0.6.
  const double w = std::min(1.0, box.width() / 2), h = std::min(1.0, box.height() / 2);
  painter.fillRect(QRectF(box.left(), box.top(), box.width(), h), color);
  painter.fillRect(QRectF(box.left(), box.bottom() - h, box.width(), h), color);
  // The sides run between the top and bottom fills. The colour is translucent, so a corner filled
  // twice would come out brighter.
  painter.fillRect(QRectF(box.left(), box.top() + h, w, box.height() - 2 * h), color);
  painter.fillRect(QRectF(box.right() - w, box.top() + h, w, box.height() - 2 * h), color);
}

}  // namespace

void PlaceholderObjectBox::paint(QPainter& painter, const QRectF& box, const PreviewContext& context) const {
  const SmartObject& object = context.object;
  painter.fillRect(box, QColor(255, 255, 255, 13));
  paintInnerBorder(painter, box, QColor(255, 255, 255, 61));

  const QPaintDevice& device = *painter.device();
  const double s = context.scale;
  Line lines[2] = {
      lineOf(QString::fromStdString(object.type), kTypeSize * s, 400, QColor(255, 255, 255, 138), device),
      {}};
  // Without a label the count stays 1, and the type alone is centred.
  int count = 1;
  if (!object.label.empty()) {
    lines[count++] = lineOf(QString::fromStdString(object.label), kLabelSize * s, 600, Qt::white, device);
  }
  double columnWidth = 0;
  double columnHeight = 0;
  for (int i = 0; i < count; ++i) {
    columnWidth = std::max(columnWidth, lines[i].width);
    columnHeight += lines[i].height;
  }
  // The inset does not grow with the scale. A box of 100 by 24 leaves 96 by 20, and a column of
  // 120 by 30 is then scaled by min(1, 0.8, 0.67) = 0.67.
  const QRectF room = box.adjusted(kInset, kInset, -kInset, -kInset);
  // Also keeps the divisions below from meeting a zero size.
  if (room.width() <= 0 || room.height() <= 0 || columnWidth <= 0 || columnHeight <= 0) return;
  // Shrunk to fit the box, never enlarged.
  const double fit = std::min({1.0, room.width() / columnWidth, room.height() / columnHeight});
  painter.save();
  painter.translate(room.center());
  painter.scale(fit, fit);
  double top = -columnHeight / 2;
  for (int i = 0; i < count; ++i) {
    painter.setFont(lines[i].font);
    painter.setPen(lines[i].color);
    // Drawn at a baseline point: no layout beyond the one line is needed.
    painter.drawText(QPointF(-lines[i].width / 2, top + lines[i].ascent), lines[i].text);
    top += lines[i].height;
  }
  painter.restore();
}

}  // namespace orbisane::views::canvas
