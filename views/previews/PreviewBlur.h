#pragma once

#include <functional>
#include <optional>

#include <QColor>
#include <QRectF>

class QPainter;

namespace orbisane::views::previews {

// Paints a soft, one-coloured layer: draw() paints shapes into the layer (only their coverage counts,
// so any opaque pen or brush will do), the layer is blurred by a Gaussian of the given standard
// deviation in screen pixels and painted in the colour. area is where draw() paints, in the
// painter's coordinates; the blur spreads three deviations beyond it.
void paintBlurredLayer(QPainter& painter, const QRectF& area, double sigma, const QColor& color,
                       const std::function<void(QPainter&)>& draw);

// What the painter's device shows, in the painter's coordinates; none without a device or when the
// painter's transformation cannot be undone.
std::optional<QRectF> shownArea(const QPainter& painter);

}  // namespace orbisane::views::previews
