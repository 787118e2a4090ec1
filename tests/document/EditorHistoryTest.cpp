/*
 * Checks the editor's undo and redo history: how deep the stacks grow, which edits open a new
 * step, and what a step restores. A snapshot is the object list as it was before an edit; undo and
 * redo put one back and store the current list on the opposite stack. The tests also cover the
 * memory shared between snapshots, the saving that follows a step, and objects whose page or panel
 * has since been removed.
 */
#include "EditingTestSupport.h"

namespace editor_history_test {

using namespace orbisane;
using namespace orbisane::testing;

namespace {

class EditorHistoryTest : public EditingTest {};

}  // namespace

TEST_F(EditorHistoryTest, EightySnapshotsAreKept) {
  for (int i = 0; i < 85; ++i) state.addObject("switch", std::nullopt);
  EXPECT_EQ(state.undoStack.size(), 80u);
  // Each add stores the list from before it, so the 85 snapshots hold 0 to 84 objects. Dropping
  // those with 0 to 4 leaves one with 5 objects at the front, and 80 undos lead back to exactly
  // that.
  EXPECT_EQ(state.undoStack.front().size(), 5u);  // the five oldest went
  for (int i = 0; i < 80; ++i) state.undo();
  EXPECT_EQ(state.objects.size(), 5u);
  expectNoMessage();
  state.undo();
  expectMessage("Nothing to undo.", 1000);
  EXPECT_EQ(state.objects.size(), 5u);
  EXPECT_EQ(state.redoStack.size(), 80u);
}

TEST_F(EditorHistoryTest, TheRedoStackIsBoundedToo) {
  // Snapshots go straight onto the stack here, past the limit that an edit keeps. That allows 90
  // undos, more than the redo stack may hold.
  for (int i = 0; i < 90; ++i) state.undoStack.push_back({});
  for (int i = 0; i < 90; ++i) state.undo();
  EXPECT_EQ(state.redoStack.size(), 80u);
}

TEST_F(EditorHistoryTest, StackRules) {
  struct Case {
    const char* what;
    std::function<void(document::EditorShellPageState&)> steps;
    std::size_t undoDepth;
    std::size_t redoDepth;
  };
  const auto add = [](document::EditorShellPageState& s) { s.addObject("switch", std::nullopt); };
  const Case cases[] = {
      {"a push empties the redo stack",
       [&](auto& s) {
         // Two adds and two undos leave no undo steps and two redo steps; the push then makes it 1
         // and 0.
         add(s), add(s), s.undo(), s.undo();
         s.pushUndoSnapshot();
       },
       1, 0},
      {"an undo moves one snapshot over", [&](auto& s) { add(s), add(s), add(s), s.undo(); }, 2, 1},
      {"a redo does not empty the redo stack",
       [&](auto& s) {
         // Three adds and three undos give 0 and 3. The redo moves one back, giving 1 and 2; if it
         // stored its snapshot the way an edit does, the redo depth would be 0.
         add(s), add(s), add(s);
         s.undo(), s.undo(), s.undo(), s.redo();
       },
       1, 2},
      {"a refused undo or redo changes neither stack", [&](auto& s) { s.undo(), s.redo(); }, 0, 0},
  };
  for (const Case& c : cases) {
    // The cases share one state, so the objects and both stacks are emptied before each; otherwise
    // the depths would add up.
    state.objects.clear();
    state.undoStack.clear();
    state.redoStack.clear();
    c.steps(state);
    EXPECT_EQ(state.undoStack.size(), c.undoDepth) << c.what;
    EXPECT_EQ(state.redoStack.size(), c.redoDepth) << c.what;
  }
}

TEST_F(EditorHistoryTest, ANewEditAfterAnUndoLeavesNothingToRedo) {
  addObjects({{"other", kPageA0, 100, 100}});
  state.addObject("switch", std::nullopt);
  state.undo();
  state.selection.primary = "other";
  // The undo left one redo step. The nudge is an edit with a snapshot of its own, and that empties
  // the redo stack.
  state.nudgeSelectedObject(1, 0);
  EXPECT_TRUE(state.redoStack.empty());
  takeMessages();
  state.redo();
  expectMessage("Nothing to redo.", 1000);
}

TEST_F(EditorHistoryTest, RedoBringsBackTheObjectWithItsLaterFormEdits) {
  state.addObject("switch", std::nullopt);
  const std::string id = state.objects.back()->id;
  // A form edit takes no snapshot, so the single undo below goes back to before the add. The undo
  // stores the list as it stands then, label included, which is how redo returns "Hall".
  state.updateObject(id, {{"label", "Hall"}});
  state.undo();
  EXPECT_TRUE(state.objects.empty());
  state.redo();
  ASSERT_EQ(state.objects.size(), 1u);
  EXPECT_EQ(state.objects[0]->id, id);
  EXPECT_EQ(state.objects[0]->label, "Hall");
}

TEST_F(EditorHistoryTest, AnUndoAlsoDropsFormEditsMadeAfterItsSnapshot) {
  addObjects({{"nudged", kPageA0, 100, 100}, {"edited", kPageA0, 300, 300}});
  state.selection.primary = "nudged";
  state.nudgeSelectedObject(16, 0);
  // The only snapshot is the one the nudge took, before this form edit. Undo restores the whole
  // list rather than one object, so the font size goes as well.
  state.updateObject("edited", {{"fontSize", 20}});
  state.undo();
  EXPECT_EQ(positionOf("nudged"), QPointF(100, 100));
  EXPECT_EQ(object("edited").property("fontSize"), nullptr);
}

TEST_F(EditorHistoryTest, ADragIsOneUndoStep) {
  addObjects({{"o", kPageA0, 100, 100}});
  state.pushUndoSnapshot();  // the canvas, when the drag begins
  // moveObject takes no snapshot, so 20 moves add no undo steps. If it did, one undo would only go
  // back from (300, 200) to (290, 195).
  for (int step = 1; step <= 20; ++step) state.moveObject("o", 100 + step * 10, 100 + step * 5);
  state.undo();
  EXPECT_EQ(positionOf("o"), QPointF(100, 100));
  EXPECT_TRUE(state.undoStack.empty());
}

TEST_F(EditorHistoryTest, SnapshotsShareTheObjects) {
  addObjects({{"a", kPageA0}, {"b", kPageA0}});
  state.pushUndoSnapshot();
  // These compare pointers, not contents: a snapshot copies no objects. That is sound only as long
  // as an edit puts a new object in the list instead of changing the shared one, as the move of
  // "a" shows.
  EXPECT_EQ(state.undoStack[0][0], state.objects[0]);
  EXPECT_EQ(state.undoStack[0][1], state.objects[1]);
  state.moveObject("a", 200, 200);
  EXPECT_EQ(state.undoStack[0][0]->x, 0);  // the snapshot keeps the object as it was
  EXPECT_EQ(state.undoStack[0][1], state.objects[1]);
}

// A move of one object among a thousand costs the history one chunk of pointers; undo and redo
// keep sharing and give back exactly the lists they took.
TEST_F(EditorHistoryTest, SnapshotsOfALargeListShareTheChunksAnEditLeftAlone) {
  for (int i = 0; i < 1000; ++i) addObjects({{"o" + std::to_string(i), kPageA0, 16, 16}});
  state.pushUndoSnapshot();
  state.moveObject("o600", 400, 400);
  state.pushUndoSnapshot();
  state.moveObject("o10", 400, 400);
  ASSERT_EQ(state.undoStack.size(), 2u);
  const std::size_t chunks = state.undoStack[0].chunkCount();
  EXPECT_EQ(chunks, 4u);
  // The two snapshots differ by the move of o600 alone, so 3 of the 4 chunks are shared.
  EXPECT_EQ(state.undoStack[1].chunksSharedWith(state.undoStack[0]), chunks - 1);  // only o600's chunk

  // Kept to compare with the list that redo gives back.
  const SmartObjectList edited = state.objects;
  state.undo();
  EXPECT_EQ(positionOf("o10"), QPointF(16, 16));
  EXPECT_EQ(positionOf("o600"), QPointF(400, 400));
  // The redo snapshot holds both moves and the remaining undo snapshot neither. The two objects
  // lie in different chunks, so 2 of 4 are still shared; undo must hand over the lists without
  // rebuilding them.
  EXPECT_EQ(state.redoStack.back().chunksSharedWith(state.undoStack.back()), chunks - 2);  // o10 and o600
  state.redo();
  EXPECT_EQ(state.objects, edited);
  state.undo();
  state.undo();
  EXPECT_EQ(positionOf("o600"), QPointF(16, 16));
  EXPECT_EQ(state.objects.size(), 1000u);
}

TEST_F(EditorHistoryTest, UndoAndRedoSaveAtOnce) {
  state.addObject("switch", std::nullopt);
  // saved() tells of a save since it was last asked: it is true three times here and false after
  // the undo with autosave off, with no reset in between.
  EXPECT_TRUE(saved());
  state.undo();
  EXPECT_TRUE(saved());
  state.redo();
  EXPECT_TRUE(saved());
  state.autosaveOn = false;
  state.undo();
  EXPECT_FALSE(saved());
  EXPECT_TRUE(state.isDirty);
}

TEST_F(EditorHistoryTest, RefusedUndoAndRedoSaveNothing) {
  // Both stacks are empty, so each call ends in its message, without a save and without the dirty
  // flag.
  state.undo();
  state.redo();
  EXPECT_FALSE(saved());
  EXPECT_FALSE(state.isDirty);
  EXPECT_EQ(takeMessages(),
            (std::vector<ShownMessage>{{"Nothing to undo.", 1000}, {"Nothing to redo.", 1000}}));
}

TEST_F(EditorHistoryTest, UndoLeavesTheSelectionThePageAndTheClipboard) {
  state.addObject("switch", std::nullopt);
  const std::string id = *state.selection.primary;
  state.clipboard.holdCopy({state.objects.back()});
  // No object has this id; the entry only shows that undo does not tidy the selection.
  state.selection.further = {"x"};
  state.undo();
  EXPECT_EQ(state.selection.primary, id);  // its object is gone: the getters ignore it
  EXPECT_EQ(state.selectedObject(), nullptr);
  EXPECT_EQ(state.selection.further, std::vector<std::string>{"x"});
  EXPECT_EQ(state.activePageId, kPageA0);
  EXPECT_EQ(state.clipboard.size(), 1u);
}

TEST_F(EditorHistoryTest, UndoDoesNotBringBackObjectsOfRemovedPagesOrPanels) {
  addObjects(
      {{"a0", kPageA0}, {"a1", kPageA1}, {"on-panel-a", kPanelA}, {"b0", kPageB0}, {"on-panel-b", kPanelB}});
  state.pushUndoSnapshot();
  // The list is emptied before the page and panel go, so their objects live on only in the
  // snapshot. Undo itself must leave them out: of five objects, a0 and on-panel-a return.
  state.objects.clear();  // an edit that took every object away
  state.removePage(kPageA1);
  state.panels.erase(state.panels.begin() + 1);
  state.removePanelContent(kPanelB);

  state.undo();
  EXPECT_EQ(objectIds(), (std::vector<std::string>{"a0", "on-panel-a"}));
  // A second round through redo and undo must give the same two objects, so the removed ones do
  // not come back by way of the other stack.
  state.redo();
  EXPECT_TRUE(state.objects.empty());
  state.undo();
  EXPECT_EQ(objectIds(), (std::vector<std::string>{"a0", "on-panel-a"}));
}

// A project file may hold objects whose page is no longer there (a file written by another tool, or
// by an older version). They are the project's like any other: an undo or redo of an edit that never
// touched them keeps them.
TEST_F(EditorHistoryTest, UndoAndRedoKeepObjectsThatStoodOnNoPageBefore) {
  // This page id was never among the state's pages. Undo may therefore not drop every object
  // without a page, only those whose page or panel was removed after the snapshot was taken.
  addObjects({{"of-a-removed-page", "page-removed-long-ago"}});
  state.addObject("switch", std::nullopt);
  const std::string added = state.objects.back()->id;
  state.undo();
  EXPECT_EQ(objectIds(), (std::vector<std::string>{"of-a-removed-page"}));
  state.redo();
  EXPECT_EQ(objectIds(), (std::vector<std::string>{"of-a-removed-page", added}));
}

TEST_F(EditorHistoryTest, RedoDoesNotBringBackObjectsOfRemovedPages) {
  // The new object goes on the active page, so this choice makes it belong to the page removed
  // below.
  state.activePageId = kPageA1;
  state.addObject("switch", std::nullopt);
  state.undo();
  state.removePage(kPageA1);
  state.redo();
  EXPECT_TRUE(state.objects.empty());
  // The redo counts as a step although its only object was left out: the add's snapshot went with
  // the undo, and the redo put one back.
  EXPECT_EQ(state.undoStack.size(), 1u);
}

}  // namespace editor_history_test
