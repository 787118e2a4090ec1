#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>

#include "orbisane_app_export.h"

class QPainter;

namespace orbisane::views::canvas {

// The soft drop shadow of a box: the box's shape in a colour, moved down and blurred. The blurred
// corner is made once per blur and colour and stretched along the edges, so drawing it costs only
// the band around the box.
ORBISANE_APP_EXPORT void paintBoxShadow(QPainter& painter, const QRectF& box, const QColor& color,
                                        double offsetY, double blur);

// The blurred corner piece: a square of side 2 * pad in the colour, blurred by a Gaussian of the given
// standard deviation, in the middle of an image of side 4 * pad.
ORBISANE_APP_EXPORT QImage blurredShadowSquare(int pad, double sigma, const QColor& color);

}  // namespace orbisane::views::canvas
