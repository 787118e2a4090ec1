/*
 * Checks how selected objects move or change drawing order when handleArrangeAction is given an
 * action key: aligning, distributing, centring on the page and layer changes. A test puts objects
 * in the shared state, selects them by id, runs the action and compares positions or the order of
 * ids with worked results. Aligning or centring that moves nothing leaves no undo step and no
 * save, while a layer action records one even when the order stays the same. Selected objects that
 * are not on the active page are left out of the action.
 */
#include "EditingTestSupport.h"

namespace editor_arrange_test {

using namespace orbisane;
using namespace orbisane::testing;

namespace {

class EditorArrangeTest : public EditingTest {
 protected:
  // The first id becomes the primary selection and the others follow in the given order. ids must
  // not be empty, because front() and begin() + 1 are undefined on an empty vector.
  void selectAll(const std::vector<std::string>& ids) {
    state.selection.primary = ids.front();
    state.selection.further.assign(ids.begin() + 1, ids.end());
  }
  // Positions come back in the order of ids, so expected lists do not depend on the drawing order.
  std::vector<QPointF> positionsOf(const std::vector<std::string>& ids) const {
    std::vector<QPointF> positions;
    for (const std::string& id : ids) positions.push_back(positionOf(id));
    return positions;
  }
};

}  // namespace

// ---- Align and distribute ------------------------------------------------------------------------

TEST_F(EditorArrangeTest, AlignActions) {
  // p at x 100 (50 wide), q at x 300 (80 wide); p at y 50 (40 high), q at y 250 (20 high).
  const std::pair<const char*, std::vector<QPointF>> cases[] = {
      {"left", {{100, 50}, {100, 250}}},    {"right", {{330, 50}, {300, 250}}},
      {"center", {{215, 50}, {200, 250}}},  {"top", {{100, 50}, {300, 50}}},
      {"bottom", {{100, 230}, {300, 250}}}, {"middle", {{100, 140}, {300, 150}}},
  };
  for (const auto& [key, expected] : cases) {
    // New objects for each case keep one move from feeding the next. The box around both runs from
    // x 100 to 380, so "right" puts p at 380 - 50 = 330, and "center" puts p at 240 - 25 = 215 and
    // q at 240 - 40 = 200.
    state.objects = {makeObject({"p", kPageA0, 100, 50, 50, 40}),
                     makeObject({"q", kPageA0, 300, 250, 80, 20})};
    selectAll({"p", "q"});
    state.handleArrangeAction(key);
    EXPECT_EQ(positionsOf({"p", "q"}), expected) << key;
  }
}

TEST_F(EditorArrangeTest, AnAlignIsOneUndoStepAndSavesAtOnce) {
  addObjects({{"p", kPageA0, 100, 50}, {"q", kPageA0, 300, 250}});
  selectAll({"p", "q"});
  state.handleArrangeAction("left");
  EXPECT_EQ(state.undoStack.size(), 1u);
  EXPECT_TRUE(saved());
  // p already stands on the common left edge, so q is the one that moved, and a single undo has to
  // bring it back to x 300.
  state.undo();
  EXPECT_EQ(positionsOf({"p", "q"}), (std::vector<QPointF>{{100, 50}, {300, 250}}));
}

TEST_F(EditorArrangeTest, AnAlignThatMovesNothingIsNeitherRecordedNorSaved) {
  addObjects({{"p", kPageA0, 100, 50}, {"q", kPageA0, 100, 250}});
  selectAll({"p", "q"});
  // The left edge of the box is 100 and both objects are there already. The unknown key that
  // follows must be ignored just as quietly.
  state.handleArrangeAction("left");
  state.handleArrangeAction("no-such-action");
  EXPECT_TRUE(state.undoStack.empty());
  EXPECT_FALSE(saved());
  EXPECT_EQ(viewUpdates, 0);
  expectNoMessage();
}

TEST_F(EditorArrangeTest, AlignAndDistributeNeedEnoughObjectsAndSayNothing) {
  addObjects({{"p", kPageA0, 100, 50}, {"q", kPageA0, 300, 250}, {"elsewhere", kPageA1, 0, 0}});
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"p"}, "left"},
      {{"p", "elsewhere"}, "right"},  // the object of another page does not count
      {{"p", "q"}, "distribute-horizontal"},
      {{"p", "q"}, "distribute-vertical"},
  };
  for (const auto& [selection, key] : cases) {
    selectAll(selection);
    // The objects are not rebuilt between cases, since a refused action must leave them where they
    // were. Aligning needs two objects on the active page and distributing needs three.
    state.handleArrangeAction(key);
    EXPECT_EQ(positionsOf({"p", "q"}), (std::vector<QPointF>{{100, 50}, {300, 250}})) << key;
  }
  EXPECT_TRUE(state.undoStack.empty());
  EXPECT_FALSE(saved());
  expectNoMessage();
}

TEST_F(EditorArrangeTest, DistributingSpacesTheCentresEvenly) {
  struct Case {
    const char* key;
    std::vector<QPointF> before;  // of a, b, c (all 20 x 20)
    std::vector<QPointF> after;
  };
  // The outermost centres set the spacing and the inner one moves between them. In the first case
  // the centres are 0, 10 and 100, so b goes to centre 50, which is x 40. The spacing is worked
  // out before a is pulled onto the page from -10 to 0; afterwards it would have given b x 45.
  const Case cases[] = {
      {"distribute-horizontal", {{-10, 0}, {0, 40}, {90, 80}}, {{0, 0}, {40, 40}, {90, 80}}},
      {"distribute-horizontal", {{90, 0}, {-10, 40}, {0, 80}}, {{90, 0}, {0, 40}, {40, 80}}},
      {"distribute-vertical", {{0, 100}, {0, 0}, {50, 20}}, {{0, 100}, {0, 0}, {50, 50}}},
      // Equal centres keep drawing order: b, then c, then a.
      {"distribute-horizontal", {{200, 0}, {100, 0}, {100, 0}}, {{200, 0}, {100, 0}, {150, 0}}},
  };
  for (const Case& c : cases) {
    state.objects = {makeObject({"a", kPageA0, c.before[0].x(), c.before[0].y(), 20, 20}),
                     makeObject({"b", kPageA0, c.before[1].x(), c.before[1].y(), 20, 20}),
                     makeObject({"c", kPageA0, c.before[2].x(), c.before[2].y(), 20, 20})};
    // The selection order differs from the drawing order on purpose: if ties followed the
    // selection, c would come before b in the last case and b would land at 150 instead of c.
    selectAll({"c", "a", "b"});
    state.handleArrangeAction(c.key);
    EXPECT_EQ(positionsOf({"a", "b", "c"}), c.after) << c.key;
  }
}

TEST_F(EditorArrangeTest, DistributingFourObjects) {
  addObjects({{"a", kPageA0, 0, 0, 10, 10},
              {"b", kPageA0, 7, 0, 10, 10},
              {"c", kPageA0, 8, 0, 10, 10},
              {"d", kPageA0, 300, 0, 10, 10}});
  selectAll({"a", "b", "c", "d"});
  // The centres 5 and 305 stay, and three gaps of 100 lie between them, however close b and c were
  // to a.
  state.handleArrangeAction("distribute-horizontal");
  EXPECT_EQ(positionsOf({"a", "b", "c", "d"}), (std::vector<QPointF>{{0, 0}, {100, 0}, {200, 0}, {300, 0}}));
}

TEST_F(EditorArrangeTest, TheClampWorksInBothDirections) {
  addObjects({{"p", kPageA0, 100, 780}, {"q", kPageA0, 300, 100}});  // p stands partly below the page
  selectAll({"p", "q"});
  state.handleArrangeAction("left");
  // Aligning left changes x, yet p is also pulled up from y 780 to 800 - 56 = 744, although its x
  // was right already.
  EXPECT_EQ(positionsOf({"p", "q"}), (std::vector<QPointF>{{100, 744}, {100, 100}}));
}

TEST_F(EditorArrangeTest, AScaledObjectCountsWithItsDrawnSize) {
  struct Case {
    const char* key;
    QPointF expectedScaled;
  };
  const Case cases[] = {{"right", {300, 0}}, {"center", {150, 0}}, {"left", {0, 0}}};
  for (const Case& c : cases) {
    // Drawn 200 wide: the box runs from 0 to 500.
    state.objects = {makeObject({"scaled", kPageA0, 300, 0, 100, 20, 2}),
                     makeObject({"plain", kPageA0, 0, 0, 100})};
    selectAll({"scaled", "plain"});
    // With the drawn width of 200, "right" gives 500 - 200 = 300 and "center" gives 250 - 100 =
    // 150. The unscaled width of 100 would give 400 and 200.
    state.handleArrangeAction(c.key);
    EXPECT_EQ(positionOf("scaled"), c.expectedScaled) << c.key;
  }
  state.objects = {makeObject({"scaled", kPageA0, 0, 0, 100, 20, 2}),
                   makeObject({"far", kPageA0, 1270, 0, 10})};
  selectAll({"scaled", "far"});
  state.handleArrangeAction("right");
  EXPECT_EQ(positionOf("scaled"), QPointF(1080, 0));  // kept within 1280 - 200
}

TEST_F(EditorArrangeTest, WithoutAnActivePanelNothingIsArranged) {
  addObjects({{"p", kPageA0, 100, 50}, {"q", kPageA0, 300, 250}});
  selectAll({"p", "q"});
  // The id is set but names no panel, while the page id stays as it was. Centring is silent here
  // too, unlike its message when the selection is empty.
  state.activePanelId = "panel-gone";
  state.handleArrangeAction("left");
  state.handleArrangeAction("canvas-center-horizontal");
  EXPECT_EQ(positionsOf({"p", "q"}), (std::vector<QPointF>{{100, 50}, {300, 250}}));
  EXPECT_TRUE(state.undoStack.empty());
  expectNoMessage();
}

// ---- Centring on the page ------------------------------------------------------------------------

TEST_F(EditorArrangeTest, CentringTheSelectionOnThePage) {
  struct Case {
    const char* key;
    std::vector<QPointF> before;  // of a (400 x 100) and b (56 x 56)
    std::vector<QPointF> after;
  };
  const Case cases[] = {
      {"canvas-center-horizontal", {{0, 10}, {100, 300}}, {{440, 10}, {540, 300}}},
      {"canvas-center-vertical", {{0, 0}, {100, 300}}, {{0, 222}, {100, 522}}},
      // Wider than the page: each member is kept on the page by itself.
      {"canvas-center-horizontal", {{-500, 0}, {1800, 0}}, {{0, 0}, {1224, 0}}},
  };
  for (const Case& c : cases) {
    state.objects = {makeObject({"a", kPageA0, c.before[0].x(), c.before[0].y(), 400, 100}),
                     makeObject({"b", kPageA0, c.before[1].x(), c.before[1].y()})};
    selectAll({"a", "b"});
    // The selection moves as one box: in the first case it is 400 wide, so it shifts by (1280 -
    // 400) / 2 = 440. In the last case the box is 2356 wide and would start at -538, which puts a
    // at -538 and b at 1762 before each is limited to the page.
    state.handleArrangeAction(c.key);
    EXPECT_EQ(positionsOf({"a", "b"}), c.after) << c.key;
  }
}

TEST_F(EditorArrangeTest, OneObjectIsCentredAlone) {
  addObjects({{"a", kPageA0, 0, 0, 56, 56}});
  selectAll({"a"});
  state.handleArrangeAction("canvas-center-horizontal");
  // (1280 - 56) / 2 = 612.
  EXPECT_EQ(positionOf("a"), QPointF(612, 0));
  EXPECT_EQ(state.undoStack.size(), 1u);
  EXPECT_TRUE(saved());
  state.handleArrangeAction("canvas-center-horizontal");  // already centred: nothing recorded
  EXPECT_EQ(state.undoStack.size(), 1u);
  // saved() was true above and must be false now, so it tells of saves since it was last asked,
  // not of the whole test.
  EXPECT_FALSE(saved());
}

TEST_F(EditorArrangeTest, CentringNothingShowsWhy) {
  addObjects({{"elsewhere", kPageA1}});
  // The selection is not empty, but its one object is on another page, which counts as nothing
  // selected.
  selectAll({"elsewhere"});
  state.handleArrangeAction("canvas-center-vertical");
  expectMessage("Select an object first.", 2000);
  EXPECT_TRUE(state.undoStack.empty());
}

// ---- Layer actions -------------------------------------------------------------------------------

TEST_F(EditorArrangeTest, LayerActionsKeepOtherPagesObjectsInPlace) {
  // Page A0 holds A, B, C, D (back to front); objects of another page stand between them.
  struct Case {
    const char* key;
    std::vector<std::string> selected;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"bring-forward", {"B", "C"}, {"A", "x1", "D", "x2", "B", "C", "x3"}},
      {"send-backward", {"B", "C"}, {"B", "x1", "C", "x2", "A", "D", "x3"}},
      {"bring-front", {"B", "C"}, {"A", "x1", "D", "x2", "B", "C", "x3"}},
      {"send-back", {"C", "D"}, {"C", "x1", "D", "x2", "A", "B", "x3"}},
      {"bring-front", {"A", "C"}, {"B", "x1", "D", "x2", "A", "C", "x3"}},
      {"bring-forward", {"A", "C"}, {"B", "x1", "A", "x2", "D", "C", "x3"}},
      {"bring-forward", {"D"}, {"A", "x1", "B", "x2", "C", "D", "x3"}},  // already in front
      {"send-backward", {"A", "D"}, {"A", "x1", "B", "x2", "D", "C", "x3"}},
  };
  for (const Case& c : cases) {
    state.objects = {makeObject({"A", kPageA0}),  makeObject({"x1", kPageA1}), makeObject({"B", kPageA0}),
                     makeObject({"x2", kPageB0}), makeObject({"C", kPageA0}),  makeObject({"D", kPageA0}),
                     makeObject({"x3", kPageA1})};
    selectAll(c.selected);
    // The page's objects occupy slots 0, 2, 4 and 5 of the list, and their new order is filled
    // back into those same slots. Bringing A and C forward turns A, B, C, D into B, A, D, C; x1,
    // x2 and x3 do not move.
    state.handleArrangeAction(c.key);
    EXPECT_EQ(objectIds(), c.expected) << c.key << " " << ::testing::PrintToString(c.selected);
  }
}

TEST_F(EditorArrangeTest, EveryLayerActionIsRecordedAndSavedEvenWithoutAChange) {
  addObjects({{"A", kPageA0}, {"B", kPageA0}});
  selectAll({"B"});
  // B is in front already, yet this counts as an edit, unlike an align that moves nothing.
  state.handleArrangeAction("bring-front");
  EXPECT_EQ(objectIds(), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(state.undoStack.size(), 1u);
  EXPECT_TRUE(saved());
  state.handleArrangeAction("send-back");
  EXPECT_EQ(objectIds(), (std::vector<std::string>{"B", "A"}));
  // "send-back" was a second step, so one undo returns to the order before it.
  state.undo();
  EXPECT_EQ(objectIds(), (std::vector<std::string>{"A", "B"}));
}

TEST_F(EditorArrangeTest, LayerActionsOnThePanelItself) {
  addObjects({{"A", kPanelA}, {"page", kPageA0}, {"B", kPanelA}});
  // With no active page the canvas is the panel itself, and the objects whose pageId is the
  // panel's id are the ones arranged.
  state.activePageId.reset();
  selectAll({"A"});
  state.handleArrangeAction("bring-front");
  EXPECT_EQ(objectIds(), (std::vector<std::string>{"B", "page", "A"}));
}

TEST_F(EditorArrangeTest, ALayerActionWithoutASelectionShowsWhy) {
  addObjects({{"A", kPageA0}, {"elsewhere", kPageA1}});
  selectAll({"elsewhere"});
  state.handleArrangeAction("bring-front");
  expectMessage("Select an object first.", 2000);
  // With neither a panel nor a page the same message is expected, where aligning without a valid
  // panel stays silent.
  state.activePanelId.reset();
  state.activePageId.reset();
  state.handleArrangeAction("send-back");
  expectMessage("Select an object first.", 2000);
  EXPECT_TRUE(state.undoStack.empty());
  EXPECT_FALSE(saved());
}

}  // namespace editor_arrange_test
