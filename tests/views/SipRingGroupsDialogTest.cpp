// The ring groups editor: the list operations with the saved file after each, the account chips (in
// the accounts' order, only for accounts that exist, appending and removing every occurrence), the
// rows each action shows with hidden values kept, the number rules with the typed text kept, and the
// drop-downs that show a stored value outside their options as an extra entry and keep it.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "views/ListEditorSteps.h"
#include "views/SipGatewayPane.h"
#include "views/WidgetLookup.h"
#include "views/controls/KnxAddressField.h"
#include "views/controls/ToggleSwitch.h"
#include "views/forms/ListForm.h"

namespace sip_ring_groups_dialog_test {

using namespace orbisane;
using orbisane::testing::idsOf;
using orbisane::testing::SipGatewayPane;

namespace {

// The id is what a group's accountIds refer to; label and extension together make the chip text,
// so "Kitchen" and "1001" read "Kitchen (1001)".
Json account(const char* id, const char* label, const char* extension) {
  return Json{{"id", id}, {"label", label}, {"extension", extension}, {"password", "pw"}};
}

// Every group built here has the ring number 9001 and, unless a test overwrites them, no action,
// the classic bell, the value 1 and a pulse of 2 seconds. Tests that look for a kept value first
// set one that differs from these, as a reset to the default would otherwise go unnoticed.
Json group(const std::string& id, const std::string& label, Json accountIds = Json::array()) {
  return Json{{"id", id},
              {"label", label},
              {"ringGroupNumber", "9001"},
              {"accountIds", std::move(accountIds)},
              {"commandToExecute", ""},
              {"ringtoneEnabled", true},
              {"ringtoneId", "classic-bell"},
              {"externalTriggerGroupAddress", ""},
              {"externalTriggerValue", 1},
              {"externalTriggerPulseSeconds", 2.0}};
}

// The default accounts are a1, a2 and a3 in that order, which the chip tests rely on. A default
// argument is built anew at each call, so moving it into the block leaves nothing behind for the
// next one.
Json blockWith(Json groups,
               Json accounts = Json::array({account("a1", "Kitchen", "1001"), account("a2", "Hall", "1002"),
                                            account("a3", "Garden", "1003")})) {
  return Json{{"enabled", true},
              {"label", "SIP"},
              {"sipPort", 5060},
              {"sipAccounts", std::move(accounts)},
              {"ringGroups", std::move(groups)}};
}

// The three groups differ in id and label only; the list tests tell them apart by id.
Json threeGroups() { return Json::array({group("g1", "One"), group("g2", "Two"), group("g3", "Three")}); }

class SipRingGroupsTest : public SipGatewayPane {
 public:
  // False means either that no such control exists or that it is hidden. isVisible also needs
  // every parent up to the window to be shown, so a control in a hidden row counts as hidden too.
  bool shown(const char* field) {
    QWidget* control = inDialog(QString("sip-ring-group-") + field);
    return control != nullptr && control->isVisible();
  }
  // Gives the text the user sees, not the stored id: a ringtoneId of "trill" reads "Trill". The
  // drop-down must exist, as the pointer is used unchecked.
  QString choice(const char* field) {
    return inDialog<QComboBox>(QString("sip-ring-group-") + field)->currentText();
  }
  QStringList entries(const char* field) {
    QStringList texts;
    auto* box = inDialog<QComboBox>(QString("sip-ring-group-") + field);
    for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
    return texts;
  }
  // Reads the buttons in the order Qt lists the children, which is the order they were added in,
  // so a comparison with this list checks the order of the chips as well as their texts.
  QStringList chipTexts() {
    QStringList texts;
    for (auto* chip : inDialog("sip-ring-group-accounts")->findChildren<QPushButton*>())
      texts << chip->text();
    return texts;
  }
  // A chip's name ends in its account's id. Two accounts under one id therefore give two chips of
  // one name, and a test that means a particular one has to pick it by position.
  void clickChip(const char* accountId) { click(QString("sip-ring-group-accounts-") + accountId); }
};

TEST_F(SipRingGroupsTest, TheEditorShowsItsTitleCountAndRows) {
  Json groups = threeGroups();
  groups[1]["label"] = "";
  open(blockWith(groups));
  auto& dialog = ringGroups();
  EXPECT_EQ(dialog.windowTitle(), "Ring Groups Editor");
  EXPECT_EQ(dialog.size(), QSize(900, 660));
  EXPECT_EQ(inDialog<QLabel>("sip-ring-groups-heading")->text(), "RING GROUPS (3)");
  EXPECT_EQ(inDialog<QToolButton>("sip-ring-groups-add")->toolTip(), "Add Ring Group");
  EXPECT_EQ(inDialog<QListWidget>("sip-ring-groups-list")->item(1)->text(), "(unnamed)");
  EXPECT_EQ(dialog.selectedId(), "g1");
  expectUnchangedBySaving();
}

TEST_F(SipRingGroupsTest, ListOperationsHandOnTheListAndSaveIt) {
  // Both numbers are row indexes: selected is the row chosen before the click, selectedAfter the
  // row in the resulting list.
  struct Case {
    const char* button;
    int selected;
    std::vector<std::string> order;  // "new": the added or cloned group
    int selectedAfter;
  };
  // Added and cloned groups go to the end and become the selection, even when the clone's source
  // is row 0. Removing row 1 selects row 0. A moved group stays selected: g3 moved up from row 2
  // gives g1, g3, g2 with row 1, again g3, selected.
  const std::vector<Case> cases = {
      {"sip-ring-groups-add", 1, {"g1", "g2", "g3", "new"}, 3},
      {"sip-ring-groups-clone", 0, {"g1", "g2", "g3", "new"}, 3},
      {"sip-ring-groups-remove", 1, {"g1", "g3"}, 0},
      {"sip-ring-groups-move-up", 2, {"g1", "g3", "g2"}, 1},
      {"sip-ring-groups-move-down", 0, {"g2", "g1", "g3"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // Each case starts from a fresh list, so the expected orders don't build on one another.
    Json groups = threeGroups();
    groups[0]["accountIds"] = Json::array({"a2", "gone"});
    groups[0]["commandToExecute"] = "knx-send-switch-dpt-1";
    open(blockWith(groups));
    auto& dialog = ringGroups();
    dialog.list().select(static_cast<std::size_t>(c.selected));
    click(c.button);
    // The count covers the row selection above as well as the click, so selecting a row must not
    // report anything itself.
    EXPECT_EQ(reports, 1);
    const Json saved = savedList("ringGroups");
    std::vector<std::string> ids = idsOf(saved);
    // The loop below indexes c.order by the saved list's length; with unequal sizes it could read
    // past the end, so the test stops here instead.
    ASSERT_EQ(ids.size(), c.order.size());
    for (std::size_t i = 0; i < ids.size(); ++i) {
      if (c.order[i] == "new") {
        // The id of a new group isn't known beforehand, so only its prefix is checked.
        EXPECT_TRUE(ids[i].starts_with("sip-ring-group-")) << ids[i];
      } else {
        EXPECT_EQ(ids[i], c.order[i]);
      }
    }
    EXPECT_EQ(dialog.selectedId(), ids[static_cast<std::size_t>(c.selectedAfter)]);
  }
}

TEST_F(SipRingGroupsTest, AddedAndClonedGroupsGetTheirNamesAndFields) {
  Json groups = Json::array({group("g1", "Everyone", Json::array({"a2", "gone"}))});
  groups[0]["commandToExecute"] = "knx-send-byte-unsigned-dpt-5";
  // 300 lies above the 255 that the value field stores at most. The clone has to copy the record
  // itself; a copy taken from the form's number rule would hold 255.
  groups[0]["externalTriggerValue"] = 300;
  open(blockWith(groups));
  ringGroups();
  click("sip-ring-groups-clone");
  // The clone comes first, so the saved rows are the original, its copy and then the added group.
  click("sip-ring-groups-add");
  const Json saved = savedList("ringGroups");
  ASSERT_EQ(saved.size(), 3U);
  Json copy = saved[1];
  EXPECT_EQ(copy["label"], "Everyone copy");
  EXPECT_NE(copy["id"], "g1");
  // With the id and the label set back to the original's, one comparison of the whole records
  // covers all the remaining fields.
  copy["id"] = "g1";
  copy["label"] = "Everyone";
  EXPECT_EQ(copy, saved[0]) << "every other field taken over, the stored value and the gone account too";
  EXPECT_EQ(saved[2]["label"], "Ring Group 2");
  // The original and its copy both hold 9001, and the added group gets 9002. Its label likewise
  // counts 2, although it is the third row.
  EXPECT_EQ(saved[2]["ringGroupNumber"], "9002");
  EXPECT_EQ(saved[2]["accountIds"], Json::array());
  EXPECT_EQ(saved[2]["commandToExecute"], "");
  EXPECT_EQ(saved[2]["ringtoneId"], "classic-bell");
  EXPECT_EQ(saved[2]["externalTriggerPulseSeconds"], 2.0);
}

TEST_F(SipRingGroupsTest, ChipsStandForTheExistingAccountsInTheirOrder) {
  // The stored order, a3 before a1, differs from the accounts' order, and "gone" belongs to no
  // account. The chips must follow the accounts while the record keeps its own order.
  open(blockWith(Json::array({group("g1", "Everyone", Json::array({"a3", "gone", "a1"}))})));
  ringGroups();
  EXPECT_EQ(chipTexts(), (QStringList{"Kitchen (1001)", "Hall (1002)", "Garden (1003)"}));
  EXPECT_TRUE(inDialog<QPushButton>("sip-ring-group-accounts-a1")->isChecked());
  EXPECT_FALSE(inDialog<QPushButton>("sip-ring-group-accounts-a2")->isChecked());
  EXPECT_TRUE(inDialog<QPushButton>("sip-ring-group-accounts-a3")->isChecked());
  EXPECT_EQ(dialog->findChild<QPushButton*>("sip-ring-group-accounts-gone"), nullptr);
  clickChip("a2");
  EXPECT_EQ(heldList("ringGroups")[0]["accountIds"], (Json::array({"a3", "gone", "a1", "a2"})));
  clickChip("a3");
  // Only a3 leaves; "gone" has no chip but stays in the record, so editing the members must not
  // drop ids without an account.
  EXPECT_EQ(heldList("ringGroups")[0]["accountIds"], (Json::array({"gone", "a1", "a2"})));
  clickChip("a3");
  // Chosen again, a3 goes to the end and not back to its former first place.
  EXPECT_EQ(savedList("ringGroups")[0]["accountIds"], (Json::array({"gone", "a1", "a2", "a3"})));
}

// An account's label is shown as it is written: an "&" in it marks no shortcut letter, so Alt and the
// letter after it choose no account.
TEST_F(SipRingGroupsTest, AnAmpersandInAnAccountLabelIsNoShortcut) {
  // In a QPushButton's text a single "&" makes the next letter an Alt shortcut, so an unescaped
  // "R&D" would answer to Alt+D.
  open(blockWith(Json::array({group("g1", "Everyone")}), Json::array({account("a1", "R&D", "1001")})));
  auto& dialog = ringGroups();
  // Qt runs a shortcut only in the active window. Without this step and the wait after it, the key
  // could do nothing for that reason alone and the test would prove nothing.
  QApplication::setActiveWindow(&dialog);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  auto* chip = inDialog<QPushButton>("sip-ring-group-accounts-a1");
  QTest::keyClick(&dialog, Qt::Key_D, Qt::AltModifier);
  // The animated click of a shortcut toggles the button on release. A check made while the chip is
  // still down would find it unchecked even if the shortcut had worked.
  ASSERT_TRUE(QTest::qWaitFor([chip] { return !chip->isDown(); }));  // a shortcut's press lasts a moment
  EXPECT_FALSE(chip->isChecked());
}

TEST_F(SipRingGroupsTest, DeselectingRemovesEveryOccurrence) {
  open(blockWith(Json::array({group("g1", "Everyone", Json::array({"a1", "a2", "a1"}))})));
  ringGroups();
  // Were only the first a1 removed, the list would be a2, a1 and the group would still ring the
  // deselected account.
  clickChip("a1");
  EXPECT_EQ(savedList("ringGroups")[0]["accountIds"], (Json::array({"a2"})));
}

// Two accounts under one id (a project file may hold them): both chips stand for that id, so both read
// as chosen while the group rings it, and either chip chooses or drops it.
TEST_F(SipRingGroupsTest, ChipsOfTwoAccountsUnderOneIdBothFollowThatId) {
  open(blockWith(Json::array({group("g1", "Everyone", Json::array({"a1"}))}),
                 Json::array({account("a1", "Kitchen", "1001"), account("a1", "Porch", "1004"),
                              account("a2", "Hall", "1002")})));
  ringGroups();
  // The chips are looked up again at each call, so no pointer is kept across a click.
  const auto checked = [this] {
    std::vector<bool> states;
    for (auto* chip : inDialog("sip-ring-group-accounts")->findChildren<QPushButton*>())
      states.push_back(chip->isChecked());
    return states;
  };
  EXPECT_EQ(checked(), (std::vector<bool>{true, true, false}));
  // Index 1 is the second a1 account, Porch. Its click removes the id that both chips stand for,
  // so both turn off.
  QTest::mouseClick(inDialog("sip-ring-group-accounts")->findChildren<QPushButton*>()[1], Qt::LeftButton);
  EXPECT_EQ(heldList("ringGroups")[0]["accountIds"], Json::array());
  EXPECT_EQ(checked(), (std::vector<bool>{false, false, false}));
  QTest::mouseClick(inDialog("sip-ring-group-accounts")->findChildren<QPushButton*>()[1], Qt::LeftButton);
  // The id is added once, not once for each chip that shows it.
  EXPECT_EQ(savedList("ringGroups")[0]["accountIds"], Json::array({"a1"}));
  EXPECT_EQ(checked(), (std::vector<bool>{true, true, false}));
}

TEST_F(SipRingGroupsTest, WithoutAccountsTheGroupSaysSo) {
  open(blockWith(Json::array({group("g1", "Everyone", Json::array({"a1"}))}), Json::array()));
  ringGroups();
  // The name that otherwise belongs to the widget holding the chips here belongs to a label.
  auto* text = inDialog<QLabel>("sip-ring-group-accounts");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(), "No SIP Accounts configured yet.");
  expectUnchangedBySaving();
}

// Which rows each action shows; the hidden ones keep their values in the record.
TEST_F(SipRingGroupsTest, TheActionShowsItsRowsAndHiddenValuesStay) {
  struct Case {
    const char* action;
    bool address;
    bool value;
    bool pulse;
  };
  // The cases go through the options in turn, and the last one stays chosen after the loop, which
  // the saved action below depends on.
  const std::vector<Case> cases = {
      {"No action", false, false, false},
      {"Open Panel/Page on Every Client", false, false, false},
      {"Write KNX Switch (DPT 1.001)", true, false, true},
      {"Write KNX Unsigned Byte (DPT 5)", true, true, false},
  };
  Json groups = Json::array({group("g1", "Everyone")});
  // All three values differ from the defaults in group(), so a row that resets its value when it
  // is hidden shows up in the loop.
  groups[0]["externalTriggerGroupAddress"] = "1/4/1";
  groups[0]["externalTriggerValue"] = 42;
  groups[0]["externalTriggerPulseSeconds"] = 3.5;
  open(blockWith(groups));
  ringGroups();
  EXPECT_EQ(entries("action"),
            (QStringList{"No action", "Open Panel/Page on Every Client", "Write KNX Switch (DPT 1.001)",
                         "Write KNX Unsigned Byte (DPT 5)"}));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    choose("sip-ring-group-action", c.action);
    EXPECT_EQ(shown("group-address"), c.address);
    EXPECT_EQ(shown("value-to-send"), c.value);
    EXPECT_EQ(shown("pulse-duration"), c.pulse);
    const Json held = heldList("ringGroups")[0];
    EXPECT_EQ(held["externalTriggerGroupAddress"], "1/4/1");
    EXPECT_EQ(held["externalTriggerValue"], 42);
    EXPECT_EQ(held["externalTriggerPulseSeconds"], 3.5);
  }
  EXPECT_EQ(savedList("ringGroups")[0]["commandToExecute"], "knx-send-byte-unsigned-dpt-5");
  // The last action hides the pulse row, so this reads a hidden field: it keeps its text as well
  // as its stored value.
  EXPECT_EQ(inDialog<QLineEdit>("sip-ring-group-pulse-duration")->text(), "3.5");
}

TEST_F(SipRingGroupsTest, RingOnClientsShowsTheRingtoneAndOffKeepsIt) {
  Json groups = Json::array({group("g1", "Everyone")});
  groups[0]["ringtoneId"] = "trill";
  open(blockWith(groups));
  ringGroups();
  EXPECT_EQ(entries("ringtone"), (QStringList{"Classic Bell", "Ding-Dong Chime", "Trill", "Soft Chime"}));
  EXPECT_EQ(choice("ringtone"), "Trill");
  // The group starts with ringing on, so one click turns it off.
  inDialog<views::ToggleSwitch>("sip-ring-group-ringtone-enabled")->click();
  settle();
  EXPECT_FALSE(shown("ringtone"));
  EXPECT_EQ(heldList("ringGroups")[0]["ringtoneEnabled"], false);
  EXPECT_EQ(heldList("ringGroups")[0]["ringtoneId"], "trill");
  choose("sip-ring-group-action", "No action");  // picking the shown entry writes it
  EXPECT_EQ(savedList("ringGroups")[0]["ringtoneId"], "trill");
}

TEST_F(SipRingGroupsTest, StoredValuesOutsideTheOptionsShowAsExtraEntriesAndStay) {
  Json groups = Json::array({group("g1", "Everyone")});
  // This is no option's id, so the drop-down shows it as it is stored, as a fifth entry beside the
  // four known actions.
  groups[0]["commandToExecute"] = "custom-action";
  groups[0]["ringtoneId"] = "";
  open(blockWith(groups));
  ringGroups();
  EXPECT_EQ(choice("action"), "custom-action");
  EXPECT_EQ(entries("action").size(), 5);
  EXPECT_EQ(choice("ringtone"), "(none)");
  EXPECT_FALSE(shown("group-address"));
  expectUnchangedBySaving();
  // Writing one drop-down must leave the unknown value of the other untouched.
  choose("sip-ring-group-ringtone", "Soft Chime");
  const Json saved = savedList("ringGroups")[0];
  EXPECT_EQ(saved["ringtoneId"], "soft-chime");
  EXPECT_EQ(saved["commandToExecute"], "custom-action");
}

// The typed text stays in the field; the record takes the number kept within its range, or the
// fallback for a text that is none.
TEST_F(SipRingGroupsTest, TheNumberFieldsKeepTheirRangesAndFallBack) {
  struct Case {
    const char* field;
    const char* typed;
    Json stored;
  };
  // Numbers outside the range go to its nearer end: 300 becomes 255 and -2 seconds becomes 0.1.
  // Texts that don't count as a number give the fallback, 1 or 2.0. For the byte that includes
  // 3.5, which is not whole; for the pulse it includes "inf", which is not cut to 60.
  const std::vector<Case> cases = {
      {"value-to-send", "300", 255}, {"value-to-send", "-4", 0},       {"value-to-send", "", 1},
      {"value-to-send", "abc", 1},   {"value-to-send", "3.5", 1},      {"value-to-send", "17", 17},
      {"pulse-duration", "0", 0.1},  {"pulse-duration", "75", 60.0},   {"pulse-duration", "", 2.0},
      {"pulse-duration", "x", 2.0},  {"pulse-duration", "1.25", 1.25}, {"pulse-duration", "inf", 2.0},
      {"pulse-duration", "-2", 0.1}, {"pulse-duration", "60", 60.0},
  };
  const std::map<std::string, std::string> keys = {{"value-to-send", "externalTriggerValue"},
                                                   {"pulse-duration", "externalTriggerPulseSeconds"}};
  // No action shows both number rows, so each field has its own group: row 0 sends a byte and
  // shows the value, row 1 switches and shows the pulse.
  Json groups = Json::array({group("g1", "Byte"), group("g2", "Switch")});
  groups[0]["commandToExecute"] = "knx-send-byte-unsigned-dpt-5";
  groups[1]["commandToExecute"] = "knx-send-switch-dpt-1";
  open(blockWith(groups));
  auto& dialog = ringGroups();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " " + c.typed);
    const std::size_t at = std::string(c.field) == "value-to-send" ? 0 : 1;
    dialog.list().select(at);
    const QString name = QString("sip-ring-group-") + c.field;
    // 7 is valid in both fields and is no case's expected result. With it stored first, a typed
    // text that is ignored leaves 7 behind and fails, where "abc" could otherwise pass on the 1
    // already there.
    type(name, "7");
    type(name, c.typed);
    EXPECT_EQ(heldList("ringGroups")[at][keys.at(c.field)], c.stored);
    // The field isn't rewritten to the stored number: after "300" it still reads 300 while the
    // record holds 255.
    EXPECT_EQ(inDialog<QLineEdit>(name)->text(), c.typed);
  }
}

TEST_F(SipRingGroupsTest, TheGroupAddressIsStoredAsTypedOrPicked) {
  Json groups = Json::array({group("g1", "Everyone")});
  groups[0]["commandToExecute"] = "knx-send-switch-dpt-1";
  open(blockWith(groups));
  ringGroups();
  type("sip-ring-group-group-address", " 1/2/3 ");
  // The spaces around the address are kept, so the typed text is neither trimmed nor brought into
  // another form.
  EXPECT_EQ(heldList("ringGroups")[0]["externalTriggerGroupAddress"], " 1/2/3 ");
  // The name belongs to a control inside the address field, so the field itself is reached as its
  // parent.
  auto* field = inDialog("sip-ring-group-group-address")->parentWidget();
  auto* address = qobject_cast<views::KnxAddressField*>(field);
  ASSERT_NE(address, nullptr);
  EXPECT_EQ(address->addresses().size(), 2U);
  EXPECT_NE(address->browseButton(), nullptr);
  address->choose("0/0/7");
  EXPECT_EQ(savedList("ringGroups")[0]["externalTriggerGroupAddress"], "0/0/7");
}

TEST_F(SipRingGroupsTest, OpeningTheEditorAndBrowsingItChangesNothing) {
  Json groups = threeGroups();
  groups[1]["commandToExecute"] = "knx-send-byte-unsigned-dpt-5";
  // 300 here and the pulse of 0.0 below are outside the ranges the fields store. Loading them into
  // the form must not write back 255 or 0.1.
  groups[1]["externalTriggerValue"] = 300;
  groups[2]["externalTriggerPulseSeconds"] = 0.0;
  groups[2]["commandToExecute"] = "knx-send-switch-dpt-1";
  open(blockWith(groups));
  auto& dialog = ringGroups();
  // The editor opens on row 0, so this order visits both other groups, leaves each of them again
  // and ends where it began.
  for (std::size_t at : {1U, 2U, 0U}) dialog.list().select(at);
  click("sip-ring-groups-cancel");
  EXPECT_EQ(reports, 0);
  expectUnchangedBySaving();
}

}  // namespace

}  // namespace sip_ring_groups_dialog_test
