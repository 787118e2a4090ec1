#include <gtest/gtest.h>

#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include "views/canvas/CanvasDisplayToolbar.h"
#include "views/controls/ScrollingTabStrip.h"
#include "views/shell/ConfiguratorTopBar.h"

namespace configurator_top_bar_test {

using orbisane::views::CanvasDisplayToolbar;
using orbisane::views::CanvasDisplayToolbarInputs;
using orbisane::views::ConfiguratorTopBar;
using orbisane::views::ScrollingTabStrip;
using orbisane::views::toolbarActions;

TEST(ConfiguratorTopBar, SixteenActionsInOrderEachDispatchingItsLabel) {
  QStringList tapped;
  ConfiguratorTopBar bar([&](const QString& label) { tapped << label; });
  bar.resize(1600, ConfiguratorTopBar::kHeight);
  bar.show();
  const QStringList expected = {"Project",     "Save",         "Add",      "Delete",  "Arrange", "Undo",
                                "Redo",        "Cut",          "Copy",     "Paste",   "Deploy",  "Export",
                                "Diagnostics", "Panel Studio", "Clip Art", "Settings"};
  ASSERT_EQ(toolbarActions().size(), 16u);
  QStringList separated;
  QStringList outlined;
  for (const auto& action : toolbarActions()) {
    if (action.separatorAfter) separated << action.label;
    if (action.outlined) outlined << action.label;
  }
  EXPECT_EQ(separated, (QStringList{"Save", "Arrange", "Redo", "Paste", "Export"}));
  // The glyphs drawn as outlines; Delete's glyph is an outline of its own.
  EXPECT_EQ(outlined, (QStringList{"Project", "Save", "Arrange", "Deploy", "Export", "Diagnostics",
                                   "Panel Studio", "Clip Art", "Settings"}));
  for (const QString& label : expected) {
    QWidget* button = bar.findChild<QWidget*>("toolbar-action-" + label);
    ASSERT_NE(button, nullptr) << label.toStdString();
    EXPECT_EQ(button->height(), 56);
    EXPECT_GE(button->width(), 62);
    QTest::mouseClick(button, Qt::LeftButton);
  }
  EXPECT_EQ(tapped, expected);
  EXPECT_EQ(bar.height(), 64);
}

TEST(ConfiguratorTopBar, OnlySaveShowsThePendingLook) {
  ConfiguratorTopBar bar({});
  EXPECT_EQ(bar.findChild<QWidget*>("toolbar-save-pending"), nullptr);
  bar.setPending(true);
  QWidget* pending = bar.findChild<QWidget*>("toolbar-save-pending");
  ASSERT_NE(pending, nullptr);
  EXPECT_EQ(pending->parentWidget()->objectName(), "toolbar-action-Save");
  EXPECT_EQ(bar.findChildren<QWidget*>("toolbar-save-pending").size(), 1);
  bar.setPending(false);
  EXPECT_EQ(bar.findChild<QWidget*>("toolbar-save-pending"), nullptr);
}

TEST(ConfiguratorTopBar, DisplayToolbarSitsAtTheRightEndAndCanGo) {
  ConfiguratorTopBar bar({});
  bar.resize(1900, 64);
  auto* toolbar = new QWidget;
  toolbar->setObjectName("canvas-display-toolbar");
  toolbar->setFixedSize(200, 40);
  bar.setDisplayToolbar(toolbar);
  bar.show();
  QCoreApplication::processEvents();
  EXPECT_EQ(bar.displayToolbar(), toolbar);
  EXPECT_GT(toolbar->x(), bar.width() - 260);
  bar.setDisplayToolbar(nullptr);
  EXPECT_EQ(bar.findChild<QWidget*>("canvas-display-toolbar"), nullptr);
}

namespace {

// Rolls the mouse wheel over the widget. A button takes no wheel, so the event reaches the row's
// scrolling area, as a wheel event from the window system would.
void wheel(QWidget* over, QPoint angleDelta) {
  QWidget* area = over->parentWidget()->parentWidget();  // the row, then the area's viewport
  const QPointF at = over->mapTo(area, QPointF(over->width() / 2.0, over->height() / 2.0));
  QWheelEvent event(at, area->mapToGlobal(at), QPoint(), angleDelta, Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(area, &event);
}

// A bar as narrow as the window's default width leaves with a panel's display toolbar beside it.
struct CrowdedBar {
  ConfiguratorTopBar bar{{}};
  ScrollingTabStrip* strip = nullptr;
  CrowdedBar() {
    auto* toolbar = new QWidget;
    toolbar->setFixedSize(520, 40);
    bar.setDisplayToolbar(toolbar);
    bar.resize(1280, ConfiguratorTopBar::kHeight);
    bar.show();
    strip = bar.findChild<ScrollingTabStrip*>("toolbar-actions");
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&bar));
    QTest::qWait(0);
    QCoreApplication::processEvents();
  }
  bool arrowShown(const char* name) { return bar.findChild<QWidget*>(name)->isVisible(); }
  QWidget* button(const QString& label) { return bar.findChild<QWidget*>("toolbar-action-" + label); }
};

}  // namespace

TEST(ConfiguratorTopBar, ActionsThatDoNotFitScrollSidewaysByWheelAndShowThatThereAreMore) {
  CrowdedBar crowded;
  ASSERT_NE(crowded.strip, nullptr);
  ASSERT_GT(crowded.strip->maximumScrollExtent(), 0);
  EXPECT_TRUE(crowded.arrowShown("tab-strip-scroll-right"));
  EXPECT_FALSE(crowded.arrowShown("tab-strip-scroll-left"));
  QWidget* settings = crowded.button("Settings");
  const int rowTop = settings->mapTo(&crowded.bar, QPoint(0, 0)).y();
  EXPECT_EQ(rowTop, (ConfiguratorTopBar::kHeight - 56) / 2);  // centred in the bar

  // Rolling the wheel down, over a button, moves the row to the left, and never up or down.
  for (const QPoint& delta : {QPoint(0, -120), QPoint(0, -120), QPoint(0, 120), QPoint(0, -240)}) {
    const int before = crowded.strip->offset();
    wheel(crowded.button("Copy"), delta);
    EXPECT_EQ(crowded.strip->offset(),
              std::clamp(before - delta.y(), 0, crowded.strip->maximumScrollExtent()));
    EXPECT_EQ(settings->mapTo(&crowded.bar, QPoint(0, 0)).y(), rowTop);
  }
  QCoreApplication::processEvents();
  EXPECT_TRUE(crowded.arrowShown("tab-strip-scroll-left"));
  // At the end the last action is in view, left of the display toolbar.
  wheel(crowded.button("Copy"), QPoint(0, -2000));
  QCoreApplication::processEvents();
  EXPECT_FALSE(crowded.arrowShown("tab-strip-scroll-right"));
  const QRect settingsBox(settings->mapTo(&crowded.bar, QPoint(0, 0)), settings->size());
  EXPECT_LE(settingsBox.right(), crowded.bar.displayToolbar()->x());
  EXPECT_EQ(settingsBox.top(), rowTop);
}

TEST(ConfiguratorTopBar, PendingSaveFillsItsGlyphAndKeysTheWholeButton) {
  ConfiguratorTopBar bar({});
  bar.resize(1600, ConfiguratorTopBar::kHeight);
  bar.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
  QWidget* save = bar.findChild<QWidget*>("toolbar-action-Save");
  // Where the icon's 20-pixel square draws anything, whatever the colour.
  const auto iconShape = [&] {
    const QImage image = save->grab().toImage().scaled(save->size());
    std::vector<bool> drawn;
    for (int y = 4; y < 30; ++y) {
      for (int x = save->width() / 2 - 12; x < save->width() / 2 + 12; ++x) {
        drawn.push_back(image.pixelColor(x, y).alpha() > 128);
      }
    }
    return drawn;
  };
  const std::vector<bool> outline = iconShape();
  bar.setPending(true);
  QWidget* pending = bar.findChild<QWidget*>("toolbar-save-pending");
  ASSERT_NE(pending, nullptr);
  EXPECT_EQ(pending->geometry(), save->rect());
  const std::vector<bool> filled = iconShape();
  int differing = 0;
  int inOutline = 0;
  int inFilled = 0;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    differing += outline[i] != filled[i] ? 1 : 0;
    inOutline += outline[i] ? 1 : 0;
    inFilled += filled[i] ? 1 : 0;
  }
  // Another glyph: the filled disk covers what its outline leaves open.
  EXPECT_GT(inOutline, 40);
  EXPECT_GT(differing, inFilled / 5) << "outline " << inOutline << ", filled " << inFilled;
  EXPECT_GT(inFilled, inOutline);
}

// At 1,600 pixels, with the Custom theme's colour chips shown, every action and every control of the
// display toolbar stands whole inside the bar, none over another, and nothing needs scrolling.
TEST(ConfiguratorTopBar, EveryControlFitsAt1600PixelsWithTheCustomTheme) {
  ConfiguratorTopBar bar({});
  auto* toolbar = new CanvasDisplayToolbar;
  CanvasDisplayToolbarInputs inputs;
  inputs.theme = "dark";
  toolbar->setInputs(inputs);
  bar.setDisplayToolbar(toolbar);
  bar.resize(1600, ConfiguratorTopBar::kHeight);
  bar.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
  // The chips come when the theme is chosen, the bar already shown.
  inputs.theme = "custom";
  inputs.runTest = true;  // its label in semi-bold, the wider of its two looks
  toolbar->setInputs(inputs);
  // The actions are laid out anew at their new widths in later turns of the event loop.
  auto* strip = bar.findChild<ScrollingTabStrip*>("toolbar-actions");
  auto* scroller = toolbar->findChild<QScrollArea*>("canvas-display-toolbar-scroller");
  ASSERT_NE(scroller, nullptr);
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return strip->maximumScrollExtent() == 0 && scroller->horizontalScrollBar()->maximum() == 0; },
      30'000));

  QStringList names;
  for (const auto& action : toolbarActions()) names << "toolbar-action-" + action.label;
  names << "canvas-toolbar-theme"
        << "canvas-toolbar-color-canvas"
        << "canvas-toolbar-color-header"
        << "canvas-toolbar-color-font"
        << "canvas-toolbar-grid-label"
        << "canvas-toolbar-grid"
        << "canvas-toolbar-snap-label"
        << "canvas-toolbar-snap"
        << "canvas-toolbar-run-test-label"
        << "canvas-toolbar-run-test";
  std::vector<QRect> boxes;
  for (const QString& name : names) {
    auto* control = bar.findChild<QWidget*>(name);
    ASSERT_NE(control, nullptr) << name.toStdString();
    EXPECT_TRUE(control->isVisible()) << name.toStdString();
    const QRect box(control->mapTo(&bar, QPoint(0, 0)), control->size());
    EXPECT_TRUE(bar.rect().contains(box))
        << name.toStdString() << " at " << box.x() << ", width " << box.width();
    // Whole: not cut by the scrolling rows that hold it.
    EXPECT_EQ(control->visibleRegion().boundingRect(), control->rect()) << name.toStdString();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      EXPECT_FALSE(boxes[i].intersects(box))
          << names[static_cast<int>(i)].toStdString() << " and " << name.toStdString();
    }
    boxes.push_back(box);
  }
}

}  // namespace configurator_top_bar_test
