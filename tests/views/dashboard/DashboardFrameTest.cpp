// The frame of the dashboard forms and its binding rows, on a probe form of the frame.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "models/FieldBindings.h"
#include "views/devices/DashboardPropertiesForm.h"
#include "views/devices/FieldBindingFormRow.h"

namespace dashboard_frame_test {

using namespace orbisane;
using views::devices::DashboardPropertiesForm;

namespace {

// With the "Not mapped" entry in front, a drop-down over these options has four entries: 0 is "Not
// mapped", 1 is AC power, 2 is Energy today and 3 is the Modbus point. System options are shown
// with their group before the label, as in "Solar Manager: Roof - AC power"; the Modbus text is
// shown as it stands. Tests below rely on these indexes and texts.
std::shared_ptr<const BindingOptionMap> probeOptions() {
  auto options = std::make_shared<BindingOptionMap>();
  options->put(SystemObjectOptions{{"system:solar:pac", "Roof - AC power", "Solar Manager"},
                                   {"system:solar:eday", "Roof - Energy today", "Solar Manager"}});
  options->put(OptionList{{"modbus:meter:v1", "Modbus RTU: Meter - Voltage L1"}});
  return options;
}

// The form receives a pointer to this map, so the map is static and outlives every form. It is
// keyed by property, hence "objectWidth" for the control named "width", and fields without an
// entry fall back to the general text.
const FieldHelpMap& probeHelp() {
  static const FieldHelpMap map = {{"label", "The panel's own name."}, {"objectWidth", "The panel's width."}};
  return map;
}

// A panel form with two binding rows over one option map; it keeps every change it sends.
class ProbePanelForm : public DashboardPropertiesForm {
 public:
  // The callbacks hold references to both vectors, so these must live longer than the form.
  ProbePanelForm(const SmartObject& object, std::vector<FieldEdits>& sent,
                 std::vector<forms::ReportedHelp>& helps)
      : DashboardPropertiesForm(
            {"probe-panel", "Probe Panel Properties", &probeHelp(), "The general text."}, object,
            [&sent](const FieldEdits& edits) { sent.push_back(edits); },
            [&helps](const forms::ReportedHelp& help) { helps.push_back(help); }) {
    const std::shared_ptr<const BindingOptionMap> options = probeOptions();
    showTable(views::devices::dashboardTable(
        "probe-panel",
        {forms::section("Readouts"), views::devices::fieldBindingRow("production", "Production", options),
         views::devices::fieldBindingRow("voltageL1", "Voltage L1", options)}));
  }
};

// The id is the same on each call, so handing a second result to showObject() counts as the same
// object with new properties and not as a change of selection.
SmartObject panel(const Json& properties) {
  SmartObject object;
  object.id = "panel-1";
  object.type = "generator-panel";
  object.label = "Generator";
  object.objectWidth = 420;
  object.properties = std::make_shared<const Json>(properties);
  return object;
}

class DashboardFrameTest : public ::testing::Test {
 protected:
  void show(const Json& properties) {
    // Each call builds a new form but leaves the recorded edits and helps in place; a test that
    // shows several forms has to clear them itself.
    form = std::make_unique<ProbePanelForm>(panel(properties), sent, helps);
    form->resize(420, 1400);
    form->show();
    settle();
  }
  static void settle() {
    // Several rounds are run so that work posted while one round is handled gets its turn as well.
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }
  template <class T = QWidget>
  T* control(const std::string& suffix) const {
    T* found = form->findChild<T*>(QString::fromStdString("probe-panel-properties-" + suffix));
    // This is an EXPECT because the ASSERT macros of GoogleTest can only be used in functions that
    // return void.
    EXPECT_NE(found, nullptr) << suffix;
    return found;
  }
  void pick(const std::string& suffix, const QString& text) {
    QComboBox* box = control<QComboBox>(suffix);
    const int index = box->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    box->setCurrentIndex(index);
    // setCurrentIndex() does not emit activated(), and it emits nothing at all when the entry is
    // already current. Emitting it by hand completes a user's pick and makes choosing the entry
    // already shown possible.
    box->activated(index);
    settle();
  }
  void paste(const std::string& suffix, const QString& text) {
    QLineEdit* field = control<QLineEdit>(suffix);
    // With everything selected, insert() replaces the old text in a single change, and an empty
    // text clears the field. Typing by key would pass through every intermediate text.
    field->selectAll();
    field->insert(text);
    settle();
  }

  // Members are destroyed in reverse order, so the form, declared last, goes before the two
  // vectors that its callbacks refer to. Keep this order.
  std::vector<FieldEdits> sent;
  std::vector<forms::ReportedHelp> helps;
  std::unique_ptr<ProbePanelForm> form;
};

}  // namespace

TEST_F(DashboardFrameTest, ShowsTheCommonFieldsInTheirOrderUnderTheKeyPrefix) {
  show(Json::object());
  EXPECT_NE(form->findChild<QWidget*>("probe-panel-properties-list"), nullptr);
  for (const char* suffix : {"label", "require-pin", "restrict-users", "field-production", "field-voltageL1",
                             "width", "height", "position-x", "position-y", "scale"}) {
    EXPECT_NE(form->findChild<QWidget*>(QString("probe-panel-properties-") + suffix), nullptr) << suffix;
  }
  // Building and showing the form must not count as an edit.
  EXPECT_TRUE(sent.empty());
}

TEST_F(DashboardFrameTest, APanelWithoutBindingsShowsNotMappedAndTheFirstPickMakesTheMap) {
  show(Json::object());
  EXPECT_EQ(control<QComboBox>("field-production")->currentText(), "Not mapped");
  pick("field-production", "Solar Manager: Roof - AC power");
  ASSERT_EQ(sent.size(), 1u);
  // The edit carries the whole map under "fieldBindings", not a single binding, and creates the
  // map where the object had none.
  EXPECT_EQ(sent[0], (FieldEdits{{"fieldBindings", Json{{"production", "system:solar:pac"}}}}));
}

TEST_F(DashboardFrameTest, APickSetsTheKeyInPlaceAndNotMappedRemovesIt) {
  show(Json{{"fieldBindings", {{"production", "system:solar:pac"}, {"voltageL1", "modbus:meter:v1"}}}});
  pick("field-production", "Solar Manager: Roof - Energy today");
  pick("field-voltageL1", "Not mapped");
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0][0].value.dump(), R"({"production":"system:solar:eday","voltageL1":"modbus:meter:v1"})");
  // The second edit already contains the first pick, although no updated object was handed to the
  // form in between. Without that, the second pick would bring back the old production id.
  EXPECT_EQ(sent[1][0].value.dump(), R"({"production":"system:solar:eday"})");
}

TEST_F(DashboardFrameTest, AnIdThatIsNoOptionShowsNotMappedAndStaysUntilThePick) {
  show(Json{{"fieldBindings", {{"production", "modbus:gone"}, {"voltageL1", "modbus:meter:v1"}}}});
  EXPECT_EQ(control<QComboBox>("field-production")->currentText(), "Not mapped");
  EXPECT_EQ(control<QComboBox>("field-voltageL1")->currentText(), "Modbus RTU: Meter - Voltage L1");
  EXPECT_TRUE(sent.empty());
  // Choosing the "Not mapped" it shows removes the stale id.
  pick("field-production", "Not mapped");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0][0].value.dump(), R"({"voltageL1":"modbus:meter:v1"})");
}

TEST_F(DashboardFrameTest, TheBindingsFollowTheObjectAsTheInspectorHandsItAgain) {
  show(Json::object());
  paste("label", "Typed");
  // The object handed in is labelled "Generator", so the check of the label below would fail if
  // the form refreshed the text that is held.
  form->showObject(panel(Json{{"fieldBindings", {{"voltageL1", "modbus:meter:v1"}}}}));
  EXPECT_EQ(control<QComboBox>("field-voltageL1")->currentText(), "Modbus RTU: Meter - Voltage L1");
  // A held text stays as typed.
  EXPECT_EQ(control<QLineEdit>("label")->text(), "Typed");
  // The next pick starts from the object handed in.
  pick("field-production", "Solar Manager: Roof - AC power");
  // The new key is appended after the existing one. Only the last edit is looked at, because the
  // typed label has sent an edit too.
  EXPECT_EQ(sent.back()[0].value.dump(),
            R"({"voltageL1":"modbus:meter:v1","production":"system:solar:pac"})");
}

TEST_F(DashboardFrameTest, GeometryTextsFollowTheirRules) {
  struct Case {
    const char* suffix;
    const char* typed;
    FieldEdits expected;
  };
  // An empty list of edits means that nothing may be sent. "inf" and "nan" are refused although
  // number parsers commonly accept them. The scale is typed in percent, so 150 is sent as 1.5; an
  // empty text and "12.5" both send 1.0, while zero and negative values send nothing.
  const std::vector<Case> cases = {
      {"width", "abc", {}},
      {"width", "inf", {}},
      {"height", "nan", {}},
      {"width", "300", {{"objectWidth", 300.0}}},
      {"position-x", "12.5", {{"x", 12.5}}},
      {"scale", "150", {{"scale", 1.5}}},
      {"scale", "12.5", {{"scale", 1.0}}},
      {"scale", "", {{"scale", 1.0}}},
      {"scale", "0", {}},
      {"scale", "-20", {}},
      {"label", "", {{"label", ""}}},
  };
  for (const Case& c : cases) {
    show(Json::object());
    // The list is shared by the forms of all cases, so an edit of an earlier case would otherwise
    // be taken for this one's.
    sent.clear();
    paste(c.suffix, c.typed);
    EXPECT_EQ(sent.empty() ? FieldEdits{} : sent.back(), c.expected) << c.suffix << " " << c.typed;
    // The field keeps the typed text even when it was refused or sent as another value, so a user
    // in the middle of typing is not interrupted.
    EXPECT_EQ(control<QLineEdit>(c.suffix)->text(), c.typed) << c.suffix;
  }
}

TEST_F(DashboardFrameTest, APressReportsTheHelpOfItsTitleOrTheGeneralText) {
  show(Json::object());
  QTest::mousePress(control<QLineEdit>("label"), Qt::LeftButton);
  QTest::mousePress(control<QLineEdit>("position-y"), Qt::LeftButton);
  // On the caption of the drop-down, whose popup would take the next presses.
  for (QLabel* caption : form->findChildren<QLabel*>()) {
    if (caption->text() == "Production") QTest::mousePress(caption, Qt::LeftButton);
  }
  QApplication::processEvents();
  // The presses were made in the order label, Position Y, Production, and the reports are expected
  // in that order. The ASSERT guards the indexing below.
  ASSERT_GE(helps.size(), 3u);
  EXPECT_EQ(helps[0], (forms::ReportedHelp{"Label", "The panel's own name."}));
  EXPECT_EQ(helps[1], (forms::ReportedHelp{"Position Y", "The general text."}));
  EXPECT_EQ(helps[2], (forms::ReportedHelp{"Production", "The general text."}));
}

TEST(FieldBindingRow, IsStatelessAndReportsEachPick) {
  std::vector<std::string> picks;
  views::devices::FieldBindingRow row("unit-field-mode", "Mode", "modbus:gone", probeOptions(),
                                      [&picks](const std::string& id) { picks.push_back(id); });
  QComboBox* box = row.findChild<QComboBox*>("unit-field-mode");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->currentText(), "Not mapped");
  // Three options and "Not mapped": the unknown id "modbus:gone" does not get an entry of its own.
  EXPECT_EQ(box->count(), 4);
  EXPECT_NE(row.findChild<QLabel*>(), nullptr);
  // Activating the entry already shown still reports the empty id, since the row was given a stale
  // one; this is how a stale id can be cleared. The next line changes the index without an
  // activation, and that must be reported too.
  box->activated(0);
  box->setCurrentIndex(2);
  EXPECT_EQ(picks, (std::vector<std::string>{"", "system:solar:eday"}));
}

TEST(FieldBindingRow, APickThatItsOwnerShowsAtOnceIsReportedOnce) {
  std::vector<std::string> picks;
  // Declared before it is built because the callback uses it. The row may therefore report nothing
  // during construction, when the pointer is still null.
  std::unique_ptr<views::devices::FieldBindingRow> row;
  row = std::make_unique<views::devices::FieldBindingRow>("k", "Mode", "", probeOptions(),
                                                          [&](const std::string& id) {
                                                            picks.push_back(id);
                                                            // The owner answers at once, inside the report, so
                                                            // by the time the activation arrives the row already
                                                            // shows the picked id and must not report it again.
                                                            row->show(id);
                                                          });
  // As the box reports a user's pick: the change of entry, then the activation of the entry.
  row->dropdown()->setCurrentIndex(1);
  row->dropdown()->activated(1);
  EXPECT_EQ(picks, (std::vector<std::string>{"system:solar:pac"}));
  // Showing an id from outside moves the entry but is no pick, so the count stays at one.
  row->show("modbus:meter:v1");
  EXPECT_EQ(row->dropdown()->currentText(), "Modbus RTU: Meter - Voltage L1");
  EXPECT_EQ(picks.size(), 1u);
}

TEST(FieldBindingRow, RowsOverOneOptionMapShareOneListOfEntries) {
  const std::shared_ptr<const BindingOptionMap> options = probeOptions();
  views::devices::FieldBindingRow first("a", "A", "system:solar:pac", options, {});
  views::devices::FieldBindingRow second("b", "B", "", options, {});
  // Comparing the model pointers proves that the entries exist once and are not copied per row.
  // The current entry still belongs to each box, as the two different texts show.
  EXPECT_EQ(first.dropdown()->model(), second.dropdown()->model());
  EXPECT_EQ(first.dropdown()->currentText(), "Solar Manager: Roof - AC power");
  EXPECT_EQ(second.dropdown()->currentText(), "Not mapped");
}

}  // namespace dashboard_frame_test
