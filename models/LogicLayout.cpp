/*
 * Computes where blocks, ports and wires lie on the canvas, from the model passed in alone. A
 * wire's path starts with both end blocks; each block's port count comes from the sheet, the port
 * count and gate give the height, and the height gives the port offsets between which the curve is
 * drawn. The port offsets are measured from the block's top, so a caller adds the block's y.
 */
#include "models/LogicLayout.h"

#include <algorithm>
#include <cmath>

namespace orbisane {

namespace {

using G = LogicGeometry;

double gateRows(const LogicNodeLayout& layout) { return layout.hasGate ? 1 : 0; }

// The offset of the first input port when there are several.
double firstPortY(const LogicNodeLayout& layout) {
  // Centres the column of ports and gate in the block. Three ports and a gate give height 120 and
  // a first offset of (120 - 3 * 24) / 2 = 24, so the ports sit at 24, 48 and 72 and the gate at
  // 96.
  return (layout.height - (layout.portCount - 1 + gateRows(layout)) * G::kPortPitch) / 2;
}

const LogicNode* lastNodeWithId(const LogicSheet& sheet, const std::string& id) {
  const std::vector<LogicNode>& nodes = sheet.nodes();
  const auto it =
      std::find_if(nodes.rbegin(), nodes.rend(), [&](const LogicNode& node) { return node.id() == id; });
  return it == nodes.rend() ? nullptr : &*it;
}

}  // namespace

double LogicNodeLayout::inputY(int k) const {
  // A single port sits at mid-height even when there is a gate, so it does not move when the gate
  // is switched.
  if (portCount == 1) return height / 2;
  return firstPortY(*this) + (std::clamp(k, 1, portCount) - 1) * G::kPortPitch;
}

double LogicNodeLayout::gateY() const {
  if (portCount == 1) return height * 0.76;
  return firstPortY(*this) + portCount * G::kPortPitch;
}

bool canUseGateConnector(const LogicNode& node) {
  return node.gateEnabled() && node.category() != "input" && node.category() != "action";
}

int logicInputPortCount(const LogicSheet& sheet, const LogicNode& node) {
  int count = std::max(1, node.inputCount());
  for (const LogicConnection& wire : sheet.connections()) {
    // Disabled wires and gate wires add no ports. With an inputCount of 2, an enabled input wire
    // to port 5 makes the block show 5.
    if (wire.enabled() && wire.targetNodeId() == node.id() && wire.targetConnector() == "in")
      count = std::max(count, wire.targetPort());
  }
  return std::min(count, LogicConnection::kMaxPort);
}

LogicNodeLayout logicNodeLayout(const LogicNode& node, int portCount) {
  LogicNodeLayout layout;
  layout.portCount = std::clamp(portCount, 1, LogicConnection::kMaxPort);
  layout.hasGate = canUseGateConnector(node);
  if (layout.portCount > 1) {
    const double rows = layout.portCount + gateRows(layout);
    layout.height = std::max(G::kMinNodeHeight, rows * G::kPortPitch + G::kPortPitch);
  }
  return layout;
}

LogicNodeLayout logicNodeLayoutIn(const LogicSheet& sheet, const LogicNode& node) {
  return logicNodeLayout(node, logicInputPortCount(sheet, node));
}

LogicBezier logicBezier(double x1, double y1, double x2, double y2) {
  // The absolute distance keeps the curve leaving to the right even when the target lies left of
  // the source.
  const double reach = std::max(std::abs(x2 - x1) / 2, G::kMinControlReach);
  return LogicBezier{x1, y1, x1 + reach, x2 - reach, x2, y2};
}

std::optional<LogicBezier> getLogicConnectionPathIn(const LogicSheet& sheet, const LogicConnection& wire) {
  const LogicNode* source = lastNodeWithId(sheet, wire.sourceNodeId());
  const LogicNode* target = lastNodeWithId(sheet, wire.targetNodeId());
  if (source == nullptr || target == nullptr) return std::nullopt;
  const LogicNodeLayout from = logicNodeLayoutIn(sheet, *source);
  const LogicNodeLayout to = logicNodeLayoutIn(sheet, *target);
  const double offset = wire.targetConnector() == "gate" ? to.gateY() : to.inputY(wire.targetPort());
  return logicBezier(source->x() + G::kNodeWidth, source->y() + from.height / 2, target->x(),
                     target->y() + offset);
}

double snapLogicPosition(const LogicSheet& sheet, double value) {
  double step = sheet.gridEnabled() ? sheet.gridSize() : 1;
  if (!std::isfinite(step) || step <= 0) step = 1;
  const double snapped = std::round(value / step) * step;
  // NaN is caught first because std::clamp would pass it through; an infinite value ends at a
  // bound.
  return std::isnan(snapped) ? 0.0 : std::clamp(snapped, 0.0, G::kMaxPosition);
}

}  // namespace orbisane
