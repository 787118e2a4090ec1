#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

namespace orbisane::views::canvas {

// The soft drop shadow of a box: the box's shape in a colour, moved down and blurred. The blurred
// corner is made once per blur and colour and stretched along the edges, so drawing it costs only
// the band around the box.
void paintBoxShadow(QPainter& painter, const QRectF& box, const QColor& color, double offsetY, double blur);

}  // namespace orbisane::views::canvas
