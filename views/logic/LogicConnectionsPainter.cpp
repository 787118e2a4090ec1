/*
 * Draws the ports, then the wires, then the wire being dragged, so each group lies over the one
 * before. Positions and curves come from scene_, while marks_ tells which wire is selected, which
 * port is the drop target and where the dragged wire ends. Blocks and wires that do not reach into
 * the visible rectangle are skipped; the dragged wire is drawn without that test.
 */
#include "views/logic/LogicConnectionsPainter.h"

#include <algorithm>
#include <cmath>

#include <QPainter>
#include <QPainterPath>

#include "views/logic/LogicCanvasColours.h"
#include "views/logic/LogicCanvasScene.h"

namespace orbisane::views::logic {

namespace {

constexpr double kPortRadius = 6;
constexpr double kPortRing = 1.5;
constexpr double kDropHalo = 13.2;
constexpr double kDropDot = 7.8;
constexpr double kWireWidth = 1.5;
constexpr double kSelectedWireWidth = 2.5;

// The block and its ports, as far as they reach.
QRectF reachOf(const LogicSceneNode& scene) {
  const LogicNode& node = *scene.node;
  // Grown on each side by the halo, the largest mark a port can get. Taking the larger of height
  // and gateY covers a gate port that lies below the block.
  return QRectF(node.x() - kDropHalo, node.y() - kDropHalo, LogicGeometry::kNodeWidth + 2 * kDropHalo,
                std::max(scene.layout.height, scene.layout.gateY()) + 2 * kDropHalo);
}

// The curve lies inside the box of its end and control points.
QRectF reachOf(const LogicBezier& c) {
  const double left = std::min({c.x1, c.c1x, c.c2x, c.x2});
  const double right = std::max({c.x1, c.c1x, c.c2x, c.x2});
  // The control points share the heights of the ends, so y1 and y2 are enough.
  const double top = std::min(c.y1, c.y2);
  const double bottom = std::max(c.y1, c.y2);
  // The margin covers half of the widest pen, 1.25, and gives a level wire some height; an empty
  // rectangle would intersect nothing.
  return QRectF(left, top, right - left, bottom - top).adjusted(-2, -2, 2, 2);
}

QPainterPath curvePath(const LogicBezier& c) {
  QPainterPath path(QPointF(c.x1, c.y1));
  path.cubicTo(QPointF(c.c1x, c.y1), QPointF(c.c2x, c.y2), QPointF(c.x2, c.y2));
  return path;
}

void paintPlainPort(QPainter& painter, const QPointF& at, const QColor& ring) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::white);
  painter.drawEllipse(at, kPortRadius, kPortRadius);
  painter.setPen(QPen(ring, kPortRing));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(at, kPortRadius, kPortRadius);
}

void paintDropTarget(QPainter& painter, const QPointF& at) {
  painter.setPen(Qt::NoPen);
  QColor halo = logicAccent();
  // 0x33 is 51 of 255, a fifth of full opacity.
  halo.setAlpha(0x33);
  painter.setBrush(halo);
  painter.drawEllipse(at, kDropHalo, kDropHalo);
  painter.setBrush(logicAccent());
  painter.drawEllipse(at, kDropDot, kDropDot);
}

}  // namespace

void LogicConnectionsPainter::paint(QPainter& painter, const QRectF& visible) const {
  // Paired with restore below, so the caller gets back its pen, brush and render hints.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  paintPorts(painter, visible);
  paintWires(painter, visible);
  paintDraggedWire(painter);
  painter.restore();
}

void LogicConnectionsPainter::paintPorts(QPainter& painter, const QRectF& visible) const {
  for (const LogicSceneNode& node : scene_.nodes()) {
    if (!reachOf(node).intersects(visible)) continue;
    const QColor ring = logicColour(node.colour);
    for (const LogicScenePort& port : LogicCanvasScene::ports(node)) {
      const QPointF at(port.x, port.y);
      const bool target = marks_.wireDropTarget && marks_.wireDropTarget->nodeId == node.node->id() &&
                          marks_.wireDropTarget->portId == port.portId;
      target ? paintDropTarget(painter, at) : paintPlainPort(painter, at, ring);
    }
  }
}

void LogicConnectionsPainter::paintWires(QPainter& painter, const QRectF& visible) const {
  // drawPath also fills with the current brush, and the ports may have left one set.
  painter.setBrush(Qt::NoBrush);
  for (const LogicSceneWire& wire : scene_.wires()) {
    if (!reachOf(wire.curve).intersects(visible)) continue;
    const bool selected = marks_.selectedConnectionId == wire.wire->id();
    QColor colour = selected ? logicAccent() : logicWireGrey();
    // Being disabled wins over the selection colour, but a selected wire keeps its greater width.
    if (!wire.wire->enabled()) {
      colour = logicWireGrey();
      colour.setAlpha(0x55);
    }
    painter.setPen(QPen(colour, selected ? kSelectedWireWidth : kWireWidth));
    painter.drawPath(curvePath(wire.curve));
  }
}

void LogicConnectionsPainter::paintDraggedWire(QPainter& painter) const {
  // Both the source block and the pointer position are needed; a source no longer in the scene
  // also draws nothing.
  if (!marks_.wireSourceNodeId || !marks_.wirePointer) return;
  const LogicSceneNode* source = scene_.node(*marks_.wireSourceNodeId);
  if (source == nullptr) return;
  const LogicScenePort from = LogicCanvasScene::outputPort(*source);
  const LogicPoint to = *marks_.wirePointer;
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(logicAccent(), kWireWidth));
  painter.drawPath(curvePath(logicBezier(from.x, from.y, to.x, to.y)));
}

}  // namespace orbisane::views::logic
