// The rules editor keeps its layout and the user's typing: chips of long commands wrap or are cut and
// the detail never scrolls sideways, also after reopening; after "+" the new rule's detail stands at
// its top with its name taking the keys.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include "views/RulesDialogPane.h"
#include "views/controls/ElidedButton.h"

namespace rules_dialog_layout_test {

using namespace orbisane;
using orbisane::testing::ruleJson;

namespace {

class RulesDialogLayoutTest : public orbisane::testing::RulesDialogPane {
 protected:
  QScrollArea* detailScroll() { return inDialog<QScrollArea>("rules-editor-scroll"); }
  // Every visible widget of the detail lies within the width its scroll area shows.
  void expectNothingBeyondTheRightEdge() {
    QScrollArea* scroll = detailScroll();
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    const int shownWidth = scroll->viewport()->width();
    EXPECT_LE(scroll->widget()->width(), shownWidth);
    for (QWidget* part : scroll->widget()->findChildren<QWidget*>()) {
      if (!part->isVisibleTo(scroll->widget())) continue;
      const QRect at(part->mapTo(scroll->widget(), QPoint(0, 0)), part->size());
      EXPECT_LE(at.right(), shownWidth)
          << part->objectName().toStdString() << " of " << part->metaObject()->className();
    }
  }
};

}  // namespace

TEST_F(RulesDialogLayoutTest, LongCommandsWrapOrCutTheirChipsAndNothingScrollsSideways) {
  Json rule = ruleJson("r1", "A rule with a long name that fills the field");
  for (Json& slot : rule["conditions"]) slot["commandId"] = "knx-send-scene-number-dpt-17";
  rule["conditions"][1]["commandId"] = "no-such-command-with-a-very-long-identifier-that-reads-on-and-on";
  open(Json{{"rules", Json::array({rule})}});
  for (int opening = 0; opening < 2; ++opening) {
    SCOPED_TRACE(opening == 0 ? "first opening" : "reopened");
    openDialog();
    dialog->resize(980, 720);
    settle();
    expectNothingBeyondTheRightEdge();
    for (int n = 1; n <= 3; ++n) {
      auto* chip = inDialog<views::ElidedButton>("rule-condition-chip-" + QString::number(n));
      ASSERT_NE(chip, nullptr);
      EXPECT_TRUE(chip->text().startsWith("C" + QString::number(n)));  // the whole text stays its text
      EXPECT_TRUE(chip->text().contains(" - "));
    }
    // A narrower dialog cuts a chip rather than widen the pane.
    dialog->resize(760, 720);
    settle();
    expectNothingBeyondTheRightEdge();
    dialog.reset();
  }
}

TEST_F(RulesDialogLayoutTest, ANewRuleOpensAtItsTopWithItsNameTakingTheKeys) {
  open(Json{{"rules", Json::array({ruleJson("r1", "Hall")})}});
  openDialog();
  QApplication::setActiveWindow(dialog.get());
  dialog->resize(980, 480);  // the detail is taller than its pane
  settle();
  QScrollBar* bar = detailScroll()->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 0);
  bar->setValue(bar->maximum());
  QTest::mouseClick(inDialog<QToolButton>("rules-add"), Qt::LeftButton);
  settle();
  EXPECT_EQ(bar->value(), 0);
  auto* focused = qobject_cast<QLineEdit*>(dialog->focusWidget());
  ASSERT_NE(focused, nullptr);
  EXPECT_EQ(focused->objectName(), "rule-name");
  QTest::keyClicks(focused, "Pump");
  settle();
  ASSERT_EQ(heldRules().size(), 2U);
  EXPECT_EQ(heldRules()[1]["name"], "Pump");
}

}  // namespace rules_dialog_layout_test
