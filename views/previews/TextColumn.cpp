/*
 * Stacks measured text lines into a block whose width is its widest line and whose height is their
 * sum. Lines are added first; drawing then only reads the totals.
 */
#include "views/previews/TextColumn.h"

#include <QPainter>

#include <algorithm>

namespace orbisane::views::previews {

void TextColumn::add(TextLine line) {
  width_ = std::max(width_, line.width);
  height_ += line.height;
  lines_.push_back(std::move(line));
}

void TextColumn::paint(QPainter& painter, const QPointF& topLeft, Qt::Alignment alignment) const {
  double top = topLeft.y();
  for (const TextLine& line : lines_) {
    const double left = alignment & Qt::AlignHCenter ? topLeft.x() + (width_ - line.width) / 2 : topLeft.x();
    drawLine(painter, line, QRectF(left, top, line.width, line.height));
    top += line.height;
  }
}

double TextColumn::paintFitted(QPainter& painter, const QRectF& box, bool top) const {
  // Guards the divisions below; 0 tells the caller that nothing was drawn.
  if (lines_.empty() || width_ <= 0 || height_ <= 0 || box.width() <= 0 || box.height() <= 0) return 0;
  // A column of 200 by 50 in a box of 100 by 100 gives min(1, 0.5, 2) = 0.5.
  const double fit = std::min({1.0, box.width() / width_, box.height() / height_});
  painter.save();
  // The origin moves to the block's top centre, so the scaling leaves that point in place and the
  // column starts half its width to the left.
  painter.translate(box.center().x(), top ? box.top() : box.center().y() - height_ * fit / 2);
  painter.scale(fit, fit);
  paint(painter, QPointF(-width_ / 2, 0), Qt::AlignHCenter);
  painter.restore();
  return fit;
}

}  // namespace orbisane::views::previews
