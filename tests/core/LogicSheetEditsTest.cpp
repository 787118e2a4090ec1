// The rules of the Logic Studio editor that need no widget: the Functions list's texts, cloning a Logic
// Function, the fade and grid-size texts, a new block's place and fields, the canvas size, the zoom
// steps and the palette search.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "data/LogicBlockCatalogue.h"
#include "models/LogicSheetEdits.h"

namespace logic_sheet_edits_test {

using namespace orbisane;

namespace {

// The name repeats the type and the input count comes from the catalogue pair, so a block's size
// in the canvas tests follows the real defaults. Both arguments must name a catalogue pair for
// that count to mean anything.
LogicNode block(const char* id, double x, double y, const char* category = "logic",
                const char* type = "And") {
  using R = LogicNode;
  return LogicNode{}
      .with(&R::id, id)
      .with(&R::category, category)
      .with(&R::type, type)
      .with(&R::name, type)
      .with(&R::inputCount, getDefaultInputCount(category, type))
      .with(&R::x, x)
      .with(&R::y, y);
}

// The first operand of the name must be a std::string, since two char pointers cannot be added.
// The name carries the original ids, which lets the clone test tell a copied name from a rebuilt
// one.
LogicConnection wire(const char* id, const char* source, const char* target, int port = 1) {
  using R = LogicConnection;
  return LogicConnection{}
      .with(&R::id, id)
      .with(&R::name, std::string(source) + " to " + target)
      .with(&R::sourceNodeId, source)
      .with(&R::targetNodeId, target)
      .with(&R::targetPort, port);
}

// Fields not set here keep the defaults of LogicSheet, among them an enabled grid of 20, on which
// the snapping tests rely.
LogicSheet sheetWith(std::vector<LogicNode> nodes, std::vector<LogicConnection> wires = {}) {
  using R = LogicSheet;
  return LogicSheet{}
      .with(&R::id, "sheet-1")
      .with(&R::name, "Pump")
      .with(&R::nodes, std::move(nodes))
      .with(&R::connections, std::move(wires));
}

}  // namespace

// The second argument is a zero-based place, shown plus one: place 1 gives "2-". The number stands
// in front of a named function too, and an unnamed one repeats it, as in "2-Function 2".
TEST(LogicSheetEdits, RowTextsNameUnnamedFunctionsByTheirPlace) {
  const LogicSheet named = LogicSheet{}.with(&LogicSheet::name, "Pump");
  const LogicSheet unnamed = LogicSheet{}.with(&LogicSheet::name, "");
  EXPECT_EQ(logicSheetRowText(named, 1), "2-Pump");
  EXPECT_EQ(logicSheetRowText(unnamed, 1), "2-Function 2");
  EXPECT_EQ(logicSheetRowText(unnamed, 2), "3-Function 3");
}

TEST(LogicSheetEdits, TheSummaryCountsTheEnabledFunctions) {
  // A default LogicSheet is enabled, so on needs no field set; the 2 in "2/3 enabled" depends on
  // that default.
  LogicSheet on;
  const LogicSheet off = LogicSheet{}.with(&LogicSheet::enabled, false);
  EXPECT_EQ(logicStudioSummary({}), "No functions configured");
  EXPECT_EQ(logicStudioSummary({on, off, on}), "2/3 enabled");
  EXPECT_EQ(logicStudioSummary({off}), "0/1 enabled");
}

// Each copied block moves by 30 both ways: 13 becomes 43, 7 becomes 37 and 200 becomes 230. Wire
// ends are translated from old block ids to new ones. An end that matches no block becomes empty,
// but the wire stays, so three wires go in and three come out.
TEST(LogicSheetEdits, ACloneMovesItsBlocksAndJoinsItsWiresToTheCopies) {
  const LogicSheet source =
      sheetWith({block("a", 13, 7), block("b", 200, 100)},
                {wire("w1", "a", "b", 2), wire("w2", "missing", "b"), wire("w3", "a", "")});
  const LogicSheet copy = cloneLogicSheet(source);
  EXPECT_NE(copy.id(), source.id());
  EXPECT_EQ(copy.name(), "Pump Copy");
  ASSERT_EQ(copy.nodes().size(), 2U);
  EXPECT_NE(copy.nodes()[0].id(), "a");
  EXPECT_NE(copy.nodes()[0].id(), copy.nodes()[1].id());
  EXPECT_EQ(copy.nodes()[0].x(), 43);  // not snapped to the grid of 20
  EXPECT_EQ(copy.nodes()[0].y(), 37);
  EXPECT_EQ(copy.nodes()[1].x(), 230);
  ASSERT_EQ(copy.connections().size(), 3U);
  EXPECT_EQ(copy.connections()[0].sourceNodeId(), copy.nodes()[0].id());
  EXPECT_EQ(copy.connections()[0].targetNodeId(), copy.nodes()[1].id());
  EXPECT_EQ(copy.connections()[0].targetPort(), 2);
  // The wire's name is copied as text, so it still speaks of the old ids although both ends now
  // point at the copies.
  EXPECT_EQ(copy.connections()[0].name(), "a to b");
  EXPECT_NE(copy.connections()[0].id(), "w1");
  EXPECT_EQ(copy.connections()[1].sourceNodeId(), "");
  EXPECT_EQ(copy.connections()[2].targetNodeId(), "");
  EXPECT_EQ(source.nodes()[0].x(), 13);  // the source is unchanged
}

TEST(LogicSheetEdits, AnUnnamedFunctionClonesAsLogicFunctionCopy) {
  const LogicSheet source = sheetWith({}).with(&LogicSheet::name, "");
  EXPECT_EQ(cloneLogicSheet(source).name(), "Logic Function Copy");
}

// The old id "a" can lead to one new id only, and the later block wins. Both ends of the wire
// would therefore join the second copy, at place 1.
TEST(LogicSheetEdits, BlocksSharingAnIdJoinTheirWiresToTheLaterCopy) {
  const LogicSheet copy =
      cloneLogicSheet(sheetWith({block("a", 0, 0), block("a", 300, 0)}, {wire("w", "a", "a")}));
  EXPECT_EQ(copy.connections()[0].sourceNodeId(), copy.nodes()[1].id());
}

// Numbers are rounded, with 150.5 going up to 151, then held within 100 to 30000. Text that is no
// finite number gives 1200 instead of a limit: "inf" does not become 30000. A leading space also
// makes the text unreadable, while "1e3" is accepted.
TEST(LogicSheetEdits, FadeTexts) {
  const std::pair<const char*, int> cases[] = {
      {"50", 100},   {"99999", 30000}, {"150.6", 151}, {"150.5", 151}, {"abc", 1200},  {"", 1200},
      {"inf", 1200}, {"nan", 1200},    {"-inf", 1200}, {"1e3", 1000},  {"2500", 2500}, {" 300", 1200},
  };
  for (const auto& [text, fade] : cases) EXPECT_EQ(valueLabelFadeFromText(text), fade) << text;
}

// Whole numbers are held within 5 and 100, so "-4" gives 5. Other text gives no value, leaving the
// caller to decide. The 23-digit number is refused rather than held at 100, because it fails as a
// number before the limits apply.
TEST(LogicSheetEdits, GridSizeTexts) {
  const std::pair<const char*, std::optional<double>> cases[] = {
      {"3", 5},           {"250", 100},          {"20", 20},
      {"-4", 5},          {"abc", std::nullopt}, {"12.5", std::nullopt},
      {"", std::nullopt}, {" 20", std::nullopt}, {"99999999999999999999999", std::nullopt},
  };
  for (const auto& [text, size] : cases) EXPECT_EQ(gridSizeFromText(text), size) << text;
}

TEST(LogicSheetEdits, ANewBlockSnapsToTheGridAndStaysOnTheCanvas) {
  struct Case {
    bool grid;
    LogicPoint at;
    LogicPoint expected;
  };
  // With the grid, a coordinate goes to the nearest multiple of 20 and then into 0 to 20000: 133.4
  // / 20 is 6.67, so 140, and 30 / 20 is 1.5, so 40. Without it, the coordinate is rounded to a
  // whole number before the same limits: 133.4 gives 133.
  const Case cases[] = {
      {true, {133.4, 47}, {140, 40}}, {false, {133.4, 47}, {133, 47}},      {true, {-25, 30}, {0, 40}},
      {true, {20100, 9}, {20000, 0}}, {false, {-0.4, 20000.4}, {0, 20000}},
  };
  for (const Case& c : cases) {
    const LogicSheet sheet = sheetWith({}).with(&LogicSheet::gridEnabled, c.grid);
    const LogicNode node = newLogicBlock(sheet, "logic", "And", c.at);
    EXPECT_EQ(node.x(), c.expected.x);
    EXPECT_EQ(node.y(), c.expected.y);
  }
}

// The slot follows from the number of blocks, not from free space, so three blocks at 0, 0 still
// lead to slot 3. Slots run four to a row, 220 apart from x 120 and 130 apart from y 100: slot 3
// is at 120 + 3 * 220 = 780.
TEST(LogicSheetEdits, WithoutAPositionANewBlockTakesTheNextSlot) {
  LogicSheet sheet = sheetWith({block("1", 0, 0), block("2", 0, 0), block("3", 0, 0)});
  LogicNode fourth = newLogicBlock(sheet, "logic", "And", std::nullopt);
  EXPECT_EQ(fourth.x(), 780);
  EXPECT_EQ(fourth.y(), 100);
  sheet = sheetWith({block("1", 0, 0), block("2", 0, 0), block("3", 0, 0), fourth});
  // Slot 4 starts the second row at y 230, and the grid moves it: 230 / 20 is 11.5, which rounds
  // to 12 and gives 240. With the grid off, below, the 230 remains.
  EXPECT_EQ(newLogicBlock(sheet, "logic", "And", std::nullopt).y(), 240);
  sheet = sheet.with(&LogicSheet::gridEnabled, false);
  const LogicNode fifth = newLogicBlock(sheet, "logic", "And", std::nullopt);
  EXPECT_EQ(fifth.x(), 120);
  EXPECT_EQ(fifth.y(), 230);
}

TEST(LogicSheetEdits, ANewBlockTakesTheDefaultsOfItsPair) {
  const LogicSheet sheet = sheetWith({});
  const LogicNode counter = newLogicBlock(sheet, "counter", "Up/Down Counter", LogicPoint{0, 0});
  EXPECT_EQ(counter.name(), "Up/Down Counter");
  EXPECT_EQ(counter.outputSending(), "on-update");
  EXPECT_FALSE(counter.triggerOnInput());
  EXPECT_EQ(counter.inputCount(), 3);
  EXPECT_EQ(counter.config().values, getDefaultConfig("counter", "Up/Down Counter"));
  const LogicNode action = newLogicBlock(sheet, "action", "Command", LogicPoint{0, 0});
  EXPECT_TRUE(action.triggerOnInput());
  EXPECT_EQ(action.outputSending(), "on-change");
  const LogicNode timer = newLogicBlock(sheet, "timer", "Scheduled Pulse", LogicPoint{0, 0});
  EXPECT_TRUE(timer.gateEnabled());
  EXPECT_FALSE(timer.gateInverted() || timer.forceOutputOnGateOpen() || timer.awaitAllInputs());
  EXPECT_EQ(timer.notes(), "");
}

// The category is left as given, while the type is repaired. Manual Run and the substitute Sheet
// Input both belong to trigger, whose first type is Sheet Input. Within a known category the first
// type of that category steps in, so math gives Abs, and the name follows the repaired type.
TEST(LogicSheetEdits, AnUnknownPairIsRepaired) {
  const LogicSheet sheet = sheetWith({});
  const LogicNode unknownCategory = newLogicBlock(sheet, "weather", "Manual Run", LogicPoint{0, 0});
  EXPECT_EQ(unknownCategory.category(), "weather");
  EXPECT_EQ(unknownCategory.type(), "Manual Run");
  const LogicNode unknownBoth = newLogicBlock(sheet, "weather", "Rain", LogicPoint{0, 0});
  EXPECT_EQ(unknownBoth.type(), "Sheet Input");
  const LogicNode unknownType = newLogicBlock(sheet, "math", "Sine", LogicPoint{0, 0});
  EXPECT_EQ(unknownType.type(), "Abs");
  EXPECT_EQ(unknownType.name(), "Abs");
}

TEST(LogicSheetEdits, TheCanvasLeavesAMarginBeyondTheBlocksAndFillsTheViewport) {
  struct Case {
    std::vector<LogicNode> nodes;
    std::optional<LogicSize> viewport;
    double zoom;
    LogicSize expected;
  };
  // Each side is the largest of three values: the minimum 1040 by 560, the blocks' reach, and the
  // viewport divided by the zoom. An And at 900, 400 needs 900 + 416 and 400 + 318. Width and
  // height may come from different blocks, as in the fourth case. At zoom 0.5 a viewport of 2000
  // covers 4000 canvas units.
  const Case cases[] = {
      {{}, std::nullopt, 1, {1040, 560}},
      {{block("a", 120, 100)}, std::nullopt, 1, {1040, 560}},
      {{block("a", 900, 400)}, std::nullopt, 1, {1316, 718}},
      {{block("a", 900, 0), block("b", 0, 700, "logic", "If")}, std::nullopt, 1, {1316, 1036}},
      {{block("a", 900, 400)}, LogicSize{2000, 1500}, 1, {2000, 1500}},
      {{block("a", 900, 400)}, LogicSize{2000, 1500}, 0.5, {4000, 3000}},
      {{block("a", 900, 400)}, LogicSize{800, 600}, 2, {1316, 718}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(logicCanvasSize(sheetWith(c.nodes), c.viewport, c.zoom), c.expected);
  }
}

// Each step starts from the previous rounded result: 1.44 * 1.2 is 1.728, stored as 1.73, and the
// next 2.076 is held at 2.0. The lower limit is 0.1. Near-ties depend on double arithmetic: 0.69 /
// 1.2 gives 0.57 but 0.57 / 1.2 gives 0.48, so reordering the calculation can change this list.
TEST(LogicSheetEdits, ZoomSteps) {
  std::vector<double> in;
  double zoom = 1;
  for (int i = 0; i < 5; ++i) in.push_back(zoom = logicZoomBy(zoom, 1.2));
  EXPECT_EQ(in, (std::vector<double>{1.2, 1.44, 1.73, 2.0, 2.0}));
  std::vector<double> out;
  zoom = 1;
  for (int i = 0; i < 14; ++i) out.push_back(zoom = logicZoomBy(zoom, 1 / 1.2));
  EXPECT_EQ(out, (std::vector<double>{0.83, 0.69, 0.57, 0.48, 0.4, 0.33, 0.28, 0.23, 0.19, 0.16, 0.13, 0.11,
                                      0.1, 0.1}));
}

// The fit measures the blocks without the canvas margin: for the block at 1800, logicCanvasSize
// would be 2216 wide and 1000 / 2216 is already below 0.48. Without a sheet, 1072 by 592 less 32
// each way is the minimum canvas, hence 1.0. A viewport 32 wide leaves no room, so there is no
// zoom at all.
TEST(LogicSheetEdits, ZoomToFitNeverEnlarges) {
  const LogicSheet one = sheetWith({block("a", 120, 100)});
  EXPECT_EQ(logicZoomToFit(&one, {1000, 600}), 1.0);
  const LogicSheet wide = sheetWith({block("a", 1800, 100)});
  EXPECT_EQ(logicZoomToFit(&wide, {1000, 600}), 0.48);
  EXPECT_EQ(logicZoomToFit(nullptr, {1072, 592}), 1.0);
  EXPECT_EQ(logicZoomToFit(&one, {32, 600}), std::nullopt);
}

// Trimming and lower-casing belong to logicPaletteQuery; the match is then tried with its result
// against the type's name in any case. An empty query matches, so an empty search box hides
// nothing.
TEST(LogicSheetEdits, PaletteSearch) {
  EXPECT_EQ(logicPaletteQuery("  ReLay "), "relay");
  EXPECT_TRUE(logicPaletteMatches("Latching Relay", "relay"));
  EXPECT_FALSE(logicPaletteMatches("And", "relay"));
  EXPECT_TRUE(logicPaletteMatches("And", ""));
}

}  // namespace logic_sheet_edits_test
