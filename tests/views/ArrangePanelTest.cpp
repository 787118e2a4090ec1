#include <gtest/gtest.h>

#include <QTest>
#include <QToolButton>

#include "app/EditingTestSupport.h"
#include "views/ArrangePanel.h"

using orbisane::views::ArrangePanel;

namespace {

struct Button {
  const char* key;
  const char* tooltip;
  int row;
};

// Row by row, left to right.
const Button kButtons[] = {
    {"bring-front", "Bring to front", 0},
    {"bring-forward", "Bring forward", 0},
    {"send-backward", "Send backward", 0},
    {"send-back", "Send to back", 0},
    {"left", "Align left", 1},
    {"center", "Align center", 1},
    {"right", "Align right", 1},
    {"top", "Align top", 1},
    {"middle", "Align middle", 1},
    {"bottom", "Align bottom", 1},
    {"distribute-horizontal", "Distribute horizontally", 1},
    {"distribute-vertical", "Distribute vertically", 1},
    {"canvas-center-horizontal", "Center on canvas horizontally", 2},
    {"canvas-center-vertical", "Center on canvas vertically", 2},
};

QToolButton* buttonFor(QWidget& panel, const std::string& key) {
  return panel.findChild<QToolButton*>(QString::fromStdString("arrange-" + key));
}

}  // namespace

TEST(ArrangePanel, EachButtonSendsItsKeyAndThePanelStaysOpen) {
  std::vector<std::string> sent;
  int closes = 0;
  ArrangePanel panel([&](const std::string& key) { sent.push_back(key); }, [&] { ++closes; });
  panel.show();
  QCoreApplication::processEvents();
  std::vector<std::string> expected;
  std::map<int, std::vector<int>> topsByRow;
  int previousRight = -1;
  int previousRow = -1;
  for (const Button& b : kButtons) {
    QToolButton* button = buttonFor(panel, b.key);
    ASSERT_NE(button, nullptr) << b.key;
    EXPECT_EQ(button->toolTip(), b.tooltip) << b.key;
    EXPECT_TRUE(button->isEnabled()) << b.key;
    const QRect box(button->mapTo(&panel, QPoint(0, 0)), button->size());
    topsByRow[b.row].push_back(box.top());
    if (b.row == previousRow) EXPECT_GT(box.left(), previousRight) << b.key << " is right of the one before";
    previousRow = b.row;
    previousRight = box.right();
    QTest::mouseClick(button, Qt::LeftButton);
    expected.push_back(b.key);
    EXPECT_TRUE(panel.isVisible());
  }
  EXPECT_EQ(sent, expected);
  EXPECT_EQ(closes, 0);
  ASSERT_EQ(topsByRow.size(), 3u);
  EXPECT_LT(topsByRow[0].front(), topsByRow[1].front());
  EXPECT_LT(topsByRow[1].front(), topsByRow[2].front());
  EXPECT_EQ(panel.findChildren<QToolButton*>(QRegularExpression("^arrange-(?!panel)")).size(), 14);
}

TEST(ArrangePanel, TheCrossAsksToCloseAndSendsNoAction) {
  std::vector<std::string> sent;
  int closes = 0;
  ArrangePanel panel([&](const std::string& key) { sent.push_back(key); }, [&] { ++closes; });
  auto* close = panel.findChild<QToolButton*>("arrange-panel-close");
  ASSERT_NE(close, nullptr);
  QTest::mouseClick(close, Qt::LeftButton);
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(sent.empty());
}

// Wired to the editing state as the window does: the keys are the ones it dispatches.
class ArrangePanelWithShell : public orbisane::testing::EditingTest {
 protected:
  ArrangePanel panel{[this](const std::string& key) { state.handleArrangeAction(key); }, [] {}};
  void press(const std::string& key) { QTest::mouseClick(buttonFor(panel, key), Qt::LeftButton); }
};

TEST_F(ArrangePanelWithShell, WithNothingSelectedOnlyLayerAndCentreActionsSaySo) {
  press("left");
  expectNoMessage();
  press("bring-front");
  expectMessage("Select an object first.", 2000);
  press("canvas-center-horizontal");
  expectMessage("Select an object first.", 2000);
}

TEST_F(ArrangePanelWithShell, AlignAndCentreMoveTheSelection) {
  addObjects({{"a", kPageA0, 100, 40, 50, 50}, {"b", kPageA0, 300, 200, 80, 80}});
  state.selectedObjectId = "a";
  state.multiSelectedObjectIds = {"a", "b"};
  press("right");
  EXPECT_EQ(positionOf("a"), QPointF(330, 40));
  EXPECT_EQ(positionOf("b"), QPointF(300, 200));
  press("top");
  EXPECT_EQ(positionOf("b"), QPointF(300, 40));
  state.selectedObjectId = "b";
  state.multiSelectedObjectIds.clear();
  press("send-back");
  EXPECT_EQ(objectIds(), (std::vector<std::string>{"b", "a"}));
  expectNoMessage();
}
