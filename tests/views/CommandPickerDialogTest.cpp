// The system command picker over the real catalogue and real engine records: the editor of each
// parameter key, the page navigation editor, and every report, driven by the names of its controls.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>
#include <string>
#include <vector>

#include "support/FixtureText.h"
#include "views/commands/CommandCatalogueList.h"
#include "views/commands/CommandPickerDialog.h"
#include "views/controls/KnxAddressField.h"

namespace command_picker_dialog_test {

using namespace orbisane;
using namespace orbisane::views::commands;

namespace {

// Reads and parses the fixture on each call, so richInputs() keeps one copy for all its look-ups.
Json engines() { return Json::parse(orbisane::testing::fixtureText("command-picker-engines.json")); }

// Works for any record type with a static fromJson. The order of the list is kept, and the tests
// compare drop-down entries in order.
template <class Record>
std::vector<Record> records(const Json& list) {
  std::vector<Record> made;
  for (const Json& entry : list) made.push_back(Record::fromJson(entry));
  return made;
}

PanelSpec panel(const std::string& id, const std::string& name) {
  return PanelSpec::fromJson(Json{{"id", id}, {"name", name}});
}
// The index is separate from the place in the list: the drop-downs follow the list, while the
// default page follows the index.
PageSpec page(const std::string& id, const std::string& panelId, const std::string& name, int index,
              bool popup = false) {
  return PageSpec::fromJson(
      Json{{"id", id}, {"panelId", panelId}, {"name", name}, {"index", index}, {"isPopup", popup}});
}

// The inputs of a project with two panels ("Hall" with pages listed out of index order and a popup,
// "Garage" without pages), the fixtures' engines, two objects and two users.
CommandPickerInputs richInputs() {
  const Json e = engines();
  CommandPickerInputs in;
  in.panels = {panel("hall", "Hall"), panel("garage", "Garage")};
  // Terrace is listed first but has index 3, so a default taken from the first entry would give h3
  // where the tests expect h1, the page with index 1.
  in.pages = {page("h3", "hall", "Terrace", 3), page("h1", "hall", "Lights", 1),
              page("pop", "hall", "Alarm", 2, true)};
  in.groupAddresses = {KnxGroupAddress::fromJson(Json{{"address", "1/2/3"}, {"name", "Hall light"}})};
  in.modbusDevices = records<ModbusDevice>(e["rs485"]["modbusDevices"]);
  // The picker takes the devices of both Modbus connections as one list, the RS-485 ones first.
  for (const ModbusDevice& device : records<ModbusDevice>(e["modbusTcp"]["modbusDevices"]))
    in.modbusDevices.push_back(device);
  in.pickerInputs = records<NetworkInput>(e["networkIoGateway"]["inputs"]);
  in.networkOutputs = records<NetworkOutput>(e["networkIoGateway"]["outputs"]);
  in.canCommands = records<CanCommand>(e["can"]["commands"]);
  in.hueSettings = HueSettings::fromJson(e["hue"]);
  in.bacnetSettings = BacnetSettings::fromJson(e["bacnet"]);
  in.lutronSettings = LutronSettings::fromJson(e["lutron"]);
  in.appletvSettings = AppleTvSettings::fromJson(e["appletv"]);
  in.irSettings = IrSettings::fromJson(e["ir"]);
  in.objectChoices = {{"o1", "Lights / Lamp"}, {"o2", "Page / switch"}};
  in.userChoices = {{"ann", "Ann (ann)"}, {"bob", "bob (bob)"}};
  return in;
}

// One call of the picker's change callback, copied so that a test can compare it after the
// controls have changed again.
struct Report {
  std::string id;
  std::string category;
  Json parameters;
};

// Opens the picker and drives it by the object names of its controls, gathering every report. The
// reports build up over several open() calls, so tests that reopen the picker and count or expect
// none clear them first.
class CommandPickerTest : public ::testing::Test {
 public:
  // Opens the picker (shown, not modal) and lets its first frame pass.
  void open(std::optional<std::string> id, Json parameters, CommandPickerInputs in = richInputs()) {
    // These two replace whatever the given inputs hold, so the stored command is passed to open()
    // and not set in the inputs.
    in.initialCommandId = std::move(id);
    in.initialParameters = std::move(parameters);
    // On a second open() the new dialog is built before the assignment destroys the earlier one.
    dialog = std::make_unique<CommandPickerDialog>(
        in, [this](const std::string& id, const std::string& category, const Json& parameters) {
          reports.push_back({id, category, parameters});
        });
    dialog->show();
    settle();
  }
  static void settle() {
    // Handling one event can post others, such as a layout after controls were rebuilt, so the
    // queue is run through three times.
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }

  // A missing control is recorded as a failure but the test goes on with a null pointer. To check
  // that something is absent, use has() or findChild directly.
  template <class T = QWidget>
  T* find(const QString& name) const {
    T* found = dialog->findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
  }
  // Asks whether the control would show if the dialog does, so one inside a hidden part counts as
  // absent even though the object exists.
  bool has(const QString& name) const {
    QWidget* found = dialog->findChild<QWidget*>(name);
    return found != nullptr && found->isVisibleTo(dialog.get());
  }
  // Finds drop-downs only. A parameter edited as text has the same kind of name but must be looked
  // up as a QLineEdit.
  QComboBox* param(const std::string& key) const {
    return find<QComboBox>(QString::fromStdString("command-picker-param-" + key));
  }
  // Clicks the command's row in the catalogue. The parameter controls change with the command, so
  // tests look them up again afterwards instead of keeping pointers.
  void press(const std::string& commandId) {
    QTest::mouseClick(find<QAbstractButton>(QString::fromStdString("command-picker-option-" + commandId)),
                      Qt::LeftButton);
    settle();
  }
  static QStringList entries(QComboBox* box) {
    // A null box gives an empty list, so a failed look-up shows as a mismatch and not as a crash.
    QStringList all;
    for (int i = 0; box && i < box->count(); ++i) all << box->itemText(i);
    return all;
  }
  // Picks the entry as the user does: the list's choice, also of the entry already shown.
  void pick(QComboBox* box, const QString& shown) {
    // The assertion leaves only this helper; the calling test carries on and fails at its own
    // checks.
    const int index = box->findText(shown);
    ASSERT_GE(index, 0) << shown.toStdString();
    box->setCurrentIndex(index);
    // Qt sends activated for a user's choice but not for setCurrentIndex, so it is emitted by
    // hand. The index is set first so that a handler already finds the new entry shown.
    emit box->activated(index);
    settle();
  }
  // The first key replaces the selected text and each further key is another edit. The steps that
  // count reports therefore type a single character.
  void type(const QString& name, const QString& text) {
    QLineEdit* field = find<QLineEdit>(name);
    field->selectAll();
    QTest::keyClicks(field, text);
    settle();
  }
  QString title() const { return find<QLabel>("command-picker-title")->text(); }

  // Null until open() has run.
  std::unique_ptr<CommandPickerDialog> dialog;
  std::vector<Report> reports;
};

}  // namespace

TEST_F(CommandPickerTest, TheDialogHasItsSizeBandsAndTheCatalogueInOrder) {
  open(std::nullopt, Json::object());
  EXPECT_EQ(dialog->size(), QSize(860, 580));
  EXPECT_EQ(title(), "Command");
  EXPECT_TRUE(has("command-picker-none"));
  EXPECT_EQ(find<QLabel>("command-picker-none")->text(), "Select a command.");
  EXPECT_FALSE(has("command-picker-parameters"));
  EXPECT_EQ(find<CommandCatalogueList>("command-picker-list")->width(), 320);
  // Expects KNX to be the first category and its header to show the title in capitals.
  EXPECT_EQ(find<QLabel>("command-picker-category-knx")->text(),
            QString::fromStdString(systemCommandCategories()[0].title).toUpper());
  // Every command has its row, under its category's header.
  for (const SystemCommandDefinition& command : systemCommandDefinitions()) {
    EXPECT_EQ(find<QAbstractButton>(QString::fromStdString("command-picker-option-" + command.id))
                  ->text()
                  .toStdString(),
              command.title);
  }
  // Pins the number of categories, so adding or removing one means changing this figure.
  EXPECT_EQ(systemCommandCategories().size(), 18u);
  EXPECT_TRUE(reports.empty());
  // Done closes the dialog but reports nothing by itself; only picks and edits do.
  QTest::mouseClick(find<QPushButton>("command-picker-done"), Qt::LeftButton);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_TRUE(reports.empty());
}

TEST_F(CommandPickerTest, EachParameterKeyGetsTheEditorOfItsRule) {
  // One parameter of one command. The same key can need different choices by command: hueDeviceId
  // lists scenes for hue-recall-scene, but lights and rooms for hue-light-toggle.
  struct Case {
    const char* command;
    const char* key;
    QStringList choices;  // empty: a text field (or the KNX field) with the hint
    const char* hint;
  };
  // The first entry is the "nothing chosen" text, except for soundId, which has no such entry. The
  // project's three pages are split by kind: popupId offers the popup Alarm, while pageId offers
  // Terrace and Lights. The Lutron button list holds just its empty entry because no device has
  // been chosen yet.
  const std::vector<Case> cases = {
      {"knx-send-bit-dpt-1", "groupAddress", {}, "1/1/1"},
      {"knx-send-bit-dpt-1", "value", {}, "Enter value"},
      {"modbus-run-command", "modbusCommandId", {"Select a command", "Heat pump - Defrost"}, nullptr},
      {"modbus-write-value",
       "modbusValueId",
       {"Select a datapoint", "Heat pump - Setpoint (write function 6)",
        "Inverter - Limit (write function 16)"},
       nullptr},
      {"hue-recall-scene", "hueDeviceId", {"Choose a Hue scene", "Evening"}, nullptr},
      {"hue-light-toggle", "hueDeviceId", {"Choose a Hue light or room", "Sofa lamp", "Lounge"}, nullptr},
      {"ir-send", "irDeviceId", {"Choose an IR device", "Lounge TV"}, nullptr},
      {"appletv-button", "appletvDeviceId", {"Choose an Apple TV", "Den", "Bedroom"}, nullptr},
      {"lutron-press-button",
       "lutronDeviceId",
       {"Choose a Lutron device", "Hall keypad", "Bed keypad"},
       nullptr},
      {"lutron-recall-scene", "lutronDeviceId", {"Choose a Lutron device", "Lounge"}, nullptr},
      {"lutron-press-button", "button", {"Choose a button"}, nullptr},
      {"bacnet-write-point",
       "bacnetPointId",
       {"Choose a BACnet point", "Chiller - Setpoint", "Chiller - Valve"},
       nullptr},
      {"can-run-command", "canCommandId", {"Choose a CAN command", "Wake"}, nullptr},
      {"show-popup-client", "popupId", {"Choose a popup", "Alarm"}, nullptr},
      {"start-audio-notification-associated", "userId", {"Choose a user", "Ann (ann)", "bob (bob)"}, nullptr},
      {"start-audio-notification-associated",
       "soundId",
       {"Classic Bell", "Ding-Dong Chime", "Trill", "Soft Chime", "Alarm"},
       nullptr},
      {"network-run-output", "outputId", {"Choose a network output", "Doorbell hook"}, nullptr},
      {"change-ui-page-client", "clientId", {}, "The client's device id (gateway console, Clients tab)"},
      {"set-header-warning-color-all", "color", {}, "#FF0000 or 255,0,0 (empty clears the alert)"},
      {"toggle-object-visibility-all",
       "objectId",
       {"Choose an object", "Lights / Lamp", "Page / switch"},
       nullptr},
      {"toggle-page-visibility-all", "pageId", {"Choose a page", "Terrace", "Lights"}, nullptr},
      {"network-refresh-input", "inputId", {"Choose a virtual input", "Weather"}, nullptr},
  };
  // One dialog serves all the cases, so each press also checks that the editors of the previous
  // command are replaced.
  open(std::nullopt, Json::object());
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.command) + " " + c.key);
    // A command gone from the catalogue has no row to click, so it is reported here and the
    // remaining cases still run.
    if (getSystemCommandDefinition(std::string(c.command)) == nullptr) {
      ADD_FAILURE() << "not in the catalogue";
      continue;
    }
    press(c.command);
    const QString name = QString::fromStdString(std::string("command-picker-param-") + c.key);
    if (c.choices.isEmpty()) {
      // The look-up by QLineEdit also matches classes derived from it.
      EXPECT_EQ(find<QLineEdit>(name)->placeholderText(), c.hint);
      continue;
    }
    EXPECT_EQ(entries(param(c.key)), c.choices);
  }
}

TEST_F(CommandPickerTest, PageNavigationEditorByCase) {
  // One way the stored panel and page can relate to the project, with what the editor then shows
  // and whether opening alone already reports a change.
  struct Case {
    const char* name;
    std::vector<PanelSpec> panels;
    Json parameters;
    QStringList panelEntries;  // empty: no panel drop-down
    QStringList pageEntries;   // empty: no page drop-down
    QString shownPage;
    const char* note;  // the grey text shown, if any
    bool reportsFirst;
  };
  const std::vector<PanelSpec> two = {panel("hall", "Hall"), panel("garage", "Garage")};
  // Only a stored panel that no longer exists, with others to fall back on, is replaced at once:
  // the first panel and its page with the lowest index are chosen and reported. Garage has no page
  // to choose, so an empty pageId is already complete. With no panels at all there is nothing to
  // fall back on, so the stored "gone" stays without a report.
  const std::vector<Case> cases = {
      {"deleted panel",
       two,
       {{"functionId", "gone"}, {"pageId", "gone"}},
       {"Hall", "Garage"},
       {"Terrace", "Lights", "Alarm (popup)"},
       "Lights",
       nullptr,
       true},
      {"complete",
       two,
       {{"functionId", "hall"}, {"pageId", "h3"}, {"closePopup", "1"}},
       {"Hall", "Garage"},
       {"Terrace", "Lights", "Alarm (popup)"},
       "Terrace",
       nullptr,
       false},
      {"panel without pages",
       two,
       {{"functionId", "garage"}, {"pageId", ""}, {"closePopup", "0"}},
       {"Hall", "Garage"},
       {},
       "",
       "No pages under this panel yet.",
       false},
      {"no panels", {}, {{"functionId", "gone"}}, {}, {}, "", "No panels yet - create one first.", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The loop shares one fixture object, so reports of the previous case would be counted again.
    reports.clear();
    CommandPickerInputs in = richInputs();
    in.panels = c.panels;
    open("change-ui-page-all", c.parameters, in);
    EXPECT_EQ(title(), "Command - Open Panel/Page on Every Client");
    // An empty list of entries stands for a drop-down that is not shown at all, not for one
    // without entries.
    EXPECT_EQ(has("command-picker-panel"), !c.panelEntries.isEmpty());
    if (!c.panelEntries.isEmpty())
      EXPECT_EQ(entries(find<QComboBox>("command-picker-panel")), c.panelEntries);
    EXPECT_EQ(has("command-picker-page"), !c.pageEntries.isEmpty());
    if (!c.pageEntries.isEmpty()) {
      EXPECT_EQ(entries(find<QComboBox>("command-picker-page")), c.pageEntries);
      EXPECT_EQ(find<QComboBox>("command-picker-page")->currentText(), c.shownPage);
    }
    if (c.note) {
      // The note is looked for by its text among all the dialog's labels. Hidden labels are passed
      // over, as their text may belong to another state.
      bool shown = false;
      for (QLabel* label : dialog->findChildren<QLabel*>())
        shown = shown || (label->isVisibleTo(dialog.get()) && label->text() == c.note);
      EXPECT_TRUE(shown);
    }
    EXPECT_TRUE(has("command-picker-close-popup"));
    // The panel and page have their own editor, so the general editors for these keys must not
    // exist as well. findChild is called directly because find() would record a failure for the
    // expected null.
    EXPECT_FALSE(dialog->findChild<QWidget*>("command-picker-param-functionId"));
    EXPECT_FALSE(dialog->findChild<QWidget*>("command-picker-param-pageId"));
    // Stops the case on a wrong count, because reports[0] is read next.
    ASSERT_EQ(reports.size(), c.reportsFirst ? 1u : 0u);
    if (c.reportsFirst) {
      EXPECT_EQ(reports[0].id, "change-ui-page-all");
      EXPECT_EQ(reports[0].category, "ui");
      // The parameters are compared as text, so the order of the keys matters too. h1 is second in
      // the list but has the lowest index.
      EXPECT_EQ(reports[0].parameters.dump(), R"({"functionId":"hall","pageId":"h1","closePopup":"0"})");
    }
  }
}

TEST_F(CommandPickerTest, ReportsAfterSelectingAndEditing) {
  // One user action and the single report it must cause. The steps run in order on one dialog,
  // each starting from the state left by the one before.
  struct Step {
    const char* what;
    std::function<void(CommandPickerTest&)> act;
    const char* id;
    const char* parameters;
  };
  // Choosing a command starts it from its defaults, even when it is already selected: after
  // Terrace and "x", pressing the same row goes back to h1 and "0". The sound command begins with
  // "alarm" while its user is still empty. Within one command an edit keeps the other values, so
  // the address "5" is reported together with the value "1" typed before it.
  const std::vector<Step> steps = {
      {"select page navigation", [](CommandPickerTest& t) { t.press("change-ui-page-all"); },
       "change-ui-page-all", R"({"functionId":"hall","pageId":"h1","closePopup":"0"})"},
      {"panel without pages",
       [](CommandPickerTest& t) { t.pick(t.find<QComboBox>("command-picker-panel"), "Garage"); },
       "change-ui-page-all", R"({"functionId":"garage","pageId":"","closePopup":"0"})"},
      {"panel with pages out of index order",
       [](CommandPickerTest& t) { t.pick(t.find<QComboBox>("command-picker-panel"), "Hall"); },
       "change-ui-page-all", R"({"functionId":"hall","pageId":"h1","closePopup":"0"})"},
      {"page", [](CommandPickerTest& t) { t.pick(t.find<QComboBox>("command-picker-page"), "Terrace"); },
       "change-ui-page-all", R"({"functionId":"hall","pageId":"h3","closePopup":"0"})"},
      {"close popup keystroke", [](CommandPickerTest& t) { t.type("command-picker-close-popup", "x"); },
       "change-ui-page-all", R"({"functionId":"hall","pageId":"h3","closePopup":"x"})"},
      {"select the same again", [](CommandPickerTest& t) { t.press("change-ui-page-all"); },
       "change-ui-page-all", R"({"functionId":"hall","pageId":"h1","closePopup":"0"})"},
      {"select a KNX write", [](CommandPickerTest& t) { t.press("knx-send-bit-dpt-1"); },
       "knx-send-bit-dpt-1", R"({"groupAddress":"","value":""})"},
      {"type a value", [](CommandPickerTest& t) { t.type("command-picker-param-value", "1"); },
       "knx-send-bit-dpt-1", R"({"groupAddress":"","value":"1"})"},
      {"type an address", [](CommandPickerTest& t) { t.type("command-picker-param-groupAddress", "5"); },
       "knx-send-bit-dpt-1", R"({"groupAddress":"5","value":"1"})"},
      {"select a sound command", [](CommandPickerTest& t) { t.press("start-audio-notification-associated"); },
       "start-audio-notification-associated", R"({"userId":"","soundId":"alarm"})"},
      {"pick a user", [](CommandPickerTest& t) { t.pick(t.param("userId"), "bob (bob)"); },
       "start-audio-notification-associated", R"({"userId":"bob","soundId":"alarm"})"},
      {"pick a sound", [](CommandPickerTest& t) { t.pick(t.param("soundId"), "Trill"); },
       "start-audio-notification-associated", R"({"userId":"bob","soundId":"trill"})"},
      {"select a command without parameters",
       [](CommandPickerTest& t) { t.press("navigate-back-previous-page"); }, "navigate-back-previous-page",
       "{}"},
  };
  open(std::nullopt, Json::object());
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    const std::size_t before = reports.size();
    step.act(*this);
    // Exactly one more report: none would lose the edit, and two would make the form store it
    // twice. The assertion also guards the back() calls below.
    ASSERT_EQ(reports.size(), before + 1);
    EXPECT_EQ(reports.back().id, step.id);
    // The expected category is read from the catalogue, so moving a command to another category
    // needs no change here.
    EXPECT_EQ(reports.back().category, getSystemCommandDefinition(std::string(step.id))->category);
    EXPECT_EQ(reports.back().parameters.dump(), step.parameters);
  }
  EXPECT_EQ(title(), "Command - Go Back to Previous Page");
  EXPECT_TRUE(find<CommandCatalogueList>("command-picker-list")->selected() ==
              std::optional<std::string>("navigate-back-previous-page"));
}

TEST_F(CommandPickerTest, ChoosingTheShownEntryReportsNothing) {
  // The stored values equal the entries picked below. pick() emits activated even for the entry
  // already shown, so the picker itself has to notice that nothing changed.
  open("start-audio-notification-associated", {{"userId", "ann"}, {"soundId", "trill"}});
  pick(param("userId"), "Ann (ann)");
  pick(param("soundId"), "Trill");
  pick(find<QComboBox>("command-picker-param-userId"), "Ann (ann)");
  EXPECT_TRUE(reports.empty());
}

TEST_F(CommandPickerTest, StaleChoicesShowTheEmptyEntryAndStayStored) {
  struct Case {
    const char* command;
    Json parameters;
    std::vector<std::pair<std::string, QString>> shown;  // key, entry shown
  };
  // A stored id that matches no entry shows the "nothing chosen" text. soundId has no such entry,
  // so the unknown "siren" shows as Alarm instead. The number 7 for outputId covers a stored value
  // that is not text.
  const std::vector<Case> cases = {
      {"start-audio-notification-associated",
       {{"userId", "gone"}, {"soundId", "siren"}},
       {{"userId", "Choose a user"}, {"soundId", "Alarm"}}},
      {"toggle-object-visibility-all", {{"objectId", "deleted"}}, {{"objectId", "Choose an object"}}},
      {"ir-send",
       {{"irDeviceId", "irdev-2"}, {"irButtonId", "b9"}},
       {{"irDeviceId", "Choose an IR device"}, {"irButtonId", "Choose a button"}}},
      {"bacnet-write-point",
       {{"bacnetPointId", "bac-2/bac-2-1"}},
       {{"bacnetPointId", "Choose a BACnet point"}}},
      {"network-run-output", {{"outputId", 7}}, {{"outputId", "Choose a network output"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    reports.clear();
    open(c.command, c.parameters);
    // Only the display falls back; the checks after closing make sure that this is not reported as
    // a choice.
    for (const auto& [key, entry] : c.shown) EXPECT_EQ(param(key)->currentText(), entry) << key;
    // Closing without a pick reports nothing.
    QTest::mouseClick(find<QToolButton>("command-picker-close"), Qt::LeftButton);
    settle();
    EXPECT_TRUE(reports.empty());
  }
}

TEST_F(CommandPickerTest, ADeviceChangeKeepsItsButtonUntilChosenAgain) {
  // The button entries depend on the chosen device, while the stored button id is a parameter of
  // its own.
  open("ir-send", {{"irDeviceId", "irdev-1"}, {"irButtonId", "irdev-1-b2"}});
  EXPECT_EQ(entries(param("irButtonId")), (QStringList{"Choose a button", "Power", "Netflix"}));
  EXPECT_EQ(param("irButtonId")->currentText(), "Netflix");
  // Clearing the device empties the button list down to its first entry, yet the report still
  // carries irdev-1-b2.
  pick(param("irDeviceId"), "Choose an IR device");
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports.back().parameters.dump(), R"({"irDeviceId":"","irButtonId":"irdev-1-b2"})");
  EXPECT_EQ(entries(param("irButtonId")), (QStringList{"Choose a button"}));
  // With the device back, the kept id matches an entry again, so Netflix shows without being
  // picked.
  pick(param("irDeviceId"), "Lounge TV");
  EXPECT_EQ(param("irButtonId")->currentText(), "Netflix");
  pick(param("irButtonId"), "Power");
  EXPECT_EQ(reports.back().parameters.dump(), R"({"irDeviceId":"irdev-1","irButtonId":"irdev-1-b1"})");

  reports.clear();
  // Button entries read as number, dash and name; this one has nothing after the dash.
  open("lutron-press-button", {{"lutronDeviceId", "lutron-2"}, {"button", "3"}});
  EXPECT_EQ(param("button")->currentText(), "3 - ");
  // The new device offers button 2 but not 3, so the list shows its empty entry while the report
  // still holds the old "3". It would change only with a pick from the button list.
  pick(param("lutronDeviceId"), "Bed keypad");
  EXPECT_EQ(reports.back().parameters.dump(), R"({"lutronDeviceId":"lutron-6","button":"3"})");
  EXPECT_EQ(param("button")->currentText(), "Choose a button");
  EXPECT_EQ(entries(param("button")), (QStringList{"Choose a button", "2 - Night"}));
}

TEST_F(CommandPickerTest, AnUnknownStoredCommandIsShownUnselectedAndKeptUntilAPick) {
  // The id is not in the catalogue, so no row can be selected and no editor can be built for its
  // parameters.
  open("retired-command", {{"value", "5"}});
  EXPECT_EQ(title(), "Command");
  EXPECT_TRUE(has("command-picker-none"));
  EXPECT_EQ(find<CommandCatalogueList>("command-picker-list")->selected(), std::nullopt);
  // Closing with Done sends nothing, so the caller gets no change that would overwrite the stored
  // command.
  QTest::mouseClick(find<QPushButton>("command-picker-done"), Qt::LeftButton);
  EXPECT_TRUE(reports.empty());
}

TEST_F(CommandPickerTest, ParametersOfAnotherKindShowAsTextAndAreKeptUntilEdited) {
  // The stored values are a number and a boolean where the editors write text; the fields show
  // them as "12" and "true".
  open("knx-send-bit-dpt-1", {{"groupAddress", 12}, {"value", true}});
  EXPECT_EQ(find<QLineEdit>("command-picker-param-groupAddress")->text(), "12");
  EXPECT_EQ(find<QLineEdit>("command-picker-param-value")->text(), "true");
  EXPECT_TRUE(reports.empty());
  type("command-picker-param-value", "0");
  // Only the edited key becomes text. The untouched address is reported as the number 12, without
  // quotes.
  EXPECT_EQ(reports.back().parameters.dump(), R"({"groupAddress":12,"value":"0"})");

  reports.clear();
  // Parameters that are not an object count as having no values: the fields are empty, and opening
  // neither fails nor reports.
  open("knx-send-bit-dpt-1", Json("not a map"));
  EXPECT_EQ(find<QLineEdit>("command-picker-param-value")->text(), "");
  EXPECT_TRUE(reports.empty());
}

TEST_F(CommandPickerTest, TheOpenerMakesItsInputsWhenAFormAsks) {
  // Counts how often the inputs are made: not when the opener is created, and once for the one
  // opening, so a form gets the project's state at the time it asks.
  int made = 0;
  OpenCommandPicker open = commandPickerOpener([&made] {
    ++made;
    return richInputs();
  });
  EXPECT_EQ(made, 0);
  std::vector<Report> seen;
  // Queued before the opener is called, because that call returns only after the dialog is closed;
  // the timer then fires while the dialog is open.
  QTimer::singleShot(0, [] {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      // The name and the visibility together pick the open picker out of any other windows that
      // exist.
      if (window->objectName() == "command-picker" && window->isVisible()) {
        QTest::mouseClick(
            window->findChild<QAbstractButton*>("command-picker-option-navigate-back-previous-page"),
            Qt::LeftButton);
        QTest::mouseClick(window->findChild<QPushButton*>("command-picker-done"), Qt::LeftButton);
        return;  // the pick replaced widgets of the list walked
      }
    }
  });
  CommandPickRequest request;
  request.commandId = "knx-send-bit-dpt-1";
  request.onCommandChanged = [&seen](const std::string& id, const std::string& category,
                                     const Json& parameters) {
    // The list is captured by reference, which holds because the dialog has closed before the test
    // function ends.
    seen.push_back({id, category, parameters});
  };
  open(request);
  EXPECT_EQ(made, 1);
  // The single report comes from the click on the row; Done adds no second one.
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].id, "navigate-back-previous-page");
}

}  // namespace command_picker_dialog_test
