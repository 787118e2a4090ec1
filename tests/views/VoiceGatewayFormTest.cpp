// The voice gateway form: its defaults, each control storing exactly its own field, the label and
// the time-out waiting for the autosave while every other control saves at once (with autosave on
// and off), the time-out rules while the field keeps the typed text, stored modes outside the lists
// kept, the help of each field, a project that only shows the form saving unchanged, and the form in
// the pane of the Server tree.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "models/VoiceGatewaySettings.h"
#include "support/FileBytes.h"
#include "support/RichProjectFixture.h"
#include "support/TempHome.h"
#include "views/EngineFormPane.h"
#include "views/WidgetLookup.h"
#include "views/controls/ToggleSwitch.h"
#include "views/forms/PropertyFormRegistry.h"
#include "views/inspector/PropertiesPane.h"

namespace voice_gateway_form_test {

using namespace orbisane;
using orbisane::document::EditorShellPageState;
using orbisane::testing::readBytes;
using orbisane::testing::typeOver;

namespace {

constexpr const char* kLabel = "voice-gateway-properties-label";
constexpr const char* kTimeout = "voice-gateway-properties-command-timeout-seconds";

// A null block leaves the key out, so the gateway starts from its defaults, which the control
// cases below count on.
Json projectMap(Json voice) {
  Json map = Json{{"name", "Villa"},
                  {"panels", Json::array({Json{{"id", "panel-1"}, {"name", "Hall"}}})},
                  {"pages", Json::array({Json{{"id", "page-1"}, {"panelId", "panel-1"}}})}};
  if (!voice.is_null()) map["voiceGateway"] = std::move(voice);
  return map;
}

class VoiceGatewayFormTest : public orbisane::testing::EngineFormPane {
 public:
  VoiceGatewayFormTest() : EngineFormPane("voiceGateway", "internal-service:voice-gateway") {}

  // The form comes from the registry, so a missing registration fails here. The assertion leaves
  // open alone, and the test that called it goes on.
  void open(Json voice = nullptr) {
    const forms::PropertyFormFactory* make = forms::registeredPropertyForm("VoiceGatewayPropertiesForm");
    ASSERT_NE(make, nullptr);
    show(projectMap(std::move(voice)), "Villa", *make);
  }
};

// These defaults are also the starting point of the control cases: app voice and the confirmation
// start on and the three assistants off, so the entry picked there for each of them is the
// opposite one.
TEST_F(VoiceGatewayFormTest, TheDefaultsAsShown) {
  open();
  EXPECT_EQ(named<QLabel>("voice-gateway-properties-heading")->text(), "Voice Gateway");
  EXPECT_FALSE(named<views::ToggleSwitch>("voice-gateway-properties-enabled")->isChecked());
  EXPECT_EQ(named<QLineEdit>(kLabel)->text(), "Voice Gateway");
  const std::vector<std::pair<const char*, const char*>> shown = {
      {"voice-gateway-properties-connection-mode", "Orbisane Cloud relay"},
      {"voice-gateway-properties-app-voice-enabled", "Enabled"},
      {"voice-gateway-properties-alexa-enabled", "Disabled"},
      {"voice-gateway-properties-google-home-enabled", "Disabled"},
      {"voice-gateway-properties-apple-home-enabled", "Disabled"},
      {"voice-gateway-properties-default-language", "English"},
      {"voice-gateway-properties-confirmation-required-for-sensitive-commands", "Enabled"},
  };
  for (const auto& [name, text] : shown) EXPECT_EQ(named<QComboBox>(name)->currentText(), text) << name;
  EXPECT_EQ(named<QComboBox>("voice-gateway-properties-connection-mode")->count(), 2);
  EXPECT_EQ(named<QComboBox>("voice-gateway-properties-default-language")->count(), 3);
  EXPECT_EQ(named<QLineEdit>(kTimeout)->text(), "8");
}

// One edit and the single field it may change. `value` is the JSON expected under `key`, and
// `savedAtOnce` tells whether the file is written during the edit or after the autosave delay.
struct ControlCase {
  const char* why;
  std::function<void(VoiceGatewayFormTest&)> edit;
  const char* key;
  Json value;
  bool savedAtOnce;
};

std::vector<ControlCase> controlCases() {
  // The returned lambdas run after this function has ended, so they copy the name and text
  // pointers; capturing by reference would leave them with dead parameters.
  const auto picked = [](const char* name, const char* entry) {
    return [=](VoiceGatewayFormTest& t) { t.pick(name, entry); };
  };
  const auto typed = [](const char* name, const char* text) {
    return [=](VoiceGatewayFormTest& t) { typeOver(*t.form, name, text); };
  };
  // Each edit must move its field off the default, or there would be no change to save. The label
  // keeps the spaces around Voice, while the typed 12 is stored as a number.
  return {
      {"enabled",
       [](VoiceGatewayFormTest& t) {
         t.named<views::ToggleSwitch>("voice-gateway-properties-enabled")->click();
       },
       "enabled", true, true},
      {"label", typed(kLabel, " Voice "), "label", " Voice ", false},
      {"connection mode", picked("voice-gateway-properties-connection-mode", "Local gateway only"),
       "connectionMode", "local-only", true},
      {"app voice", picked("voice-gateway-properties-app-voice-enabled", "Disabled"), "appVoiceEnabled",
       false, true},
      {"alexa", picked("voice-gateway-properties-alexa-enabled", "Enabled"), "alexaEnabled", true, true},
      {"google home", picked("voice-gateway-properties-google-home-enabled", "Enabled"), "googleHomeEnabled",
       true, true},
      {"apple home", picked("voice-gateway-properties-apple-home-enabled", "Enabled"), "appleHomeEnabled",
       true, true},
      {"language", picked("voice-gateway-properties-default-language", "Auto detect"), "defaultLanguage",
       "auto", true},
      {"confirmation",
       picked("voice-gateway-properties-confirmation-required-for-sensitive-commands", "Disabled"),
       "confirmationRequiredForSensitiveCommands", false, true},
      {"timeout", typed(kTimeout, "12"), "commandTimeoutSeconds", 12, false},
  };
}

// Each control changes its one field; with autosave on the choices are written at once, the label and
// the time-out only once the autosave delay has passed.
TEST_F(VoiceGatewayFormTest, EachControlSavesAtOnceOrAfterTheAutosaveDelayWithAutosaveOn) {
  for (const ControlCase& c : controlCases()) {
    SCOPED_TRACE(c.why);
    // A fresh project for each case, so that an earlier edit cannot add to this one.
    open();
    state.autosaveDelayMs = 40;
    c.edit(*this);
    // Comparing the whole block with the defaults plus one key catches a control that also writes
    // to a second field. For alexa, alexaEnabled turns true and the rest stays as in a new
    // VoiceGatewaySettings.
    Json expected = VoiceGatewaySettings{}.toJson();
    expected[c.key] = c.value;
    EXPECT_EQ(held(), expected);
    if (c.savedAtOnce) {
      EXPECT_FALSE(state.isDirty);
      EXPECT_EQ(ProjectFileService::load(file)["voiceGateway"], expected);
    } else {
      // Until the 40 ms are over the edit lives in the editing state alone, with the file byte for
      // byte as it was.
      EXPECT_TRUE(state.isDirty);
      EXPECT_EQ(readBytes(file), fileBefore);
      // Waiting runs the event loop, without which the autosave timer could not fire. It ends as
      // soon as the project is clean; the 10 seconds are just the limit.
      ASSERT_TRUE(QTest::qWaitFor([&] { return !state.isDirty; }, 10000));
      EXPECT_EQ(ProjectFileService::load(file)["voiceGateway"], expected);
    }
  }
}

TEST_F(VoiceGatewayFormTest, WithAutosaveOffNoControlWritesTheFileAndEachMarksItDirty) {
  for (const ControlCase& c : controlCases()) {
    SCOPED_TRACE(c.why);
    open();
    // Set before the edit, since the edit is what would save or start the timer. With autosave
    // off, the choices that otherwise save at once hold back as well.
    state.autosaveOn = false;
    state.autosaveDelayMs = 1;
    c.edit(*this);
    EXPECT_TRUE(state.isDirty);
    EXPECT_EQ(held()[c.key], c.value);
    EXPECT_EQ(state.autosaveTimer, nullptr) << "no autosave is pending";
    EXPECT_EQ(readBytes(file), fileBefore);
  }
}

struct TimeoutCase {
  const char* text;
  int stored;
};

// Unlike the value store's interval, text that is no whole number stores 8 and does not keep the
// old number. 0 and -3 are raised to 1, 45 is lowered to 30 and 9 is read past its spaces. 12.5,
// 1e1, 0x10 and a number too long for an int count as unreadable, so 1e1 gives 8 and not 10.
TEST_F(VoiceGatewayFormTest, TheTimeoutIsAWholeNumberClampedToOneToThirtyWithEightForOtherText) {
  const std::vector<TimeoutCase> cases = {
      {"12", 12},
      {"0", 1},
      {"1", 1},
      {"30", 30},
      {"45", 30},
      {"-3", 1},
      {" 9 ", 9},
      {"abc", 8},
      {"", 8},
      {"12.5", 8},
      {"1e1", 8},
      {"0x10", 8},
      {"99999999999999999999", 8},
  };
  for (const TimeoutCase& c : cases) {
    SCOPED_TRACE(c.text);
    // 20 is none of the expected results, so an edit that stored nothing shows up, above all where
    // the default of 8 is expected.
    Json voice = Json{{"commandTimeoutSeconds", 20}};
    open(voice);
    named<QLineEdit>(kTimeout)->setText(c.text);
    EXPECT_EQ(held()["commandTimeoutSeconds"], c.stored);
    EXPECT_EQ(named<QLineEdit>(kTimeout)->text(), c.text) << "the field keeps what was typed";
    state.autosaveNow();
    EXPECT_EQ(saved()["commandTimeoutSeconds"], c.stored);
  }
}

// The limits apply to typing and not to loading: 60 lies above the maximum of 30, yet it is shown
// and saved as it was. The unchanged check has to come before the edit, which replaces 60 with 7.
TEST_F(VoiceGatewayFormTest, AStoredTimeoutOutsideTheRangeShowsAndStaysUntilEdited) {
  open(Json{{"commandTimeoutSeconds", 60}});
  EXPECT_EQ(named<QLineEdit>(kTimeout)->text(), "60");
  expectUnchangedBySaving();
  EXPECT_EQ(saved()["commandTimeoutSeconds"], 60);
  typeOver(*form, kTimeout, "7");
  EXPECT_EQ(held()["commandTimeoutSeconds"], 7);
}

TEST_F(VoiceGatewayFormTest, StoredTextsOutsideTheListsShowAsTheirOwnEntriesAndNothingIsSaved) {
  const Json odd = Json{{"connectionMode", "lan"}, {"defaultLanguage", "de"}, {"label", ""}};
  const Json empty = Json{{"connectionMode", ""}, {"defaultLanguage", ""}};
  // Covers a missing block, texts that are not in the lists and empty ones.
  for (const Json& voice : {Json(nullptr), odd, empty}) {
    SCOPED_TRACE(voice.dump());
    open(voice);
    expectUnchangedBySaving();
  }
  // Opened again because the loop ended on the empty texts. The stored empty label is shown empty
  // and not replaced by the default name, and picking a language leaves the odd connection mode
  // lan alone.
  open(odd);
  EXPECT_EQ(named<QComboBox>("voice-gateway-properties-connection-mode")->currentText(), "lan");
  EXPECT_EQ(named<QComboBox>("voice-gateway-properties-default-language")->currentText(), "de");
  EXPECT_EQ(named<QLineEdit>(kLabel)->text(), "");
  pick("voice-gateway-properties-default-language", "English");
  EXPECT_EQ(held()["defaultLanguage"], "en");
  EXPECT_EQ(held()["connectionMode"], "lan");
}

TEST_F(VoiceGatewayFormTest, PressingAFieldShowsItsHelp) {
  open();
  struct Case {
    const char* control;
    const char* title;
    const char* textStart;
  };
  const std::vector<Case> cases = {
      {"voice-gateway-properties-enabled", "Enabled",
       "A voice-assistant integration hub (Apple HomeKit/Siri"},
      {kLabel, "Label", "This service's own name, shown in the Server tree."},
      {"voice-gateway-properties-connection-mode", "Connection mode",
       "Whether voice commands route through the Orbisane Cloud relay"},
      {"voice-gateway-properties-app-voice-enabled", "Orbisane app voice",
       "Whether the Orbisane mobile app's own voice feature"},
      {"voice-gateway-properties-alexa-enabled", "Alexa", "Amazon Alexa integration - always routes"},
      {"voice-gateway-properties-google-home-enabled", "Google Home",
       "Google Home integration - always routes"},
      {"voice-gateway-properties-apple-home-enabled", "Apple Home",
       "Apple HomeKit/Siri integration - the one"},
      {"voice-gateway-properties-default-language", "Default language",
       "The language voice commands are parsed in by default."},
      {"voice-gateway-properties-confirmation-required-for-sensitive-commands", "Require confirmation",
       "When on, sensitive commands (e.g. unlocking a door) ask"},
      {kTimeout, "Command timeout", "How long (in seconds) a voice command has to be recognized/confirmed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    // Reports from the case before are dropped, so front() is the first help this press gives.
    helps.clear();
    QTest::mousePress(named(c.control), Qt::LeftButton, {}, QPoint(4, 4));
    QTest::mouseRelease(named(c.control), Qt::LeftButton, {}, QPoint(4, 4));
    ASSERT_FALSE(helps.empty());
    EXPECT_EQ(helps.front().title, c.title);
    EXPECT_TRUE(helps.front().text.startsWith(c.textStart)) << helps.front().text.toStdString();
  }
}

}  // namespace

// Runs the real pane without the fixture, going from the tree's selection key to the form. The
// state is declared before the pane that refers to it and so outlives it, and the temporary home
// outlives both. Opening the project and showing the form must not mark it dirty.
TEST(VoiceGatewayFormInThePane, TheServerTreesVoiceNodeShowsTheForm) {
  orbisane::testing::TempHome home;
  EditorShellPageState state{false};
  views::inspector::PropertiesPane pane{state, [](const forms::ReportedHelp&) {}};
  state.openProjectMap(orbisane::testing::richProjectMap(), home.path() / "villa.json");
  pane.showSelection({"internal-service:voice-gateway", std::nullopt, std::nullopt});
  ASSERT_NE(pane.currentForm(), nullptr);
  EXPECT_EQ(pane.currentFormKey(), "voice-gateway-properties");
  EXPECT_NE(pane.currentForm()->findChild<QLineEdit*>(kTimeout), nullptr);
  EXPECT_FALSE(state.isDirty);
}

}  // namespace voice_gateway_form_test
