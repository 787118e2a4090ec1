/*
 * Checks how the editor state finds, creates, updates and removes pages, removes a panel's
 * content, spreads theme colours over the panels and switches the active panel or page. The tests
 * rely on a shared starting state with pages 0 and 1 on panel A and one page on panel B, and
 * change it directly before calling an operation. Pages are ordered by their index within a panel,
 * and indexes may have gaps after removals. Creating, removing and theming write at once, while a
 * page update waits for the autosave delay.
 */
#include <array>
#include <tuple>

#include "EditingTestSupport.h"

namespace editor_pages_test {

using namespace orbisane;
using namespace orbisane::testing;

namespace {

// Turns lists of pages and canvas objects into lists of ids, so that a test can compare membership
// and order in one step.
class EditorPagesTest : public EditingTest {
 protected:
  // Keeps the order of the given list, which lets the tests check sorting as well as membership.
  std::vector<std::string> idsOf(const std::vector<PageSpec>& pages) const {
    std::vector<std::string> ids;
    for (const PageSpec& page : pages) ids.push_back(page.id());
    return ids;
  }
  std::vector<std::string> canvasIds() const {
    std::vector<std::string> ids;
    // The result is used without a check, so the active panel must exist: for an unknown panel
    // canvasPage() is empty.
    const std::optional<NavigationPage> page = state.canvasPage();
    for (const SmartObjectPtr& o : page->objects) ids.push_back(o->id);
    return ids;
  }
};

}  // namespace

// ---- Queries -------------------------------------------------------------------------------------

TEST_F(EditorPagesTest, ActivePanelAndPageAreFoundByTheirIds) {
  EXPECT_EQ(state.activePanel()->id(), kPanelA);
  EXPECT_EQ(state.activePage()->id(), kPageA0);
  state.activePageId = kPageB0;  // a page of another panel still counts as the active page
  EXPECT_EQ(state.activePage()->id(), kPageB0);
  // An id that matches nothing gives a null pointer, the same as having no id at all, so callers
  // have to check before using the result.
  state.activePanelId = "panel-gone";
  state.activePageId = "page-gone";
  EXPECT_EQ(state.activePanel(), nullptr);
  EXPECT_EQ(state.activePage(), nullptr);
  state.activePanelId.reset();
  EXPECT_EQ(state.activePanel(), nullptr);
}

TEST_F(EditorPagesTest, PagesOfTheActivePanelByIndexWithListOrderBreakingTies) {
  // The list is out of order on purpose and holds a page of another panel. The two pages with
  // index 1 must come out in list order, which needs a stable sort.
  state.pages = {makePage("late", kPanelA, 3), makePage("tie-1", kPanelA, 1), makePage("other", kPanelB, 0),
                 makePage("tie-2", kPanelA, 1), makePage("first", kPanelA, 0)};
  EXPECT_EQ(idsOf(state.pagesForActivePanel()),
            (std::vector<std::string>{"first", "tie-1", "tie-2", "late"}));
  state.activePanelId.reset();
  EXPECT_TRUE(state.pagesForActivePanel().empty());
}

TEST_F(EditorPagesTest, CanvasPageHoldsTheActivePagesObjectsInDrawingOrder) {
  // An object's page id may also be a panel's id. Such an object lies on the panel itself and
  // shows only when no page is active.
  addObjects({{"a0-1", kPageA0}, {"a1-1", kPageA1}, {"on-panel", kPanelA}, {"a0-2", kPageA0}});
  EXPECT_EQ(canvasIds(), (std::vector<std::string>{"a0-1", "a0-2"}));

  state.activePageId.reset();  // no active page: the objects placed on the panel itself
  EXPECT_EQ(canvasIds(), std::vector<std::string>{"on-panel"});
  // A page id that matches nothing falls back to the panel as well, instead of giving an empty
  // canvas.
  state.activePageId = "page-gone";
  EXPECT_EQ(canvasIds(), std::vector<std::string>{"on-panel"});

  // Without a known panel there is nothing to fall back to, so there is no canvas page at all.
  state.activePanelId = "panel-gone";
  EXPECT_FALSE(state.canvasPage().has_value());
}

TEST_F(EditorPagesTest, DesignSizeOfAPanel) {
  // Portrait swaps the two sides of the profile's size. In the last check the word is written with
  // a capital P and the size stays 1024 by 768.
  EXPECT_EQ(state.designSizeFor(makePanel("p", "wide-16-9", "portrait")), (DesignSize{720, 1280}));
  EXPECT_EQ(state.designSizeFor(makePanel("p", "wide-16-9")), (DesignSize{1280, 720}));
  EXPECT_EQ(state.designSizeFor(makePanel("p", "standard-4-3", "Portrait")), (DesignSize{1024, 768}));
}

// The guard returns whether objects can be placed and shows the reason itself when they can't, so
// a caller needs no message of its own for a missing page.
TEST_F(EditorPagesTest, PageGuard) {
  EXPECT_TRUE(state.hasPageToPlaceObjects());

  state.activePageId.reset();
  EXPECT_FALSE(state.hasPageToPlaceObjects());
  expectMessage("Select a page first, then add widgets inside it.", 3000);

  // Still no page is active, but this panel has none to select, so the message asks for a new page
  // instead.
  state.panels.push_back(makePanel("panel-empty", "balanced"));
  state.activePanelId = "panel-empty";
  EXPECT_FALSE(state.hasPageToPlaceObjects());
  expectMessage("Create a Page first, then add widgets inside that Page.", 3000);

  // The guard is concerned with pages only: with no panel it returns true and shows nothing. An
  // operation that needs a panel has to check for one itself, as adding an object does.
  state.activePanelId.reset();  // no panel at all
  EXPECT_TRUE(state.hasPageToPlaceObjects());
  expectNoMessage();
}

TEST_F(EditorPagesTest, ObjectCountText) {
  // Only a count of 1 drops the number and uses the singular. A count of 0 takes the plural form
  // with its number.
  const std::tuple<std::size_t, const char*, const char*> cases[] = {
      {1, "copied", "Object copied."},    {2, "cut", "2 objects cut."},
      {3, "pasted", "3 objects pasted."}, {12, "duplicated", "12 objects duplicated."},
      {0, "pasted", "0 objects pasted."},
  };
  for (const auto& [count, verb, text] : cases) EXPECT_EQ(state.objectCountText(count, verb), text);
}

// ---- Creating pages ------------------------------------------------------------------------------

TEST_F(EditorPagesTest, CreatePageAddsTheActivePageAndSavesWithoutAnUndoStep) {
  // Set beforehand to show that creating a page changes the active page but leaves the selected
  // object alone.
  state.selection.primary = "object-1";
  state.createPage({.name = "Kitchen",
                    .fontType = "Verdana Regular",
                    .fontSize = 20,
                    .isPopup = true,
                    .popupSizePercent = 55});
  ASSERT_EQ(state.pages.size(), 4u);
  const PageSpec& page = state.pages.back();
  EXPECT_TRUE(page.id().starts_with("page-")) << page.id();
  EXPECT_EQ(page.panelId(), kPanelA);
  EXPECT_EQ(page.name(), "Kitchen");
  EXPECT_EQ(page.fontType(), "Verdana Regular");
  EXPECT_EQ(page.fontSize(), 20);
  // Panel A already has pages 0 and 1, so the new one gets 2. The page of panel B is not counted.
  EXPECT_EQ(page.index(), 2);
  EXPECT_TRUE(page.isPopup());
  EXPECT_EQ(page.popupSizePercent(), 55);
  EXPECT_EQ(state.activePageId, page.id());
  EXPECT_EQ(state.selection.primary, "object-1");
  // The page is written at once, but creating it can't be undone through the undo stack.
  EXPECT_TRUE(state.undoStack.empty());
  EXPECT_TRUE(saved());
  EXPECT_GE(viewUpdates, 1);
}

TEST_F(EditorPagesTest, CreatePageWithoutAnActivePanelOnlyShowsItsMessage) {
  // The missing panel is noticed before anything is built, so the page list keeps its three
  // entries and nothing is written.
  state.activePanelId.reset();
  state.createPage({.name = "Kitchen"});
  EXPECT_EQ(state.pages.size(), 3u);
  expectMessage("Create or select a panel first.", 2000);
  EXPECT_FALSE(saved());
}

TEST_F(EditorPagesTest, ANewPageGoesAfterTheLargestIndexOfItsPanel) {
  // The new index is the largest one plus 1, not the number of pages. For {0, 2} the number would
  // give 2 and clash with the existing page, while the rule gives 3. An empty panel starts at 0.
  const std::pair<std::vector<int>, int> cases[] = {
      {{}, 0}, {{0}, 1}, {{0, 1, 2}, 3}, {{0, 2}, 3}, {{5, 1}, 6}, {{1, 1}, 2},
  };
  for (const auto& [indexes, expected] : cases) {
    // Panel B's page has the highest index of all. If it were counted, each row would expect 10.
    state.pages = {makePage(kPageB0, kPanelB, 9)};
    for (int index : indexes) state.pages.push_back(makePage("p" + std::to_string(index), kPanelA, index));
    state.createPage({.name = "New"});
    EXPECT_EQ(state.pages.back().index(), expected) << ::testing::PrintToString(indexes);
  }
}

TEST_F(EditorPagesTest, AfterRemovingAMiddlePageANewPageStillGoesLast) {
  // Removing the middle page leaves indexes 0 and 2. The new page gets 3 and so sorts behind
  // page-a2 instead of sharing its index.
  state.pages.push_back(makePage("page-a2", kPanelA, 2));
  state.removePage(kPageA1);
  state.createPage({.name = "New"});
  EXPECT_EQ(state.pages.back().index(), 3);
  EXPECT_EQ(idsOf(state.pagesForActivePanel()).back(), state.pages.back().id());
}

// ---- Removing pages ------------------------------------------------------------------------------

TEST_F(EditorPagesTest, RemovingTheActivePageActivatesTheOtherPageAtItsIndex) {
  // Each row names the pages of panel A by their index, the one to remove while it is active, and
  // the page that should be active afterwards.
  struct Case {
    std::vector<int> indexes;  // of the pages "p<index>" of panel A, in list order
    int removed;
    std::optional<std::string> nextActive;
  };
  // The remaining pages are sorted by index and the removed index is used as a position among
  // them, held to the last one. Removing 1 from {0, 1, 2} leaves p0 and p2, and position 1 is p2.
  // Removing 3 from {3, 5, 7, 9} leaves three pages, so position 3 becomes 2, which is p9.
  const Case cases[] = {
      {{0, 1, 2}, 1, "p2"},
      {{0, 1, 2}, 2, "p1"},
      {{0, 1, 2}, 0, "p1"},
      {{0}, 0, std::nullopt},
      {{2, 0, 1}, 1, "p2"},  // by index, not by list position
      // Gaps left by earlier removals: the removed page's index is a position among the others.
      {{3, 5, 7, 9}, 3, "p9"},
      {{3, 5, 7, 9}, 9, "p7"},
      {{3, 5, 7, 9}, 7, "p9"},
      {{1, 2, 3}, 1, "p3"},
      {{1, 2, 3}, 2, "p3"},
      {{0, 2}, 0, "p2"},
  };
  for (const Case& c : cases) {
    // A page of another panel is there in each row and must not be picked: when panel A loses its
    // only page, no page is active although this one remains.
    state.pages = {makePage(kPageB0, kPanelB, 0)};
    for (int index : c.indexes) state.pages.push_back(makePage("p" + std::to_string(index), kPanelA, index));
    state.activePageId = "p" + std::to_string(c.removed);
    state.removePage(*state.activePageId);
    EXPECT_EQ(state.activePageId, c.nextActive) << ::testing::PrintToString(c.indexes) << " " << c.removed;
    EXPECT_EQ(state.activePanelId, kPanelA);
  }
}

TEST_F(EditorPagesTest, RemovingAPageWithTheSameIndexAsAnotherKeepsListOrderAmongThem) {
  // Without "y" the others are x and z, and position 1 is z. Later "w" also has index 1 but comes
  // after z in the list, so removing it leads to z again.
  state.pages = {makePage("x", kPanelA, 0), makePage("y", kPanelA, 1), makePage("z", kPanelA, 1)};
  state.activePageId = "y";
  state.removePage("y");
  EXPECT_EQ(state.activePageId, "z");
  state.pages.push_back(makePage("w", kPanelA, 1));
  state.activePageId = "w";
  state.removePage("w");
  EXPECT_EQ(state.activePageId, "z");
}

TEST_F(EditorPagesTest, RemovingAnotherPageTakesOnlyItsObjectsAndKeepsIndexes) {
  state.pages.push_back(makePage("page-a2", kPanelA, 2));
  addObjects({{"keep-1", kPageA0}, {"gone-1", kPageA1}, {"keep-2", kPageB0}, {"gone-2", kPageA1}});
  // Only the primary is cleared when its object goes. The further list keeps the id "gone-1",
  // which the effective selection skips because no object has it any more.
  state.selection.primary = "gone-2";
  state.selection.further = {"gone-1", "keep-1"};

  state.removePage(kPageA1);
  EXPECT_EQ(state.activePageId, kPageA0);
  EXPECT_EQ(objectIds(), (std::vector<std::string>{"keep-1", "keep-2"}));
  EXPECT_EQ(idsOf(state.pages), (std::vector<std::string>{kPageA0, kPageB0, "page-a2"}));
  // The pages that stay are not renumbered, so a gap is left at index 1. Code that works with
  // indexes must not expect them to be consecutive.
  EXPECT_EQ(state.pages.back().index(), 2);
  EXPECT_FALSE(state.selection.primary.has_value());
  EXPECT_EQ(state.selection.further, (std::vector<std::string>{"gone-1", "keep-1"}));
  EXPECT_TRUE(state.undoStack.empty());
  EXPECT_TRUE(saved());
}

TEST_F(EditorPagesTest, RemovingAPageKeepsASelectedObjectOfAnotherPage) {
  addObjects({{"keep", kPageA0}, {"gone", kPageA1}});
  // The primary is dropped only if its own object was removed, not on each page removal.
  state.selection.primary = "keep";
  state.removePage(kPageA1);
  EXPECT_EQ(state.selection.primary, "keep");
}

TEST_F(EditorPagesTest, RemovingAnUnknownPageDoesNothing) {
  // An unknown id ends the call before any change, so there is no view update and no write either.
  state.removePage("page-gone");
  EXPECT_EQ(state.pages.size(), 3u);
  EXPECT_EQ(viewUpdates, 0);
  EXPECT_FALSE(saved());
}

// ---- Changing pages ------------------------------------------------------------------------------

TEST_F(EditorPagesTest, UpdatePageChangesOnlyTheGivenFieldsAndAutosaves) {
  // A short delay keeps the wait at the end of the test brief.
  state.autosaveDelayMs = 20;
  PageSpec before = state.pages[1];
  // The font and the popup size get values of their own first, so an update that reset the fields
  // it wasn't given would be noticed.
  before = before.with(&PageSpec::fontType, "Georgia Bold");
  before = before.with(&PageSpec::popupSizePercent, 45);
  state.pages[1] = before;

  state.updatePage(kPageA1, {edit(&PageSpec::isPopup, true)});
  // The expected page is built from the old one with the single edit added, so the comparison
  // covers the untouched fields too.
  PageSpec expected = before;
  expected = expected.with(&PageSpec::isPopup, true);
  EXPECT_EQ(state.pages[1], expected);
  EXPECT_TRUE(state.isDirty);
  EXPECT_FALSE(saved());  // not at once: after the autosave delay

  // Several edits in one call are all applied to the same page, on top of the popup change made
  // before.
  state.updatePage(kPageA1, {edit(&PageSpec::name, "Hall"), edit(&PageSpec::fontType, "Arial Bold"),
                             edit(&PageSpec::fontSize, 24), edit(&PageSpec::popupSizePercent, 90)});
  expected = expected.with(&PageSpec::name, "Hall");
  expected = expected.with(&PageSpec::fontType, "Arial Bold");
  expected = expected.with(&PageSpec::fontSize, 24);
  expected = expected.with(&PageSpec::popupSizePercent, 90);
  EXPECT_EQ(state.pages[1], expected);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !state.isDirty; }, 10'000));
  EXPECT_TRUE(saved());
  EXPECT_TRUE(state.undoStack.empty());
}

TEST_F(EditorPagesTest, UpdatingAnUnknownPageDoesNothing) {
  // A copy of the whole list, so that a change to any page would show and not just one to the page
  // that was asked for.
  const auto before = state.pages;
  state.updatePage("page-gone", {edit(&PageSpec::name, "Hall")});
  EXPECT_EQ(state.pages, before);
  EXPECT_FALSE(state.isDirty);
}

// ---- Removing a panel's content ------------------------------------------------------------------

TEST_F(EditorPagesTest, RemovingAPanelsContentTakesItsPagesAndObjects) {
  // Objects lie both on pages and directly on the two panels. Those with panel A's own id must go
  // along with the objects of its pages.
  addObjects({{"a0", kPageA0}, {"b0", kPageB0}, {"on-a", kPanelA}, {"on-b", kPanelB}, {"a1", kPageA1}});
  state.activePanelId = kPanelB;
  state.activePageId = kPageB0;
  state.selection.primary = "on-a";
  // The call can therefore not rely on finding the panel in the list and has to work from its id
  // alone.
  state.panels.erase(state.panels.begin());  // the Panel Studio has taken it out already

  state.removePanelContent(kPanelA);
  EXPECT_EQ(idsOf(state.pages), std::vector<std::string>{kPageB0});
  EXPECT_EQ(objectIds(), (std::vector<std::string>{"b0", "on-b"}));
  // Another panel was active, so its page stays on show. Only the primary is cleared, because its
  // object lay on panel A.
  EXPECT_EQ(state.activePanelId, kPanelB);
  EXPECT_EQ(state.activePageId, kPageB0);
  EXPECT_FALSE(state.selection.primary.has_value());
  EXPECT_TRUE(state.undoStack.empty());
  EXPECT_TRUE(saved());
}

TEST_F(EditorPagesTest, RemovingTheActivePanelsContentLeavesNothingActive) {
  addObjects({{"b0", kPageB0}});
  state.selection.primary = "b0";
  state.removePanelContent(kPanelA);
  // Panel B still has a page, but it is not chosen in place of panel A. The selected object lies
  // on panel B, so it stays selected.
  EXPECT_FALSE(state.activePanelId.has_value());
  EXPECT_FALSE(state.activePageId.has_value());
  EXPECT_EQ(state.selection.primary, "b0");
}

// ---- Theme and colours ---------------------------------------------------------------------------

TEST_F(EditorPagesTest, ThemeAndColoursAreSharedByEveryPanel) {
  using Colours = std::array<std::optional<std::string>, 3>;  // canvas, header, font
  // Each row has the colours before and after for the panel being changed and for the others,
  // which all start with the same ones.
  struct Case {
    const char* what;
    Colours changedBefore;
    Colours otherBefore;
    const char* theme;
    Colours given;
    Colours changedAfter;
    Colours otherAfter;
  };
  const std::optional<std::string> none;
  // On the changed panel a given colour replaces its own and a missing one keeps it. The others
  // then take over each colour that panel now has and keep their own where it has none. In the
  // second row no colour is given, yet #101010 still spreads.
  const Case cases[] = {
      {"a header colour",
       {none, none, none},
       {"#111111", none, "#222222"},
       "custom",
       {none, "#ABCDEF", none},
       {none, "#ABCDEF", none},
       {"#111111", "#ABCDEF", "#222222"}},
      {"a theme alone",
       {"#101010", none, none},
       {"#111111", "#121212", none},
       "white",
       {none, none, none},
       {"#101010", none, none},
       {"#101010", "#121212", none}},
      {"all colours",
       {"#101010", "#202020", "#303030"},
       {none, none, none},
       "dark",
       {"#AAAAAA", "#BBBBBB", "#CCCCCC"},
       {"#AAAAAA", "#BBBBBB", "#CCCCCC"},
       {"#AAAAAA", "#BBBBBB", "#CCCCCC"}},
  };
  // Each with() returns a new panel, so the calls can be chained, and an empty value sets the
  // colour to none.
  const auto withColours = [](const PanelSpec& p, const Colours& colours) {
    return p.with(&PanelSpec::canvasColor, colours[0])
        .with(&PanelSpec::headerColor, colours[1])
        .with(&PanelSpec::fontColor, colours[2]);
  };
  const auto coloursOf = [](const PanelSpec& p) {
    return Colours{p.canvasColor(), p.headerColor(), p.fontColor()};
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The panels are made anew for each row, since the call before has changed all of them. Two
    // others show that the change does not stop at the first.
    state.panels = {makePanel(kPanelA, "balanced"), makePanel(kPanelB, "wide-16-9"), makePanel("c", "x")};
    state.panels[0] = withColours(state.panels[0], c.changedBefore);
    for (std::size_t i : {1u, 2u}) {
      state.panels[i] = withColours(state.panels[i], c.otherBefore);
    }
    state.updatePanelTheme(kPanelA, c.theme, c.given[0], c.given[1], c.given[2]);
    EXPECT_EQ(coloursOf(state.panels[0]), c.changedAfter);
    for (const PanelSpec& panel : state.panels) EXPECT_EQ(panel.theme(), c.theme) << panel.id();
    EXPECT_EQ(coloursOf(state.panels[1]), c.otherAfter);
    EXPECT_EQ(coloursOf(state.panels[2]), c.otherAfter);
    // Only the theme and colours are shared. The other settings of a panel, such as its profile,
    // remain its own.
    EXPECT_EQ(state.panels[1].resolutionProfile(), "wide-16-9");
    // Asked once in each round, so every row has to cause a write of its own.
    EXPECT_TRUE(saved());
  }
}

TEST_F(EditorPagesTest, ThemeOfAnUnknownPanelChangesNothing) {
  const auto before = state.panels;
  // The colour must not reach the other panels either when the panel it was meant for is not
  // found.
  state.updatePanelTheme("panel-gone", "white", "#FFFFFF");
  EXPECT_EQ(state.panels, before);
  EXPECT_FALSE(saved());
}

// ---- The header bar's choices --------------------------------------------------------------------

TEST_F(EditorPagesTest, ChoosingAPanelShowsItsFirstPageAndClearsTheSelectedObject) {
  // This page comes last in the list but has the lowest index, so it shows that the first page is
  // chosen by index.
  state.pages.push_back(makePage("page-b-first", kPanelB, -1));
  state.selection.primary = "object-1";
  state.selection.further = {"object-2"};
  state.selectPanel(kPanelB);
  EXPECT_EQ(state.activePanelId, kPanelB);
  EXPECT_EQ(state.activePageId, "page-b-first");
  EXPECT_FALSE(state.selection.primary.has_value());
  // Only the primary is cleared by a change of panel, while the further ids are left as they were.
  EXPECT_EQ(state.selection.further, std::vector<std::string>{"object-2"});
  EXPECT_EQ(viewUpdates, 1);

  state.panels.push_back(makePanel("panel-empty", "balanced"));
  // A panel without pages leaves no page active. Keeping the old one would show a page of a
  // different panel.
  state.selectPanel("panel-empty");
  EXPECT_FALSE(state.activePageId.has_value());
  EXPECT_FALSE(saved());
}

TEST_F(EditorPagesTest, ChoosingAPageClearsTheSelectedObject) {
  state.selection.primary = "object-1";
  // Choosing a page does not touch the active panel and updates the view once.
  state.selectPage(kPageA1);
  EXPECT_EQ(state.activePageId, kPageA1);
  EXPECT_EQ(state.activePanelId, kPanelA);
  EXPECT_FALSE(state.selection.primary.has_value());
  EXPECT_EQ(viewUpdates, 1);
}

}  // namespace editor_pages_test
