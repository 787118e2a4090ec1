// The solar engine's form, node by node of the Server tree: each section's switch, fields and cards,
// the "Add Event" menu, deleting and adding an event, number texts ignored or clamped, the location
// source, the event-time telegram, stored values outside the drop-downs' options kept, and the
// autosave of every change.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "support/RichProjectFixture.h"
#include "support/TempHome.h"
#include "views/SunTimesFormSupport.h"
#include "views/controls/ToggleSwitch.h"
#include "views/inspector/PropertiesPane.h"

namespace sun_times_events_form_test {

using namespace orbisane;
using orbisane::testing::readBytes;
using orbisane::testing::typeOver;

namespace {

// This fixture and the three after it differ only in the node they pass on, which decides the
// section that open() builds.
class SolarEngineSection : public orbisane::testing::SunTimesFormPane {
 public:
  SolarEngineSection() : SunTimesFormPane("solar-engine:solar-engine") {}
};
class SolarEventsSection : public orbisane::testing::SunTimesFormPane {
 public:
  SolarEventsSection() : SunTimesFormPane("solar-engine:solar-events") {}
};
class PrayerTimesSection : public orbisane::testing::SunTimesFormPane {
 public:
  PrayerTimesSection() : SunTimesFormPane("solar-engine:prayer-times") {}
};
class ChristianEventsSection : public orbisane::testing::SunTimesFormPane {
 public:
  ChristianEventsSection() : SunTimesFormPane("solar-engine:christian-events") {}
};

// Takes the form as an argument so that it serves both the fixtures' form and the one a real pane
// holds. The label must exist, as the result is used without a null check.
QString heading(QWidget& form) { return form.findChild<QLabel*>("sun-times-properties-heading")->text(); }

TEST_F(SolarEngineSection, ShowsTheSwitchLabelAndLocation) {
  open();
  EXPECT_EQ(heading(*form), "Solar Engine");
  EXPECT_FALSE(named<views::ToggleSwitch>("sun-times-properties-enabled")->isChecked());
  EXPECT_EQ(named<QLineEdit>("sun-times-properties-label")->text(), "Solar Engine");
  EXPECT_EQ(named<QComboBox>("sun-times-properties-location-source")->currentText(), "Gateway GPS");
  for (const char* name :
       {"sun-times-properties-latitude", "sun-times-properties-longitude", "sun-times-properties-timezone"})
    EXPECT_FALSE(named(name)->isVisibleTo(form.get())) << name;
  expectUnchangedBySaving();
}

// The stored key is the reverse of what the user sees: "Custom" writes useProjectLocation false
// and "Gateway GPS" writes it true. Hiding the fields must not clear them, so the longitude typed
// while they were shown, 55.27, is still saved after the switch back.
TEST_F(SolarEngineSection, SwitchingTheLocationSourceShowsTheStoredTextsAndKeepsThemWhenHidden) {
  open(Json{{"systemFunction", {{"latitude", "25.2"}, {"longitude", "55.3"}, {"timezone", "UTC+4"}}}});
  pick("sun-times-properties-location-source", "Custom");
  settle();
  EXPECT_FALSE(held()["systemFunction"]["useProjectLocation"].get<bool>());
  EXPECT_TRUE(named(("sun-times-properties-latitude"))->isVisibleTo(form.get()));
  EXPECT_EQ(named<QLineEdit>("sun-times-properties-latitude")->text(), "25.2");
  EXPECT_EQ(named<QLineEdit>("sun-times-properties-timezone")->text(), "UTC+4");
  typeOver(*form, "sun-times-properties-longitude", "55.27");
  pick("sun-times-properties-location-source", "Gateway GPS");
  settle();
  EXPECT_FALSE(named(("sun-times-properties-latitude"))->isVisibleTo(form.get()));
  state.autosaveNow();
  // The local name hides the member function already in its own initialiser, hence this->.
  const Json saved = this->saved()["systemFunction"];
  EXPECT_TRUE(saved["useProjectLocation"].get<bool>());
  EXPECT_EQ(saved["latitude"], "25.2");
  EXPECT_EQ(saved["longitude"], "55.27");
}

// An edit passes two stages: held() shows it at once in memory, while the file changes only when
// autosaveNow() writes it. The checks on the file and on isDirty therefore have to come before
// that call.
TEST_F(SolarEngineSection, AFlipOfTheSwitchWaitsForTheAutosave) {
  open();
  named<views::ToggleSwitch>("sun-times-properties-enabled")->click();
  settle();
  EXPECT_TRUE(held()["componentEnabled"]["solar-engine"].get<bool>());
  EXPECT_EQ(readBytes(file), fileBefore);
  EXPECT_TRUE(state.isDirty);
  state.autosaveNow();
  EXPECT_TRUE(saved()["componentEnabled"]["solar-engine"].get<bool>());
}

// The order of the cards is the order of the stored events, and other tests in this section rely
// on it: sunset is index 1 and dusk index 4. With all five present there is nothing left to add,
// so the menu button is hidden.
TEST_F(SolarEventsSection, ANewProjectShowsTheFiveSunTimesAndNoAddEvent) {
  open();
  EXPECT_EQ(heading(*form), "Solar Events");
  EXPECT_EQ(named("sun-times-properties-enabled-box")->findChild<QLabel*>()->text(), "Solar Events Disabled");
  EXPECT_EQ(cards(), (std::vector<std::string>{"sunrise", "sunset", "solar-noon", "dawn", "dusk"}));
  EXPECT_FALSE(named("sun-times-properties-add-event")->isVisibleTo(form.get()));
  EXPECT_EQ(named<QLabel>("sun-times-properties-edit-actions-total")->text(), "0 in total");
  EXPECT_EQ(named<QLabel>("sun-times-properties-events-sunset-actions")->text(),
            "No actions - add them with Edit Actions above.");
  expectUnchangedBySaving();
}

// Fajr is stored behind the two solar events but has no card here, so it shows that deleting and
// adding in one section leaves the events of the others alone.
TEST_F(SolarEventsSection, DeletingAnEventOffersItAgainAndAddingAppendsItWithoutActions) {
  open(Json{{"systemFunction", {{"timeEvents", Json::parse(R"([
                 {"name": "Sunset", "eventId": "sunset", "offset": 5, "actions": [{"id": "a1"}, {"id": "a2"}]},
                 {"name": "Dawn", "eventId": "dawn"}, {"name": "Fajr", "eventId": "fajr"}])")}}}});
  EXPECT_EQ(named<QLabel>("sun-times-properties-events-sunset-actions")->text(), "2 actions");
  EXPECT_EQ(named<QLabel>("sun-times-properties-edit-actions-total")->text(), "2 in total");
  EXPECT_EQ(addMenu(), (QStringList{"Sunrise", "Solar Noon", "Dusk"}));
  named<QToolButton>("sun-times-properties-events-sunset-delete")->click();
  settle();
  EXPECT_EQ(cards(), std::vector<std::string>{"dawn"});
  // The menu keeps an order of its own: Sunset comes back between Solar Noon and Dusk, not at the
  // end. The cards follow the stored order instead, so the event added again below comes after
  // dawn.
  EXPECT_EQ(addMenu(), (QStringList{"Sunrise", "Solar Noon", "Sunset", "Dusk"}));
  addEvent("sunset");
  EXPECT_EQ(cards(), (std::vector<std::string>{"dawn", "sunset"}));
  // Deleting and adding have changed only the state in memory so far; savedEvents() is what writes
  // the file.
  EXPECT_EQ(readBytes(file), fileBefore);
  const Json events = savedEvents();
  ASSERT_EQ(events.size(), 3u);
  // Deleting row 0 moves dawn to 0 and fajr to 1, and the new sunset is appended at 2. It starts
  // from the defaults: the old delay of 5 and the actions a1 and a2 do not return.
  EXPECT_EQ(events[1]["eventId"], "fajr");
  EXPECT_EQ(events[2], Json::parse(R"({"name": "Sunset", "eventId": "sunset", "offset": 0, "actions": [],
      "sendEventTimeOnBus": false, "eventTimeGroupAddress": "", "eventTimeDataType": "10.001"})"));
}

// The cases run on one form and build on each other. 800 is cut to 720 and -9999 to -720; "12a"
// counts by its leading digits as 12, and the text after it holds no number, so the 12 before it
// stays.
TEST_F(SolarEventsSection, TheDelayOfACardIsClampedAndATextThatIsNoNumberIsIgnored) {
  open();
  const char* delay = "sun-times-properties-events-sunset-offset";
  struct Case {
    QString typed;
    int stored;
  };
  for (const Case& c :
       std::vector<Case>{{"800", 720}, {"12a", 12}, {"", 12}, {"-15", -15}, {"-9999", -720}}) {
    typeOver(*form, delay, c.typed);
    settle();
    EXPECT_EQ(held()["systemFunction"]["timeEvents"][1]["offset"], c.stored) << c.typed.toStdString();
    // Only the stored value is clamped. The field keeps the text as typed, so that it is not
    // rewritten under the user's cursor: after "800" it still reads 800 while 720 is stored.
    EXPECT_EQ(named<QLineEdit>(delay)->text(), c.typed);
  }
  EXPECT_EQ(savedEvents()[1]["offset"], -720);
}

// The address and type exist from the start but stay hidden until the switch is on. The drop-down
// shows a label and stores a key: "DPT 19 - Date + Time" is saved as 19.001.
TEST_F(SolarEventsSection, SendingTheEventTimeShowsItsAddressAndType) {
  open();
  const char* address = "sun-times-properties-events-dusk-event-time-group-address";
  const char* type = "sun-times-properties-events-dusk-event-time-data-type";
  EXPECT_FALSE(named(address)->isVisibleTo(form.get()));
  named<views::ToggleSwitch>("sun-times-properties-events-dusk-send-event-time-on-bus")->click();
  settle();
  EXPECT_TRUE(named(address)->isVisibleTo(form.get()));
  EXPECT_EQ(named<QComboBox>(type)->currentText(), "DPT 10 - Time");
  typeOver(*form, address, "0/0/41");
  pick(type, "DPT 19 - Date + Time");
  settle();
  // Dusk is the last of a new project's five sun times, which come first in the list, hence index
  // 4.
  const Json dusk = savedEvents()[4];
  EXPECT_EQ(dusk["sendEventTimeOnBus"], true);
  EXPECT_EQ(dusk["eventTimeGroupAddress"], "0/0/41");
  EXPECT_EQ(dusk["eventTimeDataType"], "19.001");
}

// Five prayer times are present and the menu offers the seven others, so a new kind of event would
// have to be added to this list. The drop-downs are compared by label, not by stored key.
TEST_F(PrayerTimesSection, ANewProjectShowsFivePrayerTimesAndOffersTheOthers) {
  open();
  EXPECT_EQ(heading(*form), "Muslim Prayer Times");
  EXPECT_EQ(cards(), (std::vector<std::string>{"fajr", "dhuhr", "asr", "maghrib", "isha"}));
  EXPECT_EQ(addMenu(), (QStringList{"Imsak", "First Day of Ramadan", "Eid al-Fitr", "Day of Arafah",
                                    "Eid al-Adha", "Ashura", "Islamic New Year"}));
  EXPECT_EQ(named<QComboBox>("sun-times-properties-calculation-method")->currentText(), "Dubai");
  EXPECT_EQ(named<QComboBox>("sun-times-properties-asr-method")->currentText(),
            "Standard (Shafi/Maliki/Hanbali)");
  EXPECT_EQ(named<QComboBox>("sun-times-properties-isha-method")->currentText(), "Method's own default");
  EXPECT_EQ(named<QComboBox>("sun-times-properties-prayer-times-enabled")->currentText(), "Enabled");
  expectUnchangedBySaving();
}

// The rows for one field depend on their order, because a text without a number keeps the value
// before it: the fifth row expects the -3 that "-5" was clamped to. Spaces around a number and a
// plus sign are accepted, and "2.5" is read up to the point, as 2.
TEST_F(PrayerTimesSection, TheOffsetsAreClampedAndTextsThatAreNoNumberIgnored) {
  struct Case {
    const char* field;
    const char* key;
    QString typed;
    int stored;
  };
  const std::vector<Case> cases = {
      {"sun-times-properties-calculation-sync-offset", "calculationSyncOffset", "100", 60},
      {"sun-times-properties-calculation-sync-offset", "calculationSyncOffset", "12a", 12},
      {"sun-times-properties-calculation-sync-offset", "calculationSyncOffset", " -7 ", -7},
      {"sun-times-properties-hijri-offset-days", "hijriOffsetDays", "-5", -3},
      {"sun-times-properties-hijri-offset-days", "hijriOffsetDays", "", -3},
      {"sun-times-properties-hijri-offset-days", "hijriOffsetDays", "2.5", 2},
      {"sun-times-properties-hijri-offset-days", "hijriOffsetDays", "+2", 2},
  };
  open();
  for (const Case& c : cases) {
    typeOver(*form, c.field, c.typed);
    settle();
    EXPECT_EQ(held()["systemFunction"][c.key], c.stored) << c.key << " " << c.typed.toStdString();
    EXPECT_EQ(named<QLineEdit>(c.field)->text(), c.typed);
  }
  // What is saved is the last row of each field: " -7 " gives -7 and "+2" gives 2.
  state.autosaveNow();
  EXPECT_EQ(saved()["systemFunction"]["calculationSyncOffset"], -7);
  EXPECT_EQ(saved()["systemFunction"]["hijriOffsetDays"], 2);
}

// A key that matches no option appears in the drop-down as its raw text, such as "mecca". Without
// such an entry the box would show some other option and the user could not see what is stored.
TEST_F(PrayerTimesSection, StoredKeysOutsideTheOptionsShowAsTheirOwnEntriesAndStayUntilAPick) {
  open(Json{{"systemFunction",
             {{"calculationMethod", "mecca"},
              {"asrMethod", "Jafari"},
              {"ishaMethod", ""},
              {"timeEvents", Json::parse(R"([{"name": "Fajr", "eventId": "fajr", "sendEventTimeOnBus": true,
                                             "eventTimeDataType": "12.001"}])")}}}});
  EXPECT_EQ(named<QComboBox>("sun-times-properties-calculation-method")->currentText(), "mecca");
  EXPECT_EQ(named<QComboBox>("sun-times-properties-asr-method")->currentText(), "Jafari");
  EXPECT_EQ(named<QComboBox>("sun-times-properties-isha-method")->currentText(), "Method's own default");
  EXPECT_EQ(named<QComboBox>("sun-times-properties-events-fajr-event-time-data-type")->currentText(),
            "12.001");
  // Checked before the pick, since showing unknown keys must not write anything. The pick below
  // then replaces only the calculation method, and "Jafari" stays.
  expectUnchangedBySaving();
  pick("sun-times-properties-calculation-method", "Muslim World League");
  settle();
  state.autosaveNow();
  EXPECT_EQ(saved()["systemFunction"]["calculationMethod"], "muslim-world-league");
  EXPECT_EQ(saved()["systemFunction"]["asrMethod"], "Jafari");
  EXPECT_EQ(saved()["systemFunction"]["ishaMethod"], "");
}

// The section starts empty, so the note stands in place of the cards and the menu holds the full
// list of twelve. Adding Easter takes it out of the menu.
TEST_F(ChristianEventsSection, ANewProjectHasNoChristianEventAndOffersAllTwelve) {
  open();
  EXPECT_EQ(heading(*form), "Christian Events");
  EXPECT_TRUE(cards().empty());
  EXPECT_EQ(named<QLabel>("sun-times-properties-events-none")->text(), "No events added yet.");
  EXPECT_EQ(addMenu().size(), 12);
  EXPECT_EQ(addMenu().front(), "Holy Mother of God");
  EXPECT_EQ(named<QComboBox>("sun-times-properties-christian-events-enabled")->currentText(), "Enabled");
  expectUnchangedBySaving();
  addEvent("easter");
  EXPECT_EQ(cards(), std::vector<std::string>{"easter"});
  EXPECT_FALSE(addMenu().contains("Easter"));
  // A new event is appended behind the stored ones of the other sections, so it is the last in the
  // list.
  EXPECT_EQ(savedEvents().back()["name"], "Easter");
}

TEST(SunTimesFormInThePane, EachOfTheFourNodesShowsItsSection) {
  struct Case {
    const char* node;
    const char* heading;
    const char* field;  // a field of that section only
  };
  const std::vector<Case> cases = {
      {"solar-engine:solar-engine", "Solar Engine", "sun-times-properties-location-source"},
      {"solar-engine:solar-events", "Solar Events", "sun-times-properties-edit-actions"},
      {"solar-engine:prayer-times", "Muslim Prayer Times", "sun-times-properties-calculation-method"},
      {"solar-engine:christian-events", "Christian Events", "sun-times-properties-christian-events-enabled"},
  };
  // The order of these declarations matters: the pane refers to the state, so it comes after it
  // and is destroyed before it, and the temporary folder outlives both.
  orbisane::testing::TempHome home;
  document::EditorShellPageState state{false};
  views::inspector::PropertiesPane pane{state, [](const forms::ReportedHelp&) {}};
  state.openProjectMap(orbisane::testing::richProjectMap(), home.path() / "villa.json");
  for (const Case& c : cases) {
    pane.showSelection({c.node, std::nullopt, std::nullopt});
    // Stops the test here, as the lines below use the form without a null check.
    ASSERT_NE(pane.currentForm(), nullptr) << c.node;
    // The key contains the node, so moving from one of the four nodes to the next gives a
    // different form key although the same kind of form is shown.
    EXPECT_EQ(pane.currentFormKey(), std::string("sun-times-properties-") + c.node);
    EXPECT_EQ(heading(*pane.currentForm()), c.heading);
    EXPECT_NE(pane.currentForm()->findChild<QWidget*>(c.field), nullptr) << c.node;
    EXPECT_EQ(pane.currentForm()->findChild<QLabel*>("placeholder-form-title"), nullptr);
  }
}

}  // namespace

}  // namespace sun_times_events_form_test
