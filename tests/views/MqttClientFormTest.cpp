// The MQTT client form: its defaults, the external broker's rows appearing and hiding with their stored
// values and typed text kept, the port rules while the field keeps the typed text, the credentials
// and the discovery, the help of each field, the save rule of the switch, a project that only shows
// the form saving unchanged, and the form in the pane of the Server tree.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "models/MqttClientSettings.h"
#include "support/FileBytes.h"
#include "support/RichProjectFixture.h"
#include "support/TempHome.h"
#include "views/MqttClientPane.h"
#include "views/WidgetLookup.h"
#include "views/controls/ToggleSwitch.h"
#include "views/inspector/PropertiesPane.h"

namespace mqtt_client_form_test {

using namespace orbisane;
using orbisane::document::EditorShellPageState;
using orbisane::testing::mqttBindingJson;
using orbisane::testing::readBytes;
using orbisane::testing::typeOver;

namespace {

constexpr const char* kHost = "mqtt-client-properties-host";
constexpr const char* kPort = "mqtt-client-properties-port";
constexpr const char* kUseCredentials = "mqtt-client-properties-use-credentials";
constexpr const char* kUsername = "mqtt-client-properties-username";
constexpr const char* kPassword = "mqtt-client-properties-password";
constexpr const char* kBroker = "mqtt-client-properties-broker-mode";
constexpr const char* kDiscovery = "mqtt-client-properties-hass-discovery-enabled";
constexpr const char* kPrefix = "mqtt-client-properties-hass-discovery-prefix";

// A local client that keeps the fields of an external broker.
Json keptExternal() {
  // The mode is local, yet each external field has a value of its own. The port 1884 and the
  // prefix "ha" differ from the defaults 1883 and "homeassistant", so a field that fell back to
  // its default while hidden would be found out.
  return Json{{"enabled", true},
              {"brokerMode", "local"},
              {"host", "10.0.0.7"},
              {"port", 1884},
              {"useCredentials", true},
              {"username", "hall"},
              {"password", "p4ss"},
              {"bindings", Json::array()},
              {"hassDiscoveryEnabled", false},
              {"hassDiscoveryPrefix", "ha"}};
}

class MqttClientFormTest : public orbisane::testing::MqttClientPane {
 public:
  bool shown(const char* name) { return named(name)->isVisible(); }
};

TEST_F(MqttClientFormTest, TheDefaultsAsShown) {
  open();
  EXPECT_EQ(form->objectName(), "mqtt-client-properties-list");
  EXPECT_EQ(named<QLabel>("mqtt-client-properties-heading")->text(), "MQTT Client");
  EXPECT_FALSE(named<views::ToggleSwitch>("mqtt-client-properties-enabled")->isChecked());
  EXPECT_EQ(named<QComboBox>(kBroker)->currentText(), "Local Broker (this gateway)");
  // Exactly the two built-in options; a stored mode outside them would add a third entry.
  EXPECT_EQ(named<QComboBox>(kBroker)->count(), 2);
  for (const char* hidden : {kHost, kPort, kUseCredentials, kUsername, kPassword, kPrefix})
    EXPECT_FALSE(shown(hidden)) << hidden;
  EXPECT_EQ(named<QPushButton>("mqtt-client-properties-bindings")->text(), "Configure Bindings (0)");
  EXPECT_EQ(named<QComboBox>(kDiscovery)->currentText(), "Disabled");
  EXPECT_EQ(named<QLineEdit>(kHost)->placeholderText(), "192.168.1.20");
  EXPECT_EQ(named<QLineEdit>(kPrefix)->placeholderText(), "homeassistant");
  EXPECT_EQ(named<QLineEdit>(kPassword)->echoMode(), QLineEdit::Password);
}

TEST_F(MqttClientFormTest, TheExternalRowsComeAndGoWithTheirStoredValuesAndTypedTextKept) {
  open(keptExternal());
  EXPECT_FALSE(shown(kHost));
  pick(kBroker, "External Broker");
  EXPECT_EQ(held()["brokerMode"], "external");
  for (const char* name : {kHost, kPort, kUseCredentials, kUsername, kPassword})
    EXPECT_TRUE(shown(name)) << name;
  EXPECT_EQ(named<QLineEdit>(kHost)->text(), "10.0.0.7");
  EXPECT_EQ(named<QLineEdit>(kPort)->text(), "1884");
  EXPECT_EQ(named<QLineEdit>(kUsername)->text(), "hall");
  // The spaces are deliberate: they must survive hiding the row, saving, and showing the row
  // again.
  typeOver(*form, kHost, " broker.lan ");

  // With the broker still external, this hides only the user name and the password. The drop-down
  // itself has to stay, or the credentials could not be turned on again.
  pick(kUseCredentials, "Disabled");
  EXPECT_EQ(held()["useCredentials"], false);
  EXPECT_TRUE(shown(kUseCredentials));
  EXPECT_FALSE(shown(kUsername));
  EXPECT_FALSE(shown(kPassword));

  pick(kBroker, "Local Broker (this gateway)");
  for (const char* name : {kHost, kPort, kUseCredentials}) EXPECT_FALSE(shown(name)) << name;
  state.autosaveNow();
  // The round trip through MqttClientSettings gives the block as the model writes it, so the
  // comparison does not depend on which keys the fixture spells out. Only the two edits are then
  // laid over it; the broker mode is back at "local", as it was opened.
  Json expected = MqttClientSettings::fromJson(keptExternal()).toJson();
  expected["host"] = " broker.lan ";
  expected["useCredentials"] = false;
  EXPECT_EQ(saved(), expected);

  // The broker goes first, because the credentials drop-down is shown only for an external one.
  pick(kBroker, "External Broker");
  pick(kUseCredentials, "Enabled");
  EXPECT_EQ(named<QLineEdit>(kHost)->text(), " broker.lan ");
  EXPECT_EQ(named<QLineEdit>(kUsername)->text(), "hall");
  EXPECT_EQ(named<QLineEdit>(kPassword)->text(), "p4ss");
}

// The whole text of the field, as pasted over it.
struct PortCase {
  const char* text;
  int stored;  // 1884 when nothing is stored
};

TEST_F(MqttClientFormTest, ThePortStoresAWholeNumberClampedAndNothingForOtherText) {
  // Numbers outside 1 to 65535 are moved to the nearer end: "0" and "-5" give 1, "99999" gives
  // 65535. Spaces around a number are ignored. Fractions, exponents, hex and words store nothing,
  // so the opened 1884 stays. The twenty-digit number also stores nothing and is not clamped,
  // unlike "99999".
  const std::vector<PortCase> cases = {
      {"2883", 2883},   {"0", 1},         {"-5", 1},      {"99999", 65535},
      {"65535", 65535}, {" 1885 ", 1885}, {"abc", 1884},  {"", 1884},
      {"12.5", 1884},   {"1e3", 1884},    {"0x10", 1884}, {"99999999999999999999", 1884},
  };
  for (const PortCase& c : cases) {
    SCOPED_TRACE(c.text);
    Json client = keptExternal();
    client["brokerMode"] = "external";
    open(client);
    // Set in one go, because typing would store numbers on the way: "12.5" typed key by key would
    // leave 12, not 1884. setText emits textChanged but not textEdited, so the form has to listen
    // to the former for this to store anything.
    named<QLineEdit>(kPort)->setText(c.text);
    EXPECT_EQ(held()["port"], c.stored);
    // Clamping touches the stored number only. For "99999" the field still reads "99999" while the
    // project holds 65535.
    EXPECT_EQ(named<QLineEdit>(kPort)->text(), c.text) << "the field keeps what was typed";
    // A case that stores nothing leaves the project clean, so the expected dirty flag follows from
    // whether the stored port moved away from 1884.
    EXPECT_EQ(state.isDirty, c.stored != 1884);
    state.autosaveNow();
    EXPECT_EQ(saved()["port"], c.stored);
  }
}

TEST_F(MqttClientFormTest, TypingThePortKeyByKeyStoresEachWholeNumberOnTheWay) {
  Json client = keptExternal();
  client["brokerMode"] = "external";
  open(client);
  // The "8" stores 8; with the "x" the text is no longer a number, so nothing is stored and 8
  // stays.
  typeOver(*form, kPort, "8x");
  EXPECT_EQ(held()["port"], 8);
  // The field must not be rewritten to 65535 when the fifth digit passes the limit, or the user's
  // text would change under the cursor.
  typeOver(*form, kPort, "99999");
  EXPECT_EQ(held()["port"], 65535);
  EXPECT_EQ(named<QLineEdit>(kPort)->text(), "99999");
}

TEST_F(MqttClientFormTest, EachTextFieldStoresItsWholeTextUntrimmed) {
  struct Case {
    const char* field;
    const char* key;
    const char* text;
  };
  // An emptied host or prefix is stored as "" and not replaced by the placeholder or the default.
  const std::vector<Case> cases = {
      {kHost, "host", " 192.168.1.20 "},          {kHost, "host", ""},
      {kUsername, "username", " mqtt user "},     {kPassword, "password", " s3cret pass "},
      {kPrefix, "hassDiscoveryPrefix", " home "}, {kPrefix, "hassDiscoveryPrefix", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " '" + c.text + "'");
    Json client = keptExternal();
    // External broker, stored credentials and discovery together make each field of the cases
    // visible, so keys can be typed into it.
    client["brokerMode"] = "external";
    client["hassDiscoveryEnabled"] = true;
    open(client);
    typeOver(*form, c.field, c.text);
    // Built from the block opened for this case, not from keptExternal(), since the mode and the
    // discovery were changed above.
    Json expected = MqttClientSettings::fromJson(client).toJson();
    expected[c.key] = c.text;
    EXPECT_EQ(held(), expected);
    EXPECT_EQ(readBytes(file), fileBefore) << "a text waits for the autosave";
    state.autosaveNow();
    EXPECT_EQ(saved(), expected);
  }
}

TEST_F(MqttClientFormTest, TheDiscoveryPrefixShowsWhileDiscoveryIsOn) {
  open();
  EXPECT_FALSE(shown(kPrefix));
  pick(kDiscovery, "Enabled");
  EXPECT_EQ(held()["hassDiscoveryEnabled"], true);
  EXPECT_TRUE(shown(kPrefix));
  // The project has no client block here, so this text is the default prefix: a real value in the
  // field, not only the placeholder.
  EXPECT_EQ(named<QLineEdit>(kPrefix)->text(), "homeassistant");
  pick(kDiscovery, "Disabled");
  EXPECT_FALSE(shown(kPrefix));
  // Turning discovery off hides the prefix but leaves it in the block.
  EXPECT_EQ(held()["hassDiscoveryPrefix"], "homeassistant");
}

TEST_F(MqttClientFormTest, SwitchingTheClientSavesAtOnceAndEveryOtherChangeWaits) {
  open();
  // Made first so that a change is already waiting when the switch is clicked.
  pick(kDiscovery, "Enabled");
  EXPECT_TRUE(state.isDirty);
  EXPECT_EQ(readBytes(file), fileBefore);
  // The save started by the switch writes the whole project, so the waiting discovery change goes
  // into the file with it and the project ends up clean.
  named<views::ToggleSwitch>("mqtt-client-properties-enabled")->click();
  EXPECT_FALSE(state.isDirty);
  EXPECT_EQ(saved()["enabled"], true);
  EXPECT_EQ(saved()["hassDiscoveryEnabled"], true);
}

TEST_F(MqttClientFormTest, TheBindingsButtonCountsTheStoredBindings) {
  Json client = keptExternal();
  client["bindings"] = Json::array({mqttBindingJson("b-1", "a"), mqttBindingJson("b-2", "b")});
  open(client);
  EXPECT_EQ(named<QPushButton>("mqtt-client-properties-bindings")->text(), "Configure Bindings (2)");
}

TEST_F(MqttClientFormTest, ShowingTheFormChangesNothingWhateverTheBlockHolds) {
  // Values the form has no option or range for: an unknown mode, an empty mode, port 0 and a key
  // of its own named "extra". Putting them through the widgets and back would turn the mode into
  // an option, raise the port to 1 or drop the key, and each of these would show as a changed
  // file.
  Json cloud = keptExternal();
  cloud["brokerMode"] = "cloud";
  Json empty = keptExternal();
  empty["brokerMode"] = "";
  Json external = keptExternal();
  external["brokerMode"] = "external";
  external["hassDiscoveryEnabled"] = true;
  external["port"] = 0;
  external["extra"] = Json{{"kept", true}};
  for (const Json& client : {Json(nullptr), keptExternal(), cloud, empty, external}) {
    SCOPED_TRACE(client.dump());
    open(client);
    expectUnchangedBySaving();
  }
}

TEST_F(MqttClientFormTest, AStoredModeOutsideTheOptionsShowsAsItsOwnEntryAndStaysUntilAPick) {
  Json cloud = keptExternal();
  cloud["brokerMode"] = "cloud";
  open(cloud);
  auto* broker = named<QComboBox>(kBroker);
  EXPECT_EQ(broker->currentText(), "cloud");
  // The two built-in options plus one entry for the stored "cloud".
  EXPECT_EQ(broker->count(), 3);
  // The host row belongs to "external" alone, so an unknown mode hides it just as "local" does.
  EXPECT_FALSE(shown(kHost));
  settle();
  EXPECT_EQ(held()["brokerMode"], "cloud");
  // Only a choice by the user replaces the stored mode.
  pick(kBroker, "Local Broker (this gateway)");
  EXPECT_EQ(held()["brokerMode"], "local");
}

TEST_F(MqttClientFormTest, PressingAFieldShowsItsHelpOrTheGeneralText) {
  Json client = keptExternal();
  // With this mode, the kept credentials and discovery on, every control in the list below is on
  // screen and can be pressed.
  client["brokerMode"] = "external";
  client["hassDiscoveryEnabled"] = true;
  open(client);
  const QString general =
      "Click any field below to see what it does. The MQTT Client connects the gateway to a broker and "
      "bridges topics to KNX group addresses and system values, with optional Home Assistant discovery. It "
      "reconnects by itself every 5 seconds if the broker is unreachable. Deploy the project after any "
      "change.";
  struct Case {
    const char* control;
    const char* title;
    QString text;
  };
  // Every control reports a title of its own. The switch, the user name and the password have no
  // text of their own and report the general one.
  const std::vector<Case> cases = {
      {"mqtt-client-properties-enabled", "Enabled", general},
      {kBroker, "Broker",
       "Local Broker connects to the broker built into this gateway (turn the MQTT Broker on as well). "
       "External Broker connects to the host and port below, for example a Home Assistant Mosquitto."},
      {kHost, "Host",
       "The external broker's IP address or host name, for example 192.168.1.20 or the local host name of "
       "the machine that runs the broker. Empty means 127.0.0.1."},
      {kPort, "IP Port", "The external broker's TCP port, 1 to 65535. Default 1883."},
      {kUseCredentials, "Use Credentials",
       "Send the username and password below to the external broker. With the Local Broker the gateway "
       "signs in with the broker's own credentials by itself."},
      {kUsername, "Username", general},
      {kPassword, "Password", general},
      {"mqtt-client-properties-bindings", "Topic Bindings",
       "Each binding ties an MQTT topic to a KNX group address or a system value. Subscribe writes incoming "
       "messages to the target; Publish sends the target's value to the topic whenever it changes "
       "(retained)."},
      {kDiscovery, "Home Assistant Discovery",
       "Publishes one Home Assistant entity for every switch, dimmer light, RGB lamp and ceiling fan that "
       "has a Voice Command Phrase."},
      {kPrefix, "Discovery Prefix",
       "Must match the prefix set in Home Assistant's MQTT integration. Default homeassistant."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    helps.clear();
    // A press and a release make a full click, sent near the top left corner so that it lands
    // inside even a small control.
    QTest::mousePress(named(c.control), Qt::LeftButton, {}, QPoint(4, 4));
    QTest::mouseRelease(named(c.control), Qt::LeftButton, {}, QPoint(4, 4));
    ASSERT_FALSE(helps.empty());
    EXPECT_EQ(helps.front().title, c.title);
    EXPECT_EQ(helps.front().text, c.text);
  }
  // The loop also clicked the bindings button, which left a request here. TearDown() resets the
  // dialog but not this, so the test drops it itself.
  asked.reset();
}

}  // namespace

TEST(MqttClientFormInThePane, TheServerTreesMqttNodeShowsTheForm) {
  orbisane::testing::TempHome home;
  EditorShellPageState state{false};
  views::inspector::PropertiesPane pane{state, [](const forms::ReportedHelp&) {}};
  // Opened after the pane exists, so the pane has to follow the state to find the client's block.
  state.openProjectMap(orbisane::testing::richProjectMap(), home.path() / "villa.json");
  pane.showSelection({"server-interface:mqtt", std::nullopt, std::nullopt});
  ASSERT_NE(pane.currentForm(), nullptr);
  EXPECT_EQ(pane.currentFormKey(), "mqtt-client-properties");
  EXPECT_NE(pane.currentForm()->findChild<QComboBox*>(kBroker), nullptr);
  EXPECT_NE(pane.currentForm()->findChild<QPushButton*>("mqtt-client-properties-bindings"), nullptr);
  // The project must still be clean after its form was built from the stored block.
  EXPECT_FALSE(state.isDirty);
}

}  // namespace mqtt_client_form_test
