#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QSizeF>

#include "orbisane_app_export.h"

namespace orbisane {
struct SmartObject;
}

// The rules of the energy-flow line preview: what the object's properties mean for the painter, the
// shapes of the line, the animation period and phase and where dashes and dots stand at a phase.
namespace orbisane::views::previews {

enum class EnergyFlowStyle { Dashes, Dot, Dots };

// The painter's inputs, derived afresh from the object, the preview scale and the run-test flag.
struct EnergyFlowLineLook {
  std::string shape = "straight";
  bool vertical = false;
  EnergyFlowStyle style = EnergyFlowStyle::Dashes;
  std::optional<QColor> dotColor;
  double bendPercent = 50;          // 15 .. 85
  double cornerRadiusPercent = 12;  // 0 .. 35
  double strokeWidth = 10;          // screen pixels
  QColor idleColor;
  QColor activeColor;
  bool active = false;
  bool reverse = false;
  bool bus = false;
  int periodMs = 1400;

  bool operator==(const EnergyFlowLineLook&) const = default;
  // Only an active line that is not a bus moves.
  bool moving() const { return active && !bus; }
};

ORBISANE_APP_EXPORT EnergyFlowLineLook energyFlowLineLook(const SmartObject& object, double previewScale,
                                                          bool runTest);

// The period of one repetition: the speed in seconds (0.2 .. 8) in whole milliseconds, doubled for
// the dot styles.
ORBISANE_APP_EXPORT int energyFlowPeriodMs(double speedSeconds, EnergyFlowStyle style);

// The animation phase (0 <= phase < 1) at a time: the repetition runs with the clock.
ORBISANE_APP_EXPORT double energyFlowPhase(qint64 timeMs, int periodMs);

// A path through the points whose interior corners are rounded by up to radius pixels, never more
// than half of the shorter neighbouring segment.
ORBISANE_APP_EXPORT QPainterPath roundedPolylinePath(const std::vector<QPointF>& points, double radius);

// The line's path in a box of the given size, with (0, 0) at the box's top left.
ORBISANE_APP_EXPORT QPainterPath energyFlowPath(const std::string& shape, bool vertical, double bendPercent,
                                                double cornerRadiusPercent, const QSizeF& box);

// Dashes are 8 pixels long every 20 pixels at every zoom.
inline constexpr double kDashLength = 8;
inline constexpr double kDashStep = 20;

// How far the dash pattern is shifted back at a phase, 0 <= offset < 20.
ORBISANE_APP_EXPORT double energyFlowDashOffset(double phase, bool reverse);

// The pieces of a contour of the given length that the dashes cover, as (from, to) distances.
struct DashSpan {
  double from = 0;
  double to = 0;
  bool operator==(const DashSpan&) const = default;
};
ORBISANE_APP_EXPORT std::vector<DashSpan> energyFlowDashSpans(double length, double offset);
// Only the dashes that reach into the stretch of the contour between two distances, each whole (cut
// only at the contour's ends): the same dashes as above, without laying out the rest of a long line.
ORBISANE_APP_EXPORT std::vector<DashSpan> energyFlowDashSpans(double length, double offset,
                                                              const DashSpan& stretch);

// Where each moving dot stands on a contour, as a fraction of its length, and how faded it is near
// the ends (1: fully shown).
struct DotPlacement {
  double t = 0;
  double fade = 1;
};
ORBISANE_APP_EXPORT std::vector<DotPlacement> energyFlowDotPlacements(EnergyFlowStyle style, double phase,
                                                                      bool reverse);

// The dot radius for a stroke width: 0.9 of it, never below 4 pixels.
ORBISANE_APP_EXPORT double energyFlowDotRadius(double strokeWidth);

// One contour of a path flattened into a polyline that can be measured along its length.
class ORBISANE_APP_EXPORT FlowContour {
 public:
  explicit FlowContour(std::vector<QPointF> points);

  double length() const { return distances_.empty() ? 0 : distances_.back(); }
  QPointF pointAt(double distance) const;
  // The part of the contour between two distances, as an open path.
  QPainterPath piece(double from, double to) const;
  // The stretches of the contour, as (from, to) distances in order, that lie inside the area.
  std::vector<DashSpan> stretchesWithin(const QRectF& area) const;

 private:
  std::size_t segmentAt(double distance) const;

  std::vector<QPointF> points_;
  std::vector<double> distances_;  // from the start to each point
};

ORBISANE_APP_EXPORT std::vector<FlowContour> flowContours(const QPainterPath& path);

}  // namespace orbisane::views::previews
