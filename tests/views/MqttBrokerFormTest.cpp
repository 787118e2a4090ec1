// The MQTT broker form: the note on its port and no port field, the authentication drop-down with the
// user name and masked password shown only while it is on (their stored values kept when it is off),
// each field stored, the help, a project that only shows the form saving unchanged (a stored port of
// 1884 kept), and the form in the pane of the Server tree.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "models/MqttBrokerSettings.h"
#include "support/FileBytes.h"
#include "support/RichProjectFixture.h"
#include "support/TempHome.h"
#include "views/EngineFormPane.h"
#include "views/WidgetLookup.h"
#include "views/controls/ToggleSwitch.h"
#include "views/forms/PropertyFormRegistry.h"
#include "views/inspector/PropertiesPane.h"

namespace mqtt_broker_form_test {

using namespace orbisane;
using orbisane::document::EditorShellPageState;
using orbisane::testing::readBytes;
using orbisane::testing::typeOver;

namespace {

constexpr const char* kAuthentication = "mqtt-broker-properties-require-authentication";
constexpr const char* kUsername = "mqtt-broker-properties-username";
constexpr const char* kPassword = "mqtt-broker-properties-password";

// A null broker leaves the "mqttBroker" key out altogether instead of storing null, so a test can
// open a project that has no broker block at all.
Json projectMap(Json broker) {
  Json map = Json{{"name", "Villa"},
                  {"panels", Json::array({Json{{"id", "panel-1"}, {"name", "Hall"}}})},
                  {"pages", Json::array({Json{{"id", "page-1"}, {"panelId", "panel-1"}}})}};
  if (!broker.is_null()) map["mqttBroker"] = std::move(broker);
  return map;
}

// A block with every key set, so that comparing whole blocks also catches a change to a key the
// test did not touch. The port is 1884 because it differs from the 1883 named in the form's note:
// a form that wrote the standard port back would be noticed.
Json securedBroker() {
  return Json{
      {"enabled", true},           {"label", "MQTT Broker"}, {"port", 1884}, {"requireAuthentication", true},
      {"username", "broker-user"}, {"password", "br0ker"}};
}

class MqttBrokerFormTest : public orbisane::testing::EngineFormPane {
 public:
  MqttBrokerFormTest() : EngineFormPane("mqttBroker", "server-interface:mqtt-broker") {}

  // Takes the form from the registry by name, the way it is registered for the program, rather
  // than building it directly. ASSERT_NE can only be used in a function returning void, so open()
  // cannot return the form.
  void open(Json broker = nullptr) {
    const forms::PropertyFormFactory* make = forms::registeredPropertyForm("MqttBrokerPropertiesForm");
    ASSERT_NE(make, nullptr);
    show(projectMap(std::move(broker)), "Villa", *make);
  }
  // isVisible() is true only when the widget and all its parents are shown, so a field inside a
  // hidden row counts as hidden.
  bool shown(const char* name) { return named(name)->isVisible(); }
};

TEST_F(MqttBrokerFormTest, TheDefaultsShowTheNoteAndNoPort) {
  open();
  EXPECT_EQ(named<QLabel>("mqtt-broker-properties-heading")->text(), "MQTT Broker");
  EXPECT_FALSE(named<views::ToggleSwitch>("mqtt-broker-properties-enabled")->isChecked());
  EXPECT_EQ(named<QComboBox>(kAuthentication)->currentText(), "Disabled");
  EXPECT_FALSE(shown(kUsername));
  EXPECT_FALSE(shown(kPassword));
  // findChild searches the whole form, hidden widgets included, so null means that no port widget
  // exists, not merely that it is out of sight.
  EXPECT_EQ(form->findChild<QWidget*>("mqtt-broker-properties-port"), nullptr);
  // The note is looked up by its text among all labels; one exact match is enough.
  bool noted = false;
  for (const QLabel* label : form->findChildren<QLabel*>())
    noted = noted || label->text() == "The broker always listens on the standard MQTT port, 1883.";
  EXPECT_TRUE(noted);
}

TEST_F(MqttBrokerFormTest, TurningAuthenticationOffHidesTheCredentialsAndKeepsThem) {
  open(securedBroker());
  EXPECT_EQ(named<QComboBox>(kAuthentication)->currentText(), "Enabled");
  EXPECT_TRUE(shown(kUsername));
  EXPECT_TRUE(shown(kPassword));
  EXPECT_EQ(named<QLineEdit>(kUsername)->text(), "broker-user");
  EXPECT_EQ(named<QLineEdit>(kPassword)->echoMode(), QLineEdit::Password);
  // Typed before the credentials are hidden, so the test shows that the new text is kept and not
  // just the one loaded from the project.
  typeOver(*form, kUsername, "typed-user");
  pick(kAuthentication, "Disabled");
  EXPECT_FALSE(shown(kUsername));
  EXPECT_FALSE(shown(kPassword));
  state.autosaveNow();
  // Only two keys differ from the opened block. The password "br0ker" and the port 1884 must still
  // be in the saved file although neither is on screen at this point.
  Json expected = securedBroker();
  expected["requireAuthentication"] = false;
  expected["username"] = "typed-user";
  EXPECT_EQ(saved(), expected);
  pick(kAuthentication, "Enabled");
  EXPECT_EQ(named<QLineEdit>(kUsername)->text(), "typed-user");
  EXPECT_EQ(held()["requireAuthentication"], true);
}

TEST_F(MqttBrokerFormTest, EachFieldStoresItsValueWithItsSaveRule) {
  struct Case {
    const char* why;
    std::function<void(MqttBrokerFormTest&)> edit;
    const char* key;
    Json value;
    // True when the edit itself writes the file, false when the change stays in memory until the
    // autosave.
    bool savedAtOnce;
  };
  // The block starts with everything on, so the click on the switch stores false. The spaces
  // around " admin " and " new pass " show that nothing is trimmed, and the last case that an
  // emptied password is stored as "" and does not bring back the old one.
  const std::vector<Case> cases = {
      {"enabled",
       [](MqttBrokerFormTest& t) { t.named<views::ToggleSwitch>("mqtt-broker-properties-enabled")->click(); },
       "enabled", false, true},
      {"authentication", [](MqttBrokerFormTest& t) { t.pick(kAuthentication, "Disabled"); },
       "requireAuthentication", false, false},
      {"user name", [](MqttBrokerFormTest& t) { typeOver(*t.form, kUsername, " admin "); }, "username",
       " admin ", false},
      {"password", [](MqttBrokerFormTest& t) { typeOver(*t.form, kPassword, " new pass "); }, "password",
       " new pass ", false},
      {"empty password", [](MqttBrokerFormTest& t) { typeOver(*t.form, kPassword, ""); }, "password", "",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // Each case opens the project afresh; otherwise the edit of one case would still be in the
    // block of the next and break the whole-block comparison.
    open(securedBroker());
    c.edit(*this);
    Json expected = securedBroker();
    expected[c.key] = c.value;
    EXPECT_EQ(held(), expected);
    // After the switch the project is already clean again, while after the other edits it stays
    // dirty and the file still has its old bytes.
    EXPECT_EQ(state.isDirty, !c.savedAtOnce);
    if (c.savedAtOnce) EXPECT_EQ(saved(), expected);
    if (!c.savedAtOnce) EXPECT_EQ(readBytes(file), fileBefore);
    // For the switch this must leave the file as it is; for the other fields it is the step that
    // writes them.
    state.autosaveNow();
    EXPECT_EQ(saved(), expected);
  }
}

TEST_F(MqttBrokerFormTest, ShowingTheFormChangesNothing) {
  Json zero = securedBroker();
  // Port 0 lies outside the valid range, so a form that corrected values on loading would change
  // this block.
  zero["port"] = 0;
  zero["requireAuthentication"] = false;
  for (const Json& broker : {Json(nullptr), securedBroker(), zero}) {
    SCOPED_TRACE(broker.dump());
    open(broker);
    expectUnchangedBySaving();
  }
  // Checked on its own as well, since the form tells the user 1883 while the project holds 1884.
  open(securedBroker());
  state.autosaveNow();
  EXPECT_EQ(saved()["port"], 1884);
}

TEST_F(MqttBrokerFormTest, PressingAFieldShowsItsHelpOrTheGeneralText) {
  open(securedBroker());
  const QString general =
      "Click any field below to see what it does. The MQTT Broker is the broker built into the gateway "
      "(plain "
      "TCP, no TLS, retained messages are kept in memory only). Deploying changed settings restarts the "
      "broker and disconnects every client.";
  const std::vector<std::pair<const char*, QString>> cases = {
      {"mqtt-broker-properties-enabled", general},
      {kAuthentication,
       "When on, every connection must give the username and password below. One username and password for "
       "the whole broker; there are no per-topic rules."},
      {kUsername, general},
      {kPassword, general},
  };
  // Matched to the cases by index, so both lists need the same order and length: cases[1], the
  // authentication drop-down, goes with "Require Authentication".
  const std::vector<const char*> titles = {"Enabled", "Require Authentication", "Username", "Password"};
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].first);
    // Emptied before each press, so that front() is the first help reported for this field and not
    // one left from the field before.
    helps.clear();
    QTest::mousePress(named(cases[i].first), Qt::LeftButton, {}, QPoint(4, 4));
    QTest::mouseRelease(named(cases[i].first), Qt::LeftButton, {}, QPoint(4, 4));
    ASSERT_FALSE(helps.empty());
    EXPECT_EQ(helps.front().title, titles[i]);
    EXPECT_EQ(helps.front().text, cases[i].second);
  }
}

}  // namespace

TEST(MqttBrokerFormInThePane, TheServerTreesBrokerNodeShowsTheForm) {
  orbisane::testing::TempHome home;
  EditorShellPageState state{false};
  // The pane is built before the project is opened and gets it through the shared state. The help
  // callback does nothing, as this test only looks at which form is chosen.
  views::inspector::PropertiesPane pane{state, [](const forms::ReportedHelp&) {}};
  state.openProjectMap(orbisane::testing::richProjectMap(), home.path() / "villa.json");
  pane.showSelection({"server-interface:mqtt-broker", std::nullopt, std::nullopt});
  ASSERT_NE(pane.currentForm(), nullptr);
  EXPECT_EQ(pane.currentFormKey(), "mqtt-broker-properties");
  EXPECT_NE(pane.currentForm()->findChild<QComboBox*>(kAuthentication), nullptr);
  // Selecting the node and building its form must not count as an edit.
  EXPECT_FALSE(state.isDirty);
}

}  // namespace mqtt_broker_form_test
