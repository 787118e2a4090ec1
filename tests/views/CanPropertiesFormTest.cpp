// The CAN port's form: each field and what it stores, the device kept as typed and stored trimmed, a
// bitrate outside the menu kept until picked, the save rules, help, the list buttons and their counts,
// a project that only shows the form saving unchanged, and the form in the pane of the Server tree.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "document/EditorShellPageState.h"
#include "models/CanSettings.h"
#include "services/ProjectFileService.h"
#include "support/FileBytes.h"
#include "support/RichProjectFixture.h"
#include "support/TempHome.h"
#include "views/EngineFormPane.h"
#include "views/WidgetLookup.h"
#include "views/can/CanCommandsDialog.h"
#include "views/can/CanPropertiesForm.h"
#include "views/can/CanSignalsDialog.h"
#include "views/controls/ToggleSwitch.h"
#include "views/forms/ListForm.h"
#include "views/inspector/PropertiesPane.h"

namespace can_properties_form_test {

using namespace orbisane;
using orbisane::document::EditorShellPageState;
using orbisane::testing::childNamed;
using orbisane::testing::readBytes;
using orbisane::testing::typeOver;
using orbisane::views::can::CanCommandsRequest;
using orbisane::views::can::CanSignalsRequest;
namespace fs = std::filesystem;

namespace {

// A null argument leaves the "can" key out altogether, so the form then meets a project that holds
// no CAN block. The single group address is there for the signals button, whose request must carry
// the project's addresses along with the signals.
Json projectMap(Json can) {
  Json map = Json{{"name", "Boat"},
                  {"panels", Json::array({Json{{"id", "panel-1"}, {"name", "Hall"}}})},
                  {"pages", Json::array({Json{{"id", "page-1"}, {"panelId", "panel-1"}}})},
                  {"knxGroupAddresses", Json::array({Json{{"address", "1/1/1"}, {"name", "Hall light"}}})}};
  if (!can.is_null()) map["can"] = std::move(can);
  return map;
}

// Sets only four fields; whatever else a signal has is left to CanSignal::fromJson, which lets a
// test notice if merely showing the form writes such values back.
Json signalJson(const char* id, const char* name) {
  return Json{{"id", id}, {"name", name}, {"canId", "351"}, {"dataType", "uint16"}};
}

// The form on an open project, wired as the properties pane wires it; the list buttons hand their
// requests to the test.
class CanFormTest : public orbisane::testing::EngineFormPane {
 public:
  CanFormTest() : EngineFormPane("can", "server-interface:can") {}

  // Can be called again within one test, as the loop over the field cases does. The two requests
  // are emptied first, so a value found later can only come from a button pressed after this call.
  void open(Json can = nullptr) {
    signalsAsked.reset();
    commandsAsked.reset();
    // The two callbacks stand where the application would open a dialog. They only copy the
    // request, so a click returns at once and the test can then call the request's onChanged
    // itself, as an open dialog would.
    show(projectMap(std::move(can)), "Boat",
         views::can::canPropertiesForm(
             {[this](const CanSignalsRequest& request) { signalsAsked = request; },
              [this](const CanCommandsRequest& request) { commandsAsked = request; }}));
  }

  // Empty until its button is pressed, so a test must check has_value() before it reads the
  // request; reading an empty optional through -> is undefined.
  std::optional<CanSignalsRequest> signalsAsked;
  std::optional<CanCommandsRequest> commandsAsked;
};

TEST_F(CanFormTest, TheDefaultsAsShown) {
  // Without a CAN block in the project, the values below are the form's defaults and not something
  // that was stored.
  open();
  EXPECT_EQ(named<QLineEdit>("can-properties-device")->text(), "can0");
  EXPECT_EQ(named<QLineEdit>("can-properties-device")->placeholderText(), "can0");
  EXPECT_EQ(named<QComboBox>("can-properties-bitrate")->currentText(), "250 kbit/s");
  EXPECT_EQ(named<QComboBox>("can-properties-bitrate")->count(), 9);
  EXPECT_EQ(named<QComboBox>("can-properties-listen-only")->currentText(), "Disabled");
  EXPECT_EQ(named<QPushButton>("can-properties-configure-signals")->text(), "Configure Signals (0)");
  EXPECT_EQ(named<QPushButton>("can-properties-configure-commands")->text(), "Configure Commands (0)");
  EXPECT_EQ(form->objectName(), "can-properties-list");
}

struct FieldCase {
  const char* why;
  // Takes the fixture because the widgets it edits do not exist yet when the table is built:
  // open() creates them anew for each case.
  std::function<void(CanFormTest&)> edit;
  const char* key;  // in the "can" block
  Json value;       // what the record holds after the edit
};

TEST_F(CanFormTest, EachFieldStoresItsValueAndKeepsEveryOtherField) {
  // Returns a closure that runs later, once the form is there. Copying the bare pointer is enough,
  // as the table passes string literals, which live as long as the program.
  const auto typed = [](const char* text) {
    return [=](CanFormTest& t) { typeOver(*t.form, "can-properties-device", text); };
  };
  const auto picked = [](const char* name, const char* entry) {
    return [=](CanFormTest& t) { t.pick(name, entry); };
  };
  // Each value differs from the one in the block below, so an edit that stored nothing would fail
  // its case. A cleared device is stored as an empty text, not as can0 and not as a missing key.
  const std::vector<FieldCase> cases = {
      {"device as typed", typed("can1"), "device", "can1"},
      {"device trimmed", typed("  vcan0 "), "device", "vcan0"},
      {"device cleared", typed(""), "device", ""},
      {"bitrate 10 kbit/s", picked("can-properties-bitrate", "10 kbit/s"), "bitrate", 10000},
      {"bitrate 500 kbit/s", picked("can-properties-bitrate", "500 kbit/s"), "bitrate", 500000},
      {"bitrate 1 Mbit/s", picked("can-properties-bitrate", "1 Mbit/s"), "bitrate", 1000000},
      {"listen only on", picked("can-properties-listen-only", "Enabled"), "listenOnly", true},
  };
  // Spelled out with the lists and the label because the comparison covers the whole block: a key
  // left out here and filled in by the form would count as a difference. It also shows that an
  // edit leaves its neighbours alone.
  const Json before =
      Json{{"enabled", false},    {"label", "Bus A"},         {"device", "can0"},         {"bitrate", 250000},
           {"listenOnly", false}, {"signals", Json::array()}, {"commands", Json::array()}};
  for (const FieldCase& c : cases) {
    SCOPED_TRACE(c.why);
    open(before);
    c.edit(*this);
    // Only the edited key is replaced. For "  vcan0 " the expected block is the one above with
    // device "vcan0" and the other six keys as they were.
    Json expected = before;
    expected[c.key] = c.value;
    EXPECT_EQ(held(), expected);
    EXPECT_EQ(readBytes(file), fileBefore);  // none of these saves at once
    // Saves now instead of waiting for the delay. The check that the file is untouched has to come
    // before this call, since this is what writes the file.
    state.autosaveNow();
    EXPECT_EQ(saved(), expected);
  }
}

TEST_F(CanFormTest, TheDeviceFieldKeepsTheBlanksItStoresWithout) {
  open();
  // Field and record differ on purpose: the field keeps " can1 " while the record holds "can1".
  // Writing the trimmed text back into the field would take away a blank while the user is still
  // typing.
  typeOver(*form, "can-properties-device", " can1 ");
  EXPECT_EQ(named<QLineEdit>("can-properties-device")->text(), " can1 ");
  EXPECT_EQ(held()["device"], "can1");
  typeOver(*form, "can-properties-device", "");
  EXPECT_EQ(held()["device"], "");
  // can0 is only the hint in the emptied field; the record still holds the empty text checked
  // above.
  EXPECT_EQ(named<QLineEdit>("can-properties-device")->placeholderText(), "can0");
}

TEST_F(CanFormTest, SwitchingThePortSavesAtOnceAndADeviceEditRestartsTheAutosaveDelay) {
  open();
  named<views::ToggleSwitch>("can-properties-enabled")->click();
  EXPECT_EQ(saved()["enabled"], true);
  EXPECT_FALSE(state.isDirty);
  // Taken after the switch, because the switch has already written the file and fileBefore no
  // longer matches it. The device edits below are measured against this state.
  const std::string afterSwitch = readBytes(file);
  typeOver(*form, "can-properties-device", "can1");
  ASSERT_TRUE(state.autosaveTimer && state.autosaveTimer->isActive());
  // A QPointer turns null when its object is destroyed. The test therefore asks for more than a
  // restarted countdown: the second edit has to drop the first timer object and set up another
  // one.
  QPointer<QTimer> first = state.autosaveTimer.get();
  typeOver(*form, "can-properties-device", "can2");
  EXPECT_TRUE(first.isNull());  // the earlier countdown can no longer fire
  ASSERT_TRUE(state.autosaveTimer && state.autosaveTimer->isActive());
  // The new countdown has the full delay, not what was left of the first one.
  EXPECT_EQ(state.autosaveTimer->interval(), state.autosaveDelayMs);
  EXPECT_TRUE(state.isDirty);
  EXPECT_EQ(readBytes(file), afterSwitch);
  state.autosaveNow();
  EXPECT_EQ(saved()["device"], "can2");
  // The later autosave must carry the switched port along with the device, so the two ways of
  // saving do not undo each other.
  EXPECT_EQ(saved()["enabled"], true);
}

TEST_F(CanFormTest, AStoredBitrateOutsideTheMenuStaysUntilTheUserPicks) {
  open(Json{{"bitrate", 83333}});
  settle();
  // A bitrate outside the menu shows as its bare number, without a unit, where a listed one reads
  // like "250 kbit/s".
  EXPECT_EQ(named<QComboBox>("can-properties-bitrate")->currentText(), "83333");
  EXPECT_FALSE(state.isDirty);
  // Compares the whole project as text and not just the CAN block, so a value rewritten in another
  // place or in another form would show up too.
  EXPECT_EQ(state.buildProjectJson(*state.project, state.project->gateway()).dump(), heldBefore);
  EXPECT_EQ(readBytes(file), fileBefore);
  // Only a pick replaces the odd value: the entry in kbit/s is stored in bit/s, here 125 as
  // 125000.
  pick("can-properties-bitrate", "125 kbit/s");
  EXPECT_EQ(held()["bitrate"], 125000);
}

TEST_F(CanFormTest, ShowingTheFormChangesNothing) {
  // Holds what a form might be tempted to tidy up: a device with blanks, a bitrate outside the
  // menu, a signal with few fields, no "commands" key and an unknown "extra" key. None of it may
  // change just by being shown.
  open(Json{{"enabled", true},
            {"label", "Bus"},
            {"device", " can0 "},
            {"bitrate", 83333},
            {"listenOnly", true},
            {"signals", Json::array({signalJson("can-signal-1", "Voltage")})},
            {"extra", 1}});
  settle();
  // Trimming belongs to an edit. A stored device with blanks is shown with them and stays that way
  // in the record.
  EXPECT_EQ(named<QLineEdit>("can-properties-device")->text(), " can0 ");
  EXPECT_EQ(named<QComboBox>("can-properties-listen-only")->currentText(), "Enabled");
  EXPECT_FALSE(state.isDirty);
  EXPECT_EQ(state.buildProjectJson(*state.project, state.project->gateway()).dump(), heldBefore);
  EXPECT_EQ(readBytes(file), fileBefore);
}

TEST_F(CanFormTest, TheListButtonsHandTheListsAndTakeEachNewOneWhileTheDialogIsOpen) {
  open(Json{{"label", "Bus"}, {"signals", Json::array({signalJson("can-signal-1", "Voltage")})}});
  EXPECT_EQ(named<QPushButton>("can-properties-configure-signals")->text(), "Configure Signals (1)");
  QTest::mouseClick(named("can-properties-configure-signals"), Qt::LeftButton);
  ASSERT_TRUE(signalsAsked.has_value());
  ASSERT_EQ(signalsAsked->items.size(), 1U);
  EXPECT_EQ(signalsAsked->items[0].name(), "Voltage");
  ASSERT_EQ(signalsAsked->knxGroupAddresses.size(), 1U);
  EXPECT_EQ(signalsAsked->knxGroupAddresses[0].address(), "1/1/1");
  std::vector<CanSignal> list = signalsAsked->items;
  // onChanged takes the complete new list and not the added item, so the test extends a copy of
  // the list it was handed.
  list.push_back(CanSignal::fromJson(signalJson("can-signal-2", "Current")));
  // The request still works after the click that made it has returned, and it can be called
  // repeatedly; that is how a dialog reports while it stays open.
  signalsAsked->onChanged(list);
  EXPECT_EQ(named<QPushButton>("can-properties-configure-signals")->text(), "Configure Signals (2)");
  EXPECT_EQ(held()["signals"][1]["name"], "Current");
  EXPECT_EQ(held()["label"], "Bus");
  EXPECT_EQ(readBytes(file), fileBefore);  // the lists wait for the autosave
  state.autosaveNow();
  EXPECT_EQ(saved()["signals"][1]["id"], "can-signal-2");

  QTest::mouseClick(named("can-properties-configure-commands"), Qt::LeftButton);
  ASSERT_TRUE(commandsAsked.has_value());
  EXPECT_TRUE(commandsAsked->items.empty());
  commandsAsked->onChanged({CanCommand::fromJson(Json{{"id", "can-command-1"}, {"name", "Start"}})});
  EXPECT_EQ(named<QPushButton>("can-properties-configure-commands")->text(), "Configure Commands (1)");
  EXPECT_EQ(held()["commands"][0]["name"], "Start");
  // The command change has to build on the block as it is now. Working from the block as it was
  // when the form opened would bring back the single signal and lose "Current".
  EXPECT_EQ(held()["signals"].size(), 2U);
}

TEST_F(CanFormTest, PressingARowShowsItsHelp) {
  open();
  struct HelpCase {
    const char* control;
    const char* title;
    const char* textStart;
  };
  // Only the start of each text is compared, so the wording further on may change. The titles of
  // the two list rows are "Signals" and "Commands", not the captions of their buttons.
  const HelpCase cases[] = {
      {"can-properties-enabled", "Enabled", "Click any field below to see what it does. The CAN interface"},
      {"can-properties-device", "Device", "The Linux network interface of the CAN port, normally can0."},
      {"can-properties-bitrate", "Bitrate", "Every device on the bus must use the same bitrate."},
      {"can-properties-listen-only", "Listen Only", "The gateway only listens: it never transmits"},
      {"can-properties-configure-signals", "Signals", "Values the gateway reads out of the frames"},
      {"can-properties-configure-commands", "Commands", "Frames the gateway can send: from an Action Button"},
  };
  for (const HelpCase& c : cases) {
    SCOPED_TRACE(c.control);
    // Emptied for each row, so that back() below cannot be the help of the row pressed before.
    helps.clear();
    QTest::mousePress(named(c.control), Qt::LeftButton, {}, QPoint(4, 4));
    QTest::mouseRelease(named(c.control), Qt::LeftButton, {}, QPoint(4, 4));
    ASSERT_FALSE(helps.empty());
    EXPECT_EQ(helps.back().title, c.title);
    EXPECT_TRUE(helps.back().text.startsWith(c.textStart)) << helps.back().text.toStdString();
  }
}

// Both real dialogs over stored values outside their menus (a data type, a byte order, a start byte
// past the type's bytes), every item shown once: the project is saved as it was.
TEST_F(CanFormTest, OpeningTheFormAndBothDialogsChangesNothing) {
  Json odd = signalJson("can-signal-2", "Odd");
  odd["dataType"] = "uint64";
  odd["byteOrder"] = "middle";
  // "Wide" takes four bytes from byte 7, while the last start at which four bytes fit into the
  // eight of a frame is 8 - 4 = 4. Its value id has blanks around it, which must also survive.
  open(Json{
      {"label", "Bus"},
      {"bitrate", 83333},
      {"signals", Json::array({Json{{"id", "can-signal-1"},
                                    {"name", "Wide"},
                                    {"dataType", "uint32"},
                                    {"startByte", 7},
                                    {"valueId", " can:wide "}},
                               odd})},
      {"commands", Json::array({Json{{"id", "can-command-1"}, {"name", "Start"}, {"data", "01 {u8}"}}})}});
  QTest::mouseClick(named("can-properties-configure-signals"), Qt::LeftButton);
  ASSERT_TRUE(signalsAsked.has_value());
  {
    views::can::CanSignalsDialog dialog(*signalsAsked);
    dialog.show();
    // The misfit is shown as stored and not moved to byte 4; only a change of type moves a start
    // byte.
    EXPECT_EQ(childNamed<QComboBox>(dialog, "can-signal-start-byte")->currentText(), "Byte 7");
    // Brings the second signal's form into view, so that the odd data type and byte order are
    // really loaded into widgets.
    dialog.list().select(1);
    EXPECT_EQ(childNamed<QComboBox>(dialog, "can-signal-data-type")->currentText(), "uint64");
    settle();
    // This dialog is closed by accepting and the commands dialog below by rejecting. Neither way
    // may hand over a list when nothing was edited.
    dialog.accept();
  }
  QTest::mouseClick(named("can-properties-configure-commands"), Qt::LeftButton);
  ASSERT_TRUE(commandsAsked.has_value());
  {
    views::can::CanCommandsDialog dialog(*commandsAsked);
    dialog.show();
    settle();
    dialog.reject();
  }
  expectUnchangedBySaving();
}

// The real signals dialog, kept by the test instead of run modally: a signal added and edited there
// reaches the saved file, and the button counts it while the dialog is open.
TEST_F(CanFormTest, ASignalAddedInTheDialogIsSavedWithItsValueId) {
  open();
  QTest::mouseClick(named("can-properties-configure-signals"), Qt::LeftButton);
  ASSERT_TRUE(signalsAsked.has_value());
  views::can::CanSignalsDialog dialog(*signalsAsked);
  dialog.show();
  QTest::mouseClick(childNamed<QWidget>(dialog, "can-signals-add-first"), Qt::LeftButton);
  // Counted as soon as the signal is added, before it has been given a name or an id of its own by
  // the typing below.
  EXPECT_EQ(named<QPushButton>("can-properties-configure-signals")->text(), "Configure Signals (1)");
  typeOver(dialog, "can-signal-name", "Pack voltage");
  typeOver(dialog, "can-signal-can-id", " 351 ");
  typeOver(dialog, "can-signal-value-id", "can:pack_v");
  EXPECT_EQ(readBytes(file), fileBefore);  // the lists wait for the autosave
  state.autosaveNow();
  const Json stored = saved()["signals"];
  ASSERT_EQ(stored.size(), 1U);
  EXPECT_EQ(stored[0]["name"], "Pack voltage");
  // Typed as " 351 ": the blanks are gone by the time the id reaches the file.
  EXPECT_EQ(stored[0]["canId"], "351");
  EXPECT_EQ(stored[0]["valueId"], "can:pack_v");
}

// The pane of the inspector shows the form for the Server tree's CAN node.
TEST(CanFormInThePane, TheServerTreesCanNodeShowsTheForm) {
  // Declared first and so destroyed last: the project file lies in this directory, and the state
  // and the pane that work on it are gone before the directory is.
  orbisane::testing::TempHome home;
  EditorShellPageState state{false};
  views::inspector::PropertiesPane pane{state, [](const forms::ReportedHelp&) {}};
  state.openProjectMap(orbisane::testing::richProjectMap(), home.path() / "villa.json");
  pane.showSelection({"server-interface:can", std::nullopt, std::nullopt});
  ASSERT_NE(pane.currentForm(), nullptr);
  // The form's key is not the key of the node that was selected: "server-interface:can" leads to
  // "can-properties".
  EXPECT_EQ(pane.currentFormKey(), "can-properties");
  EXPECT_NE(pane.currentForm()->findChild<QLineEdit*>("can-properties-device"), nullptr);
  EXPECT_NE(pane.currentForm()->findChild<QPushButton*>("can-properties-configure-signals"), nullptr);
  EXPECT_NE(pane.currentForm()->findChild<QPushButton*>("can-properties-configure-commands"), nullptr);
  EXPECT_EQ(pane.currentForm()->findChild<QLabel*>("placeholder-form-title"), nullptr);
}

}  // namespace

}  // namespace can_properties_form_test
