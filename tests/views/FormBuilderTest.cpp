/*
 * Builds forms from tables of rows, drives their widgets as a user would, and compares the records
 * the form hands back. A table ties record members to controls; buildForm makes a new form from
 * it, while showForm puts a table and a record into a FormView that may already show something. A
 * change in a control goes into the form's current record, and a copy of it reaches the callback
 * with a SaveRule. The key and table given to showForm decide how much survives: same key keeps
 * the typed text, another key refills the widgets, another table replaces them.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <vector>

#include "models/GensetManagerSettings.h"
#include "models/KnxEngineSettings.h"
#include "models/PanelSpec.h"
#include "models/TableRecordDefinitions.h"
#include "views/ProjectManagerTestSupport.h"
#include "views/controls/ColorPickerDialog.h"
#include "views/controls/ToggleSwitch.h"
#include "views/forms/Controls.h"
#include "views/forms/FormBuilder.h"

namespace form_builder_test {

using namespace orbisane;
using namespace orbisane::forms;
using orbisane::testing::onNextDialog;

namespace {

// Every report of a form, in order.
template <class Record>
struct Reports {
  // The callback holds a pointer to this object, so a Reports has to stay alive and in place for
  // as long as the form may still report.
  std::vector<std::pair<Record, SaveRule>> seen;
  FormChange<Record> callback() {
    return [this](const Record& next, SaveRule rule) { seen.emplace_back(next, rule); };
  }
};

// The table is a function-local static, so repeated calls return one and the same object; tests
// that show a form again rely on that to keep its widgets. The rows cover a dropdown, a text field
// with a placeholder, a toggle without a caption, and a number that shows only while the record is
// enabled.
const FormTable<KnxEngineSettings>& knxForm() {
  using R = KnxEngineSettings;
  static const FormTable<R> table = {
      section("KNX"),
      row(&R::enabled, "Status", enabledDropdown(), "Runs the KNX engine on the gateway."),
      row(&R::label, "Name", textField(), "Shown in the project tree.").hint("KNX"),
      row(&R::knxNetIpRoutingEnabled, "", toggle("Routing"), "Passes telegrams between lines."),
      row(&R::knxNetIpClientCount, "Clients", numberField(), "How many tunnels the gateway opens.")
          .clampedTo(1, 32)
          .shownWhen([](const R& s) { return s.enabled(); }),
  };
  return table;
}

// The two dropdowns differ in how they show a value missing from their options: driver has no
// naming function, so the bare value appears, while modbusDeviceId turns "rtu-9" into "rtu-9 (not
// found)".
const FormTable<GensetManagerSettings>& gensetForm() {
  using R = GensetManagerSettings;
  static const FormTable<R> table = {
      row(&R::capacityKw, "Capacity (kW)", numberField(), "The generator's rated power.").clampedTo(1, 5000),
      row(&R::driver, "Driver", dropdown({{Json("mebay"), "Mebay"}, {Json("deepsea"), "DeepSea"}}),
          "The controller's protocol."),
      row(&R::modbusDeviceId, "Device",
          dropdown({{Json("rtu-1"), "Boiler room"}, {Json("rtu-2"), "Garage"}},
                   [](const Json& id) { return id.get<std::string>() + " (not found)"; }),
          "The Modbus device of the controller."),
  };
  return table;
}

KnxEngineSettings knx(Json map) { return KnxEngineSettings::fromJson(std::move(map)); }

// Searches the whole widget tree below the form by object name and type. A missing widget is
// recorded as a failure under its name, but null is still returned, because the ASSERT macros
// cannot be used in a function that returns a value.
template <class T>
T* field(QWidget& form, const char* name) {
  T* widget = form.findChild<T*>(name);
  EXPECT_NE(widget, nullptr) << name;
  return widget;
}

// Clearing is a change of its own and each typed character is another, so one call can cause
// several reports. Typing "40" passes through an empty text and "4" first, which is why callers
// look at the last report.
void retype(QLineEdit* edit, const QString& text) {
  edit->clear();
  QTest::keyClicks(edit, text);
}

}  // namespace

// An object name is the form's name, a dash, the field key in kebab case, and the key's optional
// third part as a suffix: "genset", capacityKw and "-field" give "genset-capacity-kw-field". The
// record id "node-1" does not enter the name, so widgets can keep theirs when another record is
// shown.
TEST(FormBuilder, NamesEachControlByFormAndFieldKey) {
  Reports<KnxEngineSettings> reports;
  std::unique_ptr<FormView> form(buildForm(FormKey{"knx-properties", "node-1"}, knxForm(),
                                           knx({{"enabled", true}}), reports.callback()));
  EXPECT_NE(form->findChild<QComboBox*>("knx-properties-enabled"), nullptr);
  EXPECT_NE(form->findChild<QLineEdit*>("knx-properties-label"), nullptr);
  EXPECT_NE(form->findChild<views::ToggleSwitch*>("knx-properties-knx-net-ip-routing-enabled"), nullptr);
  EXPECT_NE(form->findChild<QLineEdit*>("knx-properties-knx-net-ip-client-count"), nullptr);
  EXPECT_EQ(field<QLineEdit>(*form, "knx-properties-label")->placeholderText(), "KNX");

  std::unique_ptr<FormView> suffixed(buildForm(FormKey{"genset", "", "-field"}, gensetForm(),
                                               GensetManagerSettings{}, FormChange<GensetManagerSettings>{}));
  EXPECT_NE(suffixed->findChild<QLineEdit*>("genset-capacity-kw-field"), nullptr);
  EXPECT_NE(suffixed->findChild<QComboBox*>("genset-modbus-device-id-field"), nullptr);
  EXPECT_EQ(kebabCase("knxNetIpClientCount"), "knx-net-ip-client-count");
  EXPECT_EQ(kebabCase("solar-engine"), "solar-engine");
}

// The routing row has an empty caption, so it tests both sides: the toggle brings the label
// "Routing" itself, and no blank label may be left where the caption would be.
TEST(FormBuilder, CaptionsHelpAndHeaders) {
  std::unique_ptr<FormView> form(
      buildForm(FormKey{"knx"}, knxForm(), knx({{"enabled", true}}), FormChange<KnxEngineSettings>{}));
  QStringList texts;
  for (QLabel* label : form->findChildren<QLabel*>()) texts << label->text();
  EXPECT_TRUE(texts.contains("KNX")) << "section header";
  EXPECT_TRUE(texts.contains("Status"));
  EXPECT_TRUE(texts.contains("Routing")) << "a toggle carries its own text";
  EXPECT_FALSE(texts.contains("")) << "an empty caption makes no label";
  // Other tests pick index 0 to switch the engine on, so they depend on this order of the two
  // entries.
  const QStringList shown = {field<QComboBox>(*form, "knx-enabled")->itemText(0),
                             field<QComboBox>(*form, "knx-enabled")->itemText(1)};
  EXPECT_EQ(shown, (QStringList{"Enabled", "Disabled"}));
}

// Both dropdowns hold values outside their options here, so filling the form has to add entries
// and select them. Those selections must not be taken for user input, or merely opening a form
// would write to the project.
TEST(FormBuilder, ShowingAFormReportsNothing) {
  Reports<GensetManagerSettings> reports;
  const auto odd = GensetManagerSettings::fromJson({{"modbusDeviceId", "rtu-9"}})
                       .with(&GensetManagerSettings::driver, std::string("comap"));
  std::unique_ptr<FormView> form(buildForm(FormKey{"genset"}, gensetForm(), odd, reports.callback()));
  form->show();
  // Handles the events queued by showing the form, so a report caused by them would be caught as
  // well.
  QCoreApplication::processEvents();
  EXPECT_TRUE(reports.seen.empty());
}

// Input passes two stages. Text that cannot be read as a number of the field's type gives the
// record's default, and a readable number is then pulled into the row's range. The text in the box
// is left alone in both cases, so a half-typed number is not rewritten under the user's cursor.
TEST(FormBuilder, NumbersAreClampedAndABadNumberGivesTheDefault) {
  struct Case {
    const char* typed;
    int clients;
  };
  // The record's default is 4; the form keeps the count within 1 to 32.
  const Case whole[] = {{"12", 12},
                        {"40", 32},
                        {"0", 1},
                        {"-7", 1},
                        {"2.5", 4},
                        {"", 4},
                        {"abc", 4},
                        {" 9 ", 9},
                        {"99999999999999999999999", 4},
                        {"9223372036854775807", 32}};
  // A new form and a new list for each case keep the text and reports of one case out of the next.
  for (const Case& c : whole) {
    Reports<KnxEngineSettings> reports;
    std::unique_ptr<FormView> form(
        buildForm(FormKey{"knx"}, knxForm(), knx({{"enabled", true}}), reports.callback()));
    retype(field<QLineEdit>(*form, "knx-knx-net-ip-client-count"), c.typed);
    ASSERT_FALSE(reports.seen.empty()) << c.typed;
    EXPECT_EQ(reports.seen.back().first.knxNetIpClientCount(), c.clients) << c.typed;
    // The JSON is checked too, so that the limited number is what gets stored and not merely what
    // the getter returns.
    EXPECT_EQ(reports.seen.back().first.toJson()["knxNetIpClientCount"], c.clients) << c.typed;
    EXPECT_EQ(field<QLineEdit>(*form, "knx-knx-net-ip-client-count")->text(), c.typed) << "kept as typed";
  }
  struct RealCase {
    const char* typed;
    double capacity;
  };
  // For a fractional field "12.5" is valid as it stands. "1e400" is beyond the range of a double
  // and so counts as unreadable, giving the default 100 and not the upper limit 5000.
  const RealCase real[] = {{"12.5", 12.5}, {"0.2", 1}, {"9000", 5000}, {"x", 100}, {"1e400", 100}, {"", 100}};
  for (const RealCase& c : real) {
    Reports<GensetManagerSettings> reports;
    std::unique_ptr<FormView> form(
        buildForm(FormKey{"genset"}, gensetForm(), GensetManagerSettings{}, reports.callback()));
    retype(field<QLineEdit>(*form, "genset-capacity-kw"), c.typed);
    ASSERT_FALSE(reports.seen.empty()) << c.typed;
    EXPECT_DOUBLE_EQ(reports.seen.back().first.capacityKw(), c.capacity) << c.typed;
  }
}

// A held value outside the options (the genset's reader never gives one, but a record may hold one)
// is shown as an extra entry.
TEST(FormBuilder, AStoredValueOutsideTheOptionsIsAnExtraEntryWrittenOnlyWhenPicked) {
  Reports<GensetManagerSettings> reports;
  const auto odd = GensetManagerSettings::fromJson({{"modbusDeviceId", "rtu-9"}})
                       .with(&GensetManagerSettings::driver, std::string("comap"));
  std::unique_ptr<FormView> form(buildForm(FormKey{"genset"}, gensetForm(), odd, reports.callback()));
  QComboBox* driver = field<QComboBox>(*form, "genset-driver");
  // Two options and the extra entry for "comap", which sits last, at index 2.
  ASSERT_EQ(driver->count(), 3);
  EXPECT_EQ(driver->currentText(), "comap");
  EXPECT_EQ(field<QComboBox>(*form, "genset-modbus-device-id")->currentText(), "rtu-9 (not found)");
  EXPECT_TRUE(reports.seen.empty());

  driver->setCurrentIndex(1);  // the user picks DeepSea
  ASSERT_EQ(reports.seen.size(), 1u);
  EXPECT_EQ(reports.seen.back().first.driver(), "deepsea");
  EXPECT_EQ(reports.seen.back().second, SaveRule::AtOnce);
  // The extra entry has to remain after another one was picked, and has to carry the raw stored
  // value, so that the user can go back to it.
  driver->setCurrentIndex(2);  // and back to the value that was stored
  ASSERT_EQ(reports.seen.size(), 2u);
  EXPECT_EQ(reports.seen.back().first.driver(), "comap");
}

// An empty value gets no extra entry: the box shows "Boiler room" although the record still holds
// nothing. Picking that entry must therefore write "rtu-1" even though the visible selection does
// not change.
TEST(FormBuilder, AnEmptyStoredValueShowsTheFirstOptionAndIsWrittenWhenThatIsPicked) {
  Reports<GensetManagerSettings> reports;
  std::unique_ptr<FormView> form(
      buildForm(FormKey{"genset"}, gensetForm(), GensetManagerSettings{}, reports.callback()));
  QComboBox* device = field<QComboBox>(*form, "genset-modbus-device-id");
  EXPECT_EQ(device->count(), 2);
  EXPECT_EQ(device->currentText(), "Boiler room");
  EXPECT_TRUE(reports.seen.empty());
  // Calling setCurrentIndex(0) would do nothing, because index 0 is already current. QComboBox
  // emits activated for a user's choice even when the same entry is chosen again.
  emit device->activated(0);  // the user opens the list and picks the entry shown
  ASSERT_EQ(reports.seen.size(), 1u);
  EXPECT_EQ(reports.seen.back().first.modbusDeviceId(), "rtu-1");
}

// Makes three changes in a row without handing the form a new record, so the later reports can
// contain the earlier changes only if the form keeps its own updated record. Choices and switches
// are reported as AtOnce, typed text as Autosave.
TEST(FormBuilder, EachChangeIsOneReportOfTheChangedRecordWithTheFieldsSaveRule) {
  Reports<KnxEngineSettings> reports;
  // "custom" is a key the record type does not know; it is here to show that editing other fields
  // does not drop it.
  const auto held = knx({{"label", "Hall"}, {"custom", 7}});
  std::unique_ptr<FormView> form(buildForm(FormKey{"knx"}, knxForm(), held, reports.callback()));

  field<QComboBox>(*form, "knx-enabled")->setCurrentIndex(0);
  ASSERT_EQ(reports.seen.size(), 1u);
  EXPECT_EQ(reports.seen[0].first, held.with(&KnxEngineSettings::enabled, true));
  EXPECT_EQ(reports.seen[0].second, SaveRule::AtOnce);

  QTest::keyClicks(field<QLineEdit>(*form, "knx-label"), "s");
  ASSERT_EQ(reports.seen.size(), 2u);
  // Each change builds on the last: the switch stays on, the unknown key stays in the block.
  EXPECT_EQ(
      reports.seen[1].first,
      held.with(&KnxEngineSettings::enabled, true).with(&KnxEngineSettings::label, std::string("Halls")));
  EXPECT_EQ(reports.seen[1].first.toJson()["custom"], 7);
  EXPECT_EQ(reports.seen[1].second, SaveRule::Autosave);

  field<views::ToggleSwitch>(*form, "knx-knx-net-ip-routing-enabled")->click();
  ASSERT_EQ(reports.seen.size(), 3u);
  // The held record says nothing about routing, and its default is on, so one click turns it off.
  EXPECT_FALSE(reports.seen[2].first.knxNetIpRoutingEnabled());
  EXPECT_EQ(reports.seen[2].second, SaveRule::AtOnce);
}

// Covers the loop in which a report makes the shell show the form again while the keystroke is
// still being handled. If that refilled the field, the cursor would jump and text could be lost in
// the middle of typing.
TEST(FormBuilder, TheSameKeyNeverRefillsAFieldAndTakesTheNewRecordAsBase) {
  FormView form;
  std::vector<KnxEngineSettings> reported;
  KnxEngineSettings shell = knx({{"label", "Hall"}});
  // The shell stores each report and shows the form again, as its redraw does.
  const auto show = [&](const KnxEngineSettings& record) {
    showForm(form, FormKey{"knx", "node-knx"}, knxForm(), record,
             [&](const KnxEngineSettings& next, SaveRule) {
               reported.push_back(next);
               shell = next;
               showForm(form, FormKey{"knx", "node-knx"}, knxForm(), shell, FormChange<KnxEngineSettings>{});
             });
  };
  show(shell);
  form.show();
  QLineEdit* label = field<QLineEdit>(form, "knx-label");
  label->setFocus();
  QTest::keyClicks(label, " way");
  // Moves the cursor away from the end, so that the "!" typed later shows whether the field kept
  // both its text and its cursor position.
  label->setCursorPosition(2);
  EXPECT_EQ(form.findChild<QLineEdit*>("knx-label"), label);
  EXPECT_EQ(label->text(), "Hall way");
  EXPECT_EQ(label->cursorPosition(), 2);

  // A record changed elsewhere (undo, another view) under the same key: no field is refilled, and the
  // next change is made on that record.
  show(shell.with(&KnxEngineSettings::knxNetIpClientCount, 9)
           .with(&KnxEngineSettings::label, std::string("X")));
  EXPECT_EQ(label->text(), "Hall way");
  QTest::keyClicks(label, "!");
  ASSERT_FALSE(reported.empty());
  EXPECT_EQ(reported.back().knxNetIpClientCount(), 9);
  // The report takes the whole text of the edited field, so "Hall way" with "!" at position 2
  // replaces the "X" that came with the new record. The count of 9 was not edited and comes
  // through from that record.
  EXPECT_EQ(reported.back().label(), "Ha!ll way");
}

// Passes three records through one set of widgets. Each refill has to replace the text, the
// selection, the extra entries and the base record together, since anything left over would end up
// in the wrong record with the next change.
TEST(FormBuilder, AnotherKeyRefillsTheFieldsFromItsRecordWithoutReporting) {
  FormView form;
  Reports<GensetManagerSettings> reports;
  const auto first = GensetManagerSettings::fromJson({{"capacityKw", 40}})
                         .with(&GensetManagerSettings::driver, std::string("comap"));
  showForm(form, FormKey{"genset", "a"}, gensetForm(), first, reports.callback());
  QLineEdit* capacity = field<QLineEdit>(form, "genset-capacity-kw");
  QComboBox* driver = field<QComboBox>(form, "genset-driver");
  // Appended to "40" this makes 405, which is one change and hence one report.
  QTest::keyClicks(capacity, "5");
  ASSERT_EQ(reports.seen.size(), 1u);

  // The same table under another key: the widgets stay, filled with the other record, as if built
  // with it (the extra entry of the first record's driver is gone).
  const auto second = GensetManagerSettings::fromJson({{"capacityKw", 7}, {"driver", "deepsea"}});
  showForm(form, FormKey{"genset", "b"}, gensetForm(), second, reports.callback());
  EXPECT_EQ(form.findChild<QLineEdit*>("genset-capacity-kw"), capacity);
  EXPECT_EQ(capacity->text(), "7");
  EXPECT_EQ(driver->currentText(), "DeepSea");
  EXPECT_EQ(driver->count(), 2);
  EXPECT_EQ(reports.seen.size(), 1u) << "filling reports nothing";

  // A third record with a stored value outside the options, then a change made on it.
  const auto third = GensetManagerSettings::fromJson({{"label", "Shed"}})
                         .with(&GensetManagerSettings::driver, std::string("comap"));
  showForm(form, FormKey{"genset", "c"}, gensetForm(), third, reports.callback());
  EXPECT_EQ(driver->currentText(), "comap");
  EXPECT_EQ(driver->count(), 3);
  EXPECT_EQ(reports.seen.size(), 1u);
  // The entry is already current, so the reported record equals the third one: an explicit pick is
  // reported even when it changes no value.
  emit driver->activated(2);  // the user picks the entry shown: it is written
  ASSERT_EQ(reports.seen.size(), 2u);
  EXPECT_EQ(reports.seen.back().first, third.with(&GensetManagerSettings::driver, std::string("comap")));
  retype(capacity, "12");
  EXPECT_EQ(reports.seen.back().first.label(), "Shed") << "the change is made on the shown record";
  EXPECT_DOUBLE_EQ(reports.seen.back().first.capacityKw(), 12);
}

// Both tables have a label row and so use the same object name. The old field has to leave the
// tree at once, or a search by name could find it instead of the new one.
TEST(FormBuilder, AnotherTableBuildsTheFieldsAnewAndTheOldOnesReportNothing) {
  FormView form;
  int reports = 0;
  const auto count = FormChange<KnxEngineSettings>([&](auto&&...) { ++reports; });
  showForm(form, FormKey{"knx", "a"}, knxForm(), knx({{"label", "First"}}), count);
  QLineEdit* first = field<QLineEdit>(form, "knx-label");
  const FormTable<KnxEngineSettings> labelOnly = {row(&KnxEngineSettings::label, "Name", textField(), "")};
  showForm(form, FormKey{"knx", "b"}, labelOnly, knx({{"label", "Second"}}), count);
  QLineEdit* second = field<QLineEdit>(form, "knx-label");
  EXPECT_NE(second, first);
  EXPECT_EQ(second->text(), "Second");
  EXPECT_EQ(form.findChildren<QLineEdit*>("knx-label").size(), 1) << "the old fields are out of the tree";
  EXPECT_EQ(form.findChild<QComboBox*>("knx-enabled"), nullptr);
  // No event loop runs between the second showForm and this line, which keeps the pointer usable.
  // The zero below also covers both fillings of the form.
  first->setText("late");  // still alive until the event loop deletes it
  EXPECT_EQ(reports, 0);
}

// The rule is applied again to the form's own record after each change: the callback is empty and
// showForm is not called a second time, yet the row appears.
TEST(FormBuilder, RowsShowByTheirRuleWithoutRebuilding) {
  FormView form;
  KnxEngineSettings shell = knx({});
  showForm(form, FormKey{"knx"}, knxForm(), shell, FormChange<KnxEngineSettings>{});
  // isVisible is false for any child of a hidden window, so without this the later check for a
  // visible row could not succeed.
  form.show();
  // rowWidget takes the field key as the record spells it, not the kebab-case object name.
  QWidget* count = form.rowWidget("knxNetIpClientCount");
  ASSERT_NE(count, nullptr);
  EXPECT_FALSE(count->isVisible());
  QLineEdit* label = field<QLineEdit>(form, "knx-label");
  field<QComboBox>(form, "knx-enabled")->setCurrentIndex(0);
  EXPECT_TRUE(count->isVisible());
  EXPECT_EQ(form.findChild<QLineEdit*>("knx-label"), label);
}

// Rows beside the row before them share its line and its width, and each still stores its own field.
TEST(FormBuilder, RowsBesideThePreviousShareItsLine) {
  using R = KnxEngineSettings;
  // besidePrevious chains: routing joins the line of clients, and status joins the line routing is
  // already on, so three rows share one parent while the name keeps a line to itself.
  const FormTable<R> table = {
      row(&R::label, "Name", textField(), ""),
      row(&R::knxNetIpClientCount, "Clients", numberField(), "").clampedTo(1, 32),
      row(&R::knxNetIpRoutingEnabled, "", toggle("Routing"), "").besidePrevious(),
      row(&R::enabled, "Status", enabledDropdown(), "").besidePrevious(),
  };
  Reports<R> reports;
  FormView form;
  showForm(form, FormKey{"line"}, table, knx({}), reports.callback());
  form.resize(600, 400);
  form.show();
  QWidget* name = form.rowWidget("label");
  QWidget* clients = form.rowWidget("knxNetIpClientCount");
  QWidget* routing = form.rowWidget("knxNetIpRoutingEnabled");
  QWidget* status = form.rowWidget("enabled");
  EXPECT_EQ(clients->parentWidget(), routing->parentWidget());
  EXPECT_EQ(clients->parentWidget(), status->parentWidget());
  EXPECT_NE(name->parentWidget(), clients->parentWidget());
  EXPECT_EQ(clients->y(), routing->y());
  EXPECT_LT(clients->x(), routing->x());
  EXPECT_LT(routing->x(), status->x());
  // Dividing a line's width into whole pixels can leave a small remainder, hence the tolerance of
  // 2.
  EXPECT_NEAR(clients->width(), status->width(), 2);
  EXPECT_GT(clients->parentWidget()->y(), name->y());
  retype(field<QLineEdit>(form, "line-knx-net-ip-client-count"), "40");
  ASSERT_FALSE(reports.seen.empty());
  EXPECT_EQ(reports.seen.back().first.knxNetIpClientCount(), 32);
}

// The hook gets the key, caption and help of the touched row, taken from the table. The last touch
// is compared, so the test does not fix how many a single click produces.
TEST(FormBuilder, TouchingAFieldReportsItsHelp) {
  std::vector<FieldTouch> touches;
  FormHooks hooks;
  hooks.touched = [&](const FieldTouch& touch) { touches.push_back(touch); };
  std::unique_ptr<FormView> form(buildForm(FormKey{"knx"}, knxForm(), knx({{"enabled", true}}),
                                           FormChange<KnxEngineSettings>{}, FormLayout{}, hooks));
  form->show();
  // A window must be on screen and active before a click can reliably move the keyboard focus into
  // one of its fields.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  form->activateWindow();
  QTest::mouseClick(field<QLineEdit>(*form, "knx-label"), Qt::LeftButton);
  ASSERT_FALSE(touches.empty());
  EXPECT_EQ(touches.back().fieldKey, "label");
  EXPECT_EQ(touches.back().caption, "Name");
  EXPECT_EQ(touches.back().help, "Shown in the project tree.");
  QTest::mouseClick(field<views::ToggleSwitch>(*form, "knx-knx-net-ip-routing-enabled"), Qt::LeftButton);
  EXPECT_EQ(touches.back().fieldKey, "knxNetIpRoutingEnabled");
  EXPECT_EQ(touches.back().help, "Passes telegrams between lines.");
}

TEST(FormBuilder, EnterInATextFieldSubmits) {
  int submitted = 0;
  FormHooks hooks;
  hooks.submitted = [&] { ++submitted; };
  std::unique_ptr<FormView> form(
      buildForm(FormKey{"knx"}, knxForm(), knx({}), FormChange<KnxEngineSettings>{}, FormLayout{}, hooks));
  QTest::keyClick(field<QLineEdit>(*form, "knx-label"), Qt::Key_Return);
  EXPECT_EQ(submitted, 1);
}

// Follows a colour both ways: the field's text opens the picker, and the colour accepted there
// returns as text with a leading "#", although it is typed into the picker without one.
TEST(FormBuilder, TheColourSwatchOpensThePickerAndWritesItsColourInTheFieldsForm) {
  const FormTable<PanelSpec> table = {
      row(&PanelSpec::canvasColor, "Canvas", colourField(ColourText::Hex), "The canvas colour."),
  };
  PanelSpec panel;
  panel = panel.with(&PanelSpec::canvasColor, "#102030");
  Reports<PanelSpec> reports;
  std::unique_ptr<FormView> form(buildForm(FormKey{"theme"}, table, panel, reports.callback()));
  auto* swatch = form->findChild<QAbstractButton*>("theme-canvas-color-swatch");
  ASSERT_NE(swatch, nullptr);

  // The handler is set up before the click because the click does not return until the dialog is
  // closed; the checks after it already see the result.
  onNextDialog("color-picker-dialog", [](QDialog& dialog) {
    auto& picker = static_cast<views::ColorPickerDialog&>(dialog);
    const QColor opened = views::color_picker::colorOf(picker.hsv());
    // The picker holds its colour as hue, saturation and value, and converting back to red, green
    // and blue can round, so the three differences may add up to 2.
    EXPECT_LE(
        std::abs(opened.red() - 0x10) + std::abs(opened.green() - 0x20) + std::abs(opened.blue() - 0x30), 2)
        << "opened with the field's colour";
    auto* hex = picker.findChild<QLineEdit*>("color-picker-hex");
    ASSERT_NE(hex, nullptr);
    hex->selectAll();
    QTest::keyClicks(hex, "00FF00");
    picker.findChild<QPushButton*>("color-picker-ok")->click();
  });
  QTest::mouseClick(swatch, Qt::LeftButton);
  EXPECT_EQ(field<QLineEdit>(*form, "theme-canvas-color")->text(), "#00FF00");
  ASSERT_FALSE(reports.seen.empty());
  EXPECT_EQ(reports.seen.back().first.canvasColor(), "#00FF00");

  onNextDialog("color-picker-dialog", [](QDialog& picker) { picker.reject(); });
  // The accepted colour has already left reports, so the cancelled run is compared with their
  // number and not with zero.
  const std::size_t before = reports.seen.size();
  QTest::mouseClick(swatch, Qt::LeftButton);
  EXPECT_EQ(reports.seen.size(), before) << "a cancelled picker changes nothing";
}

// row() finds the key of a member through the record's fields(), and "other" is not listed there.
// Throwing while the table is being built exposes the mistake before a form could show a field
// that has no key to be stored under.
TEST(FormBuilder, AMemberOutsideTheRecordsFieldTableIsAFaultOfTheTable) {
  struct Loose : TableRecord<Loose> {
    int counted = 0;
    int other = 0;
    static const auto& fields() {
      static const auto table = std::tuple{field("counted", &Loose::counted)};
      return table;
    }
  };
  EXPECT_THROW(row(&Loose::other, "Other", numberField(), ""), std::logic_error);
}

}  // namespace form_builder_test
