/*
 * Drives the editor state through adding, selecting, moving, nudging and updating smart objects,
 * and reads the results back from that same state. A test sets the active panel, page, objects and
 * selection directly, calls an operation, then checks the object list, selection, undo stack,
 * dirty flag, saves and messages. Objects are shared immutable values, so an edit swaps the
 * pointer in the list and leaves the old value intact. Adds save at once and record an undo step.
 * Moves and updates only mark the project dirty and wait for the autosave delay.
 */
#include "EditingTestSupport.h"
#include "core/Identifiers.h"
#include "models/ObjectTypeCatalogue.h"
#include "support/SettleEvents.h"

namespace editor_objects_test {

using namespace orbisane;
using namespace orbisane::testing;

namespace {

// Gives the tests short access to the newest object. added() dereferences the back of the list, so
// the list must not be empty, and after another add it names a different object.
class EditorObjectsTest : public EditingTest {
 protected:
  // The object the last add made.
  const SmartObject& added() const { return *state.objects.back(); }
};

}  // namespace

// ---- Adding --------------------------------------------------------------------------------------

TEST_F(EditorObjectsTest, AddingPutsTheObjectInFrontSelectsItRecordsAndSaves) {
  // One object is already there and stands in the further selection, so the test can show that an
  // add appends behind it in the list and replaces the whole selection.
  addObjects({{"first", kPageA0}});
  state.selection.further = {"first"};
  state.addObject("switch", std::nullopt);
  // Stops the test here if nothing was appended, since added() would then return "first" and the
  // checks below would compare the wrong object.
  ASSERT_EQ(state.objects.size(), 2u);
  const SmartObject& object = added();
  EXPECT_TRUE(object.id.starts_with("object-")) << object.id;
  EXPECT_EQ(object.pageId, kPageA0);
  EXPECT_EQ(object.type, "switch");
  EXPECT_EQ(object.label, "Switch");
  EXPECT_EQ(object.objectWidth, 56);
  EXPECT_EQ(object.objectHeight, 56);
  EXPECT_EQ(object.scale, 1);
  // Compares the pointers, not the contents: a new switch shares the property map of its type's
  // defaults. That works because the map is const and an update makes a new one.
  EXPECT_EQ(object.properties, objectTypeDefaults("switch").properties);
  EXPECT_EQ(state.selection.primary, object.id);
  EXPECT_TRUE(state.selection.further.empty());
  ASSERT_EQ(state.undoStack.size(), 1u);
  // The step holds one object while the list now holds two, which fits the list as it was before
  // the add.
  EXPECT_EQ(state.undoStack[0].size(), 1u);
  // No waiting is needed before this check, because an add writes at once instead of starting the
  // autosave delay.
  EXPECT_TRUE(saved());
  expectNoMessage();
}

// The page is 1280 by 800 and a switch 56 by 56, so the centred corner is (1280 - 56) / 2 = 612
// and (800 - 56) / 2 = 372. On the 16 grid these are 38.25 and 23.25 steps, which round to 608 and
// 368.
TEST_F(EditorObjectsTest, WithoutADropPointTheObjectIsCentredOnThePage) {
  state.addObject("switch", std::nullopt);
  EXPECT_EQ(positionOf(added().id), QPointF(608, 368));  // 612 and 372, snapped
  state.snapToGrid = false;
  state.addObject("switch", std::nullopt);
  EXPECT_EQ(positionOf(added().id), QPointF(612, 372));
}

// Half the object's size is taken off the drop point first, then the corner is snapped, then it is
// kept on the page. With the last two swapped, 1242 would pass the edge check unharmed only to
// snap to 1248, beyond the limit of 1224.
TEST_F(EditorObjectsTest, TheDropPointBecomesTheObjectsCentreSnappedThenKeptOnThePage) {
  struct Case {
    QPointF design;
    bool snap;
    QPointF expected;
  };
  // The limit wins over the grid: 1224 is no multiple of 16. In the fourth row 2000 - 28 = 1972
  // snaps to 1968 and is brought back to 800 - 56 = 744.
  const Case cases[] = {
      {{100, 100}, true, {80, 80}},    // 72 rounds to 80
      {{100, 100}, false, {72, 72}},   // not snapped
      {{1270, 10}, true, {1224, 0}},   // 1242 snaps to 1248, kept at 1280 - 56; -18 snaps to -16, kept at 0
      {{-500, 2000}, true, {0, 744}},  // far outside the stage
      {{28 + 8, 28 + 24}, true, {16, 32}},  // 8 and 24: halves away from zero
      {{28 + 7.9, 28 + 23.9}, true, {0, 16}},
  };
  // Objects of earlier rows stay in the list. That does no harm, because added() reads the newest
  // one and placing does not avoid the others.
  for (const Case& c : cases) {
    state.snapToGrid = c.snap;
    state.addObject("switch", c.design);
    EXPECT_EQ(positionOf(added().id), c.expected) << c.design.x() << "," << c.design.y();
  }
}

TEST_F(EditorObjectsTest, DashboardPanelsTakeTheWholePage) {
  // The page size comes from the active panel, so the panel is switched together with its page.
  // Panel B is 1280 by 720, which the new object takes over whole.
  state.activePanelId = kPanelB;
  state.activePageId = kPageB0;
  state.addObject("ac-panel", std::nullopt);
  EXPECT_EQ(added().objectWidth, 1280);
  EXPECT_EQ(added().objectHeight, 720);
  EXPECT_EQ(positionOf(added().id), QPointF(0, 0));

  // with() returns a changed copy, so the result has to be stored back into the list. Turning the
  // panel to portrait swaps the page to 720 by 1280, and the next dashboard follows it.
  state.panels[1] = state.panels[1].with(&PanelSpec::orientation, "portrait");
  state.addObject("solar-generic-panel", std::nullopt);
  EXPECT_EQ(added().objectWidth, 720);
  EXPECT_EQ(added().objectHeight, 1280);
  EXPECT_EQ(added().label, "Solar Panel");
  EXPECT_EQ(positionOf(added().id), QPointF(0, 0));
}

TEST_F(EditorObjectsTest, AnEnergyMeterKeepsItsSizeOnASmallerPage) {
  // This profile gives a page of 1024 by 768, smaller than the meter in both directions. Centring
  // would give (1024 - 1180) / 2 = -78 and (768 - 900) / 2 = -66, and both are kept at 0 while the
  // size stays untouched.
  state.panels[0] = state.panels[0].with(&PanelSpec::resolutionProfile, "standard-4-3");
  state.addObject("energy-meter", std::nullopt);
  EXPECT_EQ(added().objectWidth, 1180);
  EXPECT_EQ(added().objectHeight, 900);
  EXPECT_EQ(positionOf(added().id), QPointF(0, 0));
}

TEST_F(EditorObjectsTest, AnUnknownTypeKeepsItsTypeWithTheSwitchDefaults) {
  state.addObject("generic-command", std::nullopt);
  EXPECT_EQ(added().type, "generic-command");
  EXPECT_EQ(added().label, "Switch");
  EXPECT_EQ(added().objectWidth, 56);
  // Compares the contents of the maps, not the pointers, so the unknown type may hold its own copy
  // of the switch defaults.
  EXPECT_EQ(*added().properties, *objectTypeDefaults("switch").properties);
}

TEST_F(EditorObjectsTest, APictureHasNoLabel) {
  state.addObject("picture", std::nullopt);
  // An empty label is the expected default here, not a fallback to the type's name.
  EXPECT_EQ(added().label, "");
  EXPECT_EQ(added().objectWidth, 160);
}

TEST_F(EditorObjectsTest, EachStateActionGetsItsOwnFeedbackStates) {
  state.addObject("state-action", std::nullopt);
  // Held by value so that both objects are at hand once added() has moved on to the second one.
  const SmartObject first = added();
  // The states' ids carry the microsecond they were made in: the next object is made in a later one.
  for (const std::int64_t made = nowMicroseconds(); nowMicroseconds() == made;) {
  }
  state.addObject("state-action", std::nullopt);
  const Json& firstMap = *first.properties;
  const Json& secondMap = *added().properties;
  EXPECT_NE(firstMap["feedbackStates"][0]["id"], secondMap["feedbackStates"][0]["id"]);
  // The preview must point into the object's own states. If the ids were renewed without renewing
  // this one too, it would name a state that the object doesn't have.
  EXPECT_EQ(firstMap["previewStateId"], firstMap["feedbackStates"][0]["id"]);
  EXPECT_EQ(secondMap["previewStateId"], secondMap["feedbackStates"][0]["id"]);
  EXPECT_EQ(first.objectWidth, 96);
  EXPECT_EQ(first.objectHeight, 64);
}

// A refused add must leave no trace: no object, no undo step, no dirty flag and no write, just the
// one message for its reason.
TEST_F(EditorObjectsTest, RefusedAddsChangeNothingAndSaveNothing) {
  struct Case {
    const char* what;
    std::function<void(document::EditorShellPageState&)> arrange;
    ShownMessage message;
  };
  // The panel is checked before the page, so the first row, which lacks both, gets the panel
  // message. An id that matches no panel counts as having no panel.
  const Case cases[] = {
      {"no panel",
       [](auto& s) { s.activePanelId.reset(), s.activePageId.reset(); },
       {"Create or select a panel first.", 2000}},
      {"an unknown panel",
       [](auto& s) { s.activePanelId = "panel-gone"; },
       {"Create or select a panel first.", 2000}},
      {"no active page",
       [](auto& s) { s.activePageId.reset(); },
       {"Select a page first, then add widgets inside it.", 3000}},
      {"a panel without pages",
       [](auto& s) {
         // Resetting the active page alone would give the "Select a page first" message of the row
         // above. The text changes only when the panel has no page left to select.
         s.pages.clear();
         s.activePageId.reset();
       },
       {"Create a Page first, then add widgets inside that Page.", 3000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.arrange(state);
    state.addObject("switch", std::nullopt);
    EXPECT_TRUE(state.objects.empty());
    EXPECT_TRUE(state.undoStack.empty());
    EXPECT_FALSE(state.isDirty);
    EXPECT_FALSE(saved());
    expectMessage(c.message.text, c.message.milliseconds);
    // The rows share one state, so whatever a row took away is put back before the next. A single
    // page is enough, since the rows need no more than an active page that belongs to panel A.
    state.activePanelId = kPanelA;
    state.activePageId = kPageA0;
    state.pages = {makePage(kPageA0, kPanelA, 0)};
  }
}

TEST_F(EditorObjectsTest, WithAutosaveOffAddingOnlyMarksTheProjectDirty) {
  // With autosave off the add still sets the dirty flag, but nothing writes the project or clears
  // the flag.
  state.autosaveOn = false;
  state.addObject("switch", std::nullopt);
  EXPECT_TRUE(state.isDirty);
  EXPECT_FALSE(saved());
}

// ---- Selection -----------------------------------------------------------------------------------

TEST_F(EditorObjectsTest, TogglingTheSelection) {
  // Each row gives the selection before and after one toggle. The order of the further ids
  // matters, because it decides which one becomes primary next.
  struct Case {
    const char* what;
    std::optional<std::string> primary;
    std::vector<std::string> further;
    const char* toggled;
    std::optional<std::string> primaryAfter;
    std::vector<std::string> furtherAfter;
  };
  // Toggling the primary off promotes the front of the further list: a with {b, c} becomes b with
  // {c}. Toggling a new id on pushes the old primary to the back: a with {b} becomes d with {b,
  // a}.
  const Case cases[] = {
      {"the primary hands over to the earliest added", "a", {"b", "c"}, "a", "b", {"c"}},
      {"the primary alone empties the selection", "a", {}, "a", std::nullopt, {}},
      {"a further id leaves", "a", {"b", "c"}, "c", "a", {"b"}},
      {"a new id becomes the primary", "a", {"b"}, "d", "d", {"b", "a"}},
      {"a new id without a primary", std::nullopt, {}, "d", "d", {}},
  };
  for (const Case& c : cases) {
    // No objects with these ids exist. Toggling works on ids alone and leaves it to the effective
    // selection to drop those without an object.
    state.selection.primary = c.primary;
    state.selection.further = c.further;
    state.toggleMultiSelectObject(c.toggled);
    EXPECT_EQ(state.selection.primary, c.primaryAfter) << c.what;
    EXPECT_EQ(state.selection.further, c.furtherAfter) << c.what;
  }
  // One view update for each toggle, and no write, since the selection is not a change to the
  // project.
  EXPECT_EQ(viewUpdates, static_cast<int>(std::size(cases)));
  EXPECT_FALSE(saved());
}

TEST_F(EditorObjectsTest, APlainTapSelectsOneObjectOrNone) {
  state.selection.further = {"b", "c"};
  state.selectObject("a");
  EXPECT_EQ(state.selection.primary, "a");
  EXPECT_TRUE(state.selection.further.empty());
  // A further id is put back first, so that clearing the selection is shown to empty both parts
  // and not just the primary.
  state.selection.further = {"b"};
  state.selectObject(std::nullopt);
  EXPECT_FALSE(state.selection.primary.has_value());
  EXPECT_TRUE(state.selection.further.empty());
}

TEST_F(EditorObjectsTest, SelectingAGroupMakesTheLastThePrimary) {
  // The last object becomes primary, as if the objects had been toggled on one after another, and
  // the others keep their order in the further list.
  addObjects({{"a", kPageA0}, {"b", kPageA0}, {"c", kPageA0}});
  state.selectGroup(state.objects);
  EXPECT_EQ(state.selection.primary, "c");
  EXPECT_EQ(state.selection.further, (std::vector<std::string>{"a", "b"}));
}

TEST_F(EditorObjectsTest, TheEffectiveSelectionCountsOnlyExistingObjectsOfTheCanvasPage) {
  addObjects({{"a", kPageA0}, {"other-page", kPageA1}, {"b", kPageA0}, {"c", kPageA0}});
  state.selection.primary = "c";
  // Three kinds of id have to be sorted out: "gone" has no object, "other-page" is not on the
  // canvas page, and "c" repeats the primary and must count once.
  state.selection.further = {"gone", "other-page", "a", "c"};
  EXPECT_EQ(state.effectiveSelectedObjectIds(), (std::vector<std::string>{"a", "c"}));
  const SmartObjectList inOrder = state.selectedObjectsInOrder();
  ASSERT_EQ(inOrder.size(), 2u);
  // The objects come in drawing order, at list positions 0 and 3, whatever the order in which they
  // were selected.
  EXPECT_EQ(inOrder[0], state.objects[0]);
  EXPECT_EQ(inOrder[1], state.objects[3]);

  state.selection.primary = "other-page";  // the primary may stand on another page
  EXPECT_EQ(state.selectedObject()->id, "other-page");
  state.selection.primary = "gone";
  EXPECT_EQ(state.selectedObject(), nullptr);

  state.activePageId.reset();  // no active page: the panel itself is the canvas page
  EXPECT_TRUE(state.effectiveSelectedObjectIds().empty());
}

// ---- Snapping and moving -------------------------------------------------------------------------

TEST_F(EditorObjectsTest, SnappingRoundsHalvesAwayFromZero) {
  // The grid is 16, and a value halfway goes to the larger magnitude: 40 / 16 = 2.5 gives 48 and
  // -8 gives -16. Rounding halves to even would turn 40 into 32, and adding a half and flooring
  // would turn -8 into 0.
  const std::pair<double, double> cases[] = {
      {0, 0},     {7.9, 0},     {8, 16},  {23.9, 16},   {24, 32},       {-7.9, 0},    {-8, -16},
      {-24, -32}, {-23.9, -16}, {40, 48}, {1000, 1008}, {-1000, -1008}, {1272, 1280},
  };
  for (const auto& [value, snapped] : cases) EXPECT_EQ(state.snapCoordinate(value), snapped) << value;
  // With snapping off the same values have to come back unchanged, so the snapped half of each
  // pair is not used in this loop.
  state.snapToGrid = false;
  for (const auto& [value, snapped] : cases) EXPECT_EQ(state.snapCoordinate(value), value) << value;
}

TEST_F(EditorObjectsTest, MovingSnapsThenKeepsTheObjectOnThePage) {
  struct Case {
    QPointF to;
    bool snap;
    double width;
    double scale;
    QPointF expected;
  };
  // The largest corner is the page size less the drawn size, which is width times scale. An object
  // drawn wider than the page would get a negative limit, and then 0 wins.
  const Case cases[] = {
      {{23.9, 24}, true, 56, 1, {16, 32}},       {{23.9, 24}, false, 56, 1, {23.9, 24}},
      {{-40, -7}, true, 56, 1, {0, 0}},          {{-40, -7}, false, 56, 1, {0, 0}},
      {{1250, 790}, true, 56, 1, {1224, 744}},    // 1248 and 784 snapped, then kept on the page
      {{2000, 10}, false, 100, 1.5, {1130, 10}},  // 1280 - 100 x 1.5
      {{1130, 10}, true, 100, 1.5, {1130, 16}},   // 1136 snapped, kept at 1130
      {{300, 300}, true, 2000, 1, {0, 304}},      // wider than the page: always at 0
      {{-1, 8}, true, 700, 2, {0, 16}},           // 1400 drawn: wider than the page
  };
  for (const Case& c : cases) {
    // A fresh object at 500, 500 for each row keeps the rows independent, and no row expects that
    // place, so a move that did nothing would fail.
    state.objects = {
        makeObject({.id = "o", .pageId = kPageA0, .x = 500, .y = 500, .width = c.width, .scale = c.scale})};
    state.moveObject("o", c.to.x(), c.to.y(), c.snap);
    EXPECT_EQ(positionOf("o"), c.expected) << c.to.x() << "," << c.to.y() << " snap " << c.snap;
  }
}

TEST_F(EditorObjectsTest, MovingKeepsEverythingElseAndTheOtherObjects) {
  addObjects({{.id = "o", .pageId = kPageA0, .x = 10, .y = 10, .label = "Lamp"}, {"p", kPageA0, 5, 5}});
  const SmartObjectPtr before = state.objects[0];
  const SmartObjectPtr other = state.objects[1];
  state.moveObject("o", 100, 200);
  const SmartObject& after = object("o");
  // The move puts a new object into the list instead of writing into the old one, so a pointer
  // kept from before still shows the old place.
  EXPECT_NE(state.objects[0], before);  // a new value; the old one stays as it was
  EXPECT_EQ(before->x, 10);
  EXPECT_EQ(after.label, "Lamp");
  // The new object shares the property map of the old one, and the object that was not moved keeps
  // its very pointer.
  EXPECT_EQ(after.properties, before->properties);
  EXPECT_EQ(state.objects[1], other);
}

TEST_F(EditorObjectsTest, WithoutAnActivePanelAMoveIsNotKeptOnAPage) {
  addObjects({{"o", kPageA0}});
  // Without a panel there is no page size to measure against, so neither the negative x nor the
  // far y is brought back.
  state.activePanelId.reset();
  state.moveObject("o", -40, 5000, false);
  EXPECT_EQ(positionOf("o"), QPointF(-40, 5000));
}

TEST_F(EditorObjectsTest, AMoveOfAnUnknownObjectDoesNothing) {
  state.moveObject("gone", 10, 10);
  EXPECT_EQ(viewUpdates, 0);
  EXPECT_FALSE(state.isDirty);
}

TEST_F(EditorObjectsTest, GroupMoves) {
  // The distance is measured from the dragged object after it was snapped and kept on the page.
  // The other selected objects of the canvas page move by that same distance, then each is kept on
  // the page by itself.
  struct Case {
    const char* what;
    const char* dragged;
    QPointF to;
    bool snap;
    std::vector<QPointF> expected;  // a, b, c, then the selected object of another page
  };
  // Dragging "b" from 10 to -30 stops it at 0, so the group moves by -10 and "a" lands at 90. In
  // the third row 120 snaps to 128, a distance of 28 by -4, so "b" goes to 38, 196 without being
  // snapped.
  const Case cases[] = {
      {"the member at 10 stops at the edge",
       "a",
       {60, 100},
       false,
       {{60, 100}, {0, 200}, {260, 300}, {400, 400}}},
      {"the member at 10 limits the whole group",
       "b",
       {-30, 200},
       false,
       {{90, 100}, {0, 200}, {290, 300}, {400, 400}}},
      {"only the dragged object snaps", "a", {120, 96}, true, {{128, 96}, {38, 196}, {328, 296}, {400, 400}}},
      {"each member stops by itself",
       "a",
       {1300, 100},
       false,
       {{1224, 100}, {1134, 200}, {1224, 300}, {400, 400}}},
  };
  for (const Case& c : cases) {
    // The list is rebuilt for each row because the expected places are counted from these starting
    // points. The fourth object is selected too, but it lies on another page and has to stay put.
    state.objects = {makeObject({"a", kPageA0, 100, 100}), makeObject({"b", kPageA0, 10, 200}),
                     makeObject({"c", kPageA0, 300, 300}), makeObject({"elsewhere", kPageA1, 400, 400})};
    state.selection.primary = "a";
    state.selection.further = {"b", "c", "elsewhere"};
    state.moveObject(c.dragged, c.to.x(), c.to.y(), c.snap);
    EXPECT_EQ(positionOf("a"), c.expected[0]) << c.what;
    EXPECT_EQ(positionOf("b"), c.expected[1]) << c.what;
    EXPECT_EQ(positionOf("c"), c.expected[2]) << c.what;
    EXPECT_EQ(positionOf("elsewhere"), c.expected[3]) << c.what;
  }
}

TEST_F(EditorObjectsTest, AnObjectOutsideTheSelectionMovesAlone) {
  // "free" is not selected, so dragging it must not pull the selected pair along, nor change their
  // places in any other way.
  addObjects({{"a", kPageA0, 100, 100}, {"b", kPageA0, 200, 200}, {"free", kPageA0, 300, 300}});
  state.selection.primary = "a";
  state.selection.further = {"b"};
  state.moveObject("free", 320, 320);
  EXPECT_EQ(positionOf("free"), QPointF(320, 320));
  EXPECT_EQ(positionOf("a"), QPointF(100, 100));
  EXPECT_EQ(positionOf("b"), QPointF(200, 200));
}

TEST_F(EditorObjectsTest, ASelectionOfAnotherPageDoesNotMoveWithADrag) {
  addObjects({{"on-a0", kPageA0, 100, 100}, {"on-a1", kPageA1, 100, 100}});
  state.selection.primary = "on-a0";
  state.selection.further = {"on-a1"};
  // Page A1 is now the canvas page, so the primary on page A0 no longer counts as selected and
  // stays behind when the other one is dragged.
  state.activePageId = kPageA1;
  state.moveObject("on-a1", 160, 160);
  EXPECT_EQ(positionOf("on-a1"), QPointF(160, 160));
  EXPECT_EQ(positionOf("on-a0"), QPointF(100, 100));
}

TEST_F(EditorObjectsTest, MovesAreSavedOnceAfterTheAutosaveDelayWithoutAnUndoStep) {
  state.autosaveDelayMs = 50;
  addObjects({{"o", kPageA0}});
  // A drag calls moveObject many times. The calls share one pending write, and none of them
  // records an undo step.
  for (int step = 1; step <= 10; ++step) state.moveObject("o", step * 16, 0);
  EXPECT_TRUE(state.isDirty);
  EXPECT_FALSE(saved());
  EXPECT_TRUE(state.undoStack.empty());
  EXPECT_TRUE(QTest::qWaitFor([&] { return !state.isDirty; }, 10'000));
  EXPECT_TRUE(saved());
  EXPECT_FALSE(state.autosaveTimer);  // no write is pending
  orbisane::testing::settleEvents();
  // saved() was already true just above and is false now, so it reports only the writes since it
  // was last asked. A second write would make it true again.
  EXPECT_FALSE(saved());  // one write for the burst
}

TEST_F(EditorObjectsTest, NudgingMovesThePrimaryWithoutSnappingAsOneUndoStep) {
  // Unlike a drag, each nudge records an undo step of its own. A nudge of two objects also adds
  // just one, which makes three steps for three nudges.
  addObjects({{"a", kPageA0, 100, 100}, {"b", kPageA0, 200, 200}});
  state.selection.primary = "a";
  state.nudgeSelectedObject(1, 0);
  // 101 is not on the grid: a nudge of one unit would be lost to snapping, as 101 would go back to
  // 96.
  EXPECT_EQ(positionOf("a"), QPointF(101, 100));
  state.nudgeSelectedObject(0, -16);
  EXPECT_EQ(positionOf("a"), QPointF(101, 84));
  EXPECT_EQ(state.undoStack.size(), 2u);
  state.selection.further = {"b"};
  state.nudgeSelectedObject(-1, 1);
  EXPECT_EQ(positionOf("a"), QPointF(100, 85));
  EXPECT_EQ(positionOf("b"), QPointF(199, 201));
  EXPECT_EQ(state.undoStack.size(), 3u);
}

TEST_F(EditorObjectsTest, NudgingWithoutAPrimaryDoesNothing) {
  addObjects({{"a", kPageA0, 100, 100}});
  state.nudgeSelectedObject(1, 1);
  // A nudge starts from the primary's object. With its id not found nothing moves, even though "a"
  // is still in the further selection.
  state.selection.primary = "gone";
  state.selection.further = {"a"};
  state.nudgeSelectedObject(1, 1);
  EXPECT_EQ(positionOf("a"), QPointF(100, 100));
  EXPECT_TRUE(state.undoStack.empty());
  EXPECT_FALSE(state.isDirty);
}

// ---- Updating ------------------------------------------------------------------------------------

TEST_F(EditorObjectsTest, UpdatingKeepsTheSizeAndPlaceOnThePage) {
  // Each row changes an object that starts at 100, 100 with size 56 by 56 and scale 1, and lists
  // all five numbers expected afterwards.
  struct Case {
    const char* what;
    FieldEdits changes;
    double x, y, width, height, scale;
  };
  // The size is first held between 1 and the page size, then the place is worked out from the new
  // drawn size. A width of 5000 becomes 1280, which leaves only x = 0. Scale 2 draws 112, so x =
  // 1200 becomes 1168.
  const Case cases[] = {
      {"a width of 0", {{"objectWidth", 0}}, 100, 100, 1, 56, 1},
      {"a width larger than the page", {{"objectWidth", 5000}}, 0, 100, 1280, 56, 1},
      {"a height larger than the page", {{"y", 50}, {"objectHeight", 900}}, 100, 0, 56, 800, 1},
      {"a place beyond the page", {{"x", 1300}, {"y", -5}}, 1224, 0, 56, 56, 1},
      {"not snapped", {{"x", 23.9}, {"y", 7}}, 23.9, 7, 56, 56, 1},
      {"a scale is not clamped", {{"scale", 40}}, 0, 0, 56, 56, 40},
      {"the new scale keeps it on the page", {{"x", 1200}, {"scale", 2}}, 1168, 100, 56, 56, 2},
      {"a resize", {{"x", 10}, {"y", 20}, {"objectWidth", 300}, {"objectHeight", 200}}, 10, 20, 300, 200, 1},
  };
  for (const Case& c : cases) {
    state.objects = {makeObject({"o", kPageA0, 100, 100})};
    state.updateObject("o", c.changes);
    const SmartObject& o = object("o");
    // Comparing the five numbers as one array shows all of them together when a row fails.
    EXPECT_EQ((std::array{o.x, o.y, o.objectWidth, o.objectHeight, o.scale}),
              (std::array{c.x, c.y, c.width, c.height, c.scale}))
        << c.what;
  }
}

TEST_F(EditorObjectsTest, WithoutAnActivePanelNothingIsClamped) {
  addObjects({{"o", kPageA0}});
  // The lower limit of 1 for the width also depends on a panel, so a width of 0 stays as given
  // here.
  state.activePanelId.reset();
  state.updateObject("o", {{"x", -10}, {"objectWidth", 0}});
  EXPECT_EQ(object("o").x, -10);
  EXPECT_EQ(object("o").objectWidth, 0);
}

TEST_F(EditorObjectsTest, APatchAddsAndOverwritesKeysAndNeverRemovesOne) {
  SmartObject original = *makeObject({.id = "o", .pageId = kPageA0, .label = "Lamp"});
  original.properties = std::make_shared<const Json>(Json{{"protocol", "KNX"}, {"fontSize", 12}, {"a", 1}});
  state.objects = {std::make_shared<const SmartObject>(original)};
  // Both entries have the same id and share one map. The update reaches only the first of them,
  // and the second must keep the original map.
  state.objects.push_back(std::make_shared<const SmartObject>(original));  // sharing the same map

  // "label" is a field of the object and is set there, while the other two keys belong in the
  // property map.
  state.updateObject("o", {{"label", "Hall lamp"}, {"fontSize", 16}, {"groupAddress", "1/2/3"}});
  const SmartObject& updated = *state.objects[0];
  EXPECT_EQ(updated.label, "Hall lamp");
  EXPECT_EQ(updated.id, "o");
  EXPECT_EQ(updated.pageId, kPageA0);
  EXPECT_EQ(updated.type, "switch");
  // The overwritten key keeps its position and the new one goes to the end, so the map holds its
  // keys in the order they were added.
  EXPECT_EQ(updated.properties->dump(), R"({"protocol":"KNX","fontSize":16,"a":1,"groupAddress":"1/2/3"})");
  EXPECT_EQ(original.properties->dump(), R"({"protocol":"KNX","fontSize":12,"a":1})");
  EXPECT_EQ(state.objects[1]->properties, original.properties);
}

TEST_F(EditorObjectsTest, AnEmptyPatchChangesNothingButStillAutosaves) {
  state.autosaveDelayMs = 20;
  addObjects({{"o", kPageA0, 100, 100}});
  const SmartObject before = object("o");
  // Even without a field to change, the call counts as an edit: it marks the project dirty and
  // starts the autosave delay.
  state.updateObject("o", {});
  EXPECT_EQ(object("o"), before);
  EXPECT_TRUE(state.isDirty);
  EXPECT_TRUE(state.undoStack.empty());
  EXPECT_TRUE(QTest::qWaitFor([&] { return !state.isDirty; }, 10'000));
  EXPECT_TRUE(saved());
}

TEST_F(EditorObjectsTest, UpdatingAnUnknownObjectDoesNothing) {
  state.updateObject("gone", {{"label", "x"}});
  EXPECT_FALSE(state.isDirty);
  EXPECT_EQ(viewUpdates, 0);
}

TEST_F(EditorObjectsTest, ARunTestTapFlipsTheSwitchImage) {
  addObjects({{"s", kPageA0}});
  state.simulateSwitchTap("s");  // no "imageDisplay" yet: counts as off
  EXPECT_EQ((*object("s").properties)["imageDisplay"], "On image");
  state.simulateSwitchTap("s");
  EXPECT_EQ((*object("s").properties)["imageDisplay"], "Off image");
  // A value that is neither of the two images counts as off, like a missing one, so the next tap
  // gives "On image".
  state.updateObject("s", {{"imageDisplay", "something else"}});
  state.simulateSwitchTap("s");
  EXPECT_EQ((*object("s").properties)["imageDisplay"], "On image");
  EXPECT_TRUE(state.isDirty);
  EXPECT_TRUE(state.undoStack.empty());
  state.simulateSwitchTap("gone");  // nothing happens
}

}  // namespace editor_objects_test
