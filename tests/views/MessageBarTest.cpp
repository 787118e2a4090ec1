// Where the message bar stands: at the bottom of its host, and clear of the part it must not cover.
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include "views/controls/MessageBar.h"

namespace message_bar_test {

using orbisane::views::MessageBar;

namespace {

struct Case {
  const char* why;
  QSize host;
  QRect part;       // what the bar keeps clear of
  bool besidePart;  // whether it stands beside the part (else above it)
};

}  // namespace

TEST(MessageBar, NeverCoversThePartItKeepsClearOf) {
  const Case cases[] = {
      {"a panel on the right with room beside it", {1280, 720}, {900, 60, 380, 660}, true},
      {"buttons at the bottom right", {720, 620}, {520, 570, 180, 36}, true},
      {"a part across the whole bottom", {720, 620}, {0, 560, 720, 60}, false},
      {"too little room beside", {400, 600}, {120, 500, 280, 100}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    QWidget host;
    host.resize(c.host);
    auto* part = new QWidget(&host);
    part->setGeometry(c.part);
    auto* bar = new MessageBar(&host);
    bar->keepClearOf(part);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    bar->showMessage("The project could not be saved because the folder is read-only; choose another.", 2000);
    EXPECT_FALSE(bar->geometry().intersects(part->geometry()));
    EXPECT_TRUE(host.rect().contains(bar->geometry()));
    EXPECT_EQ(bar->geometry().right() < part->geometry().left(), c.besidePart);

    // The part moving (a panel dragged wider) moves the bar with it.
    part->setGeometry(c.part.adjusted(-60, -40, 0, 0));
    EXPECT_FALSE(bar->geometry().intersects(part->geometry()));
  }
}

TEST(MessageBar, WithoutAPartItStandsCentredAtTheBottom) {
  QWidget host;
  host.resize(800, 600);
  auto* bar = new MessageBar(&host);
  host.show();
  bar->showMessage("Saved.", 2000);
  EXPECT_EQ(bar->width(), 560);
  EXPECT_EQ(bar->x(), 120);
  EXPECT_EQ(bar->geometry().bottom() + 1, 600 - 24);
}

}  // namespace message_bar_test
