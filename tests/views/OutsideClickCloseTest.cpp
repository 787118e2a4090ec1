#include <gtest/gtest.h>

#include <QDialog>
#include <QRegion>
#include <QTest>

#include "views/controls/OutsideClickClose.h"

namespace outside_click_close_test {

using orbisane::views::closeOnOutsideClick;
using orbisane::views::dimWindowsBeneath;

namespace {

// A red editor window with a dialog over part of it, dimming the editor around it.
class BarrierTest : public ::testing::Test {
 protected:
  explicit BarrierTest(void (*keepBarrier)(QDialog*)) : dialog(&editor) {
    editor.setGeometry(0, 0, 800, 600);
    editor.setAutoFillBackground(true);
    QPalette palette = editor.palette();
    palette.setColor(QPalette::Window, Qt::red);
    editor.setPalette(palette);
    editor.show();
    // Drawn before the dialog comes up, as the editor always is.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&editor));
    keepBarrier(&dialog);
    dialog.setWindowFlag(Qt::FramelessWindowHint);
    dialog.setGeometry(200, 150, 400, 300);
    dialog.show();
  }

  std::vector<QWidget*> pieces() const {
    std::vector<QWidget*> shown;
    for (QWidget* piece : dialog.findChildren<QWidget*>("outside-click-barrier")) {
      if (piece->isVisible()) shown.push_back(piece);
    }
    return shown;
  }

  QRegion covered() const {
    QRegion region;
    for (QWidget* piece : pieces()) region += piece->geometry();
    return region;
  }

  // The inside of the editor (its frame is the window system's) where the dialog leaves it uncovered.
  QRegion expectedCover() const { return QRegion(editor.geometry()) - QRegion(dialog.frameGeometry()); }

  // Every shown piece draws the editor's red under the scrim, dimmed once: 255 * (1 - 0x59 / 255).
  // Checked at the corners of the piece.
  void expectDimmedRed() const {
    for (QWidget* piece : pieces()) {
      const QImage drawn = piece->grab().toImage();
      const QRect inside = (piece->geometry() & editor.geometry()).translated(-piece->pos());
      for (const QPoint point : {inside.topLeft(), inside.bottomRight(), inside.center()}) {
        const QColor pixel = drawn.pixelColor(point);
        EXPECT_NEAR(pixel.red(), 166, 2) << "piece at " << piece->x() << "," << piece->y();
        EXPECT_EQ(pixel.green(), 0);
      }
    }
  }

  QWidget editor;
  QDialog dialog;
};

// The dialog closes on a click outside.
class OutsideClickCloseTest : public BarrierTest {
 protected:
  OutsideClickCloseTest() : BarrierTest(closeOnOutsideClick) {}
};

// The dialog only dims what lies beneath it.
class DimBeneathTest : public BarrierTest {
 protected:
  DimBeneathTest() : BarrierTest(dimWindowsBeneath) {}
};

}  // namespace

TEST_F(OutsideClickCloseTest, PiecesCoverTheEditorAroundTheDialogAndShowItDimmed) {
  ASSERT_TRUE(QTest::qWaitFor([&] { return !pieces().empty(); }));
  EXPECT_EQ(covered(), expectedCover());
  expectDimmedRed();
}

TEST_F(OutsideClickCloseTest, PiecesFollowTheDialogWithoutDimmingTwice) {
  ASSERT_TRUE(QTest::qWaitFor([&] { return !pieces().empty(); }));
  // Smaller: parts that lay under the dialog are read from the screen; the rest keeps the old
  // pieces' picture rather than the screen, which shows those pieces already dimmed.
  dialog.setGeometry(300, 200, 200, 150);
  ASSERT_TRUE(QTest::qWaitFor([&] { return covered() == expectedCover(); }));
  expectDimmedRed();
  // Moved: the same.
  dialog.move(100, 100);
  ASSERT_TRUE(QTest::qWaitFor([&] { return covered() == expectedCover(); }));
  expectDimmedRed();
}

TEST_F(OutsideClickCloseTest, AClickOnAnyPieceClosesTheDialogAndTakesThePiecesDown) {
  ASSERT_TRUE(QTest::qWaitFor([&] { return !pieces().empty(); }));
  QTest::mouseClick(pieces().back(), Qt::LeftButton, {}, QPoint(3, 3));
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_TRUE(pieces().empty());
}

TEST_F(DimBeneathTest, PiecesDimTheEditorTheSameWayAndSwallowClicks) {
  ASSERT_TRUE(QTest::qWaitFor([&] { return !pieces().empty(); }));
  EXPECT_EQ(covered(), expectedCover());
  expectDimmedRed();
  QTest::mouseClick(pieces().back(), Qt::LeftButton, {}, QPoint(3, 3));
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(covered(), expectedCover());
  dialog.reject();
  EXPECT_TRUE(pieces().empty());
}

}  // namespace outside_click_close_test
