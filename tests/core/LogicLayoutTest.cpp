// The geometry of the Logic Function canvas: block heights, port positions, the ports a block shows,
// the curve of a wire and the snapping of a block's position to the grid.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "models/LogicLayout.h"
#include "utils/Numbers.h"

namespace logic_layout_test {

using namespace orbisane;

namespace {

// The calls are chained because with() hands back the changed record. The position defaults to the
// origin, so port offsets and canvas coordinates agree unless a test places the block.
LogicNode block(const char* id, const char* category, bool gate, int inputs, double x = 0, double y = 0) {
  using R = LogicNode;
  return LogicNode{}
      .with(&R::id, id)
      .with(&R::category, category)
      .with(&R::gateEnabled, gate)
      .with(&R::inputCount, inputs)
      .with(&R::x, x)
      .with(&R::y, y);
}

// All wires share the id "w", so nothing here may rely on ids to tell them apart.
LogicConnection wire(const char* source, const char* target, const char* connector, int port,
                     bool enabled = true) {
  using R = LogicConnection;
  return LogicConnection{}
      .with(&R::id, "w")
      .with(&R::sourceNodeId, source)
      .with(&R::targetNodeId, target)
      .with(&R::targetConnector, connector)
      .with(&R::targetPort, port)
      .with(&R::enabled, enabled);
}

}  // namespace

TEST(LogicLayout, HeightsAndPortOffsetsForSmallCounts) {
  struct Case {
    int ports;
    bool gate;
    double height;
    std::vector<double> inputs;
    double gateY;
  };
  // Ports are 24 apart. The height is 24 * ports + 24, plus 24 with a gate, but at least 78: two
  // ports need 72 and get 78, and with a gate they need 96. Ports are centred, so two of them in
  // 78 start at 27. The gate position is one step below the last input, or 0.76 of the height for
  // a single port (59.28), and is defined even when no gate is shown. Counts below 1 are laid out
  // as 1.
  const Case cases[] = {
      {1, false, 78, {39}, 59.28},
      {1, true, 78, {39}, 59.28},
      {2, false, 78, {27, 51}, 75},
      {2, true, 96, {24, 48}, 72},
      {3, false, 96, {24, 48, 72}, 96},
      {3, true, 120, {24, 48, 72}, 96},
      {5, false, 144, {24, 48, 72, 96, 120}, 144},
      {5, true, 168, {24, 48, 72, 96, 120}, 144},
      {0, false, 78, {39}, 59.28},
      {-3, true, 78, {39}, 59.28},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.ports << (c.gate ? " with gate" : ""));
    // The block's own input count stays 1, which shows that the layout follows the port count
    // passed in.
    const LogicNodeLayout layout = logicNodeLayout(block("n", "logic", c.gate, 1), c.ports);
    EXPECT_EQ(layout.height, c.height);
    EXPECT_EQ(layout.hasGate, c.gate);
    EXPECT_EQ(layout.portCount, static_cast<int>(c.inputs.size()));
    for (std::size_t k = 0; k < c.inputs.size(); ++k)
      EXPECT_DOUBLE_EQ(layout.inputY(static_cast<int>(k + 1)), c.inputs[k]);
    EXPECT_DOUBLE_EQ(layout.gateY(), c.gateY);
    // Port numbers outside the block are clamped to its ports.
    EXPECT_DOUBLE_EQ(layout.inputY(0), c.inputs.front());
    EXPECT_DOUBLE_EQ(layout.inputY(64), c.inputs.back());
  }
}

// Input ports run from "in1" to "in64": an input count read from a file beyond that (it is kept as
// stored) shows 64 ports, not millions of them.
TEST(LogicLayout, NoBlockShowsMoreThanSixtyFourInputPorts) {
  // The largest int also checks that the count is limited before it is multiplied by the port
  // spacing, where it would overflow.
  const int counts[] = {64, 65, 200, std::numeric_limits<int>::max()};
  for (const int count : counts) {
    SCOPED_TRACE(count);
    const LogicNode node = block("n", "logic", false, count);
    const LogicSheet sheet = LogicSheet{}.with(&LogicSheet::nodes, {node});
    EXPECT_EQ(logicInputPortCount(sheet, node), 64);
    const LogicNodeLayout layout = logicNodeLayout(node, count);
    EXPECT_EQ(layout.portCount, 64);
    EXPECT_EQ(layout.height, 64 * 24 + 24);
    // The layout that works out the port count from the sheet must agree with the one given the
    // raw count.
    EXPECT_EQ(logicNodeLayoutIn(sheet, node), layout);
  }
}

TEST(LogicLayout, InputsAndActionsNeverShowAGate) {
  const std::tuple<const char*, bool, bool> cases[] = {
      {"timer", true, true},  {"logic", true, true},   {"logic", false, false},
      {"input", true, false}, {"action", true, false},
  };
  for (const auto& [category, gate, shown] : cases) {
    EXPECT_EQ(canUseGateConnector(block("n", category, gate, 1)), shown) << category << gate;
    // With two inputs the gate makes a visible difference in height, 96 against 78. With one input
    // both would be 78 and the check would say nothing.
    EXPECT_EQ(logicNodeLayout(block("n", category, gate, 2), 2).height, shown ? 96 : 78) << category;
  }
}

TEST(LogicLayout, PortsShownCountEnabledInputWiresOnly) {
  LogicSheet sheet;
  sheet = sheet.with(&LogicSheet::nodes, {block("A", "logic", false, 1), block("B", "logic", false, 2),
                                          block("G", "logic", true, 2)});
  // The block is not part of the sheet and has an input count of 0, yet one port is shown.
  EXPECT_EQ(logicInputPortCount(sheet, block("Z", "logic", false, 0)), 1);
  EXPECT_EQ(logicInputPortCount(sheet, sheet.nodes()[1]), 2);

  // None of these may raise the port count of B: the first wire is disabled, the second ends at
  // the gate, and the third leads to another block.
  sheet = sheet.with(&LogicSheet::connections,
                     {wire("A", "B", "in", 5, false), wire("A", "B", "gate", 9), wire("A", "X", "in", 7)});
  EXPECT_EQ(logicInputPortCount(sheet, sheet.nodes()[1]), 2);
  EXPECT_EQ(logicNodeLayoutIn(sheet, sheet.nodes()[1]).height, 78);
  // The disabled wire on port 5 ends at port 2, the last port shown.
  EXPECT_DOUBLE_EQ(getLogicConnectionPathIn(sheet, sheet.connections()[0])->y2, 51);

  std::vector<LogicConnection> wires = sheet.connections();
  // The same wire as the disabled one, now enabled, raises B from 2 ports to 5. G gets 5 as well,
  // plus its gate, so its height is 5 * 24 + 48 = 168.
  wires.push_back(wire("A", "B", "in", 5));
  wires.push_back(wire("A", "G", "in", 5));
  sheet = sheet.with(&LogicSheet::connections, wires);
  EXPECT_EQ(logicInputPortCount(sheet, sheet.nodes()[1]), 5);
  EXPECT_EQ(logicNodeLayoutIn(sheet, sheet.nodes()[1]).height, 144);
  EXPECT_EQ(logicNodeLayoutIn(sheet, sheet.nodes()[2]).height, 168);
}

TEST(LogicLayout, WirePaths) {
  LogicSheet sheet;
  // The id T is given twice on purpose, with different positions and input counts, so the end
  // point tells which block was used.
  sheet = sheet.with(&LogicSheet::nodes,
                     {block("S", "logic", false, 1, 300, 40), block("T", "logic", false, 2, 100, 200),
                      block("I", "input", true, 1, 600, 0), block("T", "logic", false, 1, 1000, 500)});
  struct Case {
    LogicConnection wire;
    std::optional<LogicBezier> path;
  };
  // A wire leaves at the right edge, 176 from the block's x, and at the middle of its height: S at
  // (300, 40) gives (476, 79). The control points lie half the horizontal distance away, but at
  // least 70: from 476 to 1000 that is 262, so both fall on 738, while from 476 to 600 half is
  // only 62 and 70 is used.
  const Case cases[] = {
      // Target left of the source: the control points cross. The last block with id T counts.
      {wire("S", "T", "in", 1), LogicBezier{476, 79, 738, 738, 1000, 539}},
      // A gate wire into a block without a gate still ends where the gate would be.
      {wire("S", "I", "gate", 1), LogicBezier{476, 79, 546, 530, 600, 59.28}},
      // A wire from a block to itself runs from its right edge to its left.
      {wire("S", "S", "in", 1), LogicBezier{476, 79, 564, 212, 300, 79}},
      {wire("S", "missing", "in", 1), std::nullopt},
      {wire("missing", "S", "in", 1), std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<LogicBezier> path = getLogicConnectionPathIn(sheet, c.wire);
    // Presence is compared first, so past the next line both optionals hold a path.
    ASSERT_EQ(path.has_value(), c.path.has_value()) << c.wire.sourceNodeId() << c.wire.targetNodeId();
    if (!path) continue;
    EXPECT_DOUBLE_EQ(path->x1, c.path->x1);
    EXPECT_DOUBLE_EQ(path->y1, c.path->y1);
    EXPECT_DOUBLE_EQ(path->c1x, c.path->c1x);
    EXPECT_DOUBLE_EQ(path->c2x, c.path->c2x);
    EXPECT_DOUBLE_EQ(path->x2, c.path->x2);
    EXPECT_DOUBLE_EQ(path->y2, c.path->y2);
  }
  // Running backwards, the distance counts without its sign: 376 / 2 = 188 puts the control points
  // at 476 + 188 and 100 - 188. In the next check half of 139 is 69.5, just under the minimum of
  // 70.
  EXPECT_EQ(logicBezier(476, 10, 100, 20), (LogicBezier{476, 10, 664, -88, 100, 20}));
  EXPECT_EQ(logicBezier(0, 0, 139, 0), (LogicBezier{0, 0, 70, 69, 139, 0}));
}

TEST(LogicLayout, PositionsSnapToTheGridAndAnUnusableGridSizeSnapsWithOne) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    bool grid;
    double size;
    double value;
    double snapped;
  };
  // Halves round up: 230 / 20 = 11.5 gives 240, while 229 gives 220. Results are held between 0
  // and 20000, and a position that is not a number becomes 0. With the grid off, or with a size
  // that is zero, negative, infinite or NaN, positions round to whole numbers.
  const Case cases[] = {
      {true, 20, 230, 240}, {true, 20, 229, 220},     {false, 20, 230, 230}, {false, 20, 230.5, 231},
      {true, 20, -15, 0},   {true, 20, 25000, 20000}, {true, 0, 123.4, 123}, {true, -5, 123.5, 124},
      {true, nan, 7.2, 7},  {true, inf, 7.6, 8},      {true, 25, 12.5, 25},  {true, 20, nan, 0},
  };
  for (const Case& c : cases) {
    const LogicSheet sheet =
        LogicSheet{}.with(&LogicSheet::gridEnabled, c.grid).with(&LogicSheet::gridSize, c.size);
    EXPECT_EQ(snapLogicPosition(sheet, c.value), c.snapped) << c.grid << " " << c.size << " " << c.value;
    // NaN never equals itself, so the check compares whether both are NaN.
    EXPECT_EQ(std::isnan(sheet.gridSize()), std::isnan(c.size));  // the stored size stays
  }
}

TEST(LogicLayout, TypedNumbersThatAreNotFiniteAreNotNumbers) {
  // 1e999 is written like a number but exceeds the range of a double, so it is refused like the
  // words for infinity and NaN. Blanks around a number are ignored, and an empty text is no
  // number, not 0.
  const std::pair<const char*, std::optional<double>> cases[] = {
      {"inf", std::nullopt},
      {"nan", std::nullopt},
      {"1e999", std::nullopt},
      {"-1e999", std::nullopt},
      {"Infinity", std::nullopt},
      {"NaN", std::nullopt},
      {" 12.5 ", 12.5},
      {"-3", -3.0},
      {"1e3", 1000.0},
      {"", std::nullopt},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(parseFiniteNumber(text), value) << text;
}

}  // namespace logic_layout_test
