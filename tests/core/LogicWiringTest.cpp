// The wiring rules and block operations of a Logic Function: a drop on a port, "Connect to" with the
// first free port, moving a wire to another port, a block's category and type, clone, remove and move,
// and the texts typed into the block inspector's number fields.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/LogicBlockCatalogue.h"
#include "models/LogicLayout.h"
#include "models/LogicWiring.h"

namespace logic_wiring_test {

using namespace orbisane;

namespace {

// The name is set to the type, which is how an unrenamed block looks: the category and type tests
// need it to tell such a name from one the user typed.
LogicNode block(const char* id, const char* category, const char* type, bool gate = false, double x = 0,
                double y = 0) {
  using R = LogicNode;
  return LogicNode{}
      .with(&R::id, id)
      .with(&R::name, type)
      .with(&R::category, category)
      .with(&R::type, type)
      .with(&R::gateEnabled, gate)
      .with(&R::x, x)
      .with(&R::y, y);
}

// The name is put together from the block ids, "A to B", while the wires made by the edits are
// named after the blocks, "And to Or". The defaults describe an enabled wire on input port 1.
LogicConnection wire(const char* id, const char* source, const char* target, const char* connector = "in",
                     int port = 1, bool enabled = true) {
  using R = LogicConnection;
  return LogicConnection{}
      .with(&R::id, id)
      .with(&R::name, std::string(source) + " to " + target)
      .with(&R::sourceNodeId, source)
      .with(&R::targetNodeId, target)
      .with(&R::targetConnector, connector)
      .with(&R::targetPort, port)
      .with(&R::enabled, enabled);
}

LogicSheet sheetOf(std::vector<LogicConnection> wires, bool bGate = true) {
  return LogicSheet{}
      .with(&LogicSheet::id, "s")
      .with(&LogicSheet::nodes, {block("A", "logic", "And"), block("B", "logic", "Or", bGate),
                                 block("C", "math", "Abs"), block("I", "input", "Constant Value", true)})
      .with(&LogicSheet::connections, std::move(wires));
}

// The wires as "<id>:<source>><target>.<connector><port>", in order.
std::vector<std::string> wiresOf(const LogicSheet& sheet) {
  // Order is part of the result, so a comparison also shows that kept wires stay in place and that
  // a new wire comes last. Names and the enabled flag are not in the text and need checks of their
  // own.
  std::vector<std::string> out;
  for (const LogicConnection& w : sheet.connections()) {
    // Ids made by the edits start with "logic-" and are not known beforehand, so they are shown as
    // "new"; the ids written in the tests, such as "w1", stay. rfind with position 0 can match at
    // the start only, which makes it a prefix test.
    out.push_back((w.id().rfind("logic-", 0) == 0 ? std::string("new") : w.id()) + ":" + w.sourceNodeId() +
                  ">" + w.targetNodeId() + "." + w.targetConnector() + std::to_string(w.targetPort()));
  }
  return out;
}

}  // namespace

// Three outcomes are told apart: no edit for a refused drop, an edit that merely selects an
// existing wire, and an edit that adds a wire at the end. On an "in" port the new wire pushes out
// the one that held it; on a gate it joins the others.
TEST(LogicWiring, DropsOnPortsFollowTheRulesInOrder) {
  using Wires = std::vector<std::string>;
  struct Case {
    const char* why;
    std::vector<LogicConnection> wires;
    const char* source;
    const char* target;
    const char* port;
    // Reaches block B alone; the gate flags of the other blocks are fixed in sheetOf.
    bool bGate;
    bool refused;
    Wires expected;            // the wires after (unchanged when refused or a duplicate)
    std::string selectedWire;  // "new" for the new wire
  };
  // The same drop depends on what already holds the port. With w1 as A>B.in1, a drop from A on in1
  // finds the same source, target and port and selects w1, even when w1 is disabled. A drop from C
  // on in1 finds another source, so w1 goes and C>B.in1 is added, while a drop from C on in2
  // touches a free port and both wires remain.
  const std::vector<Case> cases = {
      {"a block never joins itself", {}, "A", "A", "in1", true, true, {}, ""},
      {"a missing source", {}, "X", "B", "in1", true, true, {}, ""},
      {"a missing target", {}, "A", "X", "in1", true, true, {}, ""},
      {"a gate the target does not show", {}, "A", "C", "gate", true, true, {}, ""},
      {"the gate of an input block is never offered", {}, "A", "I", "gate", true, true, {}, ""},
      {"the gate of a block whose gate is off", {}, "A", "B", "gate", false, true, {}, ""},
      {"a new input wire", {}, "A", "B", "in2", true, false, {"new:A>B.in2"}, "new"},
      {"the same wire again selects it",
       {wire("w1", "A", "B")},
       "A",
       "B",
       "in1",
       true,
       false,
       {"w1:A>B.in1"},
       "w1"},
      {"a disabled duplicate is selected too",
       {wire("w1", "A", "B", "in", 1, false)},
       "A",
       "B",
       "in1",
       true,
       false,
       {"w1:A>B.in1"},
       "w1"},
      {"another source takes the port",
       {wire("w1", "A", "B"), wire("w2", "C", "A")},
       "C",
       "B",
       "in1",
       true,
       false,
       {"w2:C>A.in1", "new:C>B.in1"},
       "new"},
      {"another port keeps the first wire",
       {wire("w1", "A", "B")},
       "C",
       "B",
       "in2",
       true,
       false,
       {"w1:A>B.in1", "new:C>B.in2"},
       "new"},
      {"a gate takes many wires",
       {wire("g1", "A", "B", "gate")},
       "C",
       "B",
       "gate",
       true,
       false,
       {"g1:A>B.gate1", "new:C>B.gate1"},
       "new"},
      {"a second gate wire from one source selects the first",
       {wire("g1", "A", "B", "gate")},
       "A",
       "B",
       "gate",
       true,
       false,
       {"g1:A>B.gate1"},
       "g1"},
      {"a port id that is no number counts as port 1",
       {},
       "A",
       "B",
       "inx",
       true,
       false,
       {"new:A>B.in1"},
       "new"},
      {"wires the other way round are allowed",
       {wire("w1", "A", "B")},
       "B",
       "A",
       "in1",
       true,
       false,
       {"w1:A>B.in1", "new:B>A.in1"},
       "new"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const LogicSheet sheet = sheetOf(c.wires, c.bGate);
    const std::optional<LogicEdit> edit = connectLogicNodes(sheet, c.source, c.target, c.port);
    // A mismatch ends the whole test here, as the lines below read the edit.
    ASSERT_EQ(!edit.has_value(), c.refused);
    // Refused rows stop at this point, so their expected wires and selection are left empty in the
    // table and are not compared.
    if (!edit) continue;
    EXPECT_FALSE(edit->selection.nodeId.has_value());
    // An edit may come without a sheet when it changes the selection alone; the wires are then
    // those of the sheet before.
    const LogicSheet after = edit->sheet.value_or(sheet);
    EXPECT_EQ(wiresOf(after), c.expected);
    const std::string selected = *edit->selection.connectionId;
    // The same folding of made ids as in wiresOf, so the table can write "new" here too.
    EXPECT_EQ(selected.rfind("logic-", 0) == 0 ? "new" : selected, c.selectedWire);
    if (c.selectedWire == "new") {
      const std::map<std::string, std::string> labels = {{"A", "And"}, {"B", "Or"}, {"C", "Abs"}};
      EXPECT_EQ(after.connections().back().name(), labels.at(c.source) + " to " + labels.at(c.target));
      // The wire text leaves out the source connector and the enabled flag, so both are checked on
      // the record.
      EXPECT_EQ(after.connections().back().sourceConnector(), "out");
      EXPECT_TRUE(after.connections().back().enabled());
    }
  }
}

// Unlike a drop, this path accepts a second wire between the same blocks and a target id that no
// block has. It returns nothing just for a missing selection or for the selected block as its own
// target.
TEST(LogicWiring, ConnectToUsesTheFirstFreePortWithoutChecks) {
  using Wires = std::vector<std::string>;
  struct Case {
    const char* why;
    std::vector<LogicConnection> wires;
    std::optional<std::string> selected;
    const char* target;
    std::optional<Wires> expected;  // none: nothing happens
  };
  std::vector<LogicConnection> full;
  // Fills the ports 1 to 64 of B, one wire each. The temporary id string lives until the end of
  // the full expression, so the pointer from c_str() is still valid while wire() reads it.
  for (int k = 1; k <= 64; ++k) full.push_back(wire(("p" + std::to_string(k)).c_str(), "C", "B", "in", k));
  // With no port free the new wire is added on port 64 and the one already there stays: 65 wires,
  // with p64 and the new one on the same port.
  Wires fullAfter = wiresOf(sheetOf(full));
  fullAfter.push_back("new:A>B.in64");
  // The search takes the lowest gap: with 1 and 3 in use it gives 2 and not 4. A gate wire also
  // carries the port number 1, but it belongs to the other connector and leaves in1 free.
  const std::vector<Case> cases = {
      {"no block selected", {}, std::nullopt, "B", std::nullopt},
      {"the selected block itself", {}, "A", "A", std::nullopt},
      {"ports 1 and 3 taken give 2",
       {wire("w1", "C", "B", "in", 1), wire("w3", "C", "B", "in", 3, false)},
       "A",
       "B",
       Wires{"w1:C>B.in1", "w3:C>B.in3", "new:A>B.in2"}},
      {"a gate wire takes no port",
       {wire("g", "C", "B", "gate", 1)},
       "A",
       "B",
       Wires{"g:C>B.gate1", "new:A>B.in1"}},
      {"no duplicate check", {wire("w1", "A", "B")}, "A", "B", Wires{"w1:A>B.in1", "new:A>B.in2"}},
      {"all 64 taken joins port 64", full, "A", "B", fullAfter},
      {"a target that names no block", {}, "A", "X", Wires{"new:A>X.in1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const std::optional<LogicEdit> edit = connectSelectedLogicNode(sheetOf(c.wires), c.selected, c.target);
    // Once this holds, a present edit also means a present expected list, so both can be read
    // below.
    ASSERT_EQ(edit.has_value(), c.expected.has_value());
    if (!edit) continue;
    // The sheet is read without a fallback, because an edit from this path has added a wire in
    // each of these rows.
    EXPECT_EQ(wiresOf(*edit->sheet), *c.expected);
    EXPECT_EQ(edit->selection.nodeId, c.selected);  // the block stays selected
    // Block and new wire are selected together here, whereas a drop on a port selects the wire
    // alone.
    EXPECT_EQ(edit->selection.connectionId, edit->sheet->connections().back().id());
  }
  // The target id is unknown, so its half of the wire name falls back to "Node"; the source half
  // is still the name of block A.
  const LogicEdit named = *connectSelectedLogicNode(sheetOf({}), "A", "X");
  EXPECT_EQ(named.sheet->connections().back().name(), "And to Node");
}

TEST(LogicWiring, MovingAWireToAPortRemovesTheWireThatHeldIt) {
  // Three wires sit on B and one on A. The wire x3 has the same port number as w3 but another
  // target, which shows that a port is identified by its block as well as its number.
  const LogicSheet sheet = sheetOf({wire("w1", "A", "B", "in", 1), wire("w3", "C", "B", "in", 3),
                                    wire("x3", "C", "A", "in", 3), wire("g", "A", "B", "gate", 1)});
  // Moving w1 to port 3 drops w3, which held that port on B, and keeps x3, whose port 3 is on A.
  // The moved wire keeps its place in the list.
  EXPECT_EQ(wiresOf(*setLogicConnectionPort(sheet, "w1", 3)),
            (std::vector<std::string>{"w1:A>B.in3", "x3:C>A.in3", "g:A>B.gate1"}));
  // A gate wire gets the number and removes nothing.
  EXPECT_EQ(wiresOf(*setLogicConnectionPort(sheet, "g", 3)),
            (std::vector<std::string>{"w1:A>B.in1", "w3:C>B.in3", "x3:C>A.in3", "g:A>B.gate3"}));
  // An unknown wire id gives no edit at all, not an unchanged sheet.
  EXPECT_FALSE(setLogicConnectionPort(sheet, "gone", 2).has_value());
  EXPECT_EQ(wiresOf(removeLogicConnection(sheet, "w3")),
            (std::vector<std::string>{"w1:A>B.in1", "x3:C>A.in3", "g:A>B.gate1"}));
}

// A name counts as the user's own when it differs from the block's type. "Not" on a Not block
// follows the new type and becomes "Abs", while "Mine" survives the same change. Input count, gate
// and settings go back to the defaults of the resulting type.
TEST(LogicWiring, CategoryAndTypeResetGateInputsAndSettings) {
  struct Case {
    const char* why;
    LogicNode node;
    const char* category;  // empty: the type changes
    const char* type;
    const char* expectedType;
    const char* expectedName;
  };
  // "Sheet Input" exists under both trigger and input, so a change between these two categories
  // need not pick another type.
  const LogicNode sheetInput = block("n", "trigger", "Sheet Input");
  const LogicNode notBlock = block("n", "logic", "Not");
  const LogicNode renamed = block("n", "logic", "Not").with(&LogicNode::name, "Mine");
  const std::vector<Case> cases = {
      {"a type in both categories is kept", sheetInput, "input", "", "Sheet Input", "Sheet Input"},
      {"another category takes its first type", notBlock, "math", "", "Abs", "Abs"},
      {"an own name stays", renamed, "math", "", "Abs", "Mine"},
      {"a category outside the catalogue takes the trigger types", notBlock, "weather", "", "Sheet Input",
       "Sheet Input"},
      {"a type of the category", notBlock, "", "And", "And", "And"},
      {"the same type again", notBlock, "", "Not", "Not", "Not"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // The block is first given values that are not expected as defaults, such as 9 inputs, so a
    // change that forgot to reset them would show up. The empty category in a row chooses the path
    // by type.
    const LogicNode changed =
        std::string(c.category).empty()
            ? logicNodeOfType(c.node.with(&LogicNode::inputCount, 9)
                                  .with(&LogicNode::gateEnabled, true)
                                  .with(&LogicNode::config, LogicConfig{Json{{"k", 1}}}),
                              c.type)
            : logicNodeOfCategory(c.node.with(&LogicNode::inputCount, 9), c.category);
    // Read from the changed block, so the defaults below are looked up for the category it really
    // ended with, including the row whose category is not in the catalogue.
    const std::string category = changed.category();
    EXPECT_EQ(changed.type(), c.expectedType);
    EXPECT_EQ(changed.name(), c.expectedName);
    EXPECT_EQ(changed.inputCount(), getDefaultInputCount(category, changed.type()));
    EXPECT_EQ(changed.gateEnabled(), getDefaultGateEnabled(category, changed.type()));
    EXPECT_EQ(changed.config().values, getDefaultConfig(category, changed.type()));
  }
  // A fixed number beside the checks above, which take their expected values from the catalogue
  // and would move along with it.
  EXPECT_EQ(logicNodeOfCategory(notBlock, "math").inputCount(), 1);
}

TEST(LogicWiring, CloneRemoveAndMove) {
  LogicSheet sheet = sheetOf({wire("w1", "A", "B"), wire("w2", "B", "C")});
  std::vector<LogicNode> nodes = sheet.nodes();
  // Positions that are off the grid, and an empty name, so that the copy has to find another
  // label.
  nodes[1] = nodes[1].with(&LogicNode::x, 590.0).with(&LogicNode::y, 195.0).with(&LogicNode::name, "");
  sheet = sheet.with(&LogicSheet::nodes, nodes);
  // The copy stands 40 right and 40 below the original before snapping: 590 + 40 = 630, which is
  // 31.5 steps of 20 and rounds up to 640; 195 + 40 = 235 is 11.75 steps and gives 240.
  const LogicEdit clone = *cloneLogicNode(sheet, "B");
  const LogicNode& copy = clone.sheet->nodes().back();
  EXPECT_EQ(copy.x(), 640);  // 630 snapped to 20
  EXPECT_EQ(copy.y(), 240);  // 235 snapped to 20
  // The name of B is empty, so the copy is called after the type.
  EXPECT_EQ(copy.name(), "Or Copy");
  EXPECT_NE(copy.id(), "B");
  EXPECT_EQ(clone.sheet->connections().size(), 2U);  // no wire copied
  EXPECT_EQ(clone.selection, (LogicSelection{copy.id(), std::nullopt}));
  EXPECT_FALSE(cloneLogicNode(sheet, "gone").has_value());
  // Without the grid the offset stays as it is, 195 + 40 = 235.
  const LogicSheet gridOff = sheet.with(&LogicSheet::gridEnabled, false);
  EXPECT_EQ(cloneLogicNode(gridOff, "B")->sheet->nodes().back().y(), 235);

  const LogicEdit removed = removeLogicNode(sheet, "A");
  // The wire w1 started at A and goes with it; w2 does not touch A and stays.
  EXPECT_EQ(wiresOf(*removed.sheet), (std::vector<std::string>{"w2:B>C.in1"}));
  // The selection passes to B, the first block left; the next check shows that it is empty when no
  // block remains.
  EXPECT_EQ(removed.selection, (LogicSelection{"B", std::nullopt}));
  const LogicSheet lone = LogicSheet{}.with(&LogicSheet::nodes, {block("A", "logic", "And")});
  EXPECT_EQ(removeLogicNode(lone, "A").selection, LogicSelection{});

  struct Move {
    bool grid;
    LogicPoint pointer;
    LogicPoint expected;
  };
  // The grab offset {10, 0} is taken off the pointer first, then the result is rounded and kept
  // within 0 to 20000. With the grid, 20 - 10 = 10 is half a step and rounds up to 20, while 19 -
  // 10 = 9 falls to 0. Without it, 109.6 - 10 = 99.6 becomes the whole number 100. The last rows
  // run past both ends.
  const Move moves[] = {
      {true, {20, 20}, {20, 20}},  // 10 right of the grab point at grid 20 moves by 20
      {true, {19, 20}, {0, 20}},   // 9 leaves it
      {false, {109.6, 20.4}, {100, 20}}, {true, {-50, -50}, {0, 0}}, {true, {30000, 25000}, {20000, 20000}},
  };
  for (const Move& m : moves) {
    const LogicSheet base = sheet.with(&LogicSheet::gridEnabled, m.grid);
    const LogicSheet moved = moveLogicNode(base, "A", m.pointer, {10, 0});
    EXPECT_EQ(moved.nodes()[0].x(), m.expected.x) << m.pointer.x;
    EXPECT_EQ(moved.nodes()[0].y(), m.expected.y) << m.pointer.y;
  }
}

// Block and wire ids are not made unique on reading: an edit in the inspector, which shows the first of
// them, changes that one and leaves the other as it was.
TEST(LogicWiring, AnEditLandsOnTheFirstOfTwoBlocksOrWiresWithOneId) {
  // The two blocks differ in category, type, position and gate, so writing the record over the
  // second one would be seen. Block B stands between them, which puts the second at index 2.
  const LogicNode first = block("D", "logic", "And", false, 40, 40);
  const LogicNode second = block("D", "math", "Abs", true, 400, 300).with(&LogicNode::config,
                                                                          LogicConfig{Json{{"k", 1}}});
  const LogicConnection firstWire = wire("w", "D", "B", "in", 2);
  const LogicConnection secondWire = wire("w", "C", "A", "gate", 1, false);
  const LogicSheet sheet = LogicSheet{}
                               .with(&LogicSheet::nodes, {first, block("B", "logic", "Or"), second})
                               .with(&LogicSheet::connections, {firstWire, secondWire});

  // The record itself says which block it replaces, through its id.
  const LogicSheet renamed = replaceLogicNode(sheet, first.with(&LogicNode::name, "Renamed"));
  EXPECT_EQ(renamed.nodes()[0], first.with(&LogicNode::name, "Renamed"));
  EXPECT_EQ(renamed.nodes()[2], second);

  const LogicSheet rewired = replaceLogicConnection(sheet, firstWire.with(&LogicConnection::name, "Mine"));
  EXPECT_EQ(rewired.connections()[0], firstWire.with(&LogicConnection::name, "Mine"));
  EXPECT_EQ(rewired.connections()[1], secondWire);
}

TEST(LogicWiring, TypedNumbersThatAreNoFiniteNumberCountAsZero) {
  struct Case {
    const char* text;
    double position;
    int inputs;
  };
  // Position and input count read the same text but have their own limits, 0 to 20000 and 1 to 64.
  // "12.5" stays 12.5 as a position and rounds up to 13 inputs. Text that counts as zero gives
  // position 0 and, through the lower limit, 1 input. "1e999" overflows a double and so counts as
  // zero too, not as the largest value.
  const Case cases[] = {
      {"250", 250, 64},     {"12.5", 12.5, 13}, {"2.5", 2.5, 3},     {"-4", 0, 1},  {"abc", 0, 1},
      {"", 0, 1},           {"inf", 0, 1},      {"-Infinity", 0, 1}, {"NaN", 0, 1}, {"1e999", 0, 1},
      {"25000", 20000, 64}, {"1e3", 1000, 64},  {"3", 3, 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(logicPositionFromText(c.text), c.position) << c.text;
    EXPECT_EQ(logicInputCountFromText(c.text), c.inputs) << c.text;
  }
}

TEST(LogicWiring, PortIdsAndPositions) {
  // The wire sits on port 3, so the list of port ids has to reach in3.
  const LogicSheet sheet = sheetOf({wire("w", "A", "B", "in", 3)});
  const LogicNode& b = sheet.nodes()[1];
  EXPECT_EQ(logicInputPortIds(sheet, b), (std::vector<std::string>{"in1", "in2", "in3"}));
  const LogicNodeLayout layout = logicNodeLayoutIn(sheet, b);
  // B stands at 0, 0, so the expected points are the layout's own offsets. Inputs and gate lie on
  // the left edge at x 0, the output at x 176 and half the height.
  EXPECT_EQ(logicPortPosition(sheet, b, "in2"), (LogicPoint{0, layout.inputY(2)}));
  EXPECT_EQ(logicPortPosition(sheet, b, "gate"), (LogicPoint{0, layout.gateY()}));
  EXPECT_EQ(logicPortPosition(sheet, b, "out"), (LogicPoint{176, layout.height / 2}));
  // An id without a number falls back to port 1, the same as for a drop.
  EXPECT_EQ(logicPortPosition(sheet, b, "inx"), (LogicPoint{0, layout.inputY(1)}));
  EXPECT_EQ(logicPortNumber("in12"), 12);
  // The gate has no number in its id and yields 1, which is why gate wires appear as "gate1" in
  // the lists above.
  EXPECT_EQ(logicPortNumber("gate"), 1);
}

}  // namespace logic_wiring_test
