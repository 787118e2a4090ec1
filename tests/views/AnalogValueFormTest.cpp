// The analog value form in the real properties pane: its data sources and what a switch between them
// writes, the two-step picker over Zigbee, Modbus and the gateway's values, the number fields, and
// what showing the form writes (only the decided rule's keys).
#include <gtest/gtest.h>

#include "views/ValueFormsPane.h"
#include "views/controls/ToggleSwitch.h"

namespace analog_value_form_test {

using namespace orbisane;

namespace {

// Cases below work on one form through the base fixture's helpers, which take short control names
// such as "min-value". Several tests add one object per table row to the same project, so the
// helpers that read controls refer to the object selected last, while bag and saved take an id.
class AnalogValueFormTest : public orbisane::testing::ValueFormsPaneTest {
 protected:
  // The base setup runs first, so stem holds this form's value whatever the base does with it. The
  // form's object name and its title label in the first test begin with the same text.
  void SetUp() override {
    ValueFormsPaneTest::SetUp();
    stem = "analog-value-properties";
  }
  // Adds an analog value with the given properties, then selects it so that its form is on show.
  // The id is returned because the stored object has to be looked up separately from the controls.
  std::string shownWith(const Json& properties) {
    const std::string id = addWith("analog-value", properties);
    select(id);
    return id;
  }
};

// The controls that depend on the data source: the first and second belong to the picker, the
// other two to a typed address. Results are compared as vectors, so the expected lists keep this
// relative order.
const std::vector<std::string> kPickerControls = {"device", "system-object", "value-address",
                                                  "knx-data-type"};

}  // namespace

TEST_F(AnalogValueFormTest, ANewAnalogValueShowsItsFormAndShowingWritesNothing) {
  const std::string id = add("analog-value");
  // Saving first gives a project that is not dirty and a file to compare with, so a later
  // difference can only come from showing the form.
  state.saveNow();
  const std::string before = bytes();
  // Copied before the form is selected; a copy taken afterwards would already contain whatever
  // showing had written.
  const Json stored = bag(id);
  QWidget& form = select(id);
  EXPECT_EQ(form.objectName(), QString::fromStdString("analog-value-properties-" + id));
  EXPECT_EQ(form.findChild<QLabel*>("analog-value-properties-title")->text(), "Analog Value Properties");
  for (const char* name : {"label",
                           "data-source",
                           "value-address",
                           "knx-data-type",
                           "send-value",
                           "min-value",
                           "max-value",
                           "factor",
                           "display-value",
                           "unit",
                           "decimal-digits",
                           "sign",
                           "hide-when-zero",
                           "alignment",
                           "font-size",
                           "text-color",
                           "text-color-swatch",
                           "font-family",
                           "require-pin",
                           "restrict-users",
                           "width",
                           "height",
                           "position-x",
                           "position-y",
                           "scale",
                           "list"}) {
    EXPECT_TRUE(shown(name)) << name;
  }
  EXPECT_EQ(choice("data-source"), "KNX");
  EXPECT_EQ(text("display-value"), "50");
  // A new object shows 15, while one whose fontSize is null shows 24 in the next test, so 15 comes
  // from the values a new object is created with and not from the form's fallback.
  EXPECT_EQ(text("font-size"), "15");
  EXPECT_EQ(text("value-address"), "");
  EXPECT_TRUE(isKnxAddressField("value-address"));
  EXPECT_EQ(control<QLineEdit>("value-address")->placeholderText(), "1/1/1");
  // The keys showing wrote: none.
  EXPECT_EQ(bag(id), stored);
  EXPECT_FALSE(state.isDirty);
  // The dirty flag alone would miss a write that was saved at once, so the file's bytes are
  // compared as well.
  EXPECT_EQ(bytes(), before);
}

TEST_F(AnalogValueFormTest, ShownDefaultsOfAnObjectWithoutValues) {
  // A null key reads as a missing one.
  shownWith({{"displayValue", nullptr},
             {"fontSize", nullptr},
             {"dataSource", nullptr},
             {"knxDataType", nullptr},
             {"minValue", nullptr},
             {"maxValue", nullptr},
             {"factor", nullptr},
             {"valueTextAlignment", nullptr}});
  EXPECT_EQ(text("display-value"), "50");
  EXPECT_EQ(text("font-size"), "24");
  // Fallbacks show without a decimal point, "0" and not "0.0". A stored floating point zero shows
  // as "0.0", as the number test further down expects.
  EXPECT_EQ(text("min-value"), "0");
  EXPECT_EQ(text("max-value"), "100");
  EXPECT_EQ(text("factor"), "1");
  EXPECT_EQ(choice("data-source"), "KNX");
  EXPECT_EQ(choice("knx-data-type"), "1 byte (unsigned) - DPT 5");
  EXPECT_EQ(choice("alignment"), "Left");
  // The fallbacks are for display only: opening such an object must not turn its null keys into
  // stored values.
  EXPECT_FALSE(state.isDirty);
}

TEST_F(AnalogValueFormTest, EachSourceShowsItsOwnFields) {
  struct Case {
    const char* source;
    std::vector<std::string> shownControls;
  };
  // An unknown source name falls back to the address fields, like KNX. Only Zigbee, Modbus and
  // System Object bring up the two pickers.
  const Case cases[] = {
      {"KNX", {"value-address", "knx-data-type"}},
      {"WiFi", {"value-address", "knx-data-type"}},
      {"MQTT", {"value-address", "knx-data-type"}},
      {"Internal", {"value-address", "knx-data-type"}},
      {"Something else", {"value-address", "knx-data-type"}},
      {"Zigbee", {"device", "system-object"}},
      {"Modbus", {"device", "system-object"}},
      {"System Object", {"device", "system-object"}},
  };
  for (const Case& c : cases) {
    // The protocol stays KNX in each row, which proves that dataSource alone picks the fields:
    // Zigbee with protocol KNX still has to show the pickers.
    shownWith({{"dataSource", c.source}, {"protocol", "KNX"}});
    EXPECT_EQ(shownOf(kPickerControls), c.shownControls) << c.source;
  }
}

TEST_F(AnalogValueFormTest, ASourceSwitchWritesBothKeysThenBindsTheFirstValueAsItsOwnChange) {
  // Each entry of calls is one reported change. The source and protocol must arrive together in
  // one, and the bound value in another, so merging or splitting them fails the test even if the
  // saved result is the same.
  struct Case {
    Json stored;
    std::vector<const char*> switches;
    std::vector<Json> calls;
  };
  // A value is bound only if the new source does not offer the stored id. In the last row
  // tcp7.flow survives KNX, which has no picker, and is still offered on return to Modbus, so two
  // switches give two changes and no third. WiFi takes an address and binds nothing.
  const Case cases[] = {
      {Json::object(),
       {"Modbus"},
       {{{"dataSource", "Modbus"}, {"protocol", "Modbus"}},
        {{"systemObjectSourceId", "system:modbus:meter.voltage"}}}},
      {Json::object(),
       {"Zigbee"},
       {{{"dataSource", "Zigbee"}, {"protocol", "Zigbee"}},
        {{"systemObjectSourceId", "system:zigbee:hall.onOff"}}}},
      {Json::object(),
       {"System Object"},
       {{{"dataSource", "System Object"}, {"protocol", "System Object"}},
        {{"systemObjectSourceId", "system:solar-dawn"}}}},
      {Json::object(), {"WiFi"}, {{{"dataSource", "WiFi"}, {"protocol", "WiFi"}}}},
      // A Zigbee value does not stay bound under Modbus.
      {{{"dataSource", "Zigbee"}, {"systemObjectSourceId", "system:zigbee:attic.humidity"}},
       {"Modbus"},
       {{{"dataSource", "Modbus"}, {"protocol", "Modbus"}},
        {{"systemObjectSourceId", "system:modbus:meter.voltage"}}}},
      // A Modbus value offered stays through a visit to KNX.
      {{{"dataSource", "Modbus"},
        {"protocol", "Modbus"},
        {"systemObjectSourceId", "system:modbus:tcp7.flow"}},
       {"KNX", "Modbus"},
       {{{"dataSource", "KNX"}, {"protocol", "KNX"}}, {{"dataSource", "Modbus"}, {"protocol", "Modbus"}}}},
  };
  for (const Case& c : cases) {
    const std::string id = shownWith(c.stored);
    const Json before = bag(id);
    // Recording starts after the object is shown, so that only the switches are counted.
    record(id);
    for (const char* source : c.switches) choose("data-source", source);
    // Pending work is settled before the changes are read, because the binding is a change of its
    // own that follows the switch.
    settle();
    EXPECT_EQ(unordered(calls), unordered(c.calls)) << c.stored.dump();
    // The other source's keys stay.
    EXPECT_EQ(bag(id)["valueAddress"], before["valueAddress"]);
    EXPECT_EQ(bag(id)["knxDataType"], before["knxDataType"]);
    // Merges the expected changes in order, later ones winning: KNX followed by Modbus leaves
    // Modbus for both keys. Only the merged keys are then looked up in the saved object, which may
    // hold others.
    Json last = Json::object();
    for (const Json& call : c.calls) last.update(call);
    const Json saved = this->saved(id);
    for (const auto& [key, value] : last.items()) EXPECT_EQ(saved[key], value) << key;
  }
}

TEST_F(AnalogValueFormTest, WithoutDevicesThePickerShowsItsNoteAndWritesNothing) {
  Json project = orbisane::testing::valueFormsProjectMap();
  // Modbus values come from both RTU and TCP devices, so both of those sections have to go along
  // with zigbee before the lists are empty.
  project.erase("zigbee");
  project.erase("rs485");
  project.erase("modbusTcp");
  open(project);
  struct Case {
    const char* source;
    const char* note;
  };
  const Case cases[] = {
      {"Zigbee", "No Zigbee devices paired yet - pair one from the Zigbee interface first."},
      {"Modbus", "No Modbus RTU devices configured yet - add one from the RS485/RS232 interface first."},
  };
  for (const Case& c : cases) {
    // With no device there is no first value to bind. The id stored beforehand shows that the
    // switch neither clears nor replaces it.
    const std::string id = shownWith({{"systemObjectSourceId", "system:kept"}});
    record(id);
    choose("data-source", c.source);
    settle();
    EXPECT_EQ(unordered(calls),
              unordered(std::vector<Json>{{{"dataSource", c.source}, {"protocol", c.source}}}))
        << c.source;
    // The source still counts as a picker source, so the address fields stay hidden too and the
    // note stands alone.
    EXPECT_EQ(shownOf(kPickerControls), std::vector<std::string>{}) << c.source;
    bool noted = false;
    for (QLabel* label : pane->currentForm()->findChildren<QLabel*>()) {
      // Visibility is asked relative to the form, so the check does not depend on the window
      // itself being on screen. The text must match exactly, and a hidden label with the same note
      // does not count.
      if (label->isVisibleTo(pane->currentForm()) && label->text() == c.note) noted = true;
    }
    EXPECT_TRUE(noted) << c.source;
    EXPECT_EQ(bag(id)["systemObjectSourceId"], "system:kept");
  }
}

TEST_F(AnalogValueFormTest, ThePickerGroupsValuesByDeviceAndCategory) {
  struct Case {
    const char* source;
    QStringList groups;
    QStringList firstValues;
  };
  // Order matters in both lists. Nothing is bound in these objects, so the second picker lists the
  // values of the first group: for Modbus those of Meter, the first of one list that mixes RTU and
  // TCP devices.
  const Case cases[] = {
      {"Zigbee", {"Hall switch", "Zigbee device", "Porch", "Attic"}, {"Gang 1", "Gang 2", "Gang 3"}},
      {"Modbus", {"Meter", "RTU 4", "TCP 7"}, {"Voltage", "Power"}},
      {"System Object",
       {"Solar Values", "Muslim Prayer Times", "Christian Events", "This Display", "Network I/O",
        "Rule Gateway"},
       {"Dawn", "Sunrise", "Solar Noon", "Sunset", "Dusk", "Azimuth", "Elevation"}},
  };
  for (const Case& c : cases) {
    shownWith({{"dataSource", c.source}});
    EXPECT_EQ(entries("device"), c.groups) << c.source;
    EXPECT_EQ(entries("system-object"), c.firstValues) << c.source;
  }
}

TEST_F(AnalogValueFormTest, ChoosingAGroupBindsItsFirstValueAndChoosingAValueBindsIt) {
  const std::string id =
      shownWith({{"dataSource", "Zigbee"}, {"systemObjectSourceId", "system:zigbee:hall.onOff2"}});
  // Only the value id is stored, not the group. The form finds the group from it: hall.onOff2
  // leads to "Hall switch" and "Gang 2".
  EXPECT_EQ(choice("device"), "Hall switch");
  EXPECT_EQ(choice("system-object"), "Gang 2");
  record(id);
  choose("device", "Attic");
  EXPECT_EQ(entries("system-object"), (QStringList{"Temperature", "Humidity"}));
  EXPECT_EQ(choice("system-object"), "Temperature");
  choose("system-object", "Humidity");
  choose("device", "Zigbee device");
  // Three choices give three changes in this order, with just the id in each. Choosing Attic
  // already binds its temperature, before a value is picked from the second list.
  EXPECT_EQ(calls, (std::vector<Json>{{{"systemObjectSourceId", "system:zigbee:attic.temperature"}},
                                      {{"systemObjectSourceId", "system:zigbee:attic.humidity"}},
                                      {{"systemObjectSourceId", "system:zigbee:desk.onOff"}}}));
  EXPECT_EQ(saved(id)["systemObjectSourceId"], "system:zigbee:desk.onOff");
  // Showing the object again makes the form work out both pickers from the saved id, so the group
  // must come back although it was never written.
  EXPECT_EQ(reselect(id).objectName().toStdString(), "analog-value-properties-" + id);
  EXPECT_EQ(choice("device"), "Zigbee device");
  EXPECT_EQ(entries("system-object"), (QStringList{"On/Off", "Brightness", "Color"}));
}

TEST_F(AnalogValueFormTest, AnIdInTwoGroupsShowsTheFirstAndAnIdOfNoGroupStaysUntilPicked) {
  // The rule "Dawn again" publishes the catalog's own dawn id.
  shownWith({{"dataSource", "System Object"}, {"systemObjectSourceId", "system:solar-dawn"}});
  EXPECT_EQ(choice("device"), "Solar Values");
  EXPECT_EQ(choice("system-object"), "Dawn");

  // A stored id that no group offers leaves the device picker on the first group, while the value
  // picker shows the id marked as not found. Unlike a source switch, showing it must not bind a
  // replacement, or a device missing for a while would lose its binding.
  const std::string id =
      shownWith({{"dataSource", "Modbus"}, {"systemObjectSourceId", "system:modbus:deleted"}});
  EXPECT_EQ(choice("device"), "Meter");
  EXPECT_EQ(choice("system-object"), "system:modbus:deleted (not found)");
  EXPECT_EQ(bag(id)["systemObjectSourceId"], "system:modbus:deleted");
  EXPECT_FALSE(state.isDirty);
  // The device picker already stands on Meter, so picking Power binds meter.power without choosing
  // a group first.
  choose("system-object", "Power");
  EXPECT_EQ(saved(id)["systemObjectSourceId"], "system:modbus:meter.power");
}

TEST_F(AnalogValueFormTest, NumbersAreStoredAsTheFieldsRulesSayAndShownAsStored) {
  // The typed text, the stored number and the text shown after selecting again can all differ:
  // "1e3" is stored as 1000.0 and comes back as "1000.0".
  struct Case {
    const char* field;
    const char* key;
    const char* typed;
    Json stored;
    const char* shownNextTime;
  };
  // Text that is no finite number stores the field's default: "abc" gives 0.0 for the minimum, and
  // 1e999 overflows to infinity and gives 50.0. Whole number fields are clamped, digits to 0 to 10
  // and font size to 8 to 200, so 12 becomes 10 and 7 becomes 8. "2.5" is not a whole number, so
  // it gives the default 0, not 2.
  const Case cases[] = {
      {"min-value", "minValue", "abc", 0.0, "0.0"},
      {"min-value", "minValue", "1e3", 1000.0, "1000.0"},
      {"min-value", "minValue", "-5", -5.0, "-5.0"},
      {"max-value", "maxValue", "inf", 100.0, "100.0"},
      {"max-value", "maxValue", "-infinity", 100.0, "100.0"},
      {"factor", "factor", "nan", 1.0, "1.0"},
      {"factor", "factor", "0.1", 0.1, "0.1"},
      {"display-value", "displayValue", "1e999", 50.0, "50.0"},
      {"display-value", "displayValue", " 5 ", 5.0, "5.0"},
      {"decimal-digits", "decimalDigits", "12", 10, "10"},
      {"decimal-digits", "decimalDigits", "-1", 0, "0"},
      {"decimal-digits", "decimalDigits", "2.5", 0, "0"},
      {"font-size", "fontSize", "7", 8, "8"},
      {"font-size", "fontSize", "250", 200, "200"},
      {"font-size", "fontSize", "", 24, "24"},
  };
  for (const Case& c : cases) {
    const std::string id = shownWith(Json::object());
    paste(c.field, c.typed);
    // The field keeps what was typed even when another number is stored; the correction appears
    // only when the form is shown again.
    EXPECT_EQ(text(c.field), c.typed) << c.field;
    const Json saved = this->saved(id);
    EXPECT_EQ(saved[c.key], c.stored) << c.field << " " << c.typed;
    // Json treats 5 and 5.0 as equal, so the value check above cannot tell an integer from a
    // floating point number. The kind is compared separately because it decides what is written to
    // the file.
    EXPECT_EQ(saved[c.key].is_number_float(), c.stored.is_number_float()) << c.field << " " << c.typed;
    reselect(id);
    EXPECT_EQ(text(c.field), c.shownNextTime) << c.field << " " << c.typed;
  }
}

TEST_F(AnalogValueFormTest, StoredValuesOutsideTheOptionsShowAsTheyAreAndAreNotWritten) {
  const std::string id = shownWith(
      {{"knxDataType", "1 bit boolean - DPT 1"}, {"valueTextAlignment", "Justify"}, {"fontFamily", "Comic"}});
  EXPECT_EQ(choice("knx-data-type"), "1 bit boolean - DPT 1");
  EXPECT_EQ(choice("alignment"), "Justify");
  EXPECT_EQ(choice("font-family"), "Comic");
  // An unknown source is shown by its own name yet gets the address fields. Selecting this second
  // object also leaves the first one, whose stored values are checked again at the end.
  const std::string other = shownWith({{"dataSource", "Bus 7"}});
  EXPECT_EQ(choice("data-source"), "Bus 7");
  EXPECT_EQ(shownOf(kPickerControls), (std::vector<std::string>{"value-address", "knx-data-type"}));
  EXPECT_FALSE(state.isDirty);
  EXPECT_EQ(bag(id)["knxDataType"], "1 bit boolean - DPT 1");
  EXPECT_EQ(bag(other)["dataSource"], "Bus 7");
}

TEST_F(AnalogValueFormTest, AFixtureProjectShownSavesUnchangedButForTheDecidedKeys) {
  // Shown only: an empty data source reports "KNX" to both keys, an empty picked id under a picker
  // source is bound to the first value; nothing else is written.
  const std::string emptySource = addWith("analog-value", {{"dataSource", ""}});
  // No picked id at all, so showing binds the first Modbus value. The next object has an id that
  // no longer exists; it is not empty and must therefore stay.
  const std::string emptyId = addWith("analog-value", {{"dataSource", "Modbus"}});
  const std::string staleId =
      addWith("analog-value", {{"dataSource", "Zigbee"}, {"systemObjectSourceId", "system:zigbee:gone"}});
  const std::string oddType = addWith("analog-value", {{"knxDataType", "1 bit boolean - DPT 1"}});
  // Taken before any of the four is selected, so the comparison covers exactly what showing them
  // writes.
  const Json before = savedProject();
  for (const std::string& id : {emptySource, emptyId, staleId, oddType}) select(id);
  Json expected = before;
  // Only two of the four objects get expected changes. The stale id and the odd data type must
  // come through as they were.
  for (Json& o : expected["objects"]) {
    if (o["id"] == emptySource) {
      o["dataSource"] = "KNX";
      o["protocol"] = "KNX";
    }
    if (o["id"] == emptyId) o["systemObjectSourceId"] = "system:modbus:meter.voltage";
  }
  Json after = savedProject();
  after.erase("savedAt");
  expected.erase("savedAt");
  EXPECT_EQ(unordered(after["objects"]), unordered(expected["objects"]));
}

// Control names and stored keys differ in places: unit is saved as unitOfMeasure, alignment as
// valueTextAlignment and require-pin as pinProtection. Renaming a key would lose the value in
// existing projects.
TEST_F(AnalogValueFormTest, EditsReachTheSavedFileUnderTheirKeys) {
  const std::string id = shownWith(Json::object());
  paste("value-address", "1/2/3");
  choose("knx-data-type", "2 bytes floating point - DPT 9");
  // A single click must end in true, so this also relies on the four switches being off for an
  // object without values.
  control<views::ToggleSwitch>("send-value")->click();
  paste("unit", "degC");
  control<views::ToggleSwitch>("hide-when-zero")->click();
  choose("alignment", "Right");
  paste("label", "Outside");
  control<views::ToggleSwitch>("require-pin")->click();
  control<views::ToggleSwitch>("sign")->click();
  settle();
  const Json saved = this->saved(id);
  EXPECT_EQ(saved["valueAddress"], "1/2/3");
  EXPECT_EQ(saved["knxDataType"], "2 bytes floating point - DPT 9");
  EXPECT_EQ(saved["sendValue"], true);
  EXPECT_EQ(saved["unitOfMeasure"], "degC");
  EXPECT_EQ(saved["hideWhenZero"], true);
  EXPECT_EQ(saved["valueTextAlignment"], "Right");
  EXPECT_EQ(saved["label"], "Outside");
  EXPECT_EQ(saved["pinProtection"], true);
  EXPECT_EQ(saved["sign"], true);
}

TEST_F(AnalogValueFormTest, ThePickersHelpIsShownUnderItsOwnTitles) {
  shownWith({{"dataSource", "Modbus"}});
  struct Case {
    const char* control;
    const char* title;
  };
  for (const Case& c : {Case{"device", "System Value"}, Case{"system-object", "Available Values"},
                        Case{"min-value", "Min Value"}}) {
    // Emptied for each control, so that the last help found belongs to this press and not to the
    // previous one.
    helps.clear();
    // The cast gives null for a control that is no drop-down, and this selects the target: a
    // drop-down's help is opened from the label beside it, a plain field's from the field itself.
    // Only direct children are searched, so a label nested deeper is not taken by mistake.
    QComboBox* box = qobject_cast<QComboBox*>(control<QWidget>(c.control));
    QWidget* target = box ? box->parentWidget()->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly)
                          : control<QWidget>(c.control);
    QTest::mousePress(target, Qt::LeftButton);
    // Stops the test here if no help came, since reading the last element of an empty list is
    // undefined.
    ASSERT_FALSE(helps.empty()) << c.control;
    EXPECT_EQ(helps.back().title, c.title);
    EXPECT_FALSE(helps.back().text.isEmpty());
  }
}

}  // namespace analog_value_form_test
