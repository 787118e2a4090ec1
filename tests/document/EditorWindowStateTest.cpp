/*
 * Checks two answers of the editor state to the user: splitter drags change the right panel's
 * width within limits, and choosing an object in the tree brings its page and panel into view.
 */
#include <gtest/gtest.h>

#include "document/EditorShellPageState.h"

namespace editor_window_state_test {

using namespace orbisane;
using orbisane::document::EditorShellPageState;

TEST(EditorWindowState, SplitterClampsOnlyWhenDragged) {
  struct Case {
    double windowWidth;
    std::vector<double> drags;
    double width;
  };
  // A drag is subtracted from the starting 550: 30 gives 520, and -10, -10, 15 give 555. In a
  // window of 1280 the width stops at 320 and 880. At 700 even a drag of 0 brings it down to 320,
  // while no drag leaves 550.
  const Case cases[] = {
      {1280, {}, 550}, {1280, {30}, 520}, {1280, {-1000}, 880}, {1280, {1000}, 320},
      {700, {}, 550},  {700, {0}, 320},   {700, {-50}, 320},    {1600, {-10, -10, 15}, 555},
  };
  for (const Case& c : cases) {
    EditorShellPageState state(false);
    for (const double dx : c.drags) state.dragSplitter(dx, c.windowWidth);
    EXPECT_EQ(state.rightPanelWidth, c.width) << c.windowWidth;
  }
}

TEST(EditorWindowState, GoingToAnObjectShowsItsPanelAndPage) {
  EditorShellPageState state(false);
  state.panels = {PanelSpec{}.with(&PanelSpec::id, "panel-1"), PanelSpec{}.with(&PanelSpec::id, "panel-2")};
  state.pages = {PageSpec{}.with(&PageSpec::id, "page-1").with(&PageSpec::panelId, "panel-1"),
                 PageSpec{}.with(&PageSpec::id, "page-2").with(&PageSpec::panelId, "panel-2")};
  auto object = [](std::string id, std::string pageId) {
    SmartObject o;
    o.id = std::move(id);
    o.pageId = std::move(pageId);
    return std::make_shared<const SmartObject>(o);
  };
  // The panel is found through the object's page: on-2 leads to page-2 and so to panel-2, whereas
  // page-gone is in no list.
  state.objects = {object("on-2", "page-2"), object("orphan", "page-gone")};
  state.activePanelId = "panel-1";
  state.activePageId = "page-1";
  state.selection.further = {"x"};

  // An unknown id is refused and leaves the selection unset.
  EXPECT_FALSE(state.handleObjectSelectedFromTree("nothing"));
  EXPECT_EQ(state.selection.primary, std::nullopt);

  EXPECT_TRUE(state.handleObjectSelectedFromTree("on-2"));
  EXPECT_EQ(state.selection.primary, "on-2");
  EXPECT_EQ(state.activePanelId, "panel-2");
  EXPECT_EQ(state.activePageId, "page-2");
  EXPECT_EQ(state.selection.further, std::vector<std::string>{"x"});

  EXPECT_TRUE(state.handleObjectSelectedFromTree("orphan"));  // its page is gone: selected, view unchanged
  EXPECT_EQ(state.selection.primary, "orphan");
  EXPECT_EQ(state.activePageId, "page-2");
}

}  // namespace editor_window_state_test
