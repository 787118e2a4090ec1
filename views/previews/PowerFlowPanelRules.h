#pragma once

#include <array>
#include <string>

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QSizeF>

#include "orbisane_app_export.h"

namespace orbisane {
template <class T>
class ObjectProperty;
}

// The rules of the power-flow panel preview: its fixed sections, period chips, statistics and the
// diagram's nodes and links.
namespace orbisane::views::previews {

// A power value as the panel writes it: one decimal from 100 up, two below, then " watt".
ORBISANE_APP_EXPORT std::string formatWatts(double value);

struct PowerFlowSection {
  const char* letter;
  const char* name;
};
// Home, Solar, Grid, Battery, Loads; Home is the current one.
ORBISANE_APP_EXPORT const std::array<PowerFlowSection, 5>& powerFlowSections();

struct PowerFlowPeriod {
  const char* key;  // the "powerFlowView" value that highlights it
  const char* caption;
};
ORBISANE_APP_EXPORT const std::array<PowerFlowPeriod, 5>& powerFlowPeriods();

struct PowerFlowStatistic {
  const ObjectProperty<double>* value;  // the object property holding the sample value
  const char* caption;
};
ORBISANE_APP_EXPORT const std::array<PowerFlowStatistic, 4>& powerFlowStatistics();

enum class PowerFlowNodeId { Solar, Battery, Loads, Grid };
struct PowerFlowNode {
  PowerFlowNodeId id;
  const char* letter;
  const char* name;
  QRgb color;
  double across;  // fraction of the diagram's width
  double down;    // fraction of its height
};
ORBISANE_APP_EXPORT const std::array<PowerFlowNode, 4>& powerFlowNodes();

// The diagram's size: an unbounded (infinite) width counts as 320, an unbounded height as 200.
ORBISANE_APP_EXPORT QSizeF powerFlowDiagramSize(const QSizeF& available);
ORBISANE_APP_EXPORT QPointF powerFlowNodePoint(const PowerFlowNode& node, const QSizeF& diagram);

// A link: a quadratic curve from the start to the end with its control point halfway across, level
// with the start.
ORBISANE_APP_EXPORT QPainterPath powerFlowLinkPath(const QPointF& from, const QPointF& to);

}  // namespace orbisane::views::previews
