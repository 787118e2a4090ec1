/*
 * Paints a round badge in two independent layers: a filled disc with an optional inset border, and
 * a soft radial shadow. Both functions keep no state, restore the painter's settings and draw
 * nothing for a diameter of 0 or less.
 */
#include "views/previews/RoundBadge.h"

#include <QPainter>
#include <QRadialGradient>

#include <algorithm>

namespace orbisane::views::previews {

void paintDisc(QPainter& painter, const QPointF& centre, double diameter, const QColor& fill,
               const QColor& border, double borderWidth) {
  if (diameter <= 0) return;
  const double radius = diameter / 2;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(fill);
  painter.drawEllipse(centre, radius, radius);
  if (borderWidth > 0 && border.alpha() > 0) {
    // The stroke is centred on a circle half its width inside the edge, so its outer side meets
    // the disc's edge. With a diameter of 20 and a border of 4 it runs at radius 8 and covers 6 to
    // 10. The cap at the radius keeps the circle's size from going negative.
    const double width = std::min(borderWidth, radius);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(border, width));
    painter.drawEllipse(centre, radius - width / 2, radius - width / 2);
  }
  painter.restore();
}

void paintDiscShadow(QPainter& painter, const QPointF& centre, double diameter, const QColor& color,
                     const QPointF& offset, double blur) {
  if (diameter <= 0 || color.alpha() == 0) return;
  const double radius = diameter / 2;
  blur = std::max(0.0, blur);
  const double outer = radius + blur;
  // The same RGB at alpha 0, so only the opacity changes along the fade.
  QColor clear = color;
  clear.setAlpha(0);
  // A blurred edge spreads half inside and half outside the circle's edge.
  QRadialGradient gradient(centre + offset, outer);
  gradient.setColorAt(0, color);
  // Full colour ends here: radius 10 and blur 4 give 6 / 14, about 0.43. The clamp holds the stop
  // at 0 when the blur exceeds the radius.
  gradient.setColorAt(std::clamp((radius - blur) / outer, 0.0, 1.0), color);
  gradient.setColorAt(1, clear);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(gradient);
  painter.drawEllipse(centre + offset, outer, outer);
  painter.restore();
}

}  // namespace orbisane::views::previews
