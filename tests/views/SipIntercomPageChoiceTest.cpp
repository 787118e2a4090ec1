// Which panel and page a door station opens on a call, in the intercom devices editor: the panel and
// page shown for each stored choice (display only), turning "Open Page on Call" on and off, picking a
// panel (its lowest-index page, popups included, ties by the page list's order) and a page, a
// project without panels, and choices the project no longer holds shown and kept.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <QComboBox>
#include <QLabel>

#include "views/SipGatewayPane.h"
#include "views/WidgetLookup.h"
#include "views/controls/ToggleSwitch.h"
#include "views/forms/ListForm.h"
#include "views/sip/SipIntercomDeviceForm.h"

namespace sip_intercom_page_choice_test {

using namespace orbisane;
using orbisane::testing::SipGatewayPane;

namespace {

Json text(const char* value) { return value == nullptr ? Json(nullptr) : Json(value); }

Json door(bool opensPage, const char* panel, const char* page) {
  Json device = Json{{"id", "d1"}, {"label", "Front"}, {"sipUsername", "901"}, {"sipPassword", "pw"}};
  device["ringPageNavigationEnabled"] = opensPage;
  device["ringPageFunctionId"] = text(panel);
  device["ringPageTargetPageId"] = text(page);
  return SipIntercomDevice::fromJson(device).toJson();
}

Json blockWith(Json device) {
  return Json{{"enabled", true}, {"intercomDevices", Json::array({std::move(device)})}};
}

std::vector<PanelSpec> projectPanels() {
  std::vector<PanelSpec> panels;
  const Json map = orbisane::testing::sipProjectMap();
  for (const Json& panel : map["panels"]) panels.push_back(PanelSpec::fromJson(panel));
  return panels;
}

std::vector<PageSpec> projectPages() {
  std::vector<PageSpec> pages;
  const Json map = orbisane::testing::sipProjectMap();
  for (const Json& page : map["pages"]) pages.push_back(PageSpec::fromJson(page));
  return pages;
}

TEST(SipIntercomPageChoice, ThePanelAndPageShownForEachStoredChoice) {
  struct Case {
    const char* panel;  // stored; nullptr: null
    const char* page;
    const char* shownPanel;  // nullptr: none
    const char* shownPage;
  };
  const std::vector<Case> cases = {
      {nullptr, nullptr, "panel-a", "a-pop"},       {"panel-b", nullptr, "panel-b", "b-first"},
      {"panel-c", nullptr, "panel-c", nullptr},     {nullptr, "a-1", "panel-a", "a-1"},
      {nullptr, "b-second", "panel-b", "b-second"}, {"", "", "panel-a", "a-pop"},
      {"panel-x", nullptr, "panel-x", nullptr},     {nullptr, "gone", "panel-a", "gone"},
      {"panel-b", "a-1", "panel-b", "a-1"},         {"panel-a", "", "panel-a", "a-pop"},
  };
  const std::vector<PanelSpec> panels = projectPanels();
  const std::vector<PageSpec> pages = projectPages();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.panel ? c.panel : "null") + " / " + (c.page ? c.page : "null"));
    const SipIntercomDevice device = SipIntercomDevice::fromJson(door(true, c.panel, c.page));
    EXPECT_EQ(views::sip::shownRingPanelId(device, panels, pages),
              c.shownPanel ? std::optional<std::string>(c.shownPanel) : std::nullopt);
    EXPECT_EQ(views::sip::shownRingPageId(device, panels, pages),
              c.shownPage ? std::optional<std::string>(c.shownPage) : std::nullopt);
  }
  const SipIntercomDevice bare = SipIntercomDevice::fromJson(door(true, nullptr, nullptr));
  EXPECT_EQ(views::sip::shownRingPanelId(bare, {}, {}), std::nullopt);
  EXPECT_EQ(views::sip::shownRingPageId(bare, {}, {}), std::nullopt);
}

class SipPageChoiceTest : public SipGatewayPane {
 public:
  QComboBox* box(const char* name) { return inDialog<QComboBox>(QString("sip-intercom-") + name); }
  QStringList entries(const char* name) {
    QStringList texts;
    for (int i = 0; i < box(name)->count(); ++i) texts << box(name)->itemText(i);
    return texts;
  }
  bool shown(const char* name) {
    QWidget* control = inDialog(QString("sip-intercom-") + name);
    return control != nullptr && control->isVisible();
  }
  void flip() {
    inDialog<views::ToggleSwitch>("sip-intercom-open-page-on-call")->click();
    settle();
  }
  Json held(const char* key) { return heldList("intercomDevices")[0][key]; }
  Json stored(const char* key) { return savedList("intercomDevices")[0][key]; }
};

TEST_F(SipPageChoiceTest, TurningTheSwitchOnChoosesAPageOnlyWhenNoneIsStored) {
  struct Case {
    const char* panel;
    const char* page;
    Json panelAfter;
    Json pageAfter;
  };
  const std::vector<Case> cases = {
      {nullptr, nullptr, "panel-a", "a-pop"}, {"panel-b", nullptr, "panel-b", "b-first"},
      {"panel-c", nullptr, "panel-c", ""},    {nullptr, "a-1", nullptr, "a-1"},
      {nullptr, "", "panel-a", "a-pop"},      {"panel-b", "b-second", "panel-b", "b-second"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.panel ? c.panel : "null") + " / " + (c.page ? c.page : "null"));
    open(blockWith(door(false, c.panel, c.page)));
    intercomDevices();
    EXPECT_FALSE(shown("panel"));
    flip();
    EXPECT_EQ(stored("ringPageNavigationEnabled"), true);
    EXPECT_EQ(stored("ringPageFunctionId"), c.panelAfter);
    EXPECT_EQ(stored("ringPageTargetPageId"), c.pageAfter);
    flip();
    EXPECT_EQ(stored("ringPageNavigationEnabled"), false);
    EXPECT_EQ(stored("ringPageFunctionId"), c.panelAfter);
    EXPECT_EQ(stored("ringPageTargetPageId"), c.pageAfter);
  }
}

TEST_F(SipPageChoiceTest, PickingAPanelStoresItWithItsLowestIndexPage) {
  struct Case {
    const char* from;
    const char* picked;
    const char* panel;
    const char* page;
    QStringList pages;  // the Page drop-down's entries after the pick; empty: the note shows
  };
  const std::vector<Case> cases = {
      {"panel-a", "Upstairs", "panel-b", "b-first", {"Bedroom", "Bath"}},
      {"panel-a", "Garage", "panel-c", "", {}},
      {"panel-b", "Ground Floor", "panel-a", "a-pop", {"Lights", "Door popup", "Blinds"}},
      {nullptr, "Ground Floor", "panel-a", "a-pop", {"Lights", "Door popup", "Blinds"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picked);
    open(blockWith(door(true, c.from, nullptr)));
    intercomDevices();
    EXPECT_EQ(entries("panel"), (QStringList{"Ground Floor", "Upstairs", "Garage"}));
    choose("sip-intercom-panel", c.picked);
    EXPECT_EQ(stored("ringPageFunctionId"), c.panel);
    EXPECT_EQ(stored("ringPageTargetPageId"), c.page);
    EXPECT_EQ(box("panel")->currentText(), c.picked);
    if (c.pages.isEmpty()) {
      EXPECT_FALSE(shown("page"));
      ASSERT_TRUE(shown("no-pages"));
      EXPECT_EQ(inDialog<QLabel>("sip-intercom-no-pages")->text(), "No pages under this panel yet.");
    } else {
      EXPECT_TRUE(shown("page"));
      EXPECT_EQ(entries("page"), c.pages);
      EXPECT_FALSE(shown("no-pages"));
    }
  }
}

TEST_F(SipPageChoiceTest, PickingAPageStoresItWithItsPanel) {
  struct Case {
    const char* panel;
    const char* page;
    const char* picked;
    const char* pageAfter;
  };
  const std::vector<Case> cases = {
      {"panel-a", "a-2", "Blinds", "a-1"},
      {nullptr, nullptr, "Door popup", "a-pop"},  // the page shown, picked
      {nullptr, "b-second", "Bedroom", "b-first"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picked);
    open(blockWith(door(true, c.panel, c.page)));
    intercomDevices();
    choose("sip-intercom-page", c.picked);
    const std::string expectedPanel = std::string(c.pageAfter).starts_with("a-") ? "panel-a" : "panel-b";
    EXPECT_EQ(stored("ringPageTargetPageId"), c.pageAfter);
    EXPECT_EQ(stored("ringPageFunctionId"), expectedPanel);
  }
}

// A device that opens a page but names none shows the page the deploy would choose, and writes nothing.
TEST_F(SipPageChoiceTest, ShowingADeviceWithoutAPageWritesNothing) {
  open(blockWith(door(true, nullptr, nullptr)));
  intercomDevices();
  EXPECT_TRUE(shown("panel"));
  EXPECT_EQ(box("panel")->currentText(), "Ground Floor");
  EXPECT_EQ(box("page")->currentText(), "Door popup");
  EXPECT_EQ(reports, 0);
  expectUnchangedBySaving();
  EXPECT_EQ(stored("ringPageTargetPageId"), nullptr);
  EXPECT_EQ(stored("ringPageFunctionId"), nullptr);
}

TEST_F(SipPageChoiceTest, APanelOrPageTheProjectNoLongerHoldsIsShownAndKept) {
  open(blockWith(door(true, "panel-x", "page-x")));
  intercomDevices();
  EXPECT_EQ(box("panel")->currentText(), "panel-x (not found)");
  EXPECT_EQ(box("page")->currentText(), "page-x (not found)");
  expectUnchangedBySaving();
  choose("sip-intercom-panel", "Upstairs");
  EXPECT_EQ(stored("ringPageFunctionId"), "panel-b");
  EXPECT_EQ(stored("ringPageTargetPageId"), "b-first");
}

TEST_F(SipPageChoiceTest, AProjectWithoutPanelsSaysSoAndTheSwitchOnlySetsTheFlag) {
  Json map = orbisane::testing::sipProjectMap(blockWith(door(false, nullptr, nullptr)));
  map["panels"] = Json::array();
  map["pages"] = Json::array();
  openMap(map);
  intercomDevices();
  EXPECT_FALSE(shown("no-panels"));
  flip();
  ASSERT_TRUE(shown("no-panels"));
  EXPECT_EQ(inDialog<QLabel>("sip-intercom-no-panels")->text(), "No panels yet - create one first.");
  EXPECT_FALSE(shown("panel"));
  EXPECT_FALSE(shown("page"));
  EXPECT_FALSE(shown("no-pages"));
  EXPECT_EQ(stored("ringPageNavigationEnabled"), true);
  EXPECT_EQ(stored("ringPageFunctionId"), nullptr);
  EXPECT_EQ(stored("ringPageTargetPageId"), nullptr);
}

TEST_F(SipPageChoiceTest, EachDeviceShowsItsOwnChoiceAndBrowsingWritesNothing) {
  Json second = door(true, "panel-b", "b-second");
  second["id"] = "d2";
  Json third = door(false, "panel-c", "");
  third["id"] = "d3";
  open(Json{{"enabled", true},
            {"intercomDevices", Json::array({door(true, nullptr, nullptr), second, third})}});
  auto& dialog = intercomDevices();
  dialog.list().select(1);
  EXPECT_EQ(box("panel")->currentText(), "Upstairs");
  EXPECT_EQ(box("page")->currentText(), "Bath");
  dialog.list().select(0);
  EXPECT_EQ(box("page")->currentText(), "Door popup");
  dialog.list().select(2);
  EXPECT_EQ(reports, 0);
  expectUnchangedBySaving();
}

}  // namespace

}  // namespace sip_intercom_page_choice_test
