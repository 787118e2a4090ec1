#pragma once

#include <vector>

#include <QRectF>

#include "orbisane_app_export.h"
#include "views/previews/PreviewPaint.h"

class QPainter;

namespace orbisane::views::previews {

// A column of one-line texts at their natural sizes, stacked without gaps: measured once, then
// placed and drawn as one block (scaled down as a whole where a preview shrinks it to fit).
class ORBISANE_APP_EXPORT TextColumn {
 public:
  void add(TextLine line);
  bool empty() const { return lines_.empty(); }
  const std::vector<TextLine>& lines() const { return lines_; }

  double width() const { return width_; }
  double height() const { return height_; }

  // Draws the lines from the top-left point down, each placed across the column's width by the
  // alignment (Qt::AlignLeft or Qt::AlignHCenter).
  void paint(QPainter& painter, const QPointF& topLeft, Qt::Alignment alignment) const;

  // Draws the column scaled down (never up) to fit the box, at the top centre of the box when
  // `top` is true, else centred in it; the lines centred. Returns the scale used.
  double paintFitted(QPainter& painter, const QRectF& box, bool top = false) const;

 private:
  std::vector<TextLine> lines_;
  double width_ = 0;
  double height_ = 0;
};

}  // namespace orbisane::views::previews
