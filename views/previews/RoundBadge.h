#pragma once

#include <QColor>
#include <QPointF>

#include "orbisane_app_export.h"

class QPainter;

namespace orbisane::views::previews {

// A filled circle of the diameter around the centre, with a border of the width lying inside it
// (none for a width of 0 or less).
ORBISANE_APP_EXPORT void paintDisc(QPainter& painter, const QPointF& centre, double diameter,
                                   const QColor& fill, const QColor& border = Qt::transparent,
                                   double borderWidth = 0);

// The soft shadow (or glow) of a circle: the colour under the circle moved by the offset, fading out
// over `blur` pixels beyond its edge.
ORBISANE_APP_EXPORT void paintDiscShadow(QPainter& painter, const QPointF& centre, double diameter,
                                         const QColor& color, const QPointF& offset, double blur);

}  // namespace orbisane::views::previews
