/*
 * Turns an energy-flow object's properties into plain painter inputs and works out the geometry of
 * the line and its moving marks. The look gives the shape and the period; the shape becomes a path
 * in the box, and the period and the clock become a phase. flowContours() then flattens the path
 * into polylines with running distances. Dash spans and dot placements are computed as positions
 * along a contour's length, and FlowContour maps them back to points in the box. Nothing is kept
 * between calls, so equal inputs give equal frames.
 */
#include "views/previews/EnergyFlowLineRules.h"

#include <QLineF>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

#include "core/SmartObject.h"
#include "models/ObjectTypeProperties.h"
#include "utils/EnergyFlowShapes.h"
#include "views/canvas/CanvasRules.h"
#include "views/previews/PreviewPaint.h"

namespace orbisane::views::previews {

namespace {

using Flow = EnergyFlowProperties;

// Fraction of the contour at either end over which a dot fades: at t = 0.03 it is half shown.
constexpr double kDotFadeSpan = 0.06;

// Unknown or empty text falls back to dashes.
EnergyFlowStyle styleOf(const std::string& text) {
  if (text == "dot") return EnergyFlowStyle::Dot;
  if (text == "dots") return EnergyFlowStyle::Dots;
  return EnergyFlowStyle::Dashes;
}

// x % and y % of the box.
QPointF atPercent(double x, double y, const QSizeF& box) {
  return {x / 100 * box.width(), y / 100 * box.height()};
}

// A point along (a) and across (b) the line's axis.
QPointF onAxis(double a, double b, bool vertical, const QSizeF& box) {
  return vertical ? atPercent(b, a, box) : atPercent(a, b, box);
}

// The radius is a percentage of the box's shorter side: 12 % in a 200 x 100 box is 12 pixels.
QPainterPath cornerShapePath(const std::vector<EnergyFlowPoint>& grid, double radiusPercent,
                             const QSizeF& box) {
  std::vector<QPointF> points;
  points.reserve(grid.size());
  for (const EnergyFlowPoint& p : grid) points.push_back(atPercent(p.x, p.y, box));
  const double radius = Flow::cornerRadius.clamped(radiusPercent) / 100 * std::min(box.width(), box.height());
  return roundedPolylinePath(points, radius);
}

// y grows downwards, so "up" has its ends low (76) and its controls high (18); the curve's middle
// reaches (2 * 76 + 6 * 18) / 8 = 32.5 %. When vertical, the same numbers run across x, so "up"
// bulges to the left.
QPainterPath curvePath(bool up, bool vertical, const QSizeF& box) {
  const double ends = up ? 76 : 24;
  const double controls = up ? 18 : 82;
  QPainterPath path(onAxis(4, ends, vertical, box));
  path.cubicTo(onAxis(30, controls, vertical, box), onAxis(70, controls, vertical, box),
               onAxis(96, ends, vertical, box));
  return path;
}

// The bend and radius are clamped here as well because energyFlowPath() takes them as plain
// numbers from its caller. The radius scales with the box's extent across the axis, not with its
// shorter side as for the corner shapes.
QPainterPath elbowPath(bool up, bool vertical, double bendPercent, double radiusPercent, const QSizeF& box) {
  const double from = up ? 90 : 10;
  const double to = up ? 10 : 90;
  const double bend = Flow::bendPercent.clamped(bendPercent);
  const std::vector<QPointF> points = {onAxis(4, from, vertical, box), onAxis(bend, from, vertical, box),
                                       onAxis(bend, to, vertical, box), onAxis(96, to, vertical, box)};
  const double across = vertical ? box.width() : box.height();
  return roundedPolylinePath(points, Flow::cornerRadius.clamped(radiusPercent) / 100 * across);
}

double distanceBetween(const QPointF& a, const QPointF& b) { return QLineF(a, b).length(); }

}  // namespace

EnergyFlowLineLook energyFlowLineLook(const SmartObject& object, double previewScale, bool runTest) {
  EnergyFlowLineLook look;
  look.shape = Flow::shape.read(object);
  look.vertical = Flow::orientation.read(object) == "vertical";
  look.style = styleOf(Flow::style.read(object));
  look.activeColor = hexColorProperty(object, Flow::color);
  look.idleColor = rgbColorProperty(object, Flow::idleColor);
  look.dotColor = hexColorProperty(object, "energyFlowDotColor");
  look.bendPercent = Flow::bendPercent.read(object);
  look.cornerRadiusPercent = Flow::cornerRadius.read(object);
  look.strokeWidth = Flow::thickness.read(object) * object.scale * previewScale;
  look.periodMs = energyFlowPeriodMs(Flow::speed.read(object), look.style);

  const double value = Flow::displayValue.read(object);
  const double threshold = Flow::threshold.read(object);
  const std::string direction = Flow::direction.read(object);
  look.bus = direction == "bus";
  // The magnitude counts and must exceed the threshold: with threshold 10, a value of -50 is
  // active and 10 is not. The sign matters only to the "auto" direction below.
  look.active = runTest && std::abs(value) > threshold;
  look.reverse = direction == "reverse" || (direction == "auto" && value < 0);
  return look;
}

int energyFlowPeriodMs(double speedSeconds, EnergyFlowStyle style) {
  // One dash repetition moves the pattern by a single step, while one dot repetition crosses the
  // whole contour, hence the longer period for dots. A speed of 1.4 gives 1400 ms for dashes and
  // 2800 ms for dots.
  const int period = static_cast<int>(std::lround(Flow::speed.clamped(speedSeconds) * 1000));
  return style == EnergyFlowStyle::Dashes ? period : 2 * period;
}

double energyFlowPhase(qint64 timeMs, int periodMs) {
  if (periodMs <= 0) return 0;
  qint64 within = timeMs % periodMs;
  // The remainder takes the sign of the time: -100 with a period of 1400 stays -100 and becomes
  // 1300 here, which keeps the phase in 0 <= phase < 1.
  if (within < 0) within += periodMs;
  return static_cast<double>(within) / periodMs;
}

QPainterPath roundedPolylinePath(const std::vector<QPointF>& points, double radius) {
  QPainterPath path;
  if (points.empty()) return path;
  path.moveTo(points.front());
  const std::size_t n = points.size();
  if (n > 2 && radius > 0) {
    for (std::size_t i = 1; i + 1 < n; ++i) {
      const QPointF& previous = points[i - 1];
      const QPointF& corner = points[i];
      const QPointF& next = points[i + 1];
      const double a = distanceBetween(previous, corner);
      const double b = distanceBetween(next, corner);
      // Half of a segment at most, so the curves of two neighbouring corners can't overlap on the
      // segment they share. For (0,0), (100,0), (100,30) and radius 20 the cut is 15: a line to
      // (85,0), then a curve to (100,15).
      const double cut = std::min(std::min(a, b) / 2, radius);
      // Repeated points give a zero length; they take the plain line, which avoids dividing by
      // zero.
      if (cut > 0 && a != 0 && b != 0) {
        path.lineTo(corner + (previous - corner) * (cut / a));
        path.quadTo(corner, corner + (next - corner) * (cut / b));
      } else {
        path.lineTo(corner);
      }
    }
    path.lineTo(points.back());
    return path;
  }
  for (std::size_t i = 1; i < n; ++i) path.lineTo(points[i]);
  return path;
}

QPainterPath energyFlowPath(const std::string& shape, bool vertical, double bendPercent,
                            double cornerRadiusPercent, const QSizeF& box) {
  if (const auto corner = energyFlowCornerPoints(shape))
    return cornerShapePath(*corner, cornerRadiusPercent, box);
  if (shape == "curve-up" || shape == "curve-down") return curvePath(shape == "curve-up", vertical, box);
  if (shape == "elbow-up" || shape == "elbow-down") {
    return elbowPath(shape == "elbow-up", vertical, bendPercent, cornerRadiusPercent, box);
  }
  // Any other shape name ends up as a straight line through the middle of the box.
  QPainterPath path(onAxis(4, 50, vertical, box));
  path.lineTo(onAxis(96, 50, vertical, box));
  return path;
}

double energyFlowDashOffset(double phase, bool reverse) {
  // fmod keeps the sign, so a negative result is moved up by one step: phase 0.25 gives 5, and
  // reversed -5, which becomes 15.
  const double offset = std::fmod(phase * kDashStep * (reverse ? -1 : 1), kDashStep);
  return offset < 0 ? offset + kDashStep : offset;
}

std::vector<DashSpan> energyFlowDashSpans(double length, double offset) {
  return energyFlowDashSpans(length, offset, {0, length});
}

std::vector<DashSpan> energyFlowDashSpans(double length, double offset, const DashSpan& stretch) {
  std::vector<DashSpan> spans;
  // The dashes start every step from -offset; the first one that may reach into the stretch, then as
  // many steps as the stretch is long (counted, so that a distance too large to move by one step in a
  // double still ends the loop).
  const double skipped = std::max(0.0, std::floor((stretch.from + offset - kDashLength) / kDashStep));
  const double first = -offset + skipped * kDashStep;
  const double last = std::min(stretch.to, length);
  const double steps = std::ceil((last - first) / kDashStep) + 1;
  for (double i = 0; i < steps; ++i) {
    const double g = first + i * kDashStep;
    if (g >= length || g > stretch.to) break;
    if (g + kDashLength < stretch.from) continue;
    const double from = std::max(g, 0.0);
    const double to = std::min(g + kDashLength, length);
    // A first dash lying wholly before the contour is dropped: at offset 15 it would run from -15
    // to -7. At offset 5 it is cut to 0 to 3.
    if (from < to) spans.push_back({from, to});
  }
  return spans;
}

std::vector<DotPlacement> energyFlowDotPlacements(EnergyFlowStyle style, double phase, bool reverse) {
  const int count = style == EnergyFlowStyle::Dots ? 2 : 1;
  std::vector<DotPlacement> dots;
  for (int i = 0; i < count; ++i) {
    double t = std::fmod(static_cast<double>(i) / count + phase, 1.0);
    if (t < 0) t += 1;
    if (reverse) t = 1 - t;
    // The fade is 0 at both ends, so the jump from one end to the other as t wraps can't be seen.
    dots.push_back({t, std::min(1.0, std::min(t, 1 - t) / kDotFadeSpan)});
  }
  return dots;
}

double energyFlowDotRadius(double strokeWidth) { return std::max(0.9 * strokeWidth, 4.0); }

// distances_ runs parallel to points_, starts at 0 and never decreases; the binary search in
// segmentAt() relies on that order.
FlowContour::FlowContour(std::vector<QPointF> points) : points_(std::move(points)) {
  distances_.reserve(points_.size());
  double total = 0;
  for (std::size_t i = 0; i < points_.size(); ++i) {
    if (i > 0) total += distanceBetween(points_[i - 1], points_[i]);
    distances_.push_back(total);
  }
}

// Needs at least two points: begin() + 1 and size() - 2 are invalid otherwise, so callers check
// first.
std::size_t FlowContour::segmentAt(double distance) const {
  // The first segment whose end lies at or beyond the distance.
  const auto end = std::lower_bound(distances_.begin() + 1, distances_.end(), distance);
  if (end == distances_.end()) return points_.size() - 2;
  return static_cast<std::size_t>(end - distances_.begin()) - 1;
}

// Distances outside the contour give its end points. With points at 0, 30 and 70, distance 40 lies
// a quarter of the way along the second segment.
QPointF FlowContour::pointAt(double distance) const {
  if (points_.empty()) return {};
  if (points_.size() == 1 || distance <= 0) return points_.front();
  if (distance >= length()) return points_.back();
  const std::size_t i = segmentAt(distance);
  const double span = distances_[i + 1] - distances_[i];
  const double along = span > 0 ? (distance - distances_[i]) / span : 0;
  return points_[i] + (points_[i + 1] - points_[i]) * along;
}

QPainterPath FlowContour::piece(double from, double to) const {
  QPainterPath path;
  if (points_.size() < 2 || from >= to) return path;
  from = std::max(from, 0.0);
  to = std::min(to, length());
  path.moveTo(pointAt(from));
  // Points strictly before the end are added in between, so a dash follows the line round a corner
  // instead of cutting across it.
  for (std::size_t i = segmentAt(from) + 1; i < points_.size() && distances_[i] < to; ++i)
    path.lineTo(points_[i]);
  path.lineTo(pointAt(to));
  return path;
}

std::vector<DashSpan> FlowContour::stretchesWithin(const QRectF& area) const {
  std::vector<DashSpan> stretches;
  for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
    const double span = distances_[i + 1] - distances_[i];
    if (!(span > 0)) continue;
    // The segment cut to the area (Liang-Barsky): t runs from 0 at its start to 1 at its end.
    const QPointF start = points_[i];
    const QPointF delta = points_[i + 1] - start;
    double enter = 0;
    double leave = 1;
    // Each pair holds how far the segment moves towards an edge and the room it has left before
    // that edge. A negative movement can only raise the entry, a positive one only lower the exit.
    // From x = -50 with delta 200 and an area from 0 to 100, t runs from 0.25 to 0.75.
    const std::pair<double, double> edges[] = {{-delta.x(), start.x() - area.left()},
                                               {delta.x(), area.right() - start.x()},
                                               {-delta.y(), start.y() - area.top()},
                                               {delta.y(), area.bottom() - start.y()}};
    bool outside = false;
    for (const auto& [toward, room] : edges) {
      // Parallel to this edge: the segment is either wholly beyond it or not limited by it.
      if (toward == 0) {
        outside = outside || room < 0;
      } else if (toward < 0) {
        enter = std::max(enter, room / toward);
      } else {
        leave = std::min(leave, room / toward);
      }
    }
    if (outside || !(enter <= leave)) continue;
    const DashSpan stretch{distances_[i] + enter * span, distances_[i] + leave * span};
    // Segments that meet inside the area are joined, so a line bending there gives one stretch and
    // the result stays in order without overlaps.
    if (!stretches.empty() && stretch.from <= stretches.back().to) {
      stretches.back().to = std::max(stretches.back().to, stretch.to);
    } else {
      stretches.push_back(stretch);
    }
  }
  return stretches;
}

// Qt flattens curves into short straight segments here, so all later lengths are those of the
// polyline. Each subpath becomes its own contour with distances from 0.
std::vector<FlowContour> flowContours(const QPainterPath& path) {
  std::vector<FlowContour> contours;
  for (const QPolygonF& polygon : path.toSubpathPolygons()) {
    contours.emplace_back(std::vector<QPointF>(polygon.begin(), polygon.end()));
  }
  return contours;
}

}  // namespace orbisane::views::previews
