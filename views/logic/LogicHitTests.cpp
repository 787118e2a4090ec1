/*
 * Answers which port, block or wire lies under a canvas point by measuring against the scene's
 * nodes and wires. Both port searches share nearestPort and differ only in the filter they pass.
 * Blocks are tested by their box and wires by points sampled along their curve. Nothing is kept
 * between calls, and a miss gives an empty optional.
 */
#include "views/logic/LogicHitTests.h"

#include <cmath>
#include <limits>

#include "views/logic/LogicCanvasScene.h"

namespace orbisane::views::logic {

namespace {

double distance(LogicPoint a, double x, double y) { return std::hypot(a.x - x, a.y - y); }

// The nearest of the ports the filter lets through, visiting blocks and their ports in order; a port
// wins only when strictly nearer than the best so far.
template <class Filter>
std::optional<LogicPortRef> nearestPort(const LogicCanvasScene& scene, LogicPoint point, Filter admits) {
  double best = std::numeric_limits<double>::infinity();
  std::optional<LogicPortRef> found;
  for (const LogicSceneNode& node : scene.nodes()) {
    // Asked without a port first, so a block the filter refuses is skipped before its ports are
    // fetched.
    if (!admits(node, std::string_view())) continue;
    for (const LogicScenePort& port : LogicCanvasScene::ports(node)) {
      if (!admits(node, port.portId)) continue;
      const double d = distance(point, port.x, port.y);
      if (d <= LogicHitTests::kPortRadius && d < best) {
        best = d;
        found = LogicPortRef{node.node->id(), port.portId};
      }
    }
  }
  return found;
}

// The point of the curve at t.
LogicPoint curvePoint(const LogicBezier& c, double t) {
  // Cubic Bezier weights, which add up to 1: at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125.
  const double u = 1 - t;
  const double a = u * u * u;
  const double b = 3 * u * u * t;
  const double d = 3 * u * t * t;
  const double e = t * t * t;
  return {a * c.x1 + b * c.c1x + d * c.c2x + e * c.x2, a * c.y1 + b * c.y1 + d * c.y2 + e * c.y2};
}

bool passesNear(const LogicBezier& curve, LogicPoint point) {
  // Stepped by repeated addition, which passes 1 just above it: the end point is no sample.
  for (double t = 0; t <= 1; t += LogicHitTests::kWireStep) {
    const LogicPoint sample = curvePoint(curve, t);
    if (distance(point, sample.x, sample.y) <= LogicHitTests::kWireDistance) return true;
  }
  return false;
}

}  // namespace

std::optional<LogicPortRef> LogicHitTests::port(const LogicCanvasScene& scene, LogicPoint point) {
  return nearestPort(scene, point, [](const LogicSceneNode&, std::string_view) { return true; });
}

std::optional<LogicPortRef> LogicHitTests::dropPort(const LogicCanvasScene& scene, LogicPoint point,
                                                    const std::string& sourceId) {
  return nearestPort(scene, point, [&sourceId](const LogicSceneNode& node, std::string_view portId) {
    return node.node->id() != sourceId && portId != "out";
  });
}

std::optional<std::string> LogicHitTests::nodeBody(const LogicCanvasScene& scene, LogicPoint point) {
  const auto& nodes = scene.nodes();
  // Backwards, so that of overlapping blocks the last in the list wins.
  for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
    const LogicNode& node = *it->node;
    // The right and bottom edges are outside: a block at x = 100 with width 176 holds 100 but not
    // 276.
    if (node.x() <= point.x && point.x < node.x() + LogicGeometry::kNodeWidth && node.y() <= point.y &&
        point.y < node.y() + it->layout.height)
      return node.id();
  }
  return std::nullopt;
}

std::optional<std::string> LogicHitTests::connection(const LogicCanvasScene& scene, LogicPoint point) {
  // The first wire close enough wins, even if a later one runs nearer.
  for (const LogicSceneWire& wire : scene.wires()) {
    if (passesNear(wire.curve, point)) return wire.wire->id();
  }
  return std::nullopt;
}

}  // namespace orbisane::views::logic
