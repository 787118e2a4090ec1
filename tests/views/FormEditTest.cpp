/*
 * Checks what a form reports when one field is edited: the names and new values of the changed
 * fields, the save rule and the whole next record. A test builds a form whose callback appends to
 * an Edits list, acts on a widget found by its name and reads the last entry. withEdits ties the
 * parts together, since the reported fields applied to the earlier record must give the reported
 * next one. Besides rows on plain members, rows over an object's JSON properties are covered, with
 * their defaults, ranges and whole-number display.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "models/KnxEngineSettings.h"
#include "models/ObjectEdits.h"
#include "models/ObjectTypeDescriptor.h"
#include "models/ObjectTypeProperties.h"
#include "models/TableRecord.h"
#include "models/TableRecordDefinitions.h"
#include "views/controls/ToggleSwitch.h"
#include "views/forms/Controls.h"
#include "views/forms/FormBuilder.h"
#include "views/forms/PropertyRows.h"

namespace form_edit_test {

using namespace orbisane;
using namespace orbisane::forms;

namespace {

// Collects the reports of one form in order. The callback keeps this, so an Edits must stay in
// place and outlive its form; the tests declare it before the form.
template <class Record>
struct Edits {
  std::vector<FormEdit<Record>> seen;
  FormEditReport<Record> callback() {
    return [this](const FormEdit<Record>& edit) { seen.push_back(edit); };
  }
};

template <class T>
T* field(QWidget& form, const char* name) {
  T* widget = form.findChild<T*>(name);
  EXPECT_NE(widget, nullptr) << name;
  return widget;
}

void retype(QLineEdit* edit, const QString& text) {
  edit->selectAll();
  edit->insert(text);
}

// Chooses by the shown text. An entry that is already current makes no change and so no report; a
// text not in the list gives index -1, which clears the choice.
void pick(QWidget& form, const char* name, const QString& shown) {
  auto* box = field<QComboBox>(form, name);
  box->setCurrentIndex(box->findText(shown));
}

// ---- A record whose data type decides its family ------------------------------------------------

struct Datapoint : TableRecord<Datapoint> {
  std::string name;
  std::string dataType = "1.001";
  std::string family = "switch";
  template <class R = Datapoint>
  static const auto& fields() {
    // family is marked savedAtOnce while dataType, whose row also writes it, is not; this
    // difference shows which field's rule a joint change takes.
    static const auto table = std::tuple{field("name", &R::name), field("dataType", &R::dataType),
                                         field("family", &R::family).savedAtOnce()};
    return table;
  }
};

// The dot is part of the prefix: "5.001" gives "scaling", but "14.001" does not match "1." and
// falls through to "value", as "9.001" does.
std::string familyOf(const std::string& dataType) {
  if (dataType.starts_with("1.")) return "switch";
  if (dataType.starts_with("5.")) return "scaling";
  return "value";
}

// The function given to alsoWrites reads the record with the new data type already in it, so
// picking "5.001" yields "scaling" in the same change.
const FormTable<Datapoint>& datapointForm() {
  static const FormTable<Datapoint> table = {
      row(&Datapoint::name, "Name", textField(), "The datapoint's name."),
      row(&Datapoint::dataType, "Data type",
          dropdown(
              {{Json("1.001"), "Switch"}, {Json("5.001"), "Percentage"}, {Json("9.001"), "Temperature"}}),
          "How the value is coded.")
          .alsoWrites(&Datapoint::family, [](const Datapoint& d) { return familyOf(d.dataType); }),
  };
  return table;
}

// ---- An object form over declared properties ------------------------------------------------------

const FormTable<SmartObject>& objectForm() {
  using D = DeviceFormProperties;
  // The rows differ in where they write: to members of the object such as label and x, to an entry
  // of its JSON properties, or to two entries at once for the Hue device and its bindings.
  static const FormTable<SmartObject> table = {
      labelRow("Label", textField(), ""),
      propertyRow(SwitchProperties::switchingType, "Switching Type",
                  dropdown({{Json("on-press"), "Press"}, {Json("on-off-normal-open"), "Normal"}}), ""),
      propertyRow(SwitchProperties::usePopup, "Use Popup", enabledDropdown(), ""),
      wholeNumberRow(ShapeProperties::fillOpacity, "Opacity", numberField(), ""),
      geometryRow("x", "Position X", numberField(), ""),
      scalePercentRow("Size %", numberField(), ""),
      pairRow(
          D::hueDevice, D::fieldBindings, "Hue Device",
          dropdown({{Json(""), "None"}, {Json("hue-1"), "Ceiling"}}), "",
          [](const Json& id) {
            // The type is tested first because get<std::string>() throws on a value that is no
            // string. Without a device the bindings become an empty object, so those of an earlier
            // device do not stay behind.
            const bool none = !id.is_string() || id.get<std::string>().empty();
            return std::pair{id, none ? Json::object() : Json{{"on", "hue:ceiling.on"}}};
          },
          true),
  };
  return table;
}

// An object with a single stored property, so the rows over the other declared properties find
// nothing and fall back to their defaults. Its x of 10.4 is shown as 10, which tells the shown
// number from the stored one.
SmartObject bareObject() {
  SmartObject object;
  object.id = "o1";
  object.type = "switch";
  object.label = "Lamp";
  object.x = 10.4;
  object.properties = std::make_shared<const Json>(Json{{"protocol", "KNX"}});
  return object;
}

}  // namespace

// ---- A change carries its field -------------------------------------------------------------------

TEST(FormEdit, EachChangeCarriesTheFieldItChangedWithItsValueAndSaveRule) {
  const FormTable<KnxEngineSettings> table = {
      row(&KnxEngineSettings::enabled, "Status", enabledDropdown(), ""),
      row(&KnxEngineSettings::label, "Name", textField(), ""),
      row(&KnxEngineSettings::knxNetIpRoutingEnabled, "", toggle("Routing"), ""),
      row(&KnxEngineSettings::knxNetIpClientCount, "Clients", numberField(), "").clampedTo(1, 32),
  };
  Edits<KnxEngineSettings> edits;
  std::unique_ptr<FormView> form(buildForm(FormKey{"knx"}, table, KnxEngineSettings{}, edits.callback()));
  struct Step {
    std::function<void()> act;
    FieldEdits fields;
    SaveRule save;
  };
  // The steps act on one form in this order, each on the record the last one left. Routing starts
  // on, so its click reports false, and the typed 99 is cut to 32, the upper limit.
  const Step steps[] = {
      {[&] { pick(*form, "knx-enabled", "Enabled"); }, {{"enabled", true}}, SaveRule::AtOnce},
      {[&] { retype(field<QLineEdit>(*form, "knx-label"), "Hall"); },
       {{"label", "Hall"}},
       SaveRule::Autosave},
      {[&] { field<views::ToggleSwitch>(*form, "knx-knx-net-ip-routing-enabled")->click(); },
       {{"knxNetIpRoutingEnabled", false}},
       SaveRule::AtOnce},
      {[&] { retype(field<QLineEdit>(*form, "knx-knx-net-ip-client-count"), "99"); },
       {{"knxNetIpClientCount", 32}},
       SaveRule::Autosave},
  };
  for (const Step& step : steps) {
    const std::size_t before = edits.seen.size();
    step.act();
    ASSERT_EQ(edits.seen.size(), before + 1);
    EXPECT_EQ(edits.seen.back().fields, step.fields);
    EXPECT_EQ(edits.seen.back().save, step.save);
    // The reported fields, written into the record the form started from, give the record it reports
    // as far as those fields go.
    const KnxEngineSettings applied = withEdits(edits.seen[before > 0 ? before - 1 : 0].next, step.fields);
    // The first step has no earlier report, and index 0 is then its own; comparing would prove
    // nothing, so the check starts with the second step.
    if (before > 0) EXPECT_EQ(applied, edits.seen.back().next);
  }
}

// ---- A row that writes two fields in one change ---------------------------------------------------

TEST(FormEdit, ARowWritesItsFieldAndTheDerivedOneInOneChange) {
  Edits<Datapoint> edits;
  std::unique_ptr<FormView> form(buildForm(FormKey{"dp"}, datapointForm(), Datapoint{}, edits.callback()));
  struct Case {
    const char* picked;
    const char* dataType;
    const char* family;
  };
  // Switch comes last because the form starts on it: picked first, it would be no change and bring
  // no report.
  const Case cases[] = {
      {"Percentage", "5.001", "scaling"}, {"Temperature", "9.001", "value"}, {"Switch", "1.001", "switch"}};
  for (const Case& c : cases) {
    const std::size_t before = edits.seen.size();
    pick(*form, "dp-data-type", c.picked);
    ASSERT_EQ(edits.seen.size(), before + 1) << c.picked << ": one change";
    EXPECT_EQ(edits.seen.back().fields, (FieldEdits{{"dataType", c.dataType}, {"family", c.family}}));
    EXPECT_EQ(edits.seen.back().next.dataType, c.dataType);
    EXPECT_EQ(edits.seen.back().next.family, c.family);
    EXPECT_EQ(edits.seen.back().save, SaveRule::Autosave) << "the row's own field's rule";
  }
  retype(field<QLineEdit>(*form, "dp-name"), "Dimmer");
  EXPECT_EQ(edits.seen.back().fields, (FieldEdits{{"name", "Dimmer"}})) << "other rows write their own";
}

// ---- Rows over the declared properties of an object type ------------------------------------------

TEST(PropertyRows, AMissingPropertyShowsItsDeclaredDefaultAndShowingWritesNothing) {
  Edits<SmartObject> edits;
  std::unique_ptr<FormView> form(buildForm(FormKey{"obj"}, objectForm(), bareObject(), edits.callback()));
  EXPECT_EQ(field<QLineEdit>(*form, "obj-label")->text(), "Lamp");
  // The declared default is the second option of the row, so a drop-down that fell back to its
  // first entry would show Press.
  EXPECT_EQ(SwitchProperties::switchingType.initial(), "on-off-normal-open");
  EXPECT_EQ(field<QComboBox>(*form, "obj-switching-type")->currentText(), "Normal") << "not the first option";
  EXPECT_EQ(field<QComboBox>(*form, "obj-use-popup")->currentText(), "Disabled");
  EXPECT_EQ(field<QLineEdit>(*form, "obj-shape-fill-opacity")->text(),
            QString::number(ShapeProperties::fillOpacity.initial()));
  EXPECT_EQ(field<QLineEdit>(*form, "obj-x")->text(), "10") << "whole design pixels";
  EXPECT_EQ(field<QLineEdit>(*form, "obj-scale")->text(), "100");
  EXPECT_TRUE(edits.seen.empty());

  // The switch type's own table holds the very declaration: one default for the catalogue and the form.
  const Json made = newObjectProperties(*findObjectTypeDescriptor("switch"), 1);
  EXPECT_EQ(made.at("switchingType"), SwitchProperties::switchingType.initial());
  EXPECT_EQ(made.at("usePopup"), SwitchProperties::usePopup.initial());
}

TEST(PropertyRows, AnEditWritesThePropertyWithinItsDeclaredRangeAndReportsItsKey) {
  struct Case {
    const char* field;
    const char* typed;  // into a line edit; none: the drop-down's shown text below
    const char* picked;
    FieldEdits reported;
  };
  // A number is cut to the declared range, 150 to 100, while text that is no whole number writes
  // the declared default, also 100. Position X keeps its fraction, 40.5, though the form shows
  // whole pixels at first, and the size is a percentage, so 150 is written as 1.5. An empty list
  // of fields means that no report may come.
  const Case cases[] = {
      {"obj-shape-fill-opacity", "40", nullptr, {{"shapeFillOpacity", 40}}},
      {"obj-shape-fill-opacity", "150", nullptr, {{"shapeFillOpacity", 100}}},  // the declared range
      {"obj-shape-fill-opacity", "abc", nullptr, {{"shapeFillOpacity", 100}}},  // the declared default
      {"obj-shape-fill-opacity", "2.5", nullptr, {{"shapeFillOpacity", 100}}},  // no whole number
      {"obj-use-popup", nullptr, "Enabled", {{"usePopup", true}}},
      {"obj-switching-type", nullptr, "Press", {{"switchingType", "on-press"}}},
      {"obj-label", "Hall", nullptr, {{"label", "Hall"}}},
      {"obj-x", "40.5", nullptr, {{"x", 40.5}}},
      {"obj-x", "4x", nullptr, {}},  // no number: nothing
      {"obj-scale", "150", nullptr, {{"scale", 1.5}}},
      {"obj-scale", "0", nullptr, {}},  // nothing or less: nothing
      {"obj-hue-device",
       nullptr,
       "Ceiling",
       {{"hueDevice", "hue-1"}, {"fieldBindings", {{"on", "hue:ceiling.on"}}}}},
      {"obj-hue-device", nullptr, "None", {}},  // the device it holds already: nothing
  };
  for (const Case& c : cases) {
    // A new form for each case, so the sole report seen belongs to this edit and starts from the
    // bare object.
    Edits<SmartObject> edits;
    std::unique_ptr<FormView> form(buildForm(FormKey{"obj"}, objectForm(), bareObject(), edits.callback()));
    if (c.typed != nullptr) {
      retype(field<QLineEdit>(*form, c.field), c.typed);
    } else {
      pick(*form, c.field, c.picked);
    }
    if (c.reported.empty()) {
      EXPECT_TRUE(edits.seen.empty()) << c.field << " " << (c.typed ? c.typed : c.picked);
      continue;
    }
    ASSERT_EQ(edits.seen.size(), 1u) << c.field;
    EXPECT_EQ(edits.seen[0].fields, c.reported) << c.field << " " << (c.typed ? c.typed : c.picked);
    // The object the form reports holds what it reported, and nothing else of it changed.
    const SmartObject applied = withEdits(bareObject(), c.reported);
    EXPECT_EQ(edits.seen[0].next, applied) << c.field;
  }
}

// A whole-number row shows a stored number it cannot hold as a 64-bit whole number as the number it
// is, and rounds or cuts every other one as the row says.
TEST(WholeNumberRow, ShowsEachStoredNumberAsAWholeNumberWhereOneHoldsIt) {
  static constexpr NumberProperty kCount{"count", 7};
  struct Case {
    double stored;
    WholeShown shown;
    Json expected;
  };
  // Rounding goes away from zero at the half, so 14.5 gives 15 and -14.5 gives -15, while
  // WholePart drops the fraction and turns -14.9 into -14. The largest signed 64-bit number is
  // about 9.22e18: 9e18 fits below it and becomes a whole number, 9.3e18 does not and stays a
  // real, as 1e300 does.
  const std::vector<Case> cases = {
      {14.5, WholeShown::Rounded, Json(15)},
      {14.9, WholeShown::WholePart, Json(14)},
      {-14.5, WholeShown::Rounded, Json(-15)},
      {-14.9, WholeShown::WholePart, Json(-14)},
      {1e300, WholeShown::Rounded, Json(1e300)},
      {-1e300, WholeShown::WholePart, Json(-1e300)},
      {9.3e18, WholeShown::Rounded, Json(9.3e18)},
      {9e18, WholeShown::WholePart, Json(std::int64_t{9000000000000000000})},
  };
  for (const Case& c : cases) {
    SmartObject object = bareObject();
    object.properties = std::make_shared<const Json>(Json{{"count", c.stored}});
    const ObjectRow row = wholeNumberRow(kCount, "Count", numberField(), "", c.shown);
    // The row is read directly, since the value it hands to its control can be checked without
    // building a form.
    EXPECT_EQ(row.read(object), c.expected) << c.stored;
  }
}

}  // namespace form_edit_test
