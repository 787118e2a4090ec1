// The inspector column in the editor window: its parts, the project and gateway trees, the splitter,
// taps, and the selection that the canvas makes.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>

#include "app/EditorShellPage.h"
#include "services/ProjectFileService.h"
#include "support/TempHome.h"
#include "support/WaitUntil.h"
#include "views/CanvasWindowFixture.h"
#include "views/WidgetLookup.h"
#include "views/inspector/InspectorSplitter.h"
#include "views/inspector/ProjectTree.h"
#include "views/inspector/PropertiesPane.h"
#include "views/inspector/RightPanel.h"
#include "views/inspector/ServerTree.h"
#include "views/inspector/TreePane.h"
#include "views/inspector/TreeRowList.h"

namespace inspector_column_test {

using namespace orbisane;
using namespace orbisane::views::inspector;

namespace {

// The canvas fixture's project with, when asked, many more static texts on its page "Blinds".
Json inspectorProjectMap(int extraObjects) {
  Json map = orbisane::testing::canvasProjectMap();
  // The id doubles as the label, so the rows read "Static text - extra-0", "Static text - extra-1"
  // and so on. The texts lie on top of each other on the page, which makes no difference to their
  // rows.
  for (int i = 0; i < extraObjects; ++i) {
    const std::string id = "extra-" + std::to_string(i);
    map["objects"].push_back(Json{{"id", id},
                                  {"pageId", "page-2"},
                                  {"type", "static-text"},
                                  {"label", id},
                                  {"x", 16.0},
                                  {"y", 16.0},
                                  {"objectWidth", 96.0},
                                  {"objectHeight", 32.0},
                                  {"scale", 1.0}});
  }
  return map;
}

// Two spaces stand for each level of depth: "Page - Lights" at depth 2 comes out with four in
// front. One comparison of the list then checks order, nesting and text together.
std::vector<std::string> rowTexts(const TreeRows& rows) {
  std::vector<std::string> texts;
  for (const TreeRow& row : rows) texts.push_back(std::string(row.depth * 2, ' ') + row.text);
  return texts;
}

// A test calls open() before anything else: page is null until then and the other helpers go
// through it. They look the widgets up on each call instead of keeping pointers, because the
// column goes away with the editing area and a new one comes when the user returns.
class InspectorColumnTest : public ::testing::Test {
 protected:
  void open(int extraObjects = 0) {
    file = ProjectFileService::save(inspectorProjectMap(extraObjects), "Villa");
    page =
        std::make_unique<app::EditorShellPage>(file, std::make_unique<document::EditorShellPageState>(true));
    page->resize(1400, 900);
    page->show();
    // Neither the loaded project nor the column is certain to be there when show() returns, so
    // both are waited for. The null check comes first because isVisible() would otherwise be
    // called on a column that does not exist yet.
    ORBISANE_WAIT_UNTIL(state().project.has_value());
    ORBISANE_WAIT_UNTIL(column() != nullptr && column()->isVisible());
  }

  document::EditorShellPageState& state() { return page->state(); }
  RightPanel* column() { return page->findChild<RightPanel*>("right-panel"); }
  TreePane* treePane() { return column()->treePane(); }
  TreeRowList* projectList() { return treePane()->projectTree()->list(); }
  TreeRowList* serverList() { return treePane()->serverTree()->list(); }
  // Searches below the column only, by object name, and gives null when there is no such widget.
  QWidget* part(const char* name) { return column()->findChild<QWidget*>(name); }
  // Turned into a std::string so that tests can compare it with plain literals; no selected node
  // stays nullopt.
  std::optional<std::string> selectedNode() {
    const auto& node = column()->selection().nodeId;
    return node ? std::optional(node->toStdString()) : std::nullopt;
  }

  // Taps the row of the node, right of its text, once it is in view.
  void tap(TreeRowList* list, const std::string& nodeId) {
    // A node hidden under a collapsed parent has row -1. A failed ASSERT leaves only this helper,
    // not the test that called it, so the test runs on without the click.
    const int row = list->rowOf(nodeId);
    ASSERT_GE(row, 0) << nodeId;
    const QRect box = list->rowRect(row);
    ASSERT_TRUE(list->viewport()->rect().contains(box.center())) << nodeId;
    // Ten pixels in from the right edge keeps the click off the row's expander, which would
    // collapse the row instead of selecting it.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(box.right() - 10, box.center().y()));
  }
  // Presses at y 4, half way down the 8 pixel splitter, and covers the whole distance in one move.
  // A negative dy makes the trees lower; a distance far beyond the column, such as 2000, drives
  // the splitter to its limit.
  void dragSplitter(int dy) {
    QWidget* splitter = part("inspector-splitter");
    QTest::mousePress(splitter, Qt::LeftButton, {}, QPoint(100, 4));
    QTest::mouseMove(splitter, QPoint(100, 4 + dy));
    QTest::mouseRelease(splitter, Qt::LeftButton, {}, QPoint(100, 4 + dy));
  }

  // Members are destroyed in reverse order, so the page is gone before the temporary home is. Keep
  // home declared first.
  orbisane::testing::TempHome home;
  std::filesystem::path file;
  std::unique_ptr<app::EditorShellPage> page;
};

}  // namespace

TEST_F(InspectorColumnTest, SitsInTheRightPanelBoxWithTheTreesOverTheProperties) {
  open();
  QWidget* box = page->findChild<QWidget*>("right-panel-box");
  EXPECT_EQ(column()->parentWidget(), box);
  EXPECT_EQ(column()->width(), 550);
  EXPECT_EQ(column()->height(), box->height());
  QWidget* trees = part("tree-pane-box");
  QWidget* splitter = part("inspector-splitter");
  QWidget* properties = part("properties-pane");
  ASSERT_TRUE(trees && splitter && properties);
  EXPECT_EQ(trees->geometry().top(), 0);
  // QRect::bottom() is the last row of pixels inside the widget, so the next widget starts at
  // bottom() + 1 when there is no gap.
  EXPECT_EQ(splitter->geometry().top(), trees->geometry().bottom() + 1);
  EXPECT_EQ(splitter->height(), 8);
  EXPECT_EQ(properties->geometry().top(), splitter->geometry().bottom() + 1);
  EXPECT_EQ(properties->geometry().bottom(), column()->height() - 1);
  // The splitter's 8 pixels come off before the halving, and an odd pixel goes to the properties:
  // a column of 893 would give the trees 442 and the properties 443.
  EXPECT_EQ(trees->height(), (column()->height() - 8) / 2);
  EXPECT_EQ(splitter->cursor().shape(), Qt::SplitVCursor);
  EXPECT_EQ(treePane()->tabText(0), "Project");
  EXPECT_EQ(treePane()->tabText(1), "Server");
  EXPECT_EQ(treePane()->currentIndex(), TreePane::kProjectTab);
  EXPECT_NE(column()->findChild<QWidget*>("project-tree"), nullptr);
  EXPECT_NE(column()->findChild<QWidget*>("server-tree"), nullptr);
  EXPECT_EQ(column()->propertiesPane()->objectName(), "properties-pane");
}

TEST_F(InspectorColumnTest, TheProjectTreeListsPanelsPagesAndObjects) {
  open();
  const std::vector<std::string> expected = {
      "Villa",
      "  Panel - Hall",
      "    Page - Lights",
      "      Switch - switch-1",
      "      Shape - shape-1",
      "    Page - Blinds",
      "      Static text - text-1",
      "  Panel - Kitchen",
  };
  EXPECT_EQ(rowTexts(treePane()->projectTree()->rows()), expected);
  // A renamed object is shown at the next refresh.
  state().updateObject("shape-1", {{"label", "Frame"}});
  // Index 4 is the shape's row, counting the project as 0. There is no wait: the tree has the new
  // text by the time updateObject returns.
  EXPECT_EQ(rowTexts(treePane()->projectTree()->rows())[4], "      Shape - Frame");
}

TEST_F(InspectorColumnTest, TheSplitterLeavesEightyPixelsOnEachSide) {
  open();
  QWidget* trees = part("tree-pane-box");
  QWidget* properties = part("properties-pane");
  const int height = column()->height();
  dragSplitter(-2000);
  EXPECT_EQ(trees->height(), 80);
  EXPECT_EQ(properties->height(), height - 80 - 8);
  // A drag from the limit takes effect at once, 80 to 110. The distance that the drag before it
  // asked for beyond the limit is not carried over.
  dragSplitter(30);
  EXPECT_EQ(trees->height(), 110);
  dragSplitter(2000);
  EXPECT_EQ(properties->height(), 80);
  EXPECT_EQ(trees->height(), height - 80 - 8);
  // The share is kept: a lower window keeps the proportion, not the height.
  dragSplitter(-(height / 3));
  // The drag started at the lower limit. In a column of 800 the trees go from 712 to 712 - 266 =
  // 446, a share of 446 / 792 or about 0.56. The bounds make sure that it ended well away from
  // both limits.
  const double share = column()->treeShare();
  ASSERT_GT(share, 0.4);
  ASSERT_LT(share, 0.6);
  page->resize(1400, 700);
  // The page went from 900 to 700, and the column loses the same 200 pixels once the layout has
  // run.
  ORBISANE_WAIT_UNTIL_EQ(column()->height(), height - 200);
  EXPECT_NEAR(trees->height(), share * (column()->height() - 8), 1);
}

TEST(InspectorColumn, ALowColumnStillGivesTheTreesEightyPixels) {
  orbisane::testing::TempHome home;
  document::EditorShellPageState state(false);
  RightPanel column(state, nullptr);
  column.resize(550, 120);
  column.show();
  QWidget* trees = column.findChild<QWidget*>("tree-pane-box");
  // An even split would give (120 - 8) / 2 = 56, so the minimum of 80 wins and the properties are
  // left with 32.
  EXPECT_EQ(trees->height(), 80);
  EXPECT_EQ(column.findChild<QWidget*>("inspector-splitter")->geometry().top(), 80);
  EXPECT_EQ(column.findChild<QWidget*>("properties-pane")->height(), 120 - 88);
  column.resize(550, 40);
  // Now not even the minimum fits. The trees keep their 80 pixels and reach past the column, while
  // the properties stop at 0 instead of 40 - 88 = -48.
  EXPECT_EQ(trees->height(), 80);
  EXPECT_EQ(column.findChild<QWidget*>("properties-pane")->height(), 0);
}

TEST_F(InspectorColumnTest, ABadgeFollowsItsEnginesSwitch) {
  open();
  // Reads the rows anew on each call, so that it sees the badge as it is after each update. The
  // row must exist and its enabled must hold a value, as both are dereferenced unchecked.
  const auto zigbee = [&] {
    const TreeRows& rows = treePane()->serverTree()->rows();
    return *std::find_if(rows.begin(), rows.end(), [](const TreeRow& row) {
              return row.nodeId == "server-interface:zigbee";
            })->enabled;
  };
  EXPECT_FALSE(zigbee());
  state().updateEngine(&EngineBlockHolders::zigbee, change(&ZigbeeSettings::enabled, true));
  EXPECT_TRUE(zigbee());
  state().updateEngine(&EngineBlockHolders::zigbee, change(&ZigbeeSettings::enabled, false));
  EXPECT_FALSE(zigbee());
}

TEST_F(InspectorColumnTest, TappingAnObjectRowSelectsTheObject) {
  open();
  // The shape is on page-1, which is already the active page, so no change of page follows and the
  // object's own node stays selected.
  tap(projectList(), "function:shape-1");
  EXPECT_EQ(state().selection.primary, "shape-1");
  EXPECT_EQ(selectedNode(), "function:shape-1");
  // The shell's new selection made the node again: the row's text is forgotten.
  EXPECT_EQ(column()->selection().label, std::nullopt);
  EXPECT_EQ(treePane()->projectTree()->highlightedNodeId(), "function:shape-1");

  // An object on another page: the shell shows that page, and the page's node ends selected.
  tap(projectList(), "function:text-1");
  EXPECT_EQ(state().selection.primary, "text-1");
  EXPECT_EQ(state().activePageId, "page-2");
  // The two selections part here: the shell holds the object, the column holds its page.
  EXPECT_EQ(selectedNode(), "project:page:page-2");
  EXPECT_EQ(treePane()->projectTree()->highlightedNodeId(), "project:page:page-2");

  // A panel row only chooses what the pane shows: the shell's active panel stays.
  tap(projectList(), "project:panel:panel-2");
  EXPECT_EQ(selectedNode(), "project:panel:panel-2");
  // This time the tapped row's text is kept, because no new selection in the shell made the node
  // again.
  EXPECT_EQ(column()->selection().label, "Panel - Kitchen");
  EXPECT_EQ(treePane()->projectTree()->highlightedNodeId(), "project:panel:panel-2");
  EXPECT_EQ(state().activePanelId, "panel-1");
  EXPECT_EQ(state().selection.primary, "text-1");
}

TEST_F(InspectorColumnTest, ACanvasSelectionIsHighlightedAndScrolledIntoTheMiddle) {
  // With 150 more rows the tree is far higher than its viewport, so the object's row can reach the
  // middle only by scrolling.
  open(150);
  TreeRowList* list = projectList();
  ProjectTree* tree = treePane()->projectTree();
  // Opening the project made its first page the active one, and so the selected node.
  EXPECT_EQ(selectedNode(), "project:page:page-1");
  // Collapse the page and then its panel: the object's row is hidden.
  for (const char* key :
       {"project-tree-toggle-project:page:page-2", "project-tree-toggle-project:panel:panel-1"}) {
    // The page has to go first: once the panel is collapsed, the page's row is hidden and its
    // toggle has an empty rectangle. The rectangle is asked for in each pass, just before the
    // click.
    const QRect toggle = tree->toggleRect(key);
    ASSERT_FALSE(toggle.isEmpty()) << key;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, toggle.center());
  }
  EXPECT_EQ(list->rowOf("function:extra-120"), -1);
  EXPECT_EQ(list->rows().size(), 3u);                // the project and the two panels
  EXPECT_EQ(selectedNode(), "project:page:page-1");  // toggles select nothing

  // The selection has to open both collapsed parents again, or the row would still be -1. Unlike a
  // tap on a row of another page, it ends on the object's own node.
  state().selectObject("extra-120");
  EXPECT_EQ(selectedNode(), "function:extra-120");
  EXPECT_EQ(tree->highlightedNodeId(), "function:extra-120");
  const int row = list->rowOf("function:extra-120");
  // With both parents collapsed only three rows were left, so an index above 100 shows that they
  // are open again.
  ASSERT_GT(row, 100);
  // In the middle means within one row height of the viewport's centre. It is waited for, as the
  // scrolling need not be finished when selectObject returns.
  ORBISANE_WAIT_UNTIL(std::abs(list->rowRect(row).center().y() - list->viewport()->height() / 2) <=
                      TreeRowList::kRowHeight);
  EXPECT_GT(list->verticalScrollBar()->value(), 0);
}

TEST_F(InspectorColumnTest, AShellSelectionBringsTheProjectTabBackButGatewayTapsDoNot) {
  open();
  treePane()->setCurrentIndex(TreePane::kServerTab);
  tap(serverList(), "server-gateway:main");
  EXPECT_EQ(selectedNode(), "server-gateway:main");
  EXPECT_EQ(column()->selection().label, "Gateway");
  EXPECT_EQ(treePane()->currentIndex(), TreePane::kServerTab);
  // A gateway row sets the column's node only; the shell still has no object selected.
  EXPECT_EQ(state().selection.primary, std::nullopt);

  state().selectObject("switch-1");
  EXPECT_EQ(treePane()->currentIndex(), TreePane::kProjectTab);
  EXPECT_EQ(selectedNode(), "function:switch-1");
  EXPECT_EQ(treePane()->projectTree()->highlightedNodeId(), "function:switch-1");
  // Each tree keeps its own highlight, so the Server tree still marks its last row while the
  // selected node is in the other one.
  EXPECT_EQ(treePane()->serverTree()->highlightedNodeId(), "server-gateway:main");

  // Deselecting leaves the node; a page chosen in the tabs selects the page.
  state().selectObject(std::nullopt);
  EXPECT_EQ(selectedNode(), "function:switch-1");
  state().selectPage("page-2");
  EXPECT_EQ(selectedNode(), "project:page:page-2");
}

TEST_F(InspectorColumnTest, GatewayTreeExpandersCollapseWithoutSelecting) {
  open();
  treePane()->setCurrentIndex(TreePane::kServerTab);
  ServerTree* tree = treePane()->serverTree();
  const std::optional<std::string> before = selectedNode();
  const QRect toggle = tree->toggleRect("toggle-server-group:engines");
  // An empty rectangle means that the toggle is not shown, and a click at its centre would land
  // somewhere else.
  ASSERT_FALSE(toggle.isEmpty());
  QTest::mouseClick(serverList()->viewport(), Qt::LeftButton, {}, toggle.center());
  // The 27 rows below the engines group go and 16 of the 43 stay, the group's own row among them.
  // That row does not move, so the same rectangle serves for opening it again.
  EXPECT_EQ(tree->rows().size(), 43u - 27u);
  EXPECT_EQ(selectedNode(), before);
  // The selected node is still the page from opening the project, which has no row in the Server
  // tree.
  EXPECT_FALSE(tree->highlightedNodeId());
  EXPECT_TRUE(tree->toggleRect("toggle-knx-engine:knx").isEmpty());  // hidden, and a leaf
  QTest::mouseClick(serverList()->viewport(), Qt::LeftButton, {}, toggle.center());
  EXPECT_EQ(tree->rows().size(), 43u);
}

TEST_F(InspectorColumnTest, ReturningFromAnotherScreenStartsTheColumnAfresh) {
  open();
  for (const char* action : {"Panel Studio", "Diagnostics"}) {
    // Each pass first changes all that a fresh column resets: the node, the splitter's share, the
    // expanded rows and the tab.
    tap(projectList(), "project:panel:panel-2");
    dragSplitter(-50);
    QTest::mouseClick(
        projectList()->viewport(), Qt::LeftButton, {},
        treePane()->projectTree()->toggleRect("project-tree-toggle-project:panel:panel-1").center());
    treePane()->setCurrentIndex(TreePane::kServerTab);
    // If the drag had done nothing, finding 0.5 again after the return would prove nothing.
    ASSERT_NE(column()->treeShare(), 0.5);

    page->handleToolbarAction(action);
    ORBISANE_WAIT_UNTIL(column() == nullptr);  // the column goes with the editing area
    // The close button is named after its screen, as in "diagnostics-screen-close". Making a
    // std::string of one side compares the texts; two plain char pointers would compare addresses.
    const QString close =
        QString(action == std::string("Panel Studio") ? "panel-studio-screen" : "diagnostics-screen") +
        "-close";
    QTest::mouseClick(page->findChild<QWidget*>(close), Qt::LeftButton);
    ORBISANE_WAIT_UNTIL(column() != nullptr && column()->isVisible());
    // Opening the project selected the active page's node; coming back does not, so the column
    // starts with none.
    EXPECT_FALSE(column()->selection().nodeId) << action;
    EXPECT_EQ(column()->treeShare(), 0.5);
    EXPECT_EQ(treePane()->currentIndex(), TreePane::kProjectTab);
    EXPECT_EQ(treePane()->projectTree()->rows().size(), 8u);  // everything expanded
    EXPECT_FALSE(treePane()->projectTree()->highlightedNodeId());
  }
}

// The forms the trees reach: the gateway form's edits outlive the column (Panel Studio replaces it)
// and go into the saved file; the page form renames the page and its tree row.
TEST_F(InspectorColumnTest, TheGatewayFormsTokenSurvivesPanelStudioAndIsSaved) {
  open();
  treePane()->setCurrentIndex(TreePane::kServerTab);
  tap(serverList(), "server-gateway:main");
  QWidget* form = column()->findChild<QWidget*>("gateway-properties-form");
  ASSERT_NE(form, nullptr);
  ORBISANE_WAIT_UNTIL(form->isVisible());
  orbisane::testing::typeOver(*form, "gateway-property-deploy-token", "tok-from-the-form");

  page->handleToolbarAction("Panel Studio");
  ORBISANE_WAIT_UNTIL(column() == nullptr);
  QTest::mouseClick(page->findChild<QWidget*>("panel-studio-screen-close"), Qt::LeftButton);
  ORBISANE_WAIT_UNTIL(column() != nullptr && column()->isVisible());
  treePane()->setCurrentIndex(TreePane::kServerTab);
  tap(serverList(), "server-gateway:main");
  // The earlier form went with its column, so the old pointer must not be used and the form is
  // looked up again in the new one.
  form = column()->findChild<QWidget*>("gateway-properties-form");
  ASSERT_NE(form, nullptr);
  ORBISANE_WAIT_UNTIL(form->isVisible());
  auto* token = orbisane::testing::childNamed<QLineEdit>(*form, "gateway-property-deploy-token");
  ASSERT_NE(token, nullptr);
  EXPECT_EQ(token->text(), "tok-from-the-form");

  state().saveProject();
  // Reads back the file that open() wrote and the page was opened from, which shows that saving
  // goes to the same path.
  EXPECT_EQ(ProjectFileService::load(file)["gateway"]["deployToken"], "tok-from-the-form");
}

TEST_F(InspectorColumnTest, ThePageFormRenamesThePageAndItsRow) {
  open();
  tap(projectList(), "project:page:page-2");
  QWidget* form = column()->findChild<QWidget*>("page-properties-page-2");
  ASSERT_NE(form, nullptr);
  ORBISANE_WAIT_UNTIL(form->isVisible());
  orbisane::testing::typeOver(*form, "page-properties-label", "Shades");
  // The page's name changes with the typing itself, with no button to apply it; the tree row may
  // follow later and is waited for below.
  EXPECT_EQ(state().pages[1].name(), "Shades");
  // The row is checked before it serves as an index, since -1 would read outside the rows.
  ORBISANE_WAIT_UNTIL(projectList()->rowOf("project:page:page-2") >= 0 &&
                      treePane()->projectTree()->rows()[projectList()->rowOf("project:page:page-2")].text ==
                          "Page - Shades");
  // The field keeps what was typed while the window redraws after each key.
  EXPECT_EQ(orbisane::testing::childNamed<QLineEdit>(*form, "page-properties-label")->text(), "Shades");
  EXPECT_TRUE(state().isDirty);
}

TEST_F(InspectorColumnTest, AtTheSplittersLowerLimitTheHelpKeepsItsTitleAndScrollsItsText) {
  open();
  QWidget* help = part("property-help-panel");
  auto* title = column()->findChild<QLabel*>("property-help-title");
  auto* text = column()->findChild<QScrollArea*>("property-help-scroll");
  ASSERT_TRUE(help && title && text);
  // With room, the whole help once the pane has laid out the help of the selection: the text's area
  // as high as the text needs at its width (the window's first layout passes may still be pending).
  const QWidget* shownText = text->widget();
  ORBISANE_WAIT_UNTIL_EQ(text->height(), shownText->heightForWidth(shownText->width()));
  ORBISANE_WAIT_UNTIL_EQ(text->verticalScrollBar()->maximum(), 0);
  ORBISANE_WAIT_UNTIL_EQ(text->height(), shownText->height());
  // Taken only after the three waits: a height measured in the middle of the layout would spoil
  // both comparisons with it below.
  const int fullHeight = help->height();
  dragSplitter(2000);
  ASSERT_EQ(part("properties-pane")->height(), 80);
  // The help's own geometry is relative to its parent, so its corner is mapped into the column
  // before the two are compared.
  const QRect helpBox(help->mapTo(column(), QPoint(0, 0)), help->size());
  EXPECT_TRUE(column()->rect().contains(helpBox)) << "inside the window";
  EXPECT_GT(help->height(), part("properties-body")->height()) << "the form gives way first";
  EXPECT_GE(title->height(), title->sizeHint().height()) << "the title whole";
  EXPECT_LT(help->height(), fullHeight);
  QScrollBar* bar = text->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 0) << "the rest of the text is scrolled to, not cut off";
  bar->setValue(bar->maximum());
  const QWidget* label = text->widget();
  // Scrolled to its end, the text's lower edge meets the viewport's lower edge exactly: the last
  // line can be reached and no empty space follows it.
  EXPECT_EQ(label->mapTo(text->viewport(), QPoint(0, label->height())).y(), text->viewport()->height());

  // From the limit of 80 this asks for a properties pane of 480 pixels. The help's height is back
  // at once, while the scroll range is waited for.
  dragSplitter(-400);
  EXPECT_EQ(help->height(), fullHeight) << "with room again, the whole help";
  ORBISANE_WAIT_UNTIL_EQ(text->verticalScrollBar()->maximum(), 0);
}

TEST_F(InspectorColumnTest, TheMessageBarNeverCoversTheHelp) {
  open();
  for (const int width : {1400, 1000, 1800}) {
    SCOPED_TRACE(width);
    page->resize(width, 900);
    // Shown again after each resize, so the bar is checked at the width just set.
    state().onMessage("Deployed to the gateway. The panels load the new project on their next start.", 4000);
    QWidget* bar = page->findChild<QWidget*>("message-bar");
    QWidget* help = part("property-help-panel");
    ASSERT_TRUE(bar->isVisible());
    // The help is mapped into the page's coordinates to compare it with the bar's geometry, which
    // is relative to the bar's parent.
    const QRect helpBox(help->mapTo(page.get(), QPoint(0, 0)), help->size());
    EXPECT_FALSE(bar->geometry().intersects(helpBox));
    // Keeps the bar from missing the help merely by lying outside the window.
    EXPECT_TRUE(page->rect().contains(bar->geometry()));
  }
}

}  // namespace inspector_column_test
