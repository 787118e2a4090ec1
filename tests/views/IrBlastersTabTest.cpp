// The IR dialog's frame and Blasters tab against the test's gateway: adding blasters and switching
// models (the port rule, the broker section), typed names, ports and MAC addresses, Test refused
// without configuration, the Test and Restore messages, busy buttons and a dialog closed mid-call.
#include <QApplication>

#include "views/IrDialogFixture.h"

namespace ir_blasters_tab_test {

using namespace orbisane;
using orbisane::testing::FakeGateway;

namespace {

// Adds nothing to the fixture; it gives these tests a suite name of their own. GoogleTest builds a
// new fixture for each test, so the gateway and its recorded requests are not shared between
// tests.
class IrBlastersTabTest : public orbisane::testing::IrDialogFixture {};

// The MAC address has its full 12 characters, so Test and Restore are not refused for missing
// configuration. No broker is given, so the dialog works with its default broker settings.
constexpr const char* kMqttBlaster =
    R"({"blasters":[{"id":"ir-1","name":"Bed","key":"bed","driver":"gscu1b","mac":"10b41d1a2f40"}]})";

TEST_F(IrBlastersTabTest, TheFrameAsItOpens) {
  open();
  EXPECT_EQ(dialog->size(), QSize(980, 720));
  EXPECT_EQ(dialog->windowTitle(), "IR Control");
  EXPECT_TRUE(shown("ir-no-blasters"));
  EXPECT_FALSE(shown("ir-broker-mode"));
  EXPECT_FALSE(shown("ir-message"));
  EXPECT_EQ(named<QTabBar>("ir-tabs")->currentIndex(), 0);
  for (const char* closing : {"ir-cancel", "ir-save", "ir-close"}) {
    SCOPED_TRACE(closing);
    // Each pass opens a new dialog, which also empties the handed records. The single record
    // counted below is therefore the one added in this pass.
    open();
    press("ir-add-blaster");
    named<QAbstractButton>(closing)->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(handed.size(), 1u);  // every change went out at once; closing takes nothing back
  }
}

// Takes one blaster through three models. A port that is still the old model's default is replaced
// by the new model's default, while a typed one survives the switch: 4196 becomes 4998, but 5000
// stays 5000.
TEST_F(IrBlastersTabTest, AnAddedBlasterSwitchesModelsWithThePortRuleAndTheBrokerSection) {
  open();
  press("ir-add-blaster");
  ASSERT_EQ(handed.size(), 1u);
  // Comparing the dumped text pins the order of the keys and every default, not just the values a
  // test would think to look up.
  EXPECT_EQ(handed.back().blasters()[0].toJson().dump(),
            R"({"id":"ir-1","name":"IR blaster 1","key":"ir_blaster","driver":"kc868-agv3","host":"",)"
            R"("port":4196,"mac":"","enabled":true})");
  EXPECT_FALSE(shown("ir-no-blasters"));
  EXPECT_EQ(named<QComboBox>("ir-blaster-driver-ir-1")->currentText(), "KinCony KC868-AGv3 (TCP)");
  EXPECT_EQ(named<QLineEdit>("ir-blaster-port-ir-1")->text(), "4196");
  EXPECT_TRUE(shown("ir-blaster-host-ir-1"));
  EXPECT_FALSE(shown("ir-blaster-mac-ir-1"));
  EXPECT_FALSE(shown("ir-blaster-restore-ir-1"));
  EXPECT_TRUE(shown("ir-note-in-blaster"));
  EXPECT_FALSE(shown("ir-broker-mode"));
  // The hint is built from the blaster's key, ir_blaster, and not from its id, ir-1.
  EXPECT_EQ(named<QLabel>("ir-blaster-value-hint-ir-1")->text(), "irblaster:ir_blaster.\u2026");

  // The port is still the 4196 that came with the first model, so this switch replaces it with
  // 4998.
  pick("ir-blaster-driver-ir-1", "Global Caché iTach WF2IR / IP2IR (TCP)");
  EXPECT_EQ(dialog->settings().blasters()[0].port(), 4998);
  EXPECT_EQ(named<QLineEdit>("ir-blaster-port-ir-1")->text(), "4998");  // shows the stored port
  EXPECT_FALSE(shown("ir-note-in-blaster"));

  // 5000 is not the default of the model being left, so it has to stay in the record even though
  // the MQTT model hides the port field.
  type("ir-blaster-port-ir-1", "5000");
  pick("ir-blaster-driver-ir-1", "GemeOpen GSCU1B (MQTT)");
  EXPECT_EQ(dialog->settings().blasters()[0].port(), 5000);
  EXPECT_EQ(dialog->settings().blasters()[0].driver(), "gscu1b");
  EXPECT_FALSE(shown("ir-blaster-host-ir-1"));
  EXPECT_FALSE(shown("ir-blaster-port-ir-1"));
  EXPECT_TRUE(shown("ir-blaster-mac-ir-1"));
  EXPECT_TRUE(shown("ir-blaster-restore-ir-1"));
  EXPECT_TRUE(shown("ir-broker-mode"));
  EXPECT_FALSE(shown("ir-broker-host"));
  named<views::ToggleSwitch>("ir-blaster-enabled-ir-1")->click();
  EXPECT_FALSE(dialog->settings().blasters()[0].enabled());
  EXPECT_FALSE(shown("ir-broker-mode"));  // no enabled MQTT blaster: the broker section hides
  // The last record handed out has to equal the one in the dialog, otherwise a change was stored
  // without being reported.
  EXPECT_EQ(handed.back().toJson(), dialog->settings().toJson());
}

TEST_F(IrBlastersTabTest, TypedNamesPortsAndMacAddressesAreStoredByTheirRules) {
  // The first blaster has no stored port and so starts with 4998, the default of its model. The
  // second one is there for its MAC address field.
  open(settingsOf(R"({"blasters":[{"id":"ir-1","name":"Lounge","driver":"itach","host":"10.0.0.9"},
                                  {"id":"ir-2","name":"Bed","driver":"gscu1b"}]})"));
  struct Case {
    const char* field;
    QString typed;
    const char* key;
    Json stored;
  };
  // The rows run in order on one open dialog, so a row can depend on the one before: the blank
  // names expect the "Den" stored by the first row. Text that is no number leaves 4998, and
  // numbers out of range are clamped, 70000 to 65535 and 0 to 1. A MAC address is stored without
  // colons and in lower case.
  const std::vector<Case> cases = {
      {"ir-blaster-name-ir-1", "  Den  ", "name", "Den"},
      {"ir-blaster-name-ir-1", "   ", "name", "Den"},
      {"ir-blaster-name-ir-1", "", "name", "Den"},
      {"ir-blaster-host-ir-1", " 10.0.0.7 ", "host", "10.0.0.7"},
      {"ir-blaster-port-ir-1", "abc", "port", 4998},
      {"ir-blaster-port-ir-1", " 7000 ", "port", 7000},
      {"ir-blaster-port-ir-1", "70000", "port", 65535},
      {"ir-blaster-port-ir-1", "0", "port", 1},
      {"ir-blaster-mac-ir-2", "10:B4:1D:1A:2F:40", "mac", "10b41d1a2f40"},
  };
  for (const Case& c : cases) {
    // The inner parentheses make a std::string first; without them the two character pointers
    // would be added, which does not compile.
    SCOPED_TRACE(c.field + (": " + c.typed.toStdString()));
    type(c.field, c.typed);
    // The id at the end of the field name picks the blaster: "ir-2" is the second one, at index 1.
    const int index = std::string(c.field).ends_with("ir-2") ? 1 : 0;
    EXPECT_EQ(dialog->settings().toJson()["blasters"][index][c.key], c.stored);
    EXPECT_EQ(named<QLineEdit>(c.field)->text(), c.typed);  // the field shows what was typed
  }
  pick("ir-broker-mode", "An external broker");
  EXPECT_TRUE(shown("ir-broker-host"));
  EXPECT_EQ(named<QLineEdit>("ir-broker-password")->echoMode(), QLineEdit::Password);
  // The host is trimmed like a blaster's, but the user name and password keep their spaces, since
  // these may be part of the credentials. Letters in the port field leave the 1883 that was there.
  type("ir-broker-host", " 10.0.0.5 ");
  type("ir-broker-port", "letters");
  type("ir-broker-user", " ir ");
  type("ir-broker-password", " pw ");
  EXPECT_EQ(dialog->settings().broker().toJson().dump(),
            R"({"mode":"external","host":"10.0.0.5","port":1883,"username":" ir ","password":" pw "})");
  type("ir-broker-port", "99999");
  EXPECT_EQ(dialog->settings().broker().port(), 65535);
}

TEST_F(IrBlastersTabTest, TestIsRefusedWithoutConfigurationAndSendsNothing) {
  struct Case {
    const char* settings;
    const char* message;
  };
  // The first blaster has no host. The second one's MAC address has 11 characters, one short of
  // the 12 the message asks for.
  const std::vector<Case> cases = {
      {R"({"blasters":[{"id":"ir-1","driver":"kc868-agv3"}]})", "Type the address of the blaster first."},
      {R"({"blasters":[{"id":"ir-1","driver":"gscu1b","mac":"10b41d1a2f4"}]})",
       "Type the MAC address of the blaster first (12 characters, on its label and its configuration page)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    open(settingsOf(c.settings));
    press("ir-blaster-test-ir-1");
    EXPECT_EQ(message(), c.message);
    EXPECT_TRUE(dialog->messageIsError());
    EXPECT_TRUE(shown("ir-message"));
    EXPECT_FALSE(dialog->busy());
  }
  // The gateway lives as long as the test, so this covers the refused presses of both rows.
  EXPECT_TRUE(gateway.requests().empty());
}

TEST_F(IrBlastersTabTest, TestShowsTheAnswerAndKeepsTheButtonsDisabledWhileItRuns) {
  // The held reply stays back until release(), which lets the checks in between see the running
  // state. The signal of -61.7 is expected as -61 dBm: the fraction is cut off, where rounding
  // would give -62.
  gateway.on("POST", "/api/gateway/ir/info",
             {.body = R"({"info":{"ip":"10.0.0.9","version":"2.1","signal":-61.7,"signalWords":"good"}})",
              .held = true});
  open(settingsOf(kMqttBlaster));
  press("ir-blaster-test-ir-1");
  EXPECT_EQ(message(), "Asking Bed...");
  EXPECT_FALSE(dialog->messageIsError());
  EXPECT_TRUE(dialog->busy());
  EXPECT_TRUE(shown("ir-message-progress"));
  EXPECT_FALSE(enabled("ir-blaster-test-ir-1"));
  EXPECT_FALSE(enabled("ir-blaster-restore-ir-1"));
  type("ir-blaster-name-ir-1", "Bedroom");  // edits stay possible during a call
  EXPECT_EQ(dialog->settings().blasters()[0].name(), "Bedroom");
  gateway.release();
  // Waiting runs the event loop, without which the answer could not arrive. The 30 seconds are
  // only an upper bound; the wait ends as soon as the dialog is idle.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->busy(); }, 30'000));
  // The message still says "Bed" although the blaster was renamed to "Bedroom" meanwhile: the name
  // is the one from when Test was pressed.
  EXPECT_EQ(message(), "Bed answered: address 10.0.0.9, firmware 2.1, WiFi signal good (-61 dBm).");
  EXPECT_FALSE(shown("ir-message-progress"));
  EXPECT_TRUE(enabled("ir-blaster-test-ir-1"));
  const std::vector<FakeGateway::Request> sent = requestsTo("/api/gateway/ir/info");
  ASSERT_EQ(sent.size(), 1u);
  // This is the token the fixture gives to each dialog's gateway link.
  EXPECT_EQ(sent[0].headers.at("x-orbisane-deploy-token"), "tok-9");
  EXPECT_EQ(Json::parse(sent[0].body)["broker"]["mode"], "gateway");
}

TEST_F(IrBlastersTabTest, RestoreMessagesAndFailuresChangeNothing) {
  struct Case {
    FakeGateway::Reply reply;
    std::string message;
    bool isError;
  };
  // The rows cover a full success, a partial failure, a gateway without the route, and a reply of
  // the wrong shape. The last one has status 200, so the error has to come from reading the body.
  const std::vector<Case> cases = {
      {{200, R"({"checked":12,"written":12})"}, "12 codes checked, 12 written.", false},
      {{200, R"({"checked":12,"written":9,"failed":["TV Power","Amp Mute",7]})"},
       "12 codes checked, 9 written, 3 failed: TV Power",
       true},
      {{404, ""}, "This gateway does not have IR Control yet. Update its runtime first.", true},
      {{200, R"({"failed":"x"})"},
       R"(The gateway's IR reply has "failed" as a text instead of a list.)",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    gateway.on("POST", "/api/gateway/ir/restore", c.reply);
    open(settingsOf(kMqttBlaster));
    press("ir-blaster-restore-ir-1");
    // No events have run since the click, so the progress message is still there whatever the
    // gateway will answer.
    EXPECT_EQ(message(), "Writing the codes of the deployed project into Bed...");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->busy(); }, 30'000));
    EXPECT_EQ(message(), c.message);
    EXPECT_EQ(dialog->messageIsError(), c.isError);
    EXPECT_EQ(named<QLabel>("ir-message")->text().toStdString(), c.message);
    EXPECT_EQ(named<QLabel>("ir-message")->textFormat(), Qt::PlainText);  // the gateway's texts as they are
    // A restore writes into the blaster and leaves the settings alone, so there is no new record
    // to hand out.
    EXPECT_TRUE(handed.empty());
  }
}

TEST_F(IrBlastersTabTest, ClosingTheDialogAbortsTheTestAndDropsItsAnswer) {
  gateway.on("POST", "/api/gateway/ir/info", {.body = R"({"info":{"ip":"1"}})", .held = true});
  open(settingsOf(kMqttBlaster));
  press("ir-blaster-test-ir-1");
  // The request has to arrive before the dialog closes, otherwise there would be no connection to
  // see aborted and front() below would read an empty list.
  ASSERT_TRUE(QTest::qWaitFor([&] { return gateway.requests().size() == 1; }, 30'000));
  dialog->reject();
  ASSERT_TRUE(QTest::qWaitFor([&] { return gateway.requests().front().closedByClient; }, 30'000));
  gateway.release();
  // Gives an answer that slipped through a chance to be handled before the message is checked.
  QTest::qWait(0);
  // The fixture still owns the rejected dialog, so its message can be read; the progress text
  // shows that no answer replaced it.
  EXPECT_EQ(message(), "Asking Bed...");
}

TEST_F(IrBlastersTabTest, RemovingABlasterLeavesItsDevicesWithEverythingButTheBlaster) {
  open(settingsOf(R"({"blasters":[{"id":"ir-1","name":"Lounge","driver":"itach","host":"10.0.0.9"}],
    "devices":[{"id":"irdev-1","name":"TV","blasterId":"ir-1","channel":2,
                "buttons":[{"id":"irdev-1-b1","name":"Power","function":"power","slot":4,"irData":"code"}]},
               {"id":"irdev-2","name":"Amp","blasterId":"ir-1"}]})"));
  press("ir-blaster-remove-ir-1");
  EXPECT_TRUE(dialog->settings().blasters().empty());
  // Only blasterId is emptied. Channel 2, slot 4 and the learned code stay, so the device can be
  // given another blaster without learning again.
  EXPECT_EQ(
      dialog->settings().toJson()["devices"].dump(),
      R"([{"id":"irdev-1","name":"TV","key":"tv","blasterId":"","channel":2,"enabled":true,)"
      R"("buttons":[{"id":"irdev-1-b1","name":"Power","function":"power","slot":4,"irData":"code"}]},)"
      R"({"id":"irdev-2","name":"Amp","key":"amp","blasterId":"","channel":1,"enabled":true,"buttons":[]}])");
  EXPECT_EQ(named<QComboBox>("ir-device-blaster-irdev-1")->currentText(), "Choose a blaster");
  // A blaster added later under the freed id starts from its own values.
  press("ir-add-blaster");
  // The new blaster gets the id ir-1 again, so a name or host left over from "Lounge" would show
  // up in these fields.
  EXPECT_EQ(named<QLineEdit>("ir-blaster-name-ir-1")->text(), "IR blaster 1");
  EXPECT_EQ(named<QLineEdit>("ir-blaster-host-ir-1")->text(), "");
}

TEST_F(IrBlastersTabTest, TheSetupSectionShowsTheValuesOfTheModelAndBroker) {
  // The address carries the gateway's own port 3127. Only the host part is used in the setup text,
  // which gives the broker's port 1883 instead.
  open(settingsOf(kMqttBlaster), "192.168.1.15:3127");
  EXPECT_EQ(dialog->gatewayHost(), "192.168.1.15");
  EXPECT_FALSE(shown("ir-blaster-setup-text-ir-1"));
  press("ir-blaster-setup-ir-1");
  ASSERT_TRUE(shown("ir-blaster-setup-text-ir-1"));
  auto* text = named<QLabel>("ir-blaster-setup-text-ir-1");
  EXPECT_TRUE(text->textInteractionFlags() & Qt::TextSelectableByMouse);
  EXPECT_TRUE(text->text().startsWith("Power the blaster and connect it"));
  EXPECT_TRUE(text->text().contains("\nServer: 192.168.1.15\nPort: 1883\nClient ID: 10b41d1a2f40\n"));
  pick("ir-broker-mode", "An external broker");
  type("ir-broker-host", "10.0.0.5");
  // The label fetched earlier is read again, so an open setup section has to follow the broker
  // fields without being closed and reopened.
  EXPECT_TRUE(text->text().contains("\nServer: 10.0.0.5\nPort: 1883\n"));
  EXPECT_TRUE(text->text().endsWith("\nUser name and password: the ones of the broker"));
}

}  // namespace

}  // namespace ir_blasters_tab_test
