#include <gtest/gtest.h>

#include <QTest>

#include "views/ConfiguratorTopBar.h"

using orbisane::views::ConfiguratorTopBar;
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
  for (const auto& action : toolbarActions()) {
    if (action.separatorAfter) separated << action.label;
  }
  EXPECT_EQ(separated, (QStringList{"Save", "Arrange", "Redo", "Paste", "Export"}));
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
