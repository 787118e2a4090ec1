// The properties pane in the editor window follows what the user clicks: a second tap on the selected
// object, an undo or redo, a switch between forms, and the tree rows' tooltips.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QToolTip>

#include "support/WaitUntil.h"
#include "views/CanvasWindowFixture.h"
#include "views/forms/ObjectForm.h"
#include "views/inspector/ProjectTree.h"
#include "views/inspector/PropertiesPane.h"
#include "views/inspector/PropertiesPaneHelpPanel.h"
#include "views/inspector/RightPanel.h"
#include "views/inspector/ServerTree.h"
#include "views/inspector/TreePane.h"
#include "views/inspector/TreeRowList.h"

namespace inspector_follows_the_user_test {

using namespace orbisane;
using namespace orbisane::views::inspector;

namespace {

class InspectorFollowsTheUser : public orbisane::testing::CanvasWindowTest {
 protected:
  RightPanel* column() { return page->findChild<RightPanel*>("right-panel"); }
  TreePane* treePane() { return column()->treePane(); }
  PropertiesPane* pane() { return column()->propertiesPane(); }
  std::string selectedNode() {
    const auto& node = column()->selection().nodeId;
    return node ? node->toStdString() : std::string();
  }
  QScrollBar* bodyScroll() { return pane()->findChild<QScrollArea*>("properties-body")->verticalScrollBar(); }
  // The switch form the pane shows now, none when it shows another.
  forms::ObjectFormFrame* switchForm() {
    for (auto* form : pane()->findChildren<forms::ObjectFormFrame*>()) {
      if (form->isVisible() && form->objectSpec().keyStem == "switch-properties") return form;
    }
    return nullptr;
  }
  QString fallbackText() {
    auto* fallback = pane()->findChild<QLabel*>("properties-fallback");
    return fallback->isVisible() ? fallback->text() : QString();
  }
  QString helpTitle() { return pane()->findChild<PropertyHelpPanel*>()->help().title; }

  // Taps the row of the node, right of its text, once it is in view.
  void tap(TreeRowList* list, const std::string& nodeId) {
    const int row = list->rowOf(nodeId);
    ASSERT_GE(row, 0) << nodeId;
    const QRect box = list->rowRect(row);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(box.right() - 10, box.center().y()));
  }
  void tapGatewayNode() {
    treePane()->setCurrentIndex(TreePane::kServerTab);
    tap(treePane()->serverTree()->list(), "server-gateway:main");
    QCoreApplication::processEvents();
  }
};

}  // namespace

// The switch is selected on the canvas, the gateway's node is tapped in the tree, then the switch is
// tapped again on the canvas: the pane shows the switch's form again, on the Project tab.
TEST_F(InspectorFollowsTheUser, TappingTheSelectedObjectAgainBringsItsFormBack) {
  click(centreOf("switch-1"));
  ASSERT_EQ(state().selection.primary, "switch-1");
  EXPECT_EQ(selectedNode(), "function:switch-1");
  ORBISANE_WAIT_UNTIL(switchForm() != nullptr);

  tapGatewayNode();
  EXPECT_EQ(selectedNode(), "server-gateway:main");
  ORBISANE_WAIT_UNTIL(switchForm() == nullptr);

  click(centreOf("switch-1"));
  EXPECT_EQ(state().selection.primary, "switch-1");
  EXPECT_EQ(selectedNode(), "function:switch-1");
  EXPECT_EQ(treePane()->currentIndex(), TreePane::kProjectTab);
  ORBISANE_WAIT_UNTIL(switchForm() != nullptr);

  // A tap on the page's empty stage still leaves the node as it was (deselecting selects nothing).
  click(at(900, 600));
  EXPECT_EQ(state().selection.primary, std::nullopt);
  EXPECT_EQ(selectedNode(), "function:switch-1");
}

// A move on the canvas, then an edit in the form (which is no step of the history), then Undo: the
// form shows the object as it now is, not the text typed before the undo.
TEST_F(InspectorFollowsTheUser, AfterUndoTheFormReadsTheObjectAsItNowIs) {
  click(centreOf("switch-1"));
  ORBISANE_WAIT_UNTIL(switchForm() != nullptr);
  drag(centreOf("switch-1"), {centreOf("switch-1") + QPoint(40, 0), centreOf("switch-1") + QPoint(80, 0)});
  ASSERT_NE(positionOf("switch-1"), QPointF(160, 160));
  auto* label = switchForm()->findChild<QLineEdit*>("switch-properties-label");
  ASSERT_NE(label, nullptr);
  label->selectAll();
  label->insert("Hall light");
  ASSERT_EQ(object("switch-1").label, "Hall light");

  page->handleToolbarAction("Undo");
  EXPECT_EQ(positionOf("switch-1"), QPointF(160, 160));
  EXPECT_EQ(object("switch-1").label, "switch-1");
  EXPECT_EQ(selectedNode(), "function:switch-1");
  ORBISANE_WAIT_UNTIL(switchForm() != nullptr);
  EXPECT_EQ(switchForm()->findChild<QLineEdit*>("switch-properties-label")->text(), "switch-1");
  EXPECT_EQ(switchForm()->findChild<QLineEdit*>("switch-properties-position-x")->text(), "160");

  page->handleToolbarAction("Redo");
  ORBISANE_WAIT_UNTIL(switchForm() != nullptr);
  EXPECT_EQ(switchForm()->findChild<QLineEdit*>("switch-properties-label")->text(), "Hall light");
}

// An object made and then undone: the pane and its help show what the shell has selected now (the
// page), never "Selected: " and the row of the object that is gone; Redo brings it back.
TEST_F(InspectorFollowsTheUser, AnUndoneObjectLeavesNoStaleSelectionBehind) {
  click(centreOf("switch-1"));
  state().duplicateSelectedObject();
  ASSERT_EQ(state().objects.size(), 4u);
  const std::string copy = state().objects.back()->id;
  // Chosen in the tree, so that the pane knows the row's text.
  tap(treePane()->projectTree()->list(), "function:" + copy);
  ASSERT_EQ(selectedNode(), "function:" + copy);

  page->handleToolbarAction("Undo");
  ASSERT_EQ(state().objects.size(), 3u);
  EXPECT_NE(selectedNode(), "function:" + copy);
  EXPECT_FALSE(fallbackText().contains("Selected:")) << fallbackText().toStdString();
  EXPECT_EQ(selectedNode(), "project:page:" + state().activePageId.value_or(""));
  EXPECT_EQ(treePane()->projectTree()->highlightedNodeId(), selectedNode());
  EXPECT_NE(helpTitle(), QString());

  // Any other way the object goes ends the same: deleted from the canvas after a tree tap.
  click(centreOf("shape-1"));
  tap(treePane()->projectTree()->list(), "function:shape-1");
  state().removeSelectedObject();
  EXPECT_NE(selectedNode(), "function:shape-1");
  EXPECT_FALSE(fallbackText().contains("Selected:")) << fallbackText().toStdString();
}

// A form newly shown starts at its top, wherever the form before it was scrolled to.
TEST_F(InspectorFollowsTheUser, ANewlyShownFormStartsAtItsTop) {
  page->resize(1400, 560);
  click(centreOf("switch-1"));
  ORBISANE_WAIT_UNTIL(switchForm() != nullptr);
  ORBISANE_WAIT_UNTIL(bodyScroll()->maximum() > 0);
  bodyScroll()->setValue(bodyScroll()->maximum());
  ASSERT_GT(bodyScroll()->value(), 0);

  click(centreOf("shape-1"));
  EXPECT_EQ(selectedNode(), "function:shape-1");
  QCoreApplication::processEvents();
  EXPECT_EQ(bodyScroll()->value(), 0);

  ORBISANE_WAIT_UNTIL(bodyScroll()->maximum() > 0);
  bodyScroll()->setValue(bodyScroll()->maximum());
  tapGatewayNode();
  EXPECT_EQ(selectedNode(), "server-gateway:main");
  EXPECT_EQ(bodyScroll()->value(), 0);
}

// A row whose text fits has no tooltip (it would only repeat the row and cover the one below); a row
// whose text is cut shows the whole text.
TEST_F(InspectorFollowsTheUser, OnlyACutRowShowsItsTextAsATooltip) {
  const std::string longLabel(120, 'x');
  state().updateObject("shape-1", {FieldEdit{"label", Json(longLabel)}});
  TreeRowList* list = treePane()->projectTree()->list();
  auto* timer = list->findChild<QTimer*>();
  ASSERT_NE(timer, nullptr);
  const int shortRow = list->rowOf("function:switch-1");
  const int longRow = list->rowOf("function:shape-1");
  ASSERT_GE(shortRow, 0);
  ASSERT_GE(longRow, 0);
  EXPECT_FALSE(list->textIsCut(shortRow));
  EXPECT_TRUE(list->textIsCut(longRow));

  list->setMouseTracking(true);
  list->viewport()->setMouseTracking(true);
  QTest::mouseMove(list->viewport(), list->rowRect(shortRow).center());
  EXPECT_FALSE(timer->isActive());  // no tooltip is on its way

  QTest::mouseMove(list->viewport(), list->rowRect(longRow).center());
  EXPECT_TRUE(timer->isActive());
  ORBISANE_WAIT_UNTIL(QToolTip::isVisible());
  EXPECT_TRUE(QToolTip::text().contains(QString::fromStdString(longLabel)));
  QToolTip::hideText();
}

// A cut row's tooltip shows a name that looks like markup as it is typed, not as formatted text.
TEST_F(InspectorFollowsTheUser, ACutRowsTooltipShowsMarkupInANameAsTyped) {
  const std::string label = "<b>Hall</b> <i>lamp</i> " + std::string(120, 'x');
  state().updateObject("shape-1", {FieldEdit{"label", Json(label)}});
  TreeRowList* list = treePane()->projectTree()->list();
  const int row = list->rowOf("function:shape-1");
  ASSERT_GE(row, 0);
  ASSERT_TRUE(list->textIsCut(row));
  list->setMouseTracking(true);
  list->viewport()->setMouseTracking(true);
  QTest::mouseMove(list->viewport(), list->rowRect(list->rowOf("function:switch-1")).center());
  QTest::mouseMove(list->viewport(), list->rowRect(row).center());
  ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }));
  // What the tooltip shows: Qt renders a text that might be markup as rich text.
  const QString text = QToolTip::text();
  const QString shown = Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
  EXPECT_TRUE(shown.contains(QString::fromStdString(label))) << shown.toStdString();
  QToolTip::hideText();
}

// Down and Up in either tree select the next and the previous row, and the pane shows its form; the
// keys do not scroll the list away from the selection.
TEST_F(InspectorFollowsTheUser, UpAndDownInATreeMoveTheSelectionAndTheForm) {
  page->resize(1400, 560);
  for (const int tab : {TreePane::kServerTab, TreePane::kProjectTab}) {
    SCOPED_TRACE(tab == TreePane::kServerTab ? "the Server tree" : "the Project tree");
    treePane()->setCurrentIndex(tab);
    QCoreApplication::processEvents();
    TreeRowList* list =
        tab == TreePane::kServerTab ? treePane()->serverTree()->list() : treePane()->projectTree()->list();
    ASSERT_GE(list->rows().size(), 5U);
    const std::string start = list->rows()[1].nodeId;
    tap(list, start);
    QCoreApplication::processEvents();
    ASSERT_EQ(selectedNode(), start);
    const int first = list->rowOf(start);
    for (int step = 1; step <= 3; ++step) {
      QTest::keyClick(list, Qt::Key_Down);
      QCoreApplication::processEvents();
      const std::string expected = list->rows()[static_cast<std::size_t>(first + step)].nodeId;
      EXPECT_EQ(selectedNode(), expected);
      EXPECT_EQ(list->highlight(), expected);
      EXPECT_TRUE(list->viewport()->rect().contains(list->rowRect(list->rowOf(expected))));
    }
    QTest::keyClick(list, Qt::Key_Up);
    QCoreApplication::processEvents();
    EXPECT_EQ(selectedNode(), list->rows()[static_cast<std::size_t>(first + 2)].nodeId);
  }
}

// The help shows the field the keyboard focus moves to with Tab, not the one pressed before.
TEST_F(InspectorFollowsTheUser, TheHelpFollowsTheFocusMovedByTab) {
  click(centreOf("switch-1"));
  ORBISANE_WAIT_UNTIL(switchForm() != nullptr);
  QList<QLineEdit*> fields;
  for (QLineEdit* field : switchForm()->findChildren<QLineEdit*>())
    if (field->isVisible() && field->isEnabled() && !field->isReadOnly()) fields << field;
  ASSERT_GE(fields.size(), 2);
  QTest::mouseClick(fields[0], Qt::LeftButton);
  const QString pressed = helpTitle();
  ASSERT_FALSE(pressed.isEmpty());
  QWidget* before = QApplication::focusWidget();
  ASSERT_NE(before, nullptr);
  QTest::keyClick(before, Qt::Key_Tab);
  QCoreApplication::processEvents();
  QWidget* now = QApplication::focusWidget();
  ASSERT_NE(now, before);
  EXPECT_NE(helpTitle(), pressed) << "focus moved to " << now->objectName().toStdString();
}

// Opening Export and leaving it in any way keeps the inspector as it was, on either tab: the tab, the
// node and the object the canvas has selected.
TEST_F(InspectorFollowsTheUser, ExportKeepsTheInspectorsTabAndSelection) {
  const std::filesystem::path copy = home.path() / "copy.orbix";
  page->setExportPathChooser([copy](const ExportSaveRequest&) { return std::optional(copy); });
  const auto clickIn = [](QDialog& dialog, const char* name) {
    QTest::mouseClick(dialog.findChild<QWidget*>(name), Qt::LeftButton);
  };
  const struct {
    const char* leaving;
    std::function<void(QDialog&)> leave;
    bool writes;
  } ways[] = {
      {"Cancel", [&](QDialog& dialog) { clickIn(dialog, "export-cancel"); }, false},
      {"dismissed", [](QDialog& dialog) { dialog.reject(); }, false},
      {"project file written", [&](QDialog& dialog) { clickIn(dialog, "export-project-file"); }, true},
      {"from the gateway, closed",
       [&](QDialog& dialog) {
         onNextModal([](QDialog& gateway) { gateway.reject(); });
         clickIn(dialog, "export-from-gateway");
       },
       false},
  };
  click(centreOf("switch-1"));
  ASSERT_EQ(state().selection.primary, "switch-1");
  for (const bool onServerTab : {false, true}) {
    if (onServerTab) tapGatewayNode();
    const int tab = treePane()->currentIndex();
    const std::string node = selectedNode();
    ASSERT_EQ(node, onServerTab ? "server-gateway:main" : "function:switch-1");
    for (const auto& way : ways) {
      std::filesystem::remove(copy);
      QString opened;
      onNextModal([&opened, &way](QDialog& dialog) {
        opened = dialog.objectName();
        way.leave(dialog);
      });
      page->handleToolbarAction("Export");
      ORBISANE_WAIT_UNTIL(QApplication::activeModalWidget() == nullptr);
      QCoreApplication::processEvents();
      EXPECT_EQ(opened, "export-dialog") << way.leaving;
      EXPECT_EQ(std::filesystem::exists(copy), way.writes) << way.leaving;
      EXPECT_EQ(treePane()->currentIndex(), tab) << way.leaving;
      EXPECT_EQ(selectedNode(), node) << way.leaving;
      EXPECT_EQ(state().selection.primary, "switch-1") << way.leaving;
    }
  }
}

}  // namespace inspector_follows_the_user_test
