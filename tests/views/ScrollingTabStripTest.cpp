/*
 * Drives a real tab strip 400 pixels wide with tabs of fixed width, so the expected offsets can be
 * worked out by hand. Arrow clicks and reveals move the offset over time, so the tests wait for
 * the end value; wheel events take effect before the send returns and are checked at once. The
 * fixture shows its window first, as Qt reports no child as visible in a hidden one.
 */
#include <gtest/gtest.h>

#include <QPropertyAnimation>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include "support/WaitUntil.h"
#include "views/controls/ScrollingTabStrip.h"

namespace scrolling_tab_strip_test {

using orbisane::views::ScrollingTabStrip;

namespace {

// The fixed width makes the row count times width pixels: 5 tabs of 100 make 500, which leaves 100
// to scroll in a strip of 400.
QList<QWidget*> tabsOfWidth(int count, int width) {
  QList<QWidget*> tabs;
  for (int i = 0; i < count; ++i) {
    auto* tab = new QPushButton(QString("Tab %1").arg(i));
    tab->setFixedSize(width, 40);
    tabs.append(tab);
  }
  return tabs;
}

// A strip 400 pixels wide in a shown window, with the given tabs.
struct Fixture {
  // Declared before the strip, whose initializer takes its address; as the parent, the window also
  // deletes the strip.
  QWidget window;
  ScrollingTabStrip* strip = new ScrollingTabStrip(&window);
  Fixture(int count, int width, int selected = -1) {
    strip->setGeometry(0, 0, 400, 40);
    window.resize(400, 40);
    window.show();
    strip->setTabs(tabsOfWidth(count, width), selected, Qt::white, Qt::black);
    settle();
  }
  // The second pass handles what the first one queued.
  static void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
  }
  // Whether the strip is scrolling to a tab (what a reveal starts).
  bool scrolling() const {
    // Looks at the running state, because an animation that has just started may not have moved
    // the offset yet.
    for (const QPropertyAnimation* animation : strip->findChildren<QPropertyAnimation*>()) {
      if (animation->state() == QAbstractAnimation::Running) return true;
    }
    return false;
  }
  QToolButton* arrow(const char* name) { return strip->findChild<QToolButton*>(name); }
  bool shown(const char* name) { return arrow(name)->isVisible(); }
};

void sendWheel(QWidget* target, QPoint pixelDelta, QPoint angleDelta) {
  QWheelEvent event(QPointF(10, 10), target->mapToGlobal(QPointF(10, 10)), pixelDelta, angleDelta,
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  // sendEvent delivers directly, without the event queue, so the caller can read the new offset on
  // its next line.
  QCoreApplication::sendEvent(target, &event);
}

}  // namespace

TEST(ScrollingTabStrip, AllTabsFitShowNoArrowAndPassWheelEventsOn) {
  Fixture f(3, 100);
  // 300 pixels of tabs in 400 leave nothing to scroll.
  EXPECT_EQ(f.strip->maximumScrollExtent(), 0);
  EXPECT_FALSE(f.shown("tab-strip-scroll-left"));
  EXPECT_FALSE(f.shown("tab-strip-scroll-right"));
  QWidget* viewport = f.strip->findChild<QWidget*>("scrolling-tab-strip-row")->parentWidget();
  QWheelEvent event(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(viewport, &event);
  EXPECT_EQ(f.strip->offset(), 0);
}

TEST(ScrollingTabStrip, ArrowsFollowTheEdges) {
  Fixture f(5, 100);  // 500 wide in 400: 100 pixels hidden
  ASSERT_EQ(f.strip->maximumScrollExtent(), 100);
  EXPECT_FALSE(f.shown("tab-strip-scroll-left"));
  EXPECT_TRUE(f.shown("tab-strip-scroll-right"));
  EXPECT_EQ(f.arrow("tab-strip-scroll-right")->width(), 30);

  QTest::mouseClick(f.arrow("tab-strip-scroll-right"), Qt::LeftButton);
  ORBISANE_WAIT_UNTIL_EQ(f.strip->offset(), 100);  // 240 clamped to the end
  Fixture::settle();
  EXPECT_TRUE(f.shown("tab-strip-scroll-left"));
  EXPECT_FALSE(f.shown("tab-strip-scroll-right"));

  QTest::mouseClick(f.arrow("tab-strip-scroll-left"), Qt::LeftButton);
  ORBISANE_WAIT_UNTIL_EQ(f.strip->offset(), 0);
  Fixture::settle();
  EXPECT_FALSE(f.shown("tab-strip-scroll-left"));
}

TEST(ScrollingTabStrip, VerticalWheelScrollsSidewaysAtOnce) {
  Fixture f(10, 100);  // 1000 wide: extent 600
  QWidget* viewport = f.strip->findChild<QWidget*>("scrolling-tab-strip-row")->parentWidget();
  sendWheel(viewport, QPoint(), QPoint(0, -120));  // one notch down
  EXPECT_EQ(f.strip->offset(), 120);
  sendWheel(viewport, QPoint(-30, 0), QPoint(-36, 0));  // trackpad: pixel delta wins, horizontal first
  // The pixel delta gives 120 + 30 = 150; the angle delta would have given 156.
  EXPECT_EQ(f.strip->offset(), 150);
  sendWheel(viewport, QPoint(), QPoint(0, 2400));
  EXPECT_EQ(f.strip->offset(), 0);  // clamped
}

TEST(ScrollingTabStrip, RevealsTheSelectedTabWhenSelectionOrCountChanges) {
  // Tab 7 spans 700 to 800. Its centre 750 less half the strip, 200, gives 550, which lies within
  // the extent of 600.
  Fixture f(10, 100, 7);
  ORBISANE_WAIT_UNTIL_EQ(f.strip->offset(), 550);  // centre 750 in the middle of 400

  // Adding a tab while the first is selected brings the first back into view.
  f.strip->setTabs(tabsOfWidth(11, 100), 0, Qt::white, Qt::black);
  ORBISANE_WAIT_UNTIL_EQ(f.strip->offset(), 0);
  Fixture::settle();

  // Same selection and count: no reveal after a manual scroll.
  QWidget* viewport = f.strip->findChild<QWidget*>("scrolling-tab-strip-row")->parentWidget();
  sendWheel(viewport, QPoint(), QPoint(0, -240));
  // Selection 0 and count 11 are as before, so the 240 from the wheel has to stay although the tab
  // widgets are new.
  f.strip->setTabs(tabsOfWidth(11, 100), 0, Qt::white, Qt::black);
  Fixture::settle();  // a reveal would have started by now
  EXPECT_FALSE(f.scrolling());
  EXPECT_EQ(f.strip->offset(), 240);

  // No selection: nothing is revealed.
  f.strip->setTabs(tabsOfWidth(12, 100), -1, Qt::white, Qt::black);
  Fixture::settle();
  EXPECT_FALSE(f.scrolling());
  EXPECT_EQ(f.strip->offset(), 240);
}

TEST(ScrollingTabStrip, KeysBelongToPositions) {
  Fixture f(3, 50);
  const QList<int> first = f.strip->keys();
  ASSERT_EQ(first.size(), 3);
  f.strip->setTabs(tabsOfWidth(2, 50), 0, Qt::white, Qt::black);
  EXPECT_EQ(f.strip->keys(), first.mid(0, 2));
  // The third key was dropped when the row shrank to 2 tabs. Growing to 4 must not give it out
  // again, while the first two positions keep theirs.
  f.strip->setTabs(tabsOfWidth(4, 50), 0, Qt::white, Qt::black);
  EXPECT_EQ(f.strip->keys().mid(0, 2), first.mid(0, 2));
  EXPECT_EQ(f.strip->keys().size(), 4);
  EXPECT_FALSE(f.strip->keys().mid(2).contains(first[2]));
}

}  // namespace scrolling_tab_strip_test
