#pragma once

#include <optional>

#include "models/LogicConnection.h"
#include "models/LogicNode.h"
#include "models/LogicSheet.h"

namespace orbisane {

// The geometry of a Logic Function's canvas, in canvas units (y grows downwards). Nothing is kept:
// every call reads the model it is given.
struct LogicGeometry {
  static constexpr double kNodeWidth = 176;
  static constexpr double kMinNodeHeight = 78;
  static constexpr double kPortPitch = 24;
  static constexpr double kMinControlReach = 70;
  static constexpr double kMaxPosition = 20000;
};

// How a block is laid out for a number of input ports: its height, the ports shown and its gate.
struct LogicNodeLayout {
  double height = LogicGeometry::kMinNodeHeight;
  int portCount = 1;
  bool hasGate = false;

  // The offset of input port k from the top of the block (k clamped to 1 .. portCount).
  double inputY(int k) const;
  // The offset of the gate port from the top, one pitch below the last input port (also for a
  // block without a gate, where a gate wire still ends).
  double gateY() const;

  bool operator==(const LogicNodeLayout&) const = default;
};

// A wire as a cubic Bézier curve from (x1, y1) to (x2, y2), its control points at (c1x, y1) and
// (c2x, y2).
struct LogicBezier {
  double x1 = 0;
  double y1 = 0;
  double c1x = 0;
  double c2x = 0;
  double x2 = 0;
  double y2 = 0;

  bool operator==(const LogicBezier&) const = default;
};

// Whether the block shows and accepts a gate: its gate is on and it is neither an input nor an action.
bool canUseGateConnector(const LogicNode& node);

// The input ports the block shows: at least 1 and its inputCount, and as many as the highest port of
// an enabled input wire into it; at most 64, the last input port (an input count read from a file is
// kept as stored, however large).
int logicInputPortCount(const LogicSheet& sheet, const LogicNode& node);

// The layout of the block for that many input ports (below 1 counts as 1, above 64 as 64).
LogicNodeLayout logicNodeLayout(const LogicNode& node, int portCount);
// The layout of the block with the ports it shows in the Logic Function.
LogicNodeLayout logicNodeLayoutIn(const LogicSheet& sheet, const LogicNode& node);

// The curve from one point to another: the control points reach half the horizontal distance, at
// least 70, to the right of the start and to the left of the end.
LogicBezier logicBezier(double x1, double y1, double x2, double y2);

// The curve of a wire from its source's output to its target's input port or gate; none when either
// block is missing (of several blocks with one id, the last counts).
std::optional<LogicBezier> getLogicConnectionPathIn(const LogicSheet& sheet, const LogicConnection& wire);

// A block coordinate snapped to the Logic Function's grid (its size with the grid on, else 1; a size
// that is not a finite number above 0 snaps with 1), halves away from zero, clamped to 0 .. 20000.
double snapLogicPosition(const LogicSheet& sheet, double value);

}  // namespace orbisane
