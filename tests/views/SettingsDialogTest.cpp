/*
 * Opens the settings dialog on its own, with a callback in place of the application, and checks
 * the autosave switch and the fixed texts. A change of the switch is reported through the callback
 * at once, so Done has nothing left to report. Named widgets are found by object name, the other
 * labels by their text.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "views/controls/ToggleSwitch.h"
#include "views/shell/SettingsDialog.h"

namespace settings_dialog_test {

using orbisane::views::SettingsDialog;
using orbisane::views::ToggleSwitch;

TEST(SettingsDialog, SwitchTakesEffectAtOnceAndDoneChangesNothingMore) {
  // Declared before the dialog, because the callback writes to it by reference for as long as the
  // dialog lives.
  std::vector<bool> reported;
  SettingsDialog dialog(true, [&](bool on) { reported.push_back(on); });
  auto* toggle = dialog.findChild<ToggleSwitch*>("settings-autosave-switch");
  ASSERT_NE(toggle, nullptr);
  EXPECT_TRUE(toggle->isChecked());
  QTest::mouseClick(toggle, Qt::LeftButton);
  EXPECT_EQ(reported, std::vector<bool>{false});
  EXPECT_FALSE(dialog.autosaveEnabled());
  QTest::mouseClick(dialog.findChild<QPushButton*>("settings-done-button"), Qt::LeftButton);
  // Still one entry: closing with Done must not report the value a second time.
  EXPECT_EQ(reported, std::vector<bool>{false});
  EXPECT_EQ(dialog.width(), 440);
}

TEST(SettingsDialog, AboutTexts) {
  SettingsDialog dialog(false, {});
  EXPECT_FALSE(dialog.findChild<ToggleSwitch*>("settings-autosave-switch")->isChecked());
  // The whole version text is compared, so it has to be updated together with the dialog.
  EXPECT_EQ(dialog.findChild<QLabel*>("settings-version")->text(),
            QString::fromUtf8("Version 1.0.24  \u00B7  Build 20261115-new-icon"));
  QStringList texts;
  for (const QLabel* label : dialog.findChildren<QLabel*>()) texts << label->text();
  EXPECT_TRUE(
      texts.contains("A KNX / Modbus / Zigbee project design tool for the Orbisane Smart Home Platform."));
  EXPECT_TRUE(texts.contains("GENERAL"));
  EXPECT_TRUE(texts.contains("ABOUT"));
  EXPECT_TRUE(texts.contains("Orbisane Configurator"));
}

}  // namespace settings_dialog_test
