// The SIP gateway's form: what it shows, when each change reaches the file (the switch at once, the
// rest after the autosave delay), the SIP port's number rules with the typed text kept in the field,
// the help of its six fields, the counts on its buttons, a project that only shows it saving
// unchanged, and the form in the pane of the Server tree.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "document/EditorShellPageState.h"
#include "support/FileBytes.h"
#include "support/RichProjectFixture.h"
#include "support/TempHome.h"
#include "views/ModalDriver.h"
#include "views/SipGatewayPane.h"
#include "views/WidgetLookup.h"
#include "views/controls/ToggleSwitch.h"
#include "views/forms/PropertyFormRegistry.h"
#include "views/inspector/PropertiesPane.h"

namespace sip_gateway_form_test {

using namespace orbisane;
using orbisane::testing::clickIn;
using orbisane::testing::driveModal;
using orbisane::testing::readBytes;
using orbisane::testing::SipGatewayPane;
using orbisane::testing::typeOver;

namespace {

Json account(const char* id, const char* label, const char* extension) {
  return Json{
      {"id", id}, {"label", label}, {"extension", extension}, {"password", "s3cret-" + std::string(id)}};
}

// Holds values that a form could easily tidy up by mistake: a ring group member "gone" that
// matches no account, a group address with spaces around it, a trigger value of 300 and a pulse of
// 0.0. Tests that end with expectUnchangedBySaving rely on these coming through as they are. The
// lists hold two, one and no entries, so each button has a different count to show.
Json fullBlock() {
  return Json{{"enabled", false},
              {"label", "Door SIP"},
              {"sipPort", 5070},
              {"sipAccounts", Json::array({account("a1", "Kitchen", "1001"), account("a2", "Hall", "1002")})},
              {"ringGroups", Json::array({Json{{"id", "g1"},
                                               {"label", "Everyone"},
                                               {"ringGroupNumber", "9001"},
                                               {"accountIds", Json::array({"a2", "gone", "a1"})},
                                               {"commandToExecute", "custom-action"},
                                               {"ringtoneEnabled", true},
                                               {"ringtoneId", "buzzer"},
                                               {"externalTriggerGroupAddress", " 1/4/1 "},
                                               {"externalTriggerValue", 300},
                                               {"externalTriggerPulseSeconds", 0.0}}})},
              {"intercomDevices", Json::array()}};
}

// Shortens the object names of the form's widgets, which share one prefix: "label" means
// sip-gateway-properties-label. A test must call open first, since the lookups and the typing work
// on the form it shows.
class SipGatewayFormTest : public SipGatewayPane {
 public:
  QLineEdit* line(const char* field) {
    // The joined name is a temporary that lives until the end of this statement, long enough for
    // the lookup; its pointer must not be kept.
    return named<QLineEdit>(("sip-gateway-properties-" + std::string(field)).c_str());
  }
  QPushButton* button(const char* field) {
    return named<QPushButton>(("sip-gateway-properties-" + std::string(field)).c_str());
  }
  void typeInForm(const char* field, const QString& text) {
    typeOver(*form, QString("sip-gateway-properties-") + field, text);
  }
};

TEST_F(SipGatewayFormTest, ItShowsTheRecordAndTheCountsOfItsLists) {
  open(fullBlock());
  EXPECT_EQ(named<QLabel>("sip-gateway-properties-heading")->text(), "SIP Gateway");
  EXPECT_FALSE(named<views::ToggleSwitch>("sip-gateway-properties-enabled")->isChecked());
  EXPECT_EQ(line("label")->text(), "Door SIP");
  EXPECT_EQ(line("sip-port")->text(), "5070");
  EXPECT_EQ(button("configure-accounts")->text(), "Configure SIP Accounts (2)");
  EXPECT_EQ(button("configure-ring-groups")->text(), "Configure Ring Groups (1)");
  EXPECT_EQ(button("configure-intercom-devices")->text(), "Configure Intercom Devices (0)");
  // Showing a record is not an edit, so saving now must leave the file as it was.
  expectUnchangedBySaving();
}

TEST_F(SipGatewayFormTest, AProjectWithoutTheBlockShowsTheDefaults) {
  open();
  EXPECT_EQ(line("label")->text(), "SIP Gateway");
  EXPECT_EQ(line("sip-port")->text(), "5060");
  EXPECT_EQ(button("configure-accounts")->text(), "Configure SIP Accounts (0)");
  // The default label and port are for display only: they must not be written into a project that
  // has no block.
  expectUnchangedBySaving();
}

TEST_F(SipGatewayFormTest, StoredPortsOutsideTheRangeShowAndSaveAsTheyAre) {
  // Only typed ports are held within the range. A stored 70000 is shown and saved as 70000,
  // whereas typing 99999 into the field stores 65535.
  for (const int port : {0, 70000, -5}) {
    SCOPED_TRACE(port);
    Json block = fullBlock();
    block["sipPort"] = port;
    open(block);
    EXPECT_EQ(line("sip-port")->text(), QString::number(port));
    expectUnchangedBySaving();
    EXPECT_EQ(saved()["sipPort"], port);
  }
}

TEST_F(SipGatewayFormTest, TheSwitchSavesAtOnceAndEveryOtherEditAfterTheDelay) {
  open(fullBlock());
  named<views::ToggleSwitch>("sip-gateway-properties-enabled")->click();
  EXPECT_EQ(saved()["enabled"], true);
  EXPECT_FALSE(state.isDirty);
  // Taken after the switch has saved, so that the later comparison shows typing alone does not
  // touch the file.
  const std::string afterSwitch = readBytes(file);
  typeInForm("label", "Front SIP");
  typeInForm("sip-port", "5080");
  // held reads the record in memory, which changes with the typing, while saved reads the file,
  // which does not until the autosave runs.
  EXPECT_EQ(held()["label"], "Front SIP");
  EXPECT_EQ(held()["sipPort"], 5080);
  EXPECT_TRUE(state.isDirty);
  EXPECT_TRUE(state.autosaveTimer && state.autosaveTimer->isActive());
  EXPECT_EQ(readBytes(file), afterSwitch);
  // Runs the waiting autosave now instead of letting the delay pass.
  state.autosaveNow();
  EXPECT_EQ(saved()["label"], "Front SIP");
  EXPECT_EQ(saved()["sipPort"], 5080);
}

TEST_F(SipGatewayFormTest, AnEmptyLabelIsStoredEmpty) {
  open(fullBlock());
  typeInForm("label", "");
  // The default name "SIP Gateway" is not put back for a label the user has emptied.
  EXPECT_EQ(held()["label"], "");
  state.autosaveNow();
  EXPECT_EQ(saved()["label"], "");
}

// The typed text stays in the field; the record takes a whole number kept within 1 to 65535, or
// 5060 for a text that is none.
TEST_F(SipGatewayFormTest, ThePortTakesAWholeNumberWithinTheRangeOrFallsBack) {
  struct Case {
    const char* typed;
    int stored;
  };
  // Whole numbers outside the range go to the nearer end, so 99999 gives 65535 and -3 gives 1.
  // Texts that are not whole numbers, such as "12.5" and "5 0", give 5060 and are not cut down to
  // their leading digits.
  const std::vector<Case> cases = {
      {"5080", 5080}, {"abc", 5060},    {"", 5060}, {"99999", 65535}, {"0", 1},
      {"-3", 1},      {"65535", 65535}, {"1", 1},   {"12.5", 5060},   {"5 0", 5060},
  };
  open(fullBlock());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Neighbouring cases can store the same number: "abc" and "" both give 5060. Storing 7 in
    // between makes sure that each case's own text produced the value.
    typeInForm("sip-port", "7");  // a change before each case
    typeInForm("sip-port", c.typed);
    EXPECT_EQ(held()["sipPort"], c.stored);
    // The field is not rewritten with the stored number: it still reads "99999" while the record
    // holds 65535.
    EXPECT_EQ(line("sip-port")->text(), c.typed);
  }
}

TEST_F(SipGatewayFormTest, PressingAFieldShowsItsHelp) {
  struct HelpCase {
    const char* field;
    const char* title;
    const char* textStart;
  };
  const std::vector<HelpCase> cases = {
      {"enabled", "Enabled", "The gateway's own SIP server"},
      {"label", "Label", "This service's own name, shown in the Server tree."},
      {"sip-port", "SIP Port", "The port on which the gateway's own SIP server listens"},
      {"configure-accounts", "Configure SIP Accounts", "The service's own SIP accounts"},
      {"configure-ring-groups", "Configure Ring Groups", "A ring group sends one incoming call"},
      {"configure-intercom-devices", "Configure Intercom Devices", "The service's own door stations"},
  };
  open(fullBlock());
  for (const HelpCase& c : cases) {
    SCOPED_TRACE(c.field);
    QWidget* row = named(("sip-gateway-properties-" + std::string(c.field)).c_str());
    ASSERT_NE(row, nullptr);
    // Let go beside the row, so that the press shows the help and clicks nothing.
    QTest::mousePress(row, Qt::LeftButton, {}, QPoint(4, 4));
    QTest::mouseRelease(row, Qt::LeftButton, {}, QPoint(-20, -20));
    // Without any help reported, back() below would read from an empty list.
    ASSERT_FALSE(helps.empty());
    // The list grows over the loop, so its last entry belongs to this press. If a press reported
    // nothing, the entry of the case before would still be last and its title would not match.
    EXPECT_EQ(helps.back().title, c.title);
    // Only the start is compared, which leaves the rest of the help text free to change.
    EXPECT_TRUE(helps.back().text.startsWith(c.textStart)) << helps.back().text.toStdString();
  }
  // The presses landed on the switch and the three buttons too, and none of them may have changed
  // the record.
  expectUnchangedBySaving();
}

// The buttons pass their requests to the recording callbacks set in openMap, so the sizes show
// what the form hands over. The items come from fullBlock; the two KNX addresses, three panels and
// five pages come from sipProjectMap. The ring group editor also gets the two accounts, as its
// members are chosen from them.
TEST_F(SipGatewayFormTest, EachEditorIsHandedTheListsOfTheRecordAndTheProject) {
  open(fullBlock());
  accounts();
  ASSERT_EQ(askedAccounts->items.size(), 2U);
  ringGroups();
  ASSERT_EQ(askedRingGroups->items.size(), 1U);
  EXPECT_EQ(askedRingGroups->accounts.size(), 2U);
  EXPECT_EQ(askedRingGroups->knxGroupAddresses.size(), 2U);
  intercomDevices();
  EXPECT_TRUE(askedDevices->items.empty());
  EXPECT_EQ(askedDevices->panels.size(), 3U);
  EXPECT_EQ(askedDevices->pages.size(), 5U);
  EXPECT_EQ(askedDevices->knxGroupAddresses.size(), 2U);
  expectUnchangedBySaving();
}

TEST_F(SipGatewayFormTest, TheButtonsFollowWhatTheEditorsHandBackAndTheListsWaitForTheAutosave) {
  open(fullBlock());
  accounts();
  click("sip-accounts-add");
  // The button counts the list in memory, so it changes before anything is saved.
  EXPECT_EQ(button("configure-accounts")->text(), "Configure SIP Accounts (3)");
  intercomDevices();
  click("sip-intercom-devices-add");
  click("sip-intercom-devices-add");
  EXPECT_EQ(button("configure-intercom-devices")->text(), "Configure Intercom Devices (2)");
  // This must come before savedList, which runs the autosave and so rewrites the file.
  EXPECT_EQ(readBytes(file), fileBefore);
  EXPECT_TRUE(state.isDirty);
  EXPECT_EQ(savedList("sipAccounts").size(), 3U);
  // Reads the file that savedList has just written, so no second autosave is needed.
  EXPECT_EQ(saved()["intercomDevices"].size(), 2U);
}

TEST(SipGatewayForms, TheServerTreeNodeShowsTheForm) {
  orbisane::testing::TempHome home;
  // The pane works on this state, so the state is declared first and destroyed last.
  document::EditorShellPageState state{false};
  views::inspector::PropertiesPane pane{state, [](const forms::ReportedHelp&) {}};
  state.openProjectMap(orbisane::testing::richProjectMap(), home.path() / "villa.json");
  pane.showSelection({QString("internal-service:sip-gateway"), std::nullopt, std::nullopt});
  ASSERT_NE(pane.currentForm(), nullptr);
  EXPECT_EQ(pane.currentFormKey(), "sip-gateway-properties");
  EXPECT_NE(pane.currentForm()->findChild<QWidget*>("sip-gateway-properties-configure-intercom-devices"),
            nullptr);
  // The placeholder must be absent: the node's key has to lead to the real form, not to a filler
  // shown in its place.
  EXPECT_EQ(pane.currentForm()->findChild<QLabel*>("placeholder-form-title"), nullptr);
}

// Lets a plain TEST hold the pane as a local object. Google Test leaves TestBody pure virtual, so
// the class needs a body to be created at all, and the runner does not call SetUp or TearDown on
// an object made this way.
class RegisteredSipForm : public SipGatewayPane {
 public:
  void TestBody() override {}
};

// From the registered form, the editors run modally: two accounts, a ring group of both and a door
// station that opens a page on call reach the saved file, and an intercom object offers the door station.
TEST(SipGatewayForms, TheRealFormMakesAccountsARingGroupAndADoorStationThatAnIntercomOffers) {
  RegisteredSipForm sip;
  // The intercom object sits on a-1, a page of panel-a in this map. The map has no sipGateway
  // block, so every list starts empty.
  Json map = orbisane::testing::sipProjectMap();
  map["objects"] = Json::array({Json{{"id", "door"},
                                     {"pageId", "a-1"},
                                     {"type", "intercom"},
                                     {"label", "Door"},
                                     {"x", 40},
                                     {"y", 40},
                                     {"objectWidth", 300},
                                     {"objectHeight", 120},
                                     {"scale", 1.0}}});
  const forms::PropertyFormFactory* make = forms::registeredPropertyForm("SipGatewayPropertiesForm");
  ASSERT_NE(make, nullptr);
  // Shows the form from the registry and not the one open builds, whose editors only record their
  // requests; here a click really opens the dialog.
  sip.show(map, "Villa", *make);

  // The steps are handed over before the click that opens the dialog, because the click does not
  // return while a modal dialog is up. The same order holds for the two editors below.
  driveModal(
      "sip-accounts",
      [](QWidget& dialog) {
        clickIn(dialog, "sip-accounts-add");
        clickIn(dialog, "sip-accounts-add");
      },
      "sip-accounts-save");
  QTest::mouseClick(sip.named("sip-gateway-properties-configure-accounts"), Qt::LeftButton);
  driveModal(
      "sip-ring-groups",
      [](QWidget& dialog) {
        clickIn(dialog, "sip-ring-groups-add");
        // Each chip is one account, and clicking it takes that account into the new group.
        for (QPushButton* chip :
             dialog.findChild<QWidget*>("sip-ring-group-accounts")->findChildren<QPushButton*>())
          QTest::mouseClick(chip, Qt::LeftButton);
      },
      "sip-ring-groups-save");
  QTest::mouseClick(sip.named("sip-gateway-properties-configure-ring-groups"), Qt::LeftButton);
  driveModal(
      "sip-intercom-devices",
      [](QWidget& dialog) {
        clickIn(dialog, "sip-intercom-devices-add");
        // Neither a panel nor a page is picked here, so both stored targets checked below are
        // filled in by the editor.
        dialog.findChild<views::ToggleSwitch*>("sip-intercom-open-page-on-call")->click();
      },
      "sip-intercom-devices-cancel");
  QTest::mouseClick(sip.named("sip-gateway-properties-configure-intercom-devices"), Qt::LeftButton);

  sip.state.autosaveNow();
  const Json saved = sip.saved();
  ASSERT_EQ(saved["sipAccounts"].size(), 2U);
  ASSERT_EQ(saved["ringGroups"].size(), 1U);
  // The ids are generated, so they are compared with the saved accounts and not with fixed texts.
  // The group lists them in the order of the accounts.
  EXPECT_EQ(saved["ringGroups"][0]["accountIds"],
            (Json::array({saved["sipAccounts"][0]["id"], saved["sipAccounts"][1]["id"]})));
  // The door station is saved although its editor was closed with the cancel button.
  ASSERT_EQ(saved["intercomDevices"].size(), 1U);
  const Json& device = saved["intercomDevices"][0];
  EXPECT_EQ(device["label"], "Intercom 1");
  EXPECT_EQ(device["ringPageNavigationEnabled"], true);
  EXPECT_EQ(device["ringPageFunctionId"], "panel-a");
  // a-pop is the popup page of panel-a. It is not the first page in the map's array, so the choice
  // does not simply follow the array.
  EXPECT_EQ(device["ringPageTargetPageId"], "a-pop");
  EXPECT_EQ(sip.named<QPushButton>("sip-gateway-properties-configure-intercom-devices")->text(),
            "Configure Intercom Devices (1)");

  views::inspector::PropertiesPane pane{sip.state, [](const forms::ReportedHelp&) {}};
  // "door" is the id given to the intercom object above. The second pane reads the same state, so
  // it sees the door station just made.
  pane.showSelection({QString("function:door"), std::nullopt, std::nullopt});
  ASSERT_NE(pane.currentForm(), nullptr);
  QComboBox* devices = nullptr;
  for (QComboBox* box : pane.currentForm()->findChildren<QComboBox*>()) {
    // The box is found by the end of its name, since this test does not rely on the rest of it.
    if (box->objectName().endsWith("-device")) devices = box;
  }
  ASSERT_NE(devices, nullptr);
  EXPECT_NE(devices->findText("Intercom 1"), -1);
}

}  // namespace

}  // namespace sip_gateway_form_test
