// The Gates dialog's settings of a gate: the command boxes of every mode and the commands kept across
// mode switches, the Modbus commands, the whole-number fields refusing bad text while showing it, the
// auto-close caption, the "system:" prefix of a limit switch both ways, and stored values that are no
// longer offered shown as not found without being written.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include "views/UtilityFormPanes.h"
#include "views/controls/ToggleSwitch.h"

namespace gates_dialog_test {

using namespace orbisane;
using orbisane::testing::GateControllerPane;

namespace {

// Wraps one gate into the settings of the whole service. The id is always gate-1, even if the
// caller gave another, while a given name is kept. Whatever else a test leaves out takes its
// default on reading, such as a pulse of 500 ms, and the tables below rely on those defaults.
Json oneGate(Json gate) {
  gate["id"] = "gate-1";
  if (!gate.contains("name")) gate["name"] = "Main";
  return Json{{"enabled", true}, {"label", "Gates"}, {"gates", Json::array({gate})}};
}

using GatesDialog = GateControllerPane;

// All modes are picked one after another in the same open dialog, so each case also checks that
// the boxes of the mode before it are hidden again.
TEST_F(GatesDialog, EachModeShowsTheBoxesOfItsButtonsAndTheAfterStopChoiceForOneButton) {
  struct Case {
    const char* mode;
    std::vector<const char*> shown;
    bool afterStop;
  };
  const Case cases[] = {
      {"One button: open, stop, close, stop", {"toggle"}, true},
      {"One button: open, close (no stop)", {"toggle"}, true},
      {"Two buttons: open and close", {"open", "close"}, false},
      {"Three buttons: open, stop and close", {"open", "stop", "close"}, false},
  };
  openDialog(oneGate(Json::object()));
  for (const Case& c : cases) {
    pickInDialog("gate-pulse-mode", c.mode);
    for (const char* button : {"toggle", "open", "stop", "close"}) {
      // The std::string makes this compare the characters; two plain const char pointers would be
      // compared by address. All four buttons are tested for each mode, so a box too many fails
      // just like a missing one.
      const bool expected = std::find(c.shown.begin(), c.shown.end(), std::string(button)) != c.shown.end();
      EXPECT_EQ(shownInDialog(std::string("gate-command-") + button), expected) << c.mode << " " << button;
    }
    EXPECT_EQ(shownInDialog("gate-after-stop"), c.afterStop) << c.mode;
  }
  EXPECT_EQ(labelText("gate-command-open-title"), "Open pulse");
  // The three-button mode is still picked here, so this title is read from a box that is hidden at
  // the moment.
  EXPECT_EQ(labelText("gate-command-toggle-title"), "Pulse (the one button)");
}

// Separates what the dialog remembers from what the project stores. Three addresses are typed, the
// mode goes to one button and back, and the addresses must return although the settings and the
// file had lost them in between.
TEST_F(GatesDialog, CommandsOfButtonsTheModeLeavesStayWhileTheDialogIsOpen) {
  openDialog(oneGate(Json{{"pulseMode", "open-stop-close"}}));
  typeInDialog("gate-command-open-group-address", "4/1/1");
  typeInDialog("gate-command-stop-group-address", "4/1/2 ");
  typeInDialog("gate-command-close-group-address", "4/1/3");
  EXPECT_EQ(held()["gates"][0]["commands"]["stop"]["parameters"]["groupAddress"], "4/1/2");
  // All three commands are set by now, so the limit switch is what remains to be told.
  EXPECT_EQ(labelText("gate-problem"), "The closed limit switch is not set.");

  pickInDialog("gate-pulse-mode", "One button: open, stop, close, stop");
  // Only the commands of the current mode are stored. The toggle command starts afresh with no
  // parameters and takes nothing over from the three that left.
  EXPECT_EQ(held()["gates"][0]["commands"].size(), 1U);
  EXPECT_EQ(held()["gates"][0]["commands"]["toggle"],
            (Json{{"commandId", "knx-send-bit-dpt-1"}, {"parameters", Json::object()}}));
  EXPECT_EQ(savedNow()["gates"][0]["commands"].size(), 1U);

  pickInDialog("gate-pulse-mode", "Three buttons: open, stop and close");
  EXPECT_EQ(lineText("gate-command-open-group-address"), "4/1/1");
  // The field still has the space typed after the address, so it shows the text as it was entered
  // and not a value read back from the settings, where the address is trimmed.
  EXPECT_EQ(lineText("gate-command-stop-group-address"), "4/1/2 ");
  const Json commands = savedNow()["gates"][0]["commands"];
  EXPECT_EQ(commands["open"]["parameters"]["groupAddress"], "4/1/1");
  EXPECT_EQ(commands["stop"]["parameters"]["groupAddress"], "4/1/2");
  EXPECT_EQ(commands["close"]["parameters"]["groupAddress"], "4/1/3");
}

// Goes through the kinds of one command in turn: KNX, Modbus value, Modbus command. Each change of
// kind has to empty the parameters, as those of one kind mean nothing to the next.
TEST_F(GatesDialog, AModbusKindStartsWithoutParametersAndTakesTheDatapointOrCommandPicked) {
  openDialog(oneGate(Json{
      {"commands",
       {{"toggle", {{"commandId", "knx-send-bit-dpt-1"}, {"parameters", {{"groupAddress", "4/1/1"}}}}}}}}));
  pickInDialog("gate-command-toggle-kind", "Write Modbus Value (switch a relay)");
  // The KNX address 4/1/1 must not stay behind under the new command id, so the whole object is
  // compared and not just the id.
  EXPECT_EQ(held()["gates"][0]["commands"]["toggle"],
            (Json{{"commandId", "modbus-write-value"}, {"parameters", Json::object()}}));
  EXPECT_FALSE(shownInDialog("gate-command-toggle-group-address"));
  EXPECT_EQ(comboText("gate-command-toggle-modbus-value"), "Select a datapoint");
  // The prompt and the one relay that can be written; anything else offered here would raise the
  // count.
  EXPECT_EQ(inDialog<QComboBox>("gate-command-toggle-modbus-value")->count(), 2);
  pickInDialog("gate-command-toggle-modbus-value", orbisane::testing::kRelayOption);
  EXPECT_EQ(held()["gates"][0]["commands"]["toggle"]["parameters"]["modbusValueId"],
            orbisane::testing::kRelayValueId);

  pickInDialog("gate-command-toggle-kind", "Run Modbus Command");
  EXPECT_EQ(held()["gates"][0]["commands"]["toggle"]["parameters"], Json::object());
  pickInDialog("gate-command-toggle-modbus-command", orbisane::testing::kPulseOption);
  EXPECT_EQ(savedNow()["gates"][0]["commands"]["toggle"],
            (Json{{"commandId", "modbus-run-command"},
                  {"parameters", {{"modbusCommandId", orbisane::testing::kPulseCommandId}}}}));
  pickInDialog("gate-command-toggle-modbus-command", "Select a command");
  // Going back to the prompt stores an empty id. The key stays, as a missing one would read as
  // null here.
  EXPECT_EQ(held()["gates"][0]["commands"]["toggle"]["parameters"]["modbusCommandId"], "");
}

// The cases run in order on one gate and stored is the value expected after each, so a refused
// text expects what the case before it left. 7000 is over the limit and leaves the default 500, "
// 250 " is trimmed and stored, then "abc" and "12.5" leave 250. Moving a row changes what the rows
// after it must expect.
TEST_F(GatesDialog, WholeNumberFieldsStoreOnlyANumberInRangeAndKeepTheTypedText) {
  struct Case {
    const char* field;
    const char* key;
    const char* typed;
    std::int64_t stored;
  };
  const Case cases[] = {
      {"gate-pulse-ms", "pulseMs", "7000", 500},
      {"gate-pulse-ms", "pulseMs", " 250 ", 250},
      {"gate-pulse-ms", "pulseMs", "abc", 250},
      {"gate-pulse-ms", "pulseMs", "12.5", 250},
      {"gate-pulse-ms", "pulseMs", "0", 0},
      {"gate-pulse-ms", "pulseMs", "-1", 0},
      {"gate-pulse-ms", "pulseMs", "5000", 5000},
      {"gate-travel-open-sec", "travelOpenSec", "2", 30},
      {"gate-travel-open-sec", "travelOpenSec", "3", 3},
      {"gate-travel-close-sec", "travelCloseSec", "601", 30},
      {"gate-travel-close-sec", "travelCloseSec", "600", 600},
      {"gate-margin-sec", "marginSec", "61", 5},
      {"gate-margin-sec", "marginSec", "", 5},
      {"gate-margin-sec", "marginSec", "60", 60},
  };
  openDialog(oneGate(Json::object()));
  for (const Case& c : cases) {
    // The text goes in whole. Entered key by key and stored at each step, 7000 would pass through
    // 700, which is in range, and the refusal could not be seen.
    pasteInDialog(c.field, c.typed);
    EXPECT_EQ(held()["gates"][0][c.key], c.stored) << c.field << " " << c.typed;
    // A refused text stays in the field as typed, spaces included, so the user can correct it; the
    // field may therefore differ from the stored value.
    EXPECT_EQ(lineText(c.field), c.typed);
  }
  EXPECT_EQ(savedNow()["gates"][0]["marginSec"], 60);
}

// As in the test above, each case builds on the one before for the same key. The pairs sit on the
// limits: 601 and 600 for the warning, 2 and 3 for the retry, 11 and 10 for the attempts. The
// longest delay is one day, so 86401 seconds is refused and 3725 stays.
TEST_F(GatesDialog, AutoCloseFieldsShowWhileOnAndTheDelayCaptionTellsTheStoredDelay) {
  struct Case {
    const char* field;
    const char* key;
    const char* typed;
    std::int64_t stored;
  };
  const Case cases[] = {
      {"gate-auto-close-delay-sec", "delaySec", "4", 300},
      {"gate-auto-close-delay-sec", "delaySec", "3725", 3725},
      {"gate-auto-close-delay-sec", "delaySec", "86401", 3725},
      {"gate-warn-sec", "warnSec", "601", 0},
      {"gate-warn-sec", "warnSec", "600", 600},
      {"gate-retry-sec", "retrySec", "2", 10},
      {"gate-retry-sec", "retrySec", "3", 3},
      {"gate-max-attempts", "maxAttempts", "0", 2},
      {"gate-max-attempts", "maxAttempts", "11", 2},
      {"gate-max-attempts", "maxAttempts", "10", 10},
  };
  openDialog(oneGate(Json::object()));
  // The fields exist only for a gate with auto-close on, so the switch has to be clicked before
  // the cases can paste into them.
  EXPECT_FALSE(shownInDialog("gate-auto-close-delay-sec"));
  EXPECT_EQ(labelText("gate-auto-close-enabled-text"), "Off");
  inDialog<views::ToggleSwitch>("gate-auto-close-enabled")->click();
  settle();
  EXPECT_EQ(labelText("gate-auto-close-enabled-text"), "The gateway closes the gate when it has stayed open");
  EXPECT_TRUE(shownInDialog("gate-auto-close-delay-sec"));
  // Looks through all labels for the caption by its text. isVisibleTo asks whether a label would
  // show along with the dialog, so a hidden label with the same text does not count.
  auto captionShows = [&](const QString& text) {
    for (QLabel* label : dialog->findChildren<QLabel*>())
      if (label->text() == text && label->isVisibleTo(dialog.get())) return true;
    return false;
  };
  EXPECT_TRUE(captionShows("Close after (seconds) = 5 min"));
  for (const Case& c : cases) {
    pasteInDialog(c.field, c.typed);
    EXPECT_EQ(held()["gates"][0]["autoClose"][c.key], c.stored) << c.field << " " << c.typed;
    EXPECT_EQ(lineText(c.field), c.typed);
  }
  // 3725 = 3600 + 2 x 60 + 5. The last text typed for the delay was the refused 86401, so the
  // caption follows the stored value and not the field. Parts that are zero are left out, as in "5
  // min" for the default 300.
  EXPECT_TRUE(captionShows("Close after (seconds) = 1 h 2 min 5 s"));
  EXPECT_EQ(
      savedNow()["gates"][0]["autoClose"],
      (Json{{"enabled", true}, {"delaySec", 3725}, {"warnSec", 600}, {"retrySec", 3}, {"maxAttempts", 10}}));
}

TEST_F(GatesDialog, ALimitSwitchValueIsStoredWithoutTheSystemPrefixAndShownWithIt) {
  openDialog(oneGate(Json::object()));
  pickInDialog("gate-closed-input-source", "A value the gateway publishes (Modbus, Zigbee, Network I/O...)");
  EXPECT_FALSE(shownInDialog("gate-closed-input-group-address"));
  EXPECT_EQ(comboText("gate-closed-input-value"), "Choose a value");
  auto* values = inDialog<QComboBox>("gate-closed-input-value");
  int sensor = -1;
  // The entry is found by a part of its text, as its place among the published values is not
  // fixed; -1 means that the sensor is not offered at all.
  for (int i = 0; i < values->count(); ++i)
    if (values->itemText(i).contains("Gate sensor")) sensor = i;
  ASSERT_NE(sensor, -1);
  values->setCurrentIndex(sensor);
  settle();
  EXPECT_EQ(held()["gates"][0]["closedInput"]["valueId"], "network:gate_sensor");
  // Compared as a whole: a switch read from a published value is saved with its source, value and
  // contact and without a groupAddress key.
  EXPECT_EQ(savedNow()["gates"][0]["closedInput"],
            (Json{{"source", "system"}, {"valueId", "network:gate_sensor"}, {"contact", "no"}}));

  // Shown again with the prefix when the dialog opens anew.
  dialog.reset();
  // The dialog is built anew from the settings, where the id has no prefix. The prefix has to be
  // put back to match the offered entry, or the sensor would show as not found.
  named<QPushButton>("gate-controller-properties-configure-gates")->click();
  settle();
  EXPECT_TRUE(comboText("gate-closed-input-value").contains("Gate sensor"))
      << comboText("gate-closed-input-value").toStdString();
  pickInDialog("gate-closed-input-contact", "Normally closed (reads 0 at the end)");
  EXPECT_EQ(held()["gates"][0]["closedInput"]["contact"], "nc");
  // The group address stays in the input while the value is read.
  pickInDialog("gate-closed-input-source", "A KNX group address");
  typeInDialog("gate-closed-input-group-address", "4/1/2");
  pickInDialog("gate-closed-input-source", "A value the gateway publishes (Modbus, Zigbee, Network I/O...)");
  // Neither source wipes the other's setting: the value is still there after the detour through
  // the group address, and the address is there again after the value.
  EXPECT_EQ(held()["gates"][0]["closedInput"]["valueId"], "network:gate_sensor");
  pickInDialog("gate-closed-input-source", "A KNX group address");
  EXPECT_EQ(held()["gates"][0]["closedInput"]["groupAddress"], "4/1/2");
}

// A gate added after a removal may take the removed gate's id; it is shown and edited in a form of its
// own, not in the removed gate's.
TEST_F(GatesDialog, AGateAddedWithTheIdOfARemovedOneIsEditedInAFormOfItsOwn) {
  // The gate is switched off so that it differs from a new one in more than its name: if the old
  // form were used again, the new gate would show "Main" and a switch that is off.
  openDialog(oneGate(Json{{"enabled", false}}));
  EXPECT_EQ(lineText("gate-name"), "Main");
  clickInDialog("gate-remove");
  clickInDialog("gates-add-first");
  ASSERT_EQ(held()["gates"].size(), 1U);
  // The same id as the removed gate had, which is the case in question: a form kept by id alone
  // would be taken for this gate's.
  EXPECT_EQ(held()["gates"][0]["id"], "gate-1");
  EXPECT_EQ(lineText("gate-name"), "Gate 1");
  EXPECT_TRUE(inDialog<views::ToggleSwitch>("gate-enabled")->isChecked());
  typeInDialog("gate-name", "Drive");
  EXPECT_EQ(held()["gates"][0]["name"], "Drive");
  EXPECT_EQ(savedNow()["gates"][0]["name"], "Drive");
}

// Looking at such a gate and then saving must not clean it up, as a device that is gone now may
// come back under the same id.
TEST_F(GatesDialog, StoredValuesNoLongerOfferedShowAsNotFoundAndStayStored) {
  // The closed switch is stored with the "system:" prefix and the open one without it. Both forms
  // have to be read, and each has to be written back just as it was.
  const Json gate = {
      {"pulseMode", "open-close"},
      {"closedInput", {{"source", "system"}, {"valueId", "system:zigbee:gone.contact"}, {"contact", "no"}}},
      {"openInput", {{"source", "system"}, {"valueId", "network:gate_sensor"}, {"contact", "nc"}}},
      {"commands",
       {{"open",
         {{"commandId", "modbus-write-value"}, {"parameters", {{"modbusValueId", "modbus:gone.relay"}}}}},
        {"close",
         {{"commandId", "modbus-run-command"}, {"parameters", {{"modbusCommandId", "modbus:gone.cmd"}}}}}}}};
  openDialog(oneGate(gate));
  // The prefix appears once, although it is already part of the stored id: it is not added a
  // second time.
  EXPECT_EQ(comboText("gate-closed-input-value"), "system:zigbee:gone.contact (not found)");
  EXPECT_TRUE(comboText("gate-open-input-value").contains("Gate sensor"));
  EXPECT_EQ(comboText("gate-command-open-modbus-value"), "modbus:gone.relay (not found)");
  EXPECT_EQ(comboText("gate-command-close-modbus-command"), "modbus:gone.cmd (not found)");
  // Nothing in the settings says outright that there is an open switch; the toggle is on because
  // openInput is present.
  EXPECT_TRUE(inDialog<views::ToggleSwitch>("gate-has-open-switch")->isChecked());
  clickInDialog("gates-save");
  // The dialog was saved and not cancelled, so this also covers its way of writing: the missing
  // ids and the stored prefix have to come through unchanged.
  expectUnchangedBySaving();
}

}  // namespace

}  // namespace gates_dialog_test
