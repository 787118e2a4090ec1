// The watering panel's form in the real properties pane: the zone count of the Watering Manager.
#include <gtest/gtest.h>

#include <QLabel>

#include <string>

#include "views/dashboard/DashboardFormsFixture.h"
#include "views/devices/WateringPanelPropertiesForm.h"

namespace watering_panel_form_test {

using namespace orbisane;

namespace {

// Reads the zone summary of the watering panel and can open a project with a chosen number of
// zones, since the count belongs to the manager and not to the panel.
class WateringPanelFormTest : public orbisane::testing::DashboardFormPaneTest {
 protected:
  QString summary() const {
    auto* count = form->findChild<QLabel*>("watering-panel-properties-zones-summary-count");
    return count ? count->text() : QString();
  }
  // Replaces the zones in the project map before it is opened, so the count comes in by loading.
  // The ids run from z0, so they differ, while the names are all the same.
  void openWithZones(int zones) {
    Json project = orbisane::testing::dashboardFormsProjectMap();
    Json list = Json::array();
    for (int i = 0; i < zones; ++i) list.push_back({{"id", "z" + std::to_string(i)}, {"name", "Zone"}});
    project["wateringManager"]["zones"] = list;
    open(project);
  }
};

}  // namespace

TEST(WateringZoneSummary, SingularPluralAndNone) {
  EXPECT_EQ(views::devices::wateringZoneSummary(0), "No zones configured yet.");
  EXPECT_EQ(views::devices::wateringZoneSummary(1), "1 zone configured.");
  EXPECT_EQ(views::devices::wateringZoneSummary(12), "12 zones configured.");
}

TEST_F(WateringPanelFormTest, TheSummaryCountsTheZonesAndIsNeverStored) {
  for (const auto& [zones, text] : std::vector<std::pair<int, QString>>{
           {0, "No zones configured yet."}, {1, "1 zone configured."}, {12, "12 zones configured."}}) {
    openWithZones(zones);
    const std::string id = show("irrigation-panel", "watering-panel-properties");
    // Taken with the form shown; the dirty flag below covers the showing itself.
    const Json before = bag(id);
    EXPECT_EQ(summary(), text);
    EXPECT_TRUE(has("zones-summary"));
    EXPECT_FALSE(has("require-pin"));
    EXPECT_EQ(bag(id), before);
    EXPECT_FALSE(state.isDirty);
  }
}

TEST_F(WateringPanelFormTest, ANewCountShowsWhenThePanelIsSelectedAgain) {
  const std::string id = show("irrigation-panel", "watering-panel-properties");
  // The fixture's own project has two zones.
  EXPECT_EQ(summary(), "2 zones configured.");
  // Leaves the panel before the zones change, so that selecting it again below shows it anew. The
  // count is read at that moment.
  pane->showSelection({QString("internal-service:watering-manager"), std::nullopt, std::nullopt});
  // The result of with is assigned back, replacing the manager's settings by ones with an empty
  // zone list. The panel object is not touched.
  state.engines.wateringManager =
      state.engines.wateringManager.with(&WateringManagerSettings::zones, std::vector<WateringZone>{});
  select(id);
  EXPECT_EQ(summary(), "No zones configured yet.");
}

// The summary has nothing to edit, yet touching it must report help like an input field.
TEST_F(WateringPanelFormTest, TheSummaryIsAHelpGroup) {
  show("irrigation-panel", "watering-panel-properties");
  const views::inspector::ReportedHelp help = touch("zones-summary");
  EXPECT_EQ(help.title, "Configured Zones");
  EXPECT_TRUE(help.text.contains("read-only window"));
}

}  // namespace watering_panel_form_test
