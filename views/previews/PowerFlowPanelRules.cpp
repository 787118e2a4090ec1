/*
 * Holds the fixed content and the geometry of the power-flow panel, apart from any painting. The
 * tables are function-local statics, built on the first call and returned by reference, so callers
 * may keep references to their entries. Diagram positions are stored as fractions and turned into
 * points for a given size.
 */
#include "views/previews/PowerFlowPanelRules.h"

#include <cmath>

#include "models/ObjectTypeProperties.h"
#include "utils/Numbers.h"
#include "views/previews/PreviewPaint.h"

namespace orbisane::views::previews {

std::string formatWatts(double value) { return fixedPointText(value, value >= 100 ? 1 : 2) + " watt"; }

const std::array<PowerFlowSection, 5>& powerFlowSections() {
  // Home must stay first, because the painter marks the entry at index 0 as current.
  static const std::array<PowerFlowSection, 5> sections = {{
      {"H", "Home"},
      {"S", "Solar"},
      {"G", "Grid"},
      {"B", "Battery"},
      {"L", "Loads"},
  }};
  return sections;
}

const std::array<PowerFlowPeriod, 5>& powerFlowPeriods() {
  static const std::array<PowerFlowPeriod, 5> periods = {{
      {"now", "Now"},
      {"day", "Day"},
      {"week", "Week"},
      {"month", "Month"},
      {"year", "Year"},
  }};
  return periods;
}

const std::array<PowerFlowStatistic, 4>& powerFlowStatistics() {
  static const std::array<PowerFlowStatistic, 4> statistics = {{
      {&PowerFlowProperties::productionPower, "Production:"},
      {&PowerFlowProperties::consumingPower, "Consuming:"},
      {&PowerFlowProperties::fromGridPower, "From grid:"},
      {&PowerFlowProperties::toGridPower, "To grid:"},
  }};
  return statistics;
}

const std::array<PowerFlowNode, 4>& powerFlowNodes() {
  static const std::array<PowerFlowNode, 4> nodes = {{
      {PowerFlowNodeId::Solar, "S", "Solar", 0xFFEF7D52, 0.5, 0.19},
      {PowerFlowNodeId::Battery, "B", "Battery", 0xFF46C8AA, 0.14, 0.58},
      {PowerFlowNodeId::Loads, "L", "Loads", 0xFF4D9FB0, 0.5, 0.58},
      {PowerFlowNodeId::Grid, "G", "Grid", 0xFF45C0CB, 0.86, 0.58},
  }};
  return nodes;
}

QSizeF powerFlowDiagramSize(const QSizeF& available) {
  // Each dimension is judged on its own, and a NaN takes the substitute as well; a finite zero
  // passes through unchanged.
  return {std::isfinite(available.width()) ? available.width() : 320.0,
          std::isfinite(available.height()) ? available.height() : 200.0};
}

QPointF powerFlowNodePoint(const PowerFlowNode& node, const QSizeF& diagram) {
  // In a diagram of 320 by 200, Solar lands at (160, 38) and Loads at (160, 116).
  return {node.across * diagram.width(), node.down * diagram.height()};
}

QPainterPath powerFlowLinkPath(const QPointF& from, const QPointF& to) {
  QPainterPath path(from);
  // Between nodes at the same height or in the same column the control point lies on the line
  // joining them, so the curve is straight; it bends only when both coordinates differ.
  path.quadTo(QPointF((from.x() + to.x()) / 2, from.y()), to);
  return path;
}

}  // namespace orbisane::views::previews
