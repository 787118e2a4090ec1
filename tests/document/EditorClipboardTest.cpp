/*
 * Exercises copying, cutting, pasting, duplicating and deleting in the editor state, along with
 * the label numbering and group cloning beneath them. Tests place objects, select some, call the
 * edit and then look at the tail of state.objects, where new copies are appended, and at the
 * selection, clipboard, undo stack, shown messages and save state. A copied clipboard can be
 * pasted repeatedly, while a cut one is emptied by its first successful paste. Pasted groups move
 * as a whole: the top-left corner is stepped or placed, snapped if the grid is on, and then
 * limited to the page.
 */
#include <functional>
#include <random>
#include <regex>
#include <set>

#include "EditingTestSupport.h"
#include "utils/Text.h"

namespace editor_clipboard_test {

using namespace orbisane;
using namespace orbisane::testing;

namespace {

class EditorClipboardTest : public EditingTest {
 protected:
  // The objects added by the last paste or duplicate: the tail of the list.
  SmartObjectList lastAdded(std::size_t count) const {
    // count must not exceed the number of objects, or the start iterator would lie before the
    // beginning of the list.
    return SmartObjectList(state.objects.end() - static_cast<std::ptrdiff_t>(count), state.objects.end());
  }
  static std::vector<std::string> labelsOf(const SmartObjectList& objects) {
    std::vector<std::string> labels;
    for (const SmartObjectPtr& o : objects) labels.push_back(o->label);
    return labels;
  }
  // Replaces the whole selection: leaving out further clears what was selected before.
  void select(const std::string& primary, std::vector<std::string> further = {}) {
    state.selection.primary = primary;
    state.selection.further = std::move(further);
  }
};

}  // namespace

// ---- New labels ----------------------------------------------------------------------------------

TEST_F(EditorClipboardTest, PastedLabels) {
  struct Case {
    const char* label;
    std::vector<std::string> existing;  // labels of objects anywhere in the project
    std::vector<std::string> batch;     // labels given earlier in the same paste
    const char* expected;
  };
  // A trailing underscore with digits is dropped, and the first free number from 1 is used, so
  // "Kitchen_12" becomes "Kitchen_1" even though 12 is taken. Labels are compared trimmed and
  // without case, but as text: "Fan_01" does not occupy "Fan_1". When dropping the suffix would
  // leave nothing, as with "_7", the whole text is kept as the base.
  const Case cases[] = {
      {"Lamp", {"lamp_1"}, {}, "Lamp_2"},
      {"Lamp", {" LAMP_1 ", "Lamp_2"}, {}, "Lamp_3"},
      {"Kitchen_12", {"Kitchen_12"}, {}, "Kitchen_1"},
      {"Kitchen_12", {"KITCHEN_1"}, {}, "Kitchen_2"},
      {"  Fan  ", {}, {}, "Fan_1"},
      {"Fan", {}, {"Fan_1"}, "Fan_2"},
      {"Fan", {"fan_2"}, {"FAN_1"}, "Fan_3"},
      {"Fan", {}, {"Fan_1", "Fan_2", "Fan_3", "fan_4"}, "Fan_5"},
      {"Fan", {"Fan_01", "Fan_0", "Fan_1000000000"}, {}, "Fan_1"},
      {"", {}, {}, "Object_1"},
      {"   ", {"object_1"}, {}, "Object_2"},
      {"_7", {}, {}, "_7_1"},
      {"A_1_2", {}, {}, "A_1_1"},
      {"Room_", {}, {}, "Room__1"},
      {"Zone_٣", {}, {}, "Zone_٣_1"},  // only ASCII digits make a number suffix
      {"2024", {}, {}, "2024_1"},
      {"Ölfen", {"ölfen_1"}, {}, "Ölfen_2"},  // case is ignored beyond ASCII too
      {"Lamp", {"Lamp", "Lamp 1"}, {}, "Lamp_1"},
  };
  for (const Case& c : cases) {
    state.objects.clear();
    int n = 0;
    for (const std::string& label : c.existing) {
      // Odd objects go on a page of one panel and even ones on a page of another, so a label
      // counts as taken wherever in the project it is used.
      addObjects({{.id = "o" + std::to_string(++n), .pageId = n % 2 ? kPageA0 : kPageB0, .label = label}});
    }
    EXPECT_EQ(state.buildPastedLabel(c.label, c.batch), c.expected) << '"' << c.label << '"';
  }
}

namespace {

// The label rule taken word for word, as a reference for the editor's faster search.
std::string referenceLabel(const std::string& label, const std::vector<std::string>& takenLabels) {
  std::string text = text::trim(label);
  if (text.empty()) text = "Object";
  // The pattern is tied to the end and removes one suffix: "A_1_2" becomes "A_1", while "Room_"
  // has no digits after the underscore and stays whole.
  const std::string base = std::regex_replace(text, std::regex("_[0-9]+$"), "");
  std::set<std::string> taken;
  for (const std::string& t : takenLabels) taken.insert(text::toLowerCase(text::trim(t)));
  // The loop needs no upper limit, because taken is finite and some number is always free. Trying
  // them in order from 1 makes the result the smallest free one, gaps included.
  for (int n = 1;; ++n) {
    const std::string candidate = (base.empty() ? text : base) + "_" + std::to_string(n);
    if (!taken.contains(text::toLowerCase(text::trim(candidate)))) return candidate;
  }
}

// Joins zero to four pieces, so empty labels, blank ones, lone suffixes and mixed case all turn
// up. The small stock of pieces makes clashes between labels frequent, which is what the numbering
// has to cope with.
std::string randomLabel(std::mt19937& random) {
  static const std::vector<std::string> pieces = {"Lamp", "LAMP", "lamp", "Ölfen",   "ölfen",
                                                  "İx",   "ix",   "_",    "_",       "1",
                                                  "2",    "0",    " ",    "\xC2\xA0"};  // a no-break space
  std::string label;
  const int length = std::uniform_int_distribution<int>(0, 4)(random);
  for (int i = 0; i < length; ++i) {
    label += pieces[std::uniform_int_distribution<std::size_t>(0, pieces.size() - 1)(random)];
  }
  return label;
}

}  // namespace

TEST_F(EditorClipboardTest, PastedLabelsFollowTheRuleOnRandomProjects) {
  // A fixed seed makes a failure repeatable with the same standard library, and the round number
  // in the message tells which project caused it.
  std::mt19937 random(20240611);
  for (int round = 0; round < 300; ++round) {
    state.objects.clear();
    std::vector<std::string> taken;
    const int existing = std::uniform_int_distribution<int>(0, 30)(random);
    for (int i = 0; i < existing; ++i) {
      taken.push_back(randomLabel(random));
      // taken mirrors the labels in state.objects, so the reference and the editor start from the
      // same set.
      addObjects({{.id = "o" + std::to_string(i), .pageId = kPageA1, .label = taken.back()}});
    }
    SmartObjectList copied;
    for (int i = 0; i < 4; ++i) copied.push_back(makeObject({.id = "c", .label = randomLabel(random)}));
    state.clipboard.holdCopy(copied);

    const SmartObjectList copies =
        state.cloneObjectGroup(state.clipboard.objects(), DesignSize{1280, 800}, kPageA0, true, {});
    for (std::size_t i = 0; i < copies.size(); ++i) {
      const std::string expected = referenceLabel(state.clipboard[i]->label, taken);
      EXPECT_EQ(copies[i]->label, expected)
          << "round " << round << ", \"" << state.clipboard[i]->label << '"';
      // The clones are not added to state.objects, so labels given earlier in the batch have to be
      // remembered here, as the editor must do within one call. Two copied "Fan" labels thus
      // become "Fan_1" and "Fan_2".
      taken.push_back(expected);
    }
  }
}

TEST_F(EditorClipboardTest, TwoCopiesOfOneLabelAreNumberedInTurn) {
  addObjects(
      {{.id = "f1", .pageId = kPageA0, .label = "Fan"}, {.id = "f2", .pageId = kPageA0, .label = "Fan"}});
  select("f2", {"f1"});
  state.copySelectedObject();
  state.pasteObject(std::nullopt, true);
  EXPECT_EQ(labelsOf(lastAdded(2)), (std::vector<std::string>{"Fan_1", "Fan_2"}));
  // The first two copies are now in the project, so numbering goes on at 3. The originals,
  // labelled plain "Fan", take up no number.
  state.pasteObject(std::nullopt, true);
  EXPECT_EQ(labelsOf(lastAdded(2)), (std::vector<std::string>{"Fan_3", "Fan_4"}));
}

// ---- Copying -------------------------------------------------------------------------------------

TEST_F(EditorClipboardTest, CopyingFillsTheClipboardInDrawingOrderWithoutSaving) {
  addObjects({{"a", kPageA0}, {"b", kPageA0}, {"other", kPageA1}});
  // The selection names b first and includes an object of another page. The clipboard must hold a
  // before b, as they are drawn, and leave out the other one.
  select("b", {"other", "a"});
  state.copySelectedObject();
  ASSERT_EQ(state.clipboard.size(), 2u);
  // This compares pointers: copying shares the objects with the document instead of cloning them.
  EXPECT_EQ(state.clipboard[0], state.objects[0]);
  EXPECT_EQ(state.clipboard[1], state.objects[1]);
  EXPECT_FALSE(state.clipboard.fromCut());
  expectMessage("2 objects copied.", 1000);
  EXPECT_TRUE(state.undoStack.empty());
  EXPECT_FALSE(state.isDirty);
  EXPECT_FALSE(saved());

  select("a");
  state.copySelectedObject();
  expectMessage("Object copied.", 1000);
}

TEST_F(EditorClipboardTest, LaterEditsOfTheOriginalsDoNotReachTheClipboard) {
  addObjects({{.id = "a", .pageId = kPageA0, .label = "Lamp"}});
  select("a");
  state.copySelectedObject();
  // Since the clipboard shares the object with the document, this holds only if updateObject puts
  // a changed object in the list and leaves the shared one alone. Editing in place would rename
  // the clipboard's lamp as well.
  state.updateObject("a", {{"label", "Renamed"}, {"fontSize", 30}});
  EXPECT_EQ(state.clipboard[0]->label, "Lamp");
  EXPECT_EQ(state.clipboard[0]->property("fontSize"), nullptr);
}

TEST_F(EditorClipboardTest, CopyingNothingKeepsTheClipboard) {
  state.clipboard.holdCopy({makeObject({"kept", kPageA0})});
  // Nothing is selected, and a refused copy must not empty the clipboard.
  state.copySelectedObject();
  expectMessage("Select an object to copy.", 2000);
  EXPECT_EQ(state.clipboard.size(), 1u);
}

// ---- Cutting -------------------------------------------------------------------------------------

TEST_F(EditorClipboardTest, CuttingRemovesTheObjectsAndAPasteBringsThemBackOnce) {
  addObjects({{.id = "a", .pageId = kPageA0, .x = 100, .y = 100, .label = "Lamp"},
              {.id = "keep", .pageId = kPageA0},
              {.id = "b", .pageId = kPageA0, .x = 200, .y = 200, .label = "Lamp_1"}});
  select("a", {"b"});
  state.cutSelectedObject();
  EXPECT_EQ(objectIds(), std::vector<std::string>{"keep"});
  EXPECT_TRUE(state.clipboard.fromCut());
  EXPECT_FALSE(state.selection.primary.has_value());
  EXPECT_TRUE(state.selection.further.empty());
  EXPECT_EQ(state.undoStack.size(), 1u);
  EXPECT_TRUE(saved());
  expectMessage("2 objects cut.", 1000);

  state.pasteObject(std::nullopt, false);  // the toolbar keeps the labels of a cut
  const SmartObjectList pasted = lastAdded(2);
  EXPECT_EQ(labelsOf(pasted), (std::vector<std::string>{"Lamp", "Lamp_1"}));
  // Pasted objects get new ids even though the cut originals are gone, so an id from before the
  // cut does not lead to them.
  EXPECT_NE(pasted[0]->id, "a");
  EXPECT_NE(pasted[1]->id, "b");
  // A cut is used up by its first paste, labels kept, so the next attempt below finds nothing.
  EXPECT_TRUE(state.clipboard.empty());
  EXPECT_FALSE(state.clipboard.fromCut());
  expectMessage("2 objects pasted.", 1000);

  state.pasteObject(std::nullopt, false);
  expectMessage("Nothing to paste.", 2000);
}

TEST_F(EditorClipboardTest, CuttingNothingChangesNothing) {
  addObjects({{"other", kPageA1}});
  select("other");  // on another page than the canvas page
  state.cutSelectedObject();
  expectMessage("Select an object to cut.", 2000);
  EXPECT_EQ(state.objects.size(), 1u);
  EXPECT_TRUE(state.undoStack.empty());
  EXPECT_FALSE(saved());
}

// ---- Pasting -------------------------------------------------------------------------------------

TEST_F(EditorClipboardTest, PastingAddsCopiesInFrontSelectsThemRecordsAndSaves) {
  addObjects({{.id = "a", .pageId = kPageA0, .x = 16, .y = 16, .label = "A"},
              {.id = "b", .pageId = kPageA0, .x = 64, .y = 32, .label = "B"},
              {.id = "c", .pageId = kPageA0, .x = 32, .y = 96, .label = "C"}});
  select("a", {"b", "c"});
  state.copySelectedObject();
  // Clears the message of the copy, so that the check at the end sees the one from the paste.
  takeMessages();
  state.pasteObject(std::nullopt, true);

  ASSERT_EQ(state.objects.size(), 6u);
  const SmartObjectList copies = lastAdded(3);
  EXPECT_EQ(labelsOf(copies), (std::vector<std::string>{"A_1", "B_1", "C_1"}));
  // With the grid on, the step is 32: the group's corner goes from (16, 16) to (48, 48), and b and
  // c follow by the same amount.
  EXPECT_EQ(positionOf(copies[0]->id), QPointF(48, 48));  // the group moved by one step, its layout kept
  EXPECT_EQ(positionOf(copies[1]->id), QPointF(96, 64));
  EXPECT_EQ(positionOf(copies[2]->id), QPointF(64, 128));
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(copies[i]->pageId, kPageA0);
    EXPECT_EQ(copies[i]->properties, state.objects[i]->properties);  // shared until one is edited
    EXPECT_TRUE(copies[i]->id.starts_with("object-"));
  }
  // The last copy, drawn frontmost, becomes the primary selection and the earlier ones follow in
  // drawing order.
  EXPECT_EQ(state.selection.primary, copies[2]->id);
  EXPECT_EQ(state.selection.further, (std::vector<std::string>{copies[0]->id, copies[1]->id}));
  EXPECT_EQ(state.clipboard.size(), 3u);  // a copied clipboard can be pasted again
  EXPECT_EQ(state.undoStack.size(), 1u);
  // The recorded step is the state before the paste, hence three objects and not six.
  EXPECT_EQ(state.undoStack[0].size(), 3u);
  EXPECT_TRUE(saved());
  expectMessage("3 objects pasted.", 1000);
}

TEST_F(EditorClipboardTest, PastingWithoutNewLabelsKeepsThem) {
  addObjects({{.id = "a", .pageId = kPageA0, .label = "Lamp"}});
  select("a");
  state.copySelectedObject();
  state.pasteObject(std::nullopt, false);
  EXPECT_EQ(labelsOf(state.objects), (std::vector<std::string>{"Lamp", "Lamp"}));
}

TEST_F(EditorClipboardTest, RepeatedPastesLandOneStepFromWhereTheObjectsWereCopied) {
  struct Case {
    bool snap;
    QPointF copiedAt;
    QPointF expected;
  };
  // With the grid on, 10 + 32 = 42 is 2.625 steps of 16 and rounds to 3, giving 48. In the last
  // case the page limit applies after snapping: 1280 - 56 = 1224 and 800 - 56 = 744 are not
  // multiples of 16.
  const Case cases[] = {
      {true, {10, 10}, {48, 48}},        // 42 snaps to 48
      {false, {10, 10}, {34, 34}},       // a step of 24 without the grid
      {true, {1250, 780}, {1224, 744}},  // kept on the page
  };
  for (const Case& c : cases) {
    state.objects = {makeObject({"a", kPageA0, c.copiedAt.x(), c.copiedAt.y()})};
    state.snapToGrid = c.snap;
    select("a");
    state.copySelectedObject();
    state.updateObject("a", {{"x", 500}, {"y", 500}});  // the clipboard keeps the copied place
    state.pasteObject(std::nullopt, true);
    state.pasteObject(std::nullopt, true);
    // Both pastes are worked out from the copied position, so they land on top of each other
    // instead of stepping further each time.
    EXPECT_EQ(positionOf(state.objects[1]->id), c.expected) << c.snap;
    EXPECT_EQ(positionOf(state.objects[2]->id), c.expected) << c.snap;
  }
}

TEST_F(EditorClipboardTest, PastingAtAPointPutsTheGroupsTopLeftThere) {
  state.clipboard.holdCopy(
      {makeObject({"a", kPageA0, 100, 100, 56, 56}), makeObject({"b", kPageA0, 200, 150, 100, 50})});
  struct Case {
    QPointF design;
    bool snap;
    QPointF expectedA;
  };
  const Case cases[] = {
      {{300, 200}, true, {304, 208}},  // 18.75 and 12.5 grid steps, halves away from zero
      {{300, 200}, false, {300, 200}},
      {{5000, 5000}, true, {1080, 700}},  // a group 200 x 100 kept on the 1280 x 800 page
      {{-300, -20}, true, {0, 0}},
  };
  for (const Case& c : cases) {
    state.snapToGrid = c.snap;
    // The clipboard was filled by a copy, so it serves all the cases and the objects pile up;
    // lastAdded picks out the newest pair.
    state.pasteObject(c.design, true);
    const SmartObjectList pasted = lastAdded(2);
    EXPECT_EQ(positionOf(pasted[0]->id), c.expectedA) << c.design.x() << "," << c.design.y();
    // Snapping applies to the group's corner alone. b keeps its offset of (100, 50), so in the
    // first case it lands at (404, 258), off the grid.
    EXPECT_EQ(positionOf(pasted[1]->id), c.expectedA + QPointF(100, 50));
  }
}

TEST_F(EditorClipboardTest, AGroupWiderThanThePageIsPastedAtTheLeftEdge) {
  state.clipboard.holdCopy(
      {makeObject({"a", kPageA0, 100, 100, 1000, 56}), makeObject({"b", kPageA0, 600, 100, 1000, 56})});
  state.pasteObject(std::nullopt, true);
  EXPECT_EQ(state.objects[0]->x, 0);
  // The group is 1500 wide and starts at 0, with b still 500 to the right of a even though it runs
  // past the page edge. Limiting each member by itself would have put b at 280 and broken the
  // layout.
  EXPECT_EQ(state.objects[1]->x, 500);
}

TEST_F(EditorClipboardTest, PastingOnAnotherPanelUsesItsActivePageAndSize) {
  addObjects({{"a", kPageA0, 1200, 760}});
  select("a");
  state.copySelectedObject();
  state.activePanelId = kPanelB;  // 1280 x 720
  state.activePageId = kPageB0;
  // The step and the snap give (1232, 800), which is limited to 1280 - 56 = 1224 and 720 - 56 =
  // 664. The height of the first panel would have allowed 744.
  state.pasteObject(std::nullopt, true);
  EXPECT_EQ(state.objects.back()->pageId, kPageB0);
  EXPECT_EQ(positionOf(state.objects.back()->id), QPointF(1224, 664));
}

TEST_F(EditorClipboardTest, RefusedPastesChangeNothingAndSaveNothing) {
  struct Case {
    const char* what;
    std::function<void(document::EditorShellPageState&)> arrange;
    ShownMessage message;
  };
  const Case cases[] = {
      {"an empty clipboard", [](auto& s) { s.clipboard.clear(); }, {"Nothing to paste.", 2000}},
      {"no panel",
       [](auto& s) {
         s.activePanelId.reset();
         s.activePageId.reset();
       },
       {"Create or select a panel first.", 2000}},
      {"no active page",
       [](auto& s) { s.activePageId.reset(); },
       {"Select a page first, then add widgets inside it.", 3000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Everything a paste needs is set up again for each case, and arrange then takes away one part
    // of it. This has to come first, because the cases reset the panel, the page or the clipboard.
    state.clipboard.holdCut({makeObject({"a", kPageA0})});
    state.activePanelId = kPanelA;
    state.activePageId = kPageA0;
    c.arrange(state);
    state.pasteObject(std::nullopt, false);
    expectMessage(c.message.text, c.message.milliseconds);
    EXPECT_TRUE(state.objects.empty());
    EXPECT_TRUE(state.undoStack.empty());
    EXPECT_FALSE(state.isDirty);
    EXPECT_FALSE(saved());
    // A refused paste must not use up a cut, or the objects would be lost. The case that empties
    // the clipboard has nothing to check here.
    if (!state.clipboard.empty()) EXPECT_TRUE(state.clipboard.fromCut());
  }
}

// ---- Duplicating ---------------------------------------------------------------------------------

TEST_F(EditorClipboardTest, DuplicatingCopiesTheSelectionOnItsPageWithNewLabels) {
  addObjects({{.id = "a", .pageId = kPageA0, .x = 10, .y = 10, .label = "Lamp"},
              {.id = "b", .pageId = kPageA0, .x = 100, .y = 10, .label = "Lamp_1"}});
  state.clipboard.holdCopy({makeObject({"untouched", kPageA0})});
  select("a", {"b"});
  state.duplicateSelectedObject();
  const SmartObjectList copies = lastAdded(2);
  // Both labels have the base "Lamp" and number 1 is taken, so the copies get 2 and 3 in drawing
  // order.
  EXPECT_EQ(labelsOf(copies), (std::vector<std::string>{"Lamp_2", "Lamp_3"}));
  EXPECT_EQ(positionOf(copies[0]->id), QPointF(48, 48));
  // The corner moves from 10 to 42 and snaps to 48, a shift of 38, so b goes from 100 to 138
  // without being snapped itself.
  EXPECT_EQ(positionOf(copies[1]->id), QPointF(138, 48));
  EXPECT_EQ(copies[0]->pageId, kPageA0);
  EXPECT_EQ(state.selection.primary, copies[1]->id);
  EXPECT_EQ(state.selection.further, std::vector<std::string>{copies[0]->id});
  // Duplicating does not pass through the clipboard, so what was copied earlier is still there to
  // paste.
  EXPECT_EQ(state.clipboard.size(), 1u);
  EXPECT_EQ(state.clipboard[0]->id, "untouched");
  EXPECT_EQ(state.undoStack.size(), 1u);
  EXPECT_TRUE(saved());
  expectMessage("2 objects duplicated.", 1000);

  state.snapToGrid = false;
  select("a");
  state.duplicateSelectedObject();
  EXPECT_EQ(positionOf(state.objects.back()->id), QPointF(34, 34));
  expectMessage("Object duplicated.", 1000);
}

TEST_F(EditorClipboardTest, DuplicatingIsRefusedByThePageGuard) {
  addObjects({{"on-panel", kPanelA, 10, 10}});
  state.pages.clear();
  state.activePageId.reset();
  // The object sits on the panel itself and no page is active, so it counts as selected. The
  // refusal therefore comes from the page guard and not from an empty selection.
  select("on-panel");
  state.duplicateSelectedObject();  // the page guard refuses: the panel has no pages
  expectMessage("Create a Page first, then add widgets inside that Page.", 3000);
  EXPECT_EQ(state.objects.size(), 1u);
  EXPECT_TRUE(state.undoStack.empty());
  EXPECT_FALSE(saved());
}

TEST_F(EditorClipboardTest, DuplicatingNothingShowsWhy) {
  state.duplicateSelectedObject();
  expectMessage("Select an object to duplicate.", 2000);
  EXPECT_TRUE(state.undoStack.empty());
  EXPECT_FALSE(saved());
}

// ---- Deleting ------------------------------------------------------------------------------------

TEST_F(EditorClipboardTest, DeletingRemovesTheSelectedObjectsOfTheCanvasPage) {
  addObjects({{"a", kPageA0}, {"b", kPageA0}, {"other", kPageA1}, {"c", kPageA0}});
  select("c", {"a", "other"});
  // "other" is selected but belongs to another page, so it survives, though the selection is
  // cleared completely.
  state.removeSelectedObject();
  EXPECT_EQ(objectIds(), (std::vector<std::string>{"b", "other"}));
  EXPECT_FALSE(state.selection.primary.has_value());
  EXPECT_TRUE(state.selection.further.empty());
  EXPECT_EQ(state.undoStack.size(), 1u);
  EXPECT_TRUE(saved());
  expectNoMessage();
}

TEST_F(EditorClipboardTest, DeletingNothingLeavesTheHistoryAsItWas) {
  addObjects({{"a", kPageA0}});
  // The empty entries are placeholders that make a change visible: a recorded step would alter the
  // number of undo entries, and an edit that dropped the redo history would empty the other stack.
  state.undoStack = {{}, {}};
  state.redoStack = {{}};
  state.removeSelectedObject();
  // A selected id that matches no object must be treated like no selection at all.
  select("gone");
  state.removeSelectedObject();
  EXPECT_EQ(state.objects.size(), 1u);
  EXPECT_EQ(state.undoStack.size(), 2u);
  EXPECT_EQ(state.redoStack.size(), 1u);
  EXPECT_FALSE(saved());
  expectNoMessage();
  EXPECT_EQ(viewUpdates, 0);
}

// ---- The shared routines -------------------------------------------------------------------------

// The message bar shows one message at a time: when the project cannot be written, the failure is
// what stays on screen after a cut, a paste or a duplicate, not the count of what it did.
TEST_F(EditorClipboardTest, AnEditThatCannotBeSavedEndsWithTheFailure) {
  addObjects({{.id = "a", .pageId = kPageA0, .label = "Lamp"}, {.id = "b", .pageId = kPageA0}});
  // A directory now stands where the temporary file would be written, so opening that file for
  // writing fails.
  std::filesystem::create_directories(ProjectFileService::temporaryFileFor(state.project->file()));  // no write can happen
  // The order matters: the cut fills the clipboard that the paste uses up, and b is left in place
  // for the duplicate.
  const std::vector<std::pair<std::string, std::function<void()>>> edits = {
      {"cut", [&] { select("a"); state.cutSelectedObject(); }},
      {"paste", [&] { state.pasteObject(std::nullopt, true); }},
      {"duplicate", [&] { select("b"); state.duplicateSelectedObject(); }},
  };
  for (const auto& [name, edit] : edits) {
    SCOPED_TRACE(name);
    // The state carries over from one edit to the next, so the undo steps are counted relative to
    // this point.
    const std::size_t undoSteps = state.undoStack.size();
    edit();
    EXPECT_EQ(state.undoStack.size(), undoSteps + 1);  // the edit itself happened
    const std::vector<ShownMessage> shown = takeMessages();
    // The edit reports its own result first and the failed save follows, so the failure is the
    // last message shown.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_TRUE(shown.back().text.starts_with("Could not save Editing: ")) << shown.back();
    EXPECT_TRUE(state.isDirty);
  }
}

TEST_F(EditorClipboardTest, GroupTopLeftAndClones) {
  const SmartObjectList group = {makeObject({.id = "a", .pageId = kPageA0, .x = 50, .y = 300, .label = "A"}),
                                 makeObject({.id = "b", .pageId = kPageA1, .x = 120, .y = 40, .label = "B"})};
  // The corner takes its x from a and its y from b, so it need not be the position of any member.
  EXPECT_EQ(state.groupTopLeft(group), QPointF(50, 40));
  // Without a design size the group is snapped but not kept on a page.
  const SmartObjectList copies = state.cloneObjectGroup(group, std::nullopt, "page-x", false, {-1000, 7});
  ASSERT_EQ(copies.size(), 2u);
  // The last argument is the new corner, not an offset. -1000 is -62.5 grid steps and rounds away
  // from zero to -1008, and 7 rounds to 0; a lies (0, 260) from the corner and b lies (70, 0) from
  // it.
  EXPECT_EQ(QPointF(copies[0]->x, copies[0]->y), QPointF(-1008, 260));
  EXPECT_EQ(QPointF(copies[1]->x, copies[1]->y), QPointF(-938, 0));
  EXPECT_EQ(copies[0]->pageId, "page-x");
  EXPECT_EQ(copies[1]->pageId, "page-x");
  EXPECT_EQ(labelsOf(copies), (std::vector<std::string>{"A", "B"}));
  EXPECT_NE(copies[0]->id, copies[1]->id);
  EXPECT_TRUE(state.objects.empty());  // cloning adds nothing by itself
}

}  // namespace editor_clipboard_test
