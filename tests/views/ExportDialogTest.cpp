/*
 * Drives the export dialog by mouse and keyboard and checks what it leaves behind: the dialog
 * result, the choice and whether it is still visible. Widgets are found by object name, where a
 * tile's title and description carry the tile's own key plus a suffix. The dialogs are shown
 * before they are used, since a later check that one has closed means nothing for a dialog that
 * never opened.
 */
#include <gtest/gtest.h>

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "WidgetLookup.h"
#include "views/export/ChoiceTile.h"
#include "views/export/ExportDialog.h"

namespace export_dialog_test {

using namespace orbisane::views;
using orbisane::testing::childNamed;

namespace {

QString descriptionOf(ExportDialog& dialog, const QString& key) {
  return childNamed<QLabel>(dialog, key + "-description")->text();
}

void clickTile(ExportDialog& dialog, const QString& key) {
  QTest::mouseClick(childNamed<ChoiceTile>(dialog, key), Qt::LeftButton);
}

}  // namespace

TEST(ExportDialog, WithAProjectBothTilesChoose) {
  struct Case {
    const char* key;
    ExportChoice choice;
  };
  for (const Case& c : {Case{"export-project-file", ExportChoice::projectFile},
                        Case{"export-from-gateway", ExportChoice::fromGateway}}) {
    // A fresh dialog for each tile, because the accepting click closes it and leaves its choice
    // set.
    ExportDialog dialog(QString("Villa Nord"));
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Export");
    EXPECT_EQ(dialog.width(), 440);
    EXPECT_EQ(descriptionOf(dialog, "export-project-file"),
              "Save \"Villa Nord\", with any changes not yet saved, as a .orbix file wherever you choose.");
    EXPECT_EQ(descriptionOf(dialog, "export-from-gateway"),
              "Get back the project the gateway was last deployed with, if the file on this PC is lost or "
              "damaged.");
    EXPECT_EQ(childNamed<QLabel>(dialog, "export-project-file-title")->text(), "Project file");
    EXPECT_EQ(childNamed<QLabel>(dialog, "export-from-gateway-title")->text(), "From the gateway");
    clickTile(dialog, c.key);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.choice(), c.choice);
    EXPECT_FALSE(dialog.isVisible());
  }
}

TEST(ExportDialog, WithoutAProjectTheFileTileIsFadedAndTakesNoClick) {
  ExportDialog dialog(std::nullopt);
  dialog.show();
  auto* tile = childNamed<ChoiceTile>(dialog, "export-project-file");
  EXPECT_EQ(descriptionOf(dialog, "export-project-file"), "Open a project first.");
  // The fade is a graphics effect on the tile, so its absence on the other tile below means full
  // strength.
  auto* fade = qobject_cast<QGraphicsOpacityEffect*>(tile->graphicsEffect());
  ASSERT_NE(fade, nullptr);
  EXPECT_DOUBLE_EQ(fade->opacity(), 0.45);
  EXPECT_EQ(childNamed<ChoiceTile>(dialog, "export-from-gateway")->graphicsEffect(), nullptr);

  QTest::mouseClick(tile, Qt::LeftButton);
  // The key goes straight to the focused tile, so a tile that refused only the mouse would still
  // be caught here.
  tile->setFocus();
  QTest::keyClick(tile, Qt::Key_Space);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.choice(), std::nullopt);

  // The same dialog still takes the other tile after the refused presses.
  clickTile(dialog, "export-from-gateway");
  EXPECT_EQ(dialog.choice(), ExportChoice::fromGateway);
}

TEST(ExportDialog, CancelAndDismissalChooseNothing) {
  for (const char* way : {"Cancel", "Escape"}) {
    SCOPED_TRACE(way);
    ExportDialog dialog(QString("Villa"));
    dialog.show();
    if (QString(way) == "Cancel") {
      QTest::mouseClick(childNamed<QPushButton>(dialog, "export-cancel"), Qt::LeftButton);
    } else {
      // Escape is sent to the dialog itself, not to a button in it.
      QTest::keyClick(&dialog, Qt::Key_Escape);
    }
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(dialog.choice(), std::nullopt);
  }
}

// A project name with markup (a project from a gateway may carry one) is shown as it is.
TEST(ExportDialog, TheProjectNameIsShownAsPlainText) {
  // The second name also holds quotes, which must come through unescaped inside the quotes of the
  // sentence.
  for (const QString name : {QString("<b>Villa</b>"), QString("<a href=\"http://example.com/\">Nord</a>")}) {
    ExportDialog dialog(name);
    const auto* description = childNamed<QLabel>(dialog, "export-project-file-description");
    // A label's text() returns its source even when it renders markup, so the format check is what
    // proves that the tags are displayed literally.
    EXPECT_EQ(description->textFormat(), Qt::PlainText);
    EXPECT_EQ(description->text(), "Save \"" + name +
                                       "\", with any changes not yet saved, as a .orbix file wherever you "
                                       "choose.");
  }
}

}  // namespace export_dialog_test
