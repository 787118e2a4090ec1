// The watering manager's form: which changes save at once (also a choice of the value already held)
// and which wait for the autosave, the safety delay's rule with its text kept, the pump and rain rows
// shown by their switches with their text kept while hidden, a rain value outside the choices kept,
// the help map, the zones button with the editor it opens, and a project whose form was only shown
// saving as before.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "models/WateringManagerSettings.h"
#include "support/FileBytes.h"
#include "views/UtilityFormPane.h"
#include "views/controls/ToggleSwitch.h"
#include "views/forms/ListForm.h"
#include "views/forms/PropertyFormRegistry.h"
#include "views/utility/WateringManagerPropertiesForm.h"
#include "views/utility/WateringZonesDialog.h"

namespace watering_manager_form_test {

using namespace orbisane;
using orbisane::testing::childNamed;
using orbisane::testing::readBytes;
using orbisane::testing::typeOver;
using orbisane::views::utility::ConfigureListRequest;
using W = WateringManagerSettings;

namespace {

// Opens the watering form on a given record and catches the request its zones button makes. No
// editor opens by itself: a test builds WateringZonesDialog from zonesAsked, and what that dialog
// reports flows back into the form under test.
class WateringFormTest : public orbisane::testing::UtilityFormPane {
 public:
  WateringFormTest()
      : UtilityFormPane("wateringManager", "internal-service:watering-manager",
                        "watering-manager-properties") {}

  void open(Json block = nullptr) {
    // Cleared on each open, so a value found later proves that the button of the current form was
    // pressed.
    zonesAsked.reset();
    UtilityFormPane::open(std::move(block), views::utility::wateringManagerPropertiesForm(
                                                [this](const ConfigureListRequest<WateringZone>& request) {
                                                  zonesAsked = request;
                                                }));
  }
  // Compares the project file's bytes with those kept from before the edit. It tells only that the
  // file differs, not which field was written, and a save that wrote identical bytes would count
  // as none.
  bool savedNow() { return readBytes(file) != fileBefore; }

  std::optional<ConfigureListRequest<WateringZone>> zonesAsked;
};

TEST_F(WateringFormTest, TheServersTreeShowsThisForm) {
  const forms::PropertyFormFactory* registered =
      forms::registeredPropertyForm("WateringManagerPropertiesForm");
  ASSERT_NE(registered, nullptr);
  // The registry can return an entry that holds no callable, so this is checked before the factory
  // is handed to open().
  ASSERT_TRUE(static_cast<bool>(*registered));
  UtilityFormPane::open(nullptr, *registered);
  EXPECT_EQ(named<QPushButton>("watering-manager-properties-zones")->text(), "Configure Zones (0)");
  EXPECT_EQ(line("safety-delay-seconds")->text(), "2");
  // Rain detection is off in a project without settings, so this row is hidden. The box must exist
  // all the same, because rows are hidden and not left out.
  EXPECT_EQ(box("rain-detected-value") != nullptr, true);
  EXPECT_TRUE(unchanged());
}

TEST_F(WateringFormTest, TheSwitchesAndTheRainValueSaveAtOnceAndTheRestWaits) {
  struct Case {
    const char* field;
    const char* entry;
    const char* key;
    Json stored;
  };
  const Case cases[] = {
      {"use-pump-control", "Enabled", "usePumpControl", true},
      {"use-rain-detection", "Enabled", "useRainDetection", true},
      {"rain-detected-value", "0 means rain detected", "rainDetectedValue", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    // The rain value's row shows only while rain detection is on, so that case starts with the
    // switch on. The other two start with it off, which makes choosing "Enabled" a real change.
    open(Json{{"useRainDetection", std::string(c.key) == "rainDetectedValue"}});
    choose(c.field, c.entry);
    settle();
    EXPECT_TRUE(savedNow());
    // The rain value is stored as the text "0", not as a number, while the two switches are stored
    // as booleans.
    EXPECT_EQ(saved()[c.key], c.stored);
  }
  open();
  named<views::ToggleSwitch>("watering-manager-properties-enabled")->click();
  EXPECT_EQ(saved()["enabled"], true);
  open();
  type("label", "Garden");
  type("safety-delay-seconds", "7");
  type("active-zone-status-group-address", "1/1/30");
  // Three edits are now pending: the file is untouched and the state is dirty. One autosaveNow()
  // then writes all three, with the delay as the number 7.
  EXPECT_FALSE(savedNow());
  EXPECT_TRUE(state.isDirty);
  state.autosaveNow();
  EXPECT_EQ(saved()["label"], "Garden");
  EXPECT_EQ(saved()["safetyDelaySeconds"], 7);
  EXPECT_EQ(saved()["activeZoneStatusGroupAddress"], "1/1/30");
}

TEST_F(WateringFormTest, ChoosingTheValueAlreadyHeldStillSavesAtOnce) {
  open(Json{{"useRainDetection", true}});
  QComboBox* rain = box("use-rain-detection");
  ASSERT_EQ(rain->currentText(), "Enabled");
  // Picking the entry already shown makes QComboBox emit activated but not currentIndexChanged.
  // The signal is sent by hand to act as that pick, and a form listening only for index changes
  // would fail here.
  emit rain->activated(rain->currentIndex());
  settle();
  EXPECT_TRUE(savedNow());
  EXPECT_FALSE(state.isDirty);
}

// Works on the state directly, without a widget, to pin down that the field alone decides when a
// save happens. The values given are ones the fresh record already holds, such as delay 2, so
// comparing old and new values would wrongly skip the save.
TEST_F(WateringFormTest, TheEditingStateSavesTheSwitchesWhenGivenWhetherOrNotTheyChanged) {
  struct Case {
    const char* name;
    std::function<void(document::EditorShellPageState&)> update;
    bool atOnce;
  };
  using H = EngineBlockHolders;
  const Case cases[] = {
      {"enabled", [](auto& s) { s.updateEngine(&H::wateringManager, change(&W::enabled, false)); }, true},
      {"pump", [](auto& s) { s.updateEngine(&H::wateringManager, change(&W::usePumpControl, false)); }, true},
      {"rain", [](auto& s) { s.updateEngine(&H::wateringManager, change(&W::useRainDetection, false)); },
       true},
      {"rain value", [](auto& s) { s.updateEngine(&H::wateringManager, change(&W::rainDetectedValue, "1")); },
       true},
      {"label", [](auto& s) { s.updateEngine(&H::wateringManager, change(&W::label, "Watering Manager")); },
       false},
      {"delay", [](auto& s) { s.updateEngine(&H::wateringManager, change(&W::safetyDelaySeconds, 2)); },
       false},
      {"zones", [](auto& s) { s.updateEngine(&H::wateringManager, change(&W::zones, {})); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open();
    c.update(state);
    EXPECT_EQ(savedNow(), c.atOnce);
    // Exactly one of the two outcomes holds in each case: the file was written, or the state is
    // left dirty for the autosave. Even a label set to its own value counts as a pending edit.
    EXPECT_EQ(state.isDirty, !c.atOnce);
  }
}

TEST_F(WateringFormTest, TheSafetyDelayStoresItsRuleAndKeepsTheTextTyped) {
  struct Case {
    const char* typed;
    int stored;
  };
  // Whole numbers are held to 0..120, so 500 gives 120 and -5 gives 0, and spaces around them are
  // ignored. Text that is no plain whole number gives the default 2: 3.5 is not rounded, 1e2 is
  // not read as 100, and the number too long for an integer gives 2, not 120.
  const Case cases[] = {{"500", 120},
                        {"-5", 0},
                        {"3.5", 2},
                        {"abc", 2},
                        {"", 2},
                        {" 12 ", 12},
                        {"+7", 7},
                        {"120", 120},
                        {"0", 0},
                        {"inf", 2},
                        {"nan", 2},
                        {"1e2", 2},
                        {"99999999999999999999", 2}};
  // Starting from 30 keeps the record away from the default, and "-5" leaves 0 just before "3.5"
  // must give 2. So 2 is really set and is not just the previous value left in place.
  open(Json{{"safetyDelaySeconds", 30}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    type("safety-delay-seconds", c.typed);
    EXPECT_EQ(state.engines.wateringManager.safetyDelaySeconds(), c.stored);
    // The field keeps the raw text although the record holds the corrected number; rewriting it
    // while the user types would disturb the typing.
    EXPECT_EQ(line("safety-delay-seconds")->text(), c.typed);
  }
}

TEST_F(WateringFormTest, ThePumpAndRainRowsFollowTheirSwitchesAndKeepTheirText) {
  // Both addresses are in the record while their switches are off, so the rows start hidden but
  // already have text to keep.
  open(Json{{"pumpGroupAddress", "1/1/10"}, {"rainDetectionGroupAddress", "1/1/20"}});
  EXPECT_FALSE(shown("pump-group-address"));
  EXPECT_FALSE(shown("pump-feedback-group-address"));
  EXPECT_FALSE(shown("rain-detection-group-address"));
  EXPECT_FALSE(shown("rain-detected-value"));
  EXPECT_TRUE(shown("active-zone-status-group-address"));
  choose("use-pump-control", "Enabled");
  EXPECT_TRUE(shown("pump-group-address"));
  EXPECT_TRUE(shown("pump-feedback-group-address"));
  // The placeholders repeat the addresses used as values in this test, so placeholderText() and
  // text() must not be confused: an empty field would show the same 1/1/11 as a filled one.
  EXPECT_EQ(line("pump-group-address")->placeholderText(), "1/1/10");
  EXPECT_EQ(line("pump-feedback-group-address")->placeholderText(), "1/1/11");
  EXPECT_EQ(line("active-zone-status-group-address")->placeholderText(), "1/1/30");
  type("pump-feedback-group-address", "1/1/11");
  // The pump rows are hidden right after an address was typed and shown again further down.
  // Clearing or rebuilding them on hiding would lose that text.
  choose("use-pump-control", "Disabled");
  EXPECT_FALSE(shown("pump-group-address"));
  choose("use-rain-detection", "Enabled");
  EXPECT_TRUE(shown("rain-detection-group-address"));
  EXPECT_EQ(line("rain-detection-group-address")->placeholderText(), "1/1/20");
  EXPECT_EQ(entries("rain-detected-value"), QStringList({"1 means rain detected", "0 means rain detected"}));
  choose("use-pump-control", "Enabled");
  EXPECT_EQ(line("pump-feedback-group-address")->text(), "1/1/11");
  // No autosaveNow() is needed. The switch choices made after the typing save at once, and that
  // save carries the waiting feedback address along.
  const Json stored = saved();
  EXPECT_EQ(stored["pumpGroupAddress"], "1/1/10");
  EXPECT_EQ(stored["pumpFeedbackGroupAddress"], "1/1/11");
  EXPECT_EQ(stored["rainDetectionGroupAddress"], "1/1/20");
}

TEST_F(WateringFormTest, ARainValueOutsideTheChoicesIsShownAndKeptUntilPicked) {
  struct Case {
    Json stored;
    QString shown;
    int count;
  };
  // "true" is none of the two choices, so it is added as a third entry. An empty value is shown as
  // the first choice without adding an entry, yet the record must still hold the empty text
  // afterwards.
  const Case cases[] = {
      {"true", "true", 3}, {"", "1 means rain detected", 2}, {"0", "0 means rain detected", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.dump());
    open(Json{{"useRainDetection", true}, {"rainDetectedValue", c.stored}});
    EXPECT_EQ(box("rain-detected-value")->currentText(), c.shown);
    EXPECT_EQ(box("rain-detected-value")->count(), c.count);
    EXPECT_TRUE(unchanged());
    EXPECT_EQ(state.engines.wateringManager.rainDetectedValue(), c.stored.get<std::string>());
  }
  // This acts on the form left open by the last case, which holds "0", so picking the other entry
  // is a real change and is saved at once.
  choose("rain-detected-value", "1 means rain detected");
  EXPECT_EQ(saved()["rainDetectedValue"], "1");
}

TEST_F(WateringFormTest, EachFieldReportsItsHelpAndTheOthersTheGeneralText) {
  struct Case {
    const char* field;
    QString title;
    QString starts;
  };
  const Case cases[] = {
      {"label", "Label", "This service's own name, shown in the Server tree."},
      {"safety-delay-seconds", "Safety Delay", "How long (in seconds) the gateway waits"},
      {"use-pump-control", "Use Pump Control", "When on, a booster pump is turned on"},
      {"active-zone-status-group-address", "Active Zone Status Group Address",
       "Writes this zone's own 1-based"},
      {"use-rain-detection", "Use Rain Detection", "When on, a configured rain sensor"},
      {"zones", "Configure Zones", "The zones this service waters"},
  };
  // Both switches are on so that the dependent rows are visible; the rain address field is pressed
  // further down.
  open(Json{{"usePumpControl", true}, {"useRainDetection", true}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    // The temporary string made by full() lives until the end of this whole call, so the pointer
    // from c_str() is valid while named() uses it.
    expectHelpOnPress(named(full(c.field).c_str()), c.title, c.starts);
    EXPECT_TRUE(unchanged());
  }
  helps.clear();
  // Only a press is sent. A complete click would flip the switch and save at once, and the
  // unchanged() check at the end would fail.
  QTest::mousePress(named("watering-manager-properties-enabled"), Qt::LeftButton, {}, QPoint(4, 4));
  ASSERT_FALSE(helps.empty());
  // The switch reports its own title but has no text of its own, so the general text comes with
  // it.
  EXPECT_EQ(helps.back().title, "Enabled");
  EXPECT_TRUE(helps.back().text.startsWith("Click any field below to see what it does."));
  helps.clear();
  QTest::mousePress(line("rain-detection-group-address"), Qt::LeftButton, {}, QPoint(4, 4));
  QTest::mouseRelease(line("rain-detection-group-address"), Qt::LeftButton, {}, QPoint(4, 4));
  ASSERT_FALSE(helps.empty());
  EXPECT_EQ(helps.back().text, "The KNX group address a real rain sensor reports on.");
  EXPECT_TRUE(unchanged());
}

TEST_F(WateringFormTest, TheZonesButtonCountsTheZonesAndItsEditorsListReachesTheFile) {
  open(Json{{"zones", Json::array({Json{{"id", "zone-1"}, {"name", "Lawn"}}})}});
  auto* button = named<QPushButton>("watering-manager-properties-zones");
  EXPECT_EQ(button->text(), "Configure Zones (1)");
  QTest::mouseClick(button, Qt::LeftButton);
  ASSERT_TRUE(zonesAsked.has_value());
  EXPECT_EQ(zonesAsked->items.size(), 1U);
  EXPECT_EQ(zonesAsked->knxGroupAddresses.size(), 3U);
  {
    views::utility::WateringZonesDialog dialog(*zonesAsked);
    dialog.show();
    settle();
    childNamed<QToolButton>(dialog, "watering-zones-add")->click();
    // Adding a zone also selects it, so this address goes to the second zone and Lawn stays as it
    // was.
    typeOver(dialog, "watering-zone-group-address", "1/1/2");
    // Cancel does not take edits back. The dialog hands over its list as it is edited, so the form
    // counts 2 zones after it closes this way.
    QTest::mouseClick(childNamed<QPushButton>(dialog, "watering-zones-cancel"), Qt::LeftButton);
  }
  settle();
  EXPECT_EQ(button->text(), "Configure Zones (2)");
  EXPECT_FALSE(savedNow()) << "the zones wait for the autosave";
  state.autosaveNow();
  const Json zones = saved()["zones"];
  ASSERT_EQ(zones.size(), 2U);
  EXPECT_EQ(zones[0]["name"], "Lawn");
  // The name comes from the new count: one zone plus the added one gives "Zone-2". Its time is the
  // default of 10, as none was typed.
  EXPECT_EQ(zones[1]["name"], "Zone-2");
  EXPECT_EQ(zones[1]["groupAddress"], "1/1/2");
  EXPECT_EQ(zones[1]["defaultTime"], 10);
}

TEST_F(WateringFormTest, TheEditorOpenedOnNoZonesAndCancelledAtOnceLeavesZoneOneInTheRecord) {
  open();
  QTest::mouseClick(named("watering-manager-properties-zones"), Qt::LeftButton);
  ASSERT_TRUE(zonesAsked.has_value());
  ASSERT_TRUE(zonesAsked->items.empty());
  {
    views::utility::WateringZonesDialog dialog(*zonesAsked);
    dialog.show();
    // No events are processed between show() and this click, so the first zone must not depend on
    // the dialog having been drawn or left open for a moment.
    QTest::mouseClick(childNamed<QPushButton>(dialog, "watering-zones-cancel"), Qt::LeftButton);
  }
  settle();
  ASSERT_EQ(state.engines.wateringManager.zones().size(), 1U);
  EXPECT_EQ(state.engines.wateringManager.zones()[0].name(), "Zone-1");
  EXPECT_EQ(named<QPushButton>("watering-manager-properties-zones")->text(), "Configure Zones (1)");
  EXPECT_TRUE(state.isDirty) << "the new zone waits for the autosave";
  state.autosaveNow();
  EXPECT_EQ(saved()["zones"][0]["name"], "Zone-1");
}

TEST_F(WateringFormTest, AProjectWhoseFormWasOnlyShownSavesAsItWould) {
  // These are values that an edit would correct or that the form does not know: 500 is above the
  // delay's limit of 120, a zone time of 0 is below the minimum of 1, "yes" is no rain choice, and
  // "extra" is no known key. Showing them must not put the corrected values in their place.
  open(Json{{"enabled", true},
            {"label", ""},
            {"safetyDelaySeconds", 500},
            {"usePumpControl", true},
            {"useRainDetection", true},
            {"rainDetectedValue", "yes"},
            {"zones", Json::array({Json{{"id", "zone-1"}, {"defaultTime", 0}, {"extra", 1}}})},
            {"extra", "kept"}});
  QTest::mouseClick(named("watering-manager-properties-zones"), Qt::LeftButton);
  ASSERT_TRUE(zonesAsked.has_value());
  {
    views::utility::WateringZonesDialog dialog(*zonesAsked);
    // The editor is even closed with its save button. Without an edit in between, that must not
    // count as a change to the zones.
    showAndClose(dialog, dialog.list(), {}, "watering-zones-save");
  }
  expectUnchangedBySaving();
}

}  // namespace

}  // namespace watering_manager_form_test
