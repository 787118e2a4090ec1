// The Logic canvas under real mouse events at several zooms and scroll offsets: what a press hits
// (ports before bodies, ties to the port visited first, the top-most body, wires near and far), block
// drags with the grid on and off and against the edges, and wires dragged from an output to a port.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QLineEdit>

#include "views/LogicCanvasPane.h"

namespace logic_canvas_pointer_test {

using namespace orbisane;
using orbisane::testing::logicBlockJson;
using orbisane::testing::logicWireJson;

namespace {

// S's output is at (216, 79). T (gate on, two inputs) has in1 (300, 124), in2 (300, 148), gate
// (300, 172) and its output at (476, 148); U lies over T's left part and the wire S-T passes (258, 101.5).
Json blocks() {
  // The order matters: later blocks are drawn over earlier ones. U covers x 280 to 456 and y 120
  // to 198, so all three of T's left ports lie under its body.
  return Json::array({logicBlockJson("S", "logic", "And", 40, 40, 1, false),
                      logicBlockJson("T", "logic", "Or", 300, 100, 2, true),
                      logicBlockJson("U", "math", "Abs", 280, 120, 1, false)});
}

Json wireST() { return Json::array({logicWireJson("wST", "S", "T", 1)}); }

struct View {
  const char* name;
  int zoomIns;  // 4 clicks: 2.0
  int scrollX;
  int scrollY;
};

// Events are sent in the canvas's own pixels, so scrolling must not change what a press hits. At
// zoom 2 the offsets 120 and 60 are 60 and 30 canvas units.
const View kViews[] = {{"100%", 0, 0, 0}, {"200%", 4, 0, 0}, {"200% scrolled", 4, 120, 60}};

class LogicCanvasPointerTest : public orbisane::testing::LogicCanvasPane {
 public:
  void openIn(const View& view, Json wires = wireST(), bool grid = true) {
    openFunction(blocks(), std::move(wires), grid);
    // Zoom before scrolling: the scroll range grows with the canvas, and an offset set earlier
    // could be cut short.
    zoom("in", view.zoomIns);
    scrollTo(view.scrollX, view.scrollY);
  }
};

TEST_F(LogicCanvasPointerTest, APressFindsPortsBeforeBodiesAndTheTopMostBody) {
  // The four strings are what the dialog's state holds while the button is still down, with
  // "(none)" for an empty value.
  struct Case {
    const char* why;
    LogicPoint at;
    std::string node;
    std::string wire;
    std::string dragging;
    std::string wireFrom;
  };
  // (226, 85) is about 11.7 units from S's output and still hits it. (300, 136) is 12 from both
  // in1 and in2. (400, 180) is inside T and U, while (420, 105) is above U's top edge at 120. S
  // spans x from 40 up to, but not including, 216.
  const std::vector<Case> cases = {
      {"an output port starts a wire", {216, 79}, "S", "(none)", "(none)", "S"},
      {"near an output port", {226, 85}, "S", "(none)", "(none)", "S"},
      {"an input port under another block's body selects its own block",
       {300, 124},
       "T",
       "(none)",
       "(none)",
       "(none)"},
      {"a tie between two inputs", {300, 136}, "T", "(none)", "(none)", "(none)"},
      {"a gate port", {300, 172}, "T", "(none)", "(none)", "(none)"},
      {"overlapping bodies: the one drawn last", {400, 180}, "U", "(none)", "U", "(none)"},
      {"a body alone", {420, 105}, "T", "(none)", "T", "(none)"},
      {"the left and top edges are in the box", {40, 40}, "S", "(none)", "S", "(none)"},
      {"the right edge is not", {216, 45}, "(none)", "(none)", "(none)", "(none)"},
      {"near a wire", {258, 108.5}, "(none)", "wST", "(none)", "(none)"},
      {"far from any wire", {258, 140}, "(none)", "(none)", "(none)", "(none)"},
  };
  for (const View& view : kViews) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(view.name) + ": " + c.why);
      openIn(view);
      click("logic-studio-sheet-row-s1");  // nothing selected
      press(c.at);
      EXPECT_EQ(selectedNode(), c.node);
      EXPECT_EQ(selectedWire(), c.wire);
      EXPECT_EQ(dialog->state().draggingNodeId.value_or("(none)"), c.dragging);
      EXPECT_EQ(dialog->state().wireSourceNodeId.value_or("(none)"), c.wireFrom);
      release(c.at);
      EXPECT_FALSE(dialog->state().draggingNodeId.has_value());
      EXPECT_FALSE(dialog->state().wireSourceNodeId.has_value());
      EXPECT_EQ(function()["connections"].size(), 1U);  // a press and release adds no wire
    }
  }
}

// The port lies under U's body, so a press that missed it would drag U; that is why both blocks
// are checked.
TEST_F(LogicCanvasPointerTest, APressOnAPortNeverMovesItsBlock) {
  openIn(kViews[0]);
  press({300, 124});
  moveTo({340, 164});
  release({340, 164});
  EXPECT_EQ(blockNamed("T")["x"], 300.0);
  EXPECT_EQ(blockNamed("U")["x"], 280.0);
}

TEST_F(LogicCanvasPointerTest, DraggedBlocksSnapAndStopAtTheEdges) {
  struct Case {
    const char* why;
    bool grid;
    LogicPoint from;
    LogicPoint to;
    double x;
    double y;
  };
  // S starts at (40, 40) and moves by the pointer's distance from the grab point. With the grid
  // on, 40 + 10 = 50 goes up to 60, 49 goes back to 40 and 40 + 31 = 71 goes to 80. With it off,
  // 52.5 becomes 53 and 50.5 becomes 51. The last case would reach (-40, -15) and is held at 0.
  const std::vector<Case> cases = {
      {"10 right of the grab point moves by a step of 20", true, {100, 60}, {110, 60}, 60, 40},
      {"9 right leaves it", true, {100, 60}, {109, 60}, 40, 40},
      {"down by 31 lands on 80", true, {100, 60}, {100, 91}, 40, 80},
      {"with the grid off on whole units", false, {100, 60}, {112.5, 70.5}, 53, 51},
      {"beyond the left and top edges stops at 0", true, {100, 60}, {20, 5}, 0, 0},
  };
  for (const View& view : kViews) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(view.name) + ": " + c.why);
      openIn(view, wireST(), c.grid);
      press(c.from);
      moveTo(c.to);
      EXPECT_EQ(blockNamed("S")["x"], c.x);  // saved on the move, before the release
      EXPECT_EQ(blockNamed("S")["y"], c.y);
      EXPECT_EQ(inDialog<QLineEdit>("logic-studio-node-x")->text(), QString::number(c.x));
      EXPECT_EQ(inDialog<QLineEdit>("logic-studio-node-y")->text(), QString::number(c.y));
      release(c.to);
      EXPECT_EQ(selectedNode(), "S");
    }
  }
  // The last case leaves S at x = 0, which is what the file must hold once the pending save is
  // written.
  state.autosaveNow();
  EXPECT_EQ(saved()["sheets"][0]["nodes"][0]["x"], 0.0);
}

TEST_F(LogicCanvasPointerTest, WiresDraggedFromAnOutputJoinThePortTheyAreReleasedOver) {
  struct Case {
    const char* why;
    LogicPoint from;
    LogicPoint over;
    // A wire stores its connector and port number apart, so the gate reads "gate1" here but
    // "T:gate" as a drop target.
    std::vector<std::string> wires;  // "<source>><target>.<connector><port>" after the release
    std::string dropTarget;          // shown while over
  };
  // (300, 136) is 12 units from in1 and in2, and (300, 160) is 12 from in2 and the gate; the port
  // higher up wins both times. Where S is released over T's in1, the wire already there is kept
  // and no second one is added.
  const std::vector<Case> cases = {
      {"onto an input port", {216, 79}, {300, 148}, {"S>T.in1", "S>T.in2"}, "T:in2"},
      {"a tie between inputs takes the upper", {216, 79}, {300, 136}, {"S>T.in1"}, "T:in1"},
      {"a tie between an input and the gate takes the input",
       {216, 79},
       {300, 160},
       {"S>T.in1", "S>T.in2"},
       "T:in2"},
      {"onto the gate", {216, 79}, {303, 175}, {"S>T.in1", "S>T.gate1"}, "T:gate"},
      {"over empty canvas", {216, 79}, {700, 400}, {"S>T.in1"}, ""},
      {"over the source's own input", {216, 79}, {40, 79}, {"S>T.in1"}, ""},
      {"from T's output onto S, another source on S's port",
       {476, 148},
       {40, 79},
       {"S>T.in1", "T>S.in1"},
       "S:in1"},
      {"onto the port the same wire holds selects it", {216, 79}, {300, 124}, {"S>T.in1"}, "T:in1"},
  };
  for (const View& view : kViews) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(view.name) + ": " + c.why);
      openIn(view);
      press(c.from);
      moveTo(c.over);
      // Read before the release, while the drag is still under way.
      const auto& target = dialog->state().wireDropTarget;
      EXPECT_EQ(target ? target->nodeId + ":" + target->portId : "", c.dropTarget);
      release(c.over);
      std::vector<std::string> wires;
      // The copy needs a name: looping over function()["connections"] directly would walk into a
      // temporary that is already destroyed.
      const Json held = function();
      for (const Json& w : held["connections"]) {
        wires.push_back(w["sourceNodeId"].get<std::string>() + ">" + w["targetNodeId"].get<std::string>() +
                        "." + w["targetConnector"].get<std::string>() +
                        std::to_string(w["targetPort"].get<int>()));
      }
      EXPECT_EQ(wires, c.wires);
      if (!c.dropTarget.empty()) {
        EXPECT_EQ(selectedNode(), "(none)");  // the new or existing wire is selected
        // An added wire goes to the end of the list, and where none is added the existing wire is
        // the only one, so the last entry is the selected one in both cases.
        EXPECT_EQ(selectedWire(), function()["connections"].back()["id"]);
        EXPECT_NE(inDialog(("logic-studio-connection-inspector-" + selectedWire()).c_str()), nullptr);
      }
    }
  }
  // The last case adds no wire, so the file holds just the one it was opened with.
  state.autosaveNow();
  EXPECT_EQ(saved()["sheets"][0]["connections"].size(), 1U);
}

TEST_F(LogicCanvasPointerTest, AReleaseWithoutAMoveAddsNoWire) {
  openIn(kViews[1]);
  press({216, 79});
  release({216, 79});
  EXPECT_EQ(function()["connections"].size(), 1U);
  EXPECT_EQ(selectedNode(), "S");
}

TEST_F(LogicCanvasPointerTest, HoverIsStoredAndPlacesAddedBlocks) {
  openIn(kViews[1]);
  hover({500, 400});
  ASSERT_TRUE(dialog->state().hoverPosition.has_value());
  EXPECT_EQ(*dialog->state().hoverPosition, (LogicPoint{500, 400}));
  click("logic-studio-add-block");
  // Index 3 comes after S, T and U. The new block is centred on the pointer: 500 less half the
  // width of 176 is 412, and 400 less half the height of 78 is 361.
  const Json added = function()["nodes"][3];
  EXPECT_EQ(added["x"], 420.0);  // 412 snapped
  EXPECT_EQ(added["y"], 360.0);  // 361 snapped
}

}  // namespace

}  // namespace logic_canvas_pointer_test
