// The water tank pump control's form from the Server tree: its switch saving at once, its count
// following the editor, and its help.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "document/EditorShellPageState.h"
#include "support/RichProjectFixture.h"
#include "support/TempHome.h"
#include "views/UtilityFormPanes.h"
#include "views/controls/ToggleSwitch.h"
#include "views/inspector/PropertiesPane.h"

namespace water_tank_form_test {

using namespace orbisane;
using orbisane::testing::WaterTankPane;

namespace {

using WaterTankForm = WaterTankPane;

TEST_F(WaterTankForm, TheSwitchSavesAtOnceAndTheCountFollowsTheEditor) {
  openDialog(Json{{"enabled", false}, {"tanks", Json::array()}});
  // After this reset, the dialog that clickInDialog() works on can only be the one opened by the
  // tanks button below.
  dialog.reset();
  auto* enabled = named<views::ToggleSwitch>("water-tank-pump-control-properties-enabled");
  ASSERT_NE(enabled, nullptr);
  enabled->click();
  settle();
  EXPECT_EQ(saved()["enabled"], true);
  named<QPushButton>("water-tank-pump-control-properties-configure-tanks")->click();
  settle();
  // The list starts empty, so the first tank is added through its own button and the second
  // through the ordinary one, which makes the count 2.
  clickInDialog("tanks-add-first");
  clickInDialog("tanks-add");
  EXPECT_EQ(buttonText(), "Configure Tanks (2)");
  // These two reads must stay in this order. Right after the edits the file still holds no tanks,
  // unlike the switch, which was saved at once; savedNow() then gives the record with both.
  EXPECT_EQ(saved()["tanks"].size(), 0U);
  EXPECT_EQ(savedNow()["tanks"].size(), 2U);
}

TEST_F(WaterTankForm, TheTanksButtonReportsItsHelpAndEverythingElseTheGeneralText) {
  openDialog(nullptr);
  dialog.reset();
  helps.clear();
  QWidget* button = named("water-tank-pump-control-properties-configure-tanks");
  QTest::mousePress(button, Qt::LeftButton);
  settle();
  // The help is checked between press and release, which shows that the press alone reports it.
  ASSERT_FALSE(helps.empty());
  EXPECT_EQ(helps.front().title, "Tanks");
  EXPECT_TRUE(helps.front().text.contains("KNX DPT 1.001")) << helps.front().text.toStdString();
  QTest::mouseRelease(button, Qt::LeftButton);
  settle();
  // The release above completes a click on the tanks button, so the dialog slot and the recorded
  // helps are emptied before the next field is pressed.
  dialog.reset();
  helps.clear();
  QTest::mousePress(named("water-tank-pump-control-properties-enabled"), Qt::LeftButton);
  settle();
  ASSERT_FALSE(helps.empty());
  EXPECT_TRUE(helps.front().text.startsWith("Click any field below")) << helps.front().text.toStdString();
}

TEST(WaterTankFormInThePane, TheServerTreesWaterTankNodeShowsTheForm) {
  orbisane::testing::TempHome home;
  document::EditorShellPageState state{false};
  views::inspector::PropertiesPane pane{state, [](const forms::ReportedHelp&) {}};
  state.openProjectMap(orbisane::testing::richProjectMap(), home.path() / "villa.json");
  pane.showSelection({"internal-service:water-tank-pump-control", std::nullopt, std::nullopt});
  ASSERT_NE(pane.currentForm(), nullptr);
  EXPECT_EQ(pane.currentFormKey(), "water-tank-pump-control-properties");
  auto* button =
      pane.currentForm()->findChild<QPushButton*>("water-tank-pump-control-properties-configure-tanks");
  ASSERT_NE(button, nullptr);
  // The count comes from the opened project, which holds one tank, so a form built on an empty
  // record would show 0 here.
  EXPECT_EQ(button->text(), "Configure Tanks (1)");
  EXPECT_EQ(pane.currentForm()->findChild<QLabel*>("placeholder-form-title"), nullptr);
}

}  // namespace

}  // namespace water_tank_form_test
