#include "views/previews/EnergyFlowLinePreview.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <memory>

#include "views/previews/PreviewBlur.h"

namespace orbisane::views::previews {

namespace {

using canvas::PreviewContext;

constexpr double kIdleOpacity = 0.72;
constexpr double kBusGlowOpacity = 0.55;
constexpr double kGlowSigma = 6;
constexpr double kDashSigma = 3;
constexpr double kDotGlowGrowth = 2;
constexpr double kDotGlowOpacity = 0.5;

QColor faded(QColor color, double opacity) {
  color.setAlphaF(color.alphaF() * opacity);
  return color;
}

QPen strokePen(const QColor& color, double width) {
  return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Where a stroke of the path reaches, caps included.
QRectF strokeArea(const QPainterPath& path, double width) {
  const double half = width / 2 + 1;
  return path.boundingRect().adjusted(-half, -half, half, half);
}

void strokeBlurred(QPainter& painter, const QPainterPath& path, const QColor& color, double width,
                   double sigma) {
  paintBlurredLayer(painter, strokeArea(path, width), sigma, color,
                    [&](QPainter& layer) { layer.strokePath(path, strokePen(Qt::black, width)); });
}

// The dashes along the path that reach into the area; along all of it without an area. A line far
// longer than the page would otherwise take a dash for every step of its whole length each frame.
QPainterPath dashesAlong(const QPainterPath& path, double phase, bool reverse,
                         const std::optional<QRectF>& area) {
  const double offset = energyFlowDashOffset(phase, reverse);
  QPainterPath dashes;
  for (const FlowContour& contour : flowContours(path)) {
    const std::vector<DashSpan> stretches =
        area ? contour.stretchesWithin(*area) : std::vector<DashSpan>{{0, contour.length()}};
    double lastFrom = -1;  // a dash that reaches into two stretches is laid out once
    for (const DashSpan& stretch : stretches) {
      for (const DashSpan& span : energyFlowDashSpans(contour.length(), offset, stretch)) {
        if (span.from <= lastFrom) continue;
        dashes.addPath(contour.piece(span.from, span.to));
        lastFrom = span.from;
      }
    }
  }
  return dashes;
}

// Where a dash's stroke and blur can show: the device's part of the plane, grown by the stroke's
// half width and the reach of the blurred layer's work area (twice the blur's reach beyond the device).
std::optional<QRectF> dashArea(const QPainter& painter, double strokeWidth) {
  const std::optional<QRectF> shown = shownArea(painter);
  if (!shown) return std::nullopt;
  const double reach = strokeWidth / 2 + 3 * std::ceil(3 * kDashSigma) + 1;
  return shown->adjusted(-reach, -reach, reach, reach);
}

struct Dot {
  QPointF center;
  double fade = 1;
};

std::vector<Dot> dotsAlong(const QPainterPath& path, EnergyFlowStyle style, double phase, bool reverse) {
  std::vector<Dot> dots;
  for (const FlowContour& contour : flowContours(path)) {
    if (contour.length() <= 0) continue;
    for (const DotPlacement& placement : energyFlowDotPlacements(style, phase, reverse)) {
      dots.push_back({contour.pointAt(placement.t * contour.length()), placement.fade});
    }
  }
  return dots;
}

void paintDots(QPainter& painter, const QPainterPath& path, const EnergyFlowLineLook& look, double phase) {
  const std::vector<Dot> dots = dotsAlong(path, look.style, phase, look.reverse);
  if (dots.empty()) return;
  const double radius = energyFlowDotRadius(look.strokeWidth);
  const double glowRadius = radius + kDotGlowGrowth;
  const QColor color = look.dotColor.value_or(look.activeColor);
  for (const Dot& dot : dots) {
    // One small layer per glow: dots far apart would otherwise blur the whole line's box.
    const QRectF glow(dot.center.x() - glowRadius, dot.center.y() - glowRadius, 2 * glowRadius,
                      2 * glowRadius);
    paintBlurredLayer(painter, glow, kGlowSigma, faded(color, kDotGlowOpacity * dot.fade),
                      [&](QPainter& layer) {
                        layer.setPen(Qt::NoPen);
                        layer.setBrush(Qt::black);
                        layer.drawEllipse(dot.center, glowRadius, glowRadius);
                      });
  }
  painter.setPen(Qt::NoPen);
  for (const Dot& dot : dots) {
    painter.setBrush(faded(color, dot.fade));
    painter.drawEllipse(dot.center, radius, radius);
  }
}

// How far beyond its box a line may paint: the stroke's caps, the dots and the blur around them.
double overhang(const EnergyFlowLineLook& look) {
  double reach = look.strokeWidth / 2;
  if (look.active) {
    if (look.style != EnergyFlowStyle::Dashes)
      reach = std::max(reach, energyFlowDotRadius(look.strokeWidth) + 2);
    reach += std::ceil(3 * kGlowSigma);
  }
  return std::ceil(reach) + 1;
}

}  // namespace

void paintEnergyFlowLine(QPainter& painter, const QRectF& box, const EnergyFlowLineLook& look, double phase) {
  if (box.width() <= 0 || box.height() <= 0) return;
  const QPainterPath path =
      energyFlowPath(look.shape, look.vertical, look.bendPercent, look.cornerRadiusPercent, box.size())
          .translated(box.topLeft());
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.strokePath(path, strokePen(faded(look.idleColor, kIdleOpacity), look.strokeWidth));
  if (look.active) {
    if (look.bus) {
      strokeBlurred(painter, path, faded(look.activeColor, kBusGlowOpacity), look.strokeWidth, kGlowSigma);
      painter.strokePath(path, strokePen(look.activeColor, look.strokeWidth));
    } else if (look.style == EnergyFlowStyle::Dashes) {
      const QPainterPath dashes = dashesAlong(path, phase, look.reverse, dashArea(painter, look.strokeWidth));
      if (!dashes.isEmpty()) strokeBlurred(painter, dashes, look.activeColor, look.strokeWidth, kDashSigma);
    } else {
      paintDots(painter, path, look, phase);
    }
  }
  painter.restore();
}

void EnergyFlowLineObjectBox::paint(QPainter& painter, const QRectF& box,
                                    const PreviewContext& context) const {
  const EnergyFlowLineLook look = energyFlowLineLook(context.object, context.scale, context.runTest);
  const double phase = look.moving() ? energyFlowPhase(context.timeMs, look.periodMs) : 0;
  paintEnergyFlowLine(painter, box, look, phase);
}

QRectF EnergyFlowLineObjectBox::paintedBounds(const QRectF& box, const PreviewContext& context) const {
  const double reach = overhang(energyFlowLineLook(context.object, context.scale, context.runTest));
  return box.adjusted(-reach, -reach, reach, reach);
}

int EnergyFlowLineObjectBox::repaintIntervalMs(const PreviewContext& context) const {
  return energyFlowLineLook(context.object, context.scale, context.runTest).moving() ? kFrameIntervalMs : 0;
}

namespace {
const bool registered = canvas::registerObjectPreview(
    {"energy-flow-line"}, [] { return std::make_shared<EnergyFlowLineObjectBox>(); });
}  // namespace

}  // namespace orbisane::views::previews
