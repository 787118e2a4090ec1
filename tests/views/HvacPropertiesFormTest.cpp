/*
 * Drives the HVAC unit's form as a user would and follows each edit to the object held in the
 * state and to the saved file. The short field names used here are completed with the form's stem,
 * which the fixture sets before a unit is selected. Most fields write to the selected unit, but
 * the system type belongs to the project and decides which fields every unit shows. A form is
 * filled when its unit is selected, so tests change an object first and select it afterwards, and
 * select it again to see how a stored value is shown.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <string>
#include <vector>

#include "data/InspectorHelpTexts.h"
#include "views/DeviceFormPaneFixture.h"
#include "views/controls/ToggleSwitch.h"
#include "views/forms/ObjectForm.h"

namespace hvac_properties_form_test {

using namespace orbisane;
using orbisane::views::inspector::ReportedHelp;

namespace {

// Every test starts with one new unit of its own. The stem turns a short name such as protocol
// into hvac-properties-protocol for the lookups of the base class.
class HvacFormTest : public orbisane::testing::SavedDeviceFormPaneTest {
 protected:
  void SetUp() override {
    // The base class goes first, since adding the unit needs the project it prepares.
    SavedDeviceFormPaneTest::SetUp();
    stem = "hvac-properties";
    hvac = add("hvac");
  }
  std::string hvac;
};

}  // namespace

TEST_F(HvacFormTest, ANewUnitShowsItsCreationDefaultsAndWritesNothing) {
  const std::string before = bytes();
  // Both the object and the file's bytes are kept from before the selection, because filling the
  // fields could trigger their change handlers and write values back.
  const Json object = bag(hvac);
  QWidget& form = select(hvac);

  const auto* frame = dynamic_cast<forms::ObjectFormFrame*>(&form);
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->objectSpec().keyStem, "hvac-properties");
  EXPECT_EQ(form.findChild<QLabel*>("hvac-properties-title")->text(), "HVAC Properties");
  EXPECT_EQ(choice("protocol"), "KNX");
  EXPECT_EQ(shownOf({"group-address", "zigbee-device", "zigbee-value", "device-id"}),
            std::vector<std::string>{"group-address"});
  // Creation stores whole numbers, so they appear without a decimal point: 3 here, but 3.0 once a
  // user has typed the same number. Hysteresis starts at 0.5 and shows its fraction.
  const std::pair<const char*, const char*> numbers[] = {
      {"mode-value-auto", "0"}, {"mode-value-cool", "1"}, {"mode-value-heat", "2"}, {"mode-value-dry", "3"},
      {"mode-value-fan", "4"},  {"fan-value-auto", "0"},  {"fan-value-min", "1"},   {"fan-value-middle", "2"},
      {"fan-value-max", "3"},   {"setpoint-offset", "0"}, {"hysteresis", "0.5"},
  };
  for (const auto& [field, shownText] : numbers) EXPECT_EQ(text(field), shownText) << field;
  for (const char* address :
       {"group-address", "feedback-address", "actual-temp-feedback", "setpoint-address", "setpoint-feedback",
        "mode-address", "mode-feedback", "fan-speed-address", "fan-speed-feedback"}) {
    EXPECT_EQ(text(address), "") << address;
    EXPECT_TRUE(isKnxAddressField(address)) << address;
  }
  EXPECT_TRUE(control<views::ToggleSwitch>("enabled")->isChecked());
  EXPECT_EQ(form.findChild<QLabel*>("hvac-properties-enabled-caption")->text(), "On");
  EXPECT_EQ(choice("system-type"), "Cooling & Heating");
  EXPECT_EQ(entries("system-type"), (QStringList{"Cooling & Heating", "Cooling Only"}));
  // Under Cooling & Heating the heat value is needed and the action at the setpoint is not.
  // Cooling Only turns both around.
  EXPECT_TRUE(shown("mode-value-heat"));
  EXPECT_FALSE(shown("on-setpoint-reached"));

  EXPECT_FALSE(state.isDirty);
  EXPECT_EQ(bag(hvac), object);
  EXPECT_EQ(bytes(), before);
}

// Each number typed into the form is written as a real, also into the file, and shown in its own
// kind once the unit is selected again.
TEST_F(HvacFormTest, NumbersAreWrittenAsRealsAndShownInTheirOwnKind) {
  struct Case {
    const char* field;
    const char* typed;
    const char* key;
    double stored;
    const char* shownAgain;
  };
  // The text is trimmed and read as a number. Text that is no finite number becomes 0.0, and that
  // includes an empty field, inf, nan and 1e999, which is too large for a double. Hysteresis has a
  // floor of 0.1 instead, so 0, -1 and abc all end there while 0.25 passes. Other fields do accept
  // negative numbers, as -1 and -1.5 show.
  const Case cases[] = {
      {"fan-value-max", "3", "fanValueMax", 3.0, "3.0"},
      {"mode-value-cool", "", "modeValueCool", 0.0, "0.0"},
      {"mode-value-cool", "abc", "modeValueCool", 0.0, "0.0"},
      {"mode-value-auto", "-1", "modeValueAuto", -1.0, "-1.0"},
      {"mode-value-auto", "2.5", "modeValueAuto", 2.5, "2.5"},
      {"fan-value-min", " 7 ", "fanValueMin", 7.0, "7.0"},
      {"setpoint-offset", "-1.5", "hvacSetpointOffset", -1.5, "-1.5"},
      {"setpoint-offset", "inf", "hvacSetpointOffset", 0.0, "0.0"},
      {"setpoint-offset", "nan", "hvacSetpointOffset", 0.0, "0.0"},
      {"setpoint-offset", "1e999", "hvacSetpointOffset", 0.0, "0.0"},
      {"hysteresis", "0", "hvacHysteresis", 0.1, "0.1"},
      {"hysteresis", "-1", "hvacHysteresis", 0.1, "0.1"},
      {"hysteresis", "abc", "hvacHysteresis", 0.1, "0.1"},
      {"hysteresis", "-inf", "hvacHysteresis", 0.1, "0.1"},
      {"hysteresis", "0.25", "hvacHysteresis", 0.25, "0.25"},
  };
  for (const Case& c : cases) {
    // The same fields recur in the table, so a new selection gives every case a form filled from
    // the object and not from the text typed before.
    reselect(hvac);
    paste(c.field, c.typed);
    const Json held = bag(hvac)[c.key];
    // The kind needs its own check, because the JSON library counts 3 and 3.0 as equal and the
    // comparison below would accept a whole number.
    EXPECT_TRUE(held.is_number_float()) << c.field << " " << c.typed;
    EXPECT_EQ(held, Json(c.stored)) << c.field << " " << c.typed;
    // Rewriting the field while the user types would get in the way: abc stays visible although
    // 0.0 is stored. The stored value appears after the next selection.
    EXPECT_EQ(text(c.field), c.typed) << "the field keeps the text as typed";
    const Json inFile = saved(hvac)[c.key];
    EXPECT_TRUE(inFile.is_number_float()) << c.field << " " << c.typed;
    EXPECT_EQ(inFile, Json(c.stored)) << c.field << " " << c.typed;
    reselect(hvac);
    EXPECT_EQ(text(c.field), c.shownAgain) << c.field << " " << c.typed;
  }
  // Nothing but the numbers typed changed.
  EXPECT_EQ(bag(hvac)["modeValueHeat"], 2);
  // The heat value was not typed, so it has to remain a whole number; equality alone would also
  // accept 2.0.
  EXPECT_TRUE(bag(hvac)["modeValueHeat"].is_number_integer());
}

TEST_F(HvacFormTest, TheSystemTypeIsTheProjectsSharedByEveryUnitAndSavedAtOnce) {
  const std::string other = add("hvac");
  // The second unit gets values unlike the defaults in exactly the two fields that the system type
  // hides in turn. A form that reset a field on hiding it would lose the 7 or the fan-only.
  state.updateObject(other, {{"modeValueHeat", 7}, {"onSetpointReachedAction", "fan-only"}});
  // Saved beforehand, so that the clean state checked below is owed to the choice of the system
  // type and not to chance.
  state.autosaveNow();
  const Json first = bag(hvac);
  const Json second = bag(other);

  select(hvac);
  choose("system-type", "Cooling Only");
  EXPECT_EQ(state.engines.defaultHvacSystemType, "cooling-only");
  EXPECT_FALSE(state.isDirty) << "saved at once";
  const Json project = ProjectFileService::parse(bytes());
  // Parsing keeps the order of the file, so the last value and the last key can be checked by
  // position.
  EXPECT_EQ(project.back(), "cooling-only");
  EXPECT_EQ(std::prev(project.end()).key(), "defaultHvacSystemType") << "the last key of the project block";
  EXPECT_FALSE(shown("mode-value-heat"));
  EXPECT_TRUE(shown("on-setpoint-reached"));
  // The action is shown from the unit's own value, so the first unit has Switch Off while the
  // other one shows fan only under the same system type.
  EXPECT_EQ(choice("on-setpoint-reached"), "Switch Off");

  select(other);
  EXPECT_EQ(choice("system-type"), "Cooling Only");
  EXPECT_FALSE(shown("mode-value-heat"));
  EXPECT_EQ(choice("on-setpoint-reached"), "Change Mode to Fan Only");
  // Changed back from the other unit, to show that the setting can be edited from any of them and
  // reaches the first one as well.
  choose("system-type", "Cooling & Heating");
  EXPECT_EQ(ProjectFileService::parse(bytes())["defaultHvacSystemType"], "cooling-heating");
  EXPECT_TRUE(shown("mode-value-heat"));
  EXPECT_EQ(text("mode-value-heat"), "7");
  EXPECT_FALSE(shown("on-setpoint-reached"));

  select(hvac);
  EXPECT_EQ(choice("system-type"), "Cooling & Heating");
  // No object changed, hidden values included.
  EXPECT_EQ(bag(hvac), first);
  EXPECT_EQ(bag(other), second);
  EXPECT_EQ(saved(other)["modeValueHeat"], 7);
  EXPECT_EQ(saved(other)["onSetpointReachedAction"], "fan-only");
}

TEST_F(HvacFormTest, TheOnOffCommandFollowsTheProtocolAndTheRestStaysKnx) {
  select(hvac);
  // The four fields share one place in the form, and the protocol decides which of them are
  // visible.
  const std::vector<std::string> block = {"group-address", "zigbee-device", "zigbee-value", "device-id"};
  struct Case {
    const char* protocol;
    std::vector<std::string> visible;
  };
  // KNX stands last although new units start with it, so choosing it is a real change that has to
  // bring the group address back.
  const Case cases[] = {
      {"Zigbee", {"zigbee-device", "zigbee-value"}},
      {"WiFi", {"device-id"}},
      {"MQTT", {"device-id"}},
      {"Internal", {"device-id"}},
      {"KNX", {"group-address"}},
  };
  for (const Case& c : cases) {
    choose("protocol", c.protocol);
    EXPECT_EQ(bag(hvac)["protocol"], c.protocol);
    EXPECT_EQ(saved(hvac)["protocol"], c.protocol);
    EXPECT_EQ(shownOf(block), c.visible) << c.protocol;
    // The protocol governs the on/off command alone. Feedback, setpoint, mode and fan speed go on
    // as KNX addresses under every protocol.
    for (const char* address :
         {"feedback-address", "setpoint-address", "mode-address", "fan-speed-address"}) {
      EXPECT_TRUE(shown(address)) << c.protocol << " " << address;
      EXPECT_TRUE(isKnxAddressField(address)) << c.protocol << " " << address;
    }
  }
  EXPECT_EQ(entries("protocol"), (QStringList{"KNX", "Zigbee", "WiFi", "MQTT", "Internal"}));

  // MQTT: Device ID writes the group address; Zigbee: only its own keys.
  choose("protocol", "MQTT");
  // The field is called Device ID, but its text lands in groupAddress and no deviceId key appears.
  // Under Zigbee that text stays where it is, beside the two keys of its own.
  paste("device-id", "ac-unit-3");
  EXPECT_EQ(saved(hvac)["groupAddress"], "ac-unit-3");
  EXPECT_FALSE(bag(hvac).contains("deviceId"));
  choose("protocol", "Zigbee");
  paste("zigbee-device", "0x00124b0001");
  paste("zigbee-value", "state");
  EXPECT_EQ(saved(hvac)["groupAddress"], "ac-unit-3");
  EXPECT_EQ(saved(hvac)["zigbeeDevice"], "0x00124b0001");
  EXPECT_EQ(saved(hvac)["zigbeeValue"], "state");
  EXPECT_EQ(control<QLineEdit>("zigbee-device")->placeholderText(), "e.g., 0x00124b0012345678");
  EXPECT_EQ(control<QLineEdit>("zigbee-value")->placeholderText(), "e.g., state");
}

// ON/OFF Group Address and Device ID are two fields over one key, both filled when the form is made.
TEST_F(HvacFormTest, OnOffGroupAddressAndDeviceIdKeepTheirOwnText) {
  // Set before the selection, because both fields take their text from the key when the form is
  // made.
  state.updateObject(hvac, {{"groupAddress", "1/1/1"}});
  select(hvac);
  paste("group-address", "1/1/9");
  choose("protocol", "WiFi");
  // The edit to 1/1/9 went to the key but not to the sibling field, which still holds the 1/1/1 it
  // was filled with.
  EXPECT_EQ(text("device-id"), "1/1/1");
  paste("device-id", "dev-4");
  EXPECT_EQ(saved(hvac)["groupAddress"], "dev-4");
  choose("protocol", "KNX");
  // The visible text and the stored value may differ here: switching the protocol writes nothing,
  // so the key keeps dev-4 until one of the fields is edited.
  EXPECT_EQ(text("group-address"), "1/1/9");
  EXPECT_EQ(saved(hvac)["groupAddress"], "dev-4");
}

TEST_F(HvacFormTest, AddressesTheToggleAndTheSetpointActionWriteTheirOwnKey) {
  // The action at the setpoint is hidden under Cooling & Heating, and its choice below needs it to
  // be visible.
  state.updateDefaultHvacSystemType("cooling-only");
  select(hvac);
  struct Case {
    const char* field;
    const char* key;
    const char* hint;
  };
  const Case addresses[] = {
      {"group-address", "groupAddress", "e.g., 1/1/1"},
      {"feedback-address", "feedbackAddress", "1/1/2"},
      {"actual-temp-feedback", "actualTempFeedbackAddress", "1/2/1"},
      {"setpoint-address", "setpointAddress", "1/2/10"},
      {"setpoint-feedback", "setpointFeedbackAddress", "1/2/11"},
      {"mode-address", "modeAddress", "1/2/20"},
      {"mode-feedback", "modeFeedbackAddress", "1/2/21"},
      {"fan-speed-address", "fanSpeedAddress", "1/2/30"},
      {"fan-speed-feedback", "fanSpeedFeedbackAddress", "1/2/31"},
  };
  int n = 0;
  for (const Case& c : addresses) {
    EXPECT_EQ(control<QLineEdit>(c.field)->placeholderText(), c.hint) << c.field;
    // Every field gets its own address, from 3/4/1 to 3/4/9, so two fields writing to one key
    // could not pass unnoticed.
    const std::string typed = "3/4/" + std::to_string(++n);
    paste(c.field, QString::fromStdString(typed));
    EXPECT_EQ(saved(hvac)[c.key], typed) << c.field;
  }
  control<views::ToggleSwitch>("enabled")->click();
  EXPECT_EQ(saved(hvac)["hvacEnabled"], false);
  EXPECT_EQ(pane->currentForm()->findChild<QLabel*>("hvac-properties-enabled-caption")->text(), "Off");
  choose("on-setpoint-reached", "Change Mode to Fan Only");
  EXPECT_EQ(saved(hvac)["onSetpointReachedAction"], "fan-only");
}

TEST_F(HvacFormTest, FieldsShowTheirOwnHelp) {
  // The count covers the whole table, while just a few entries are read below. Adding or removing
  // a help text means changing this number.
  EXPECT_EQ(hvacFieldHelp().size(), 46u);
  select(hvac);
  struct Case {
    const char* control;
    const char* title;
    const char* key;
  };
  // The help key is not always the key a field writes: the system type is stored as
  // defaultHvacSystemType but looks up systemType.
  const Case cases[] = {
      {"enabled", "Enable HVAC", "hvacEnabled"},
      {"group-address", "ON/OFF Group Address", "groupAddress"},
      {"system-type", "System Type", "systemType"},
      {"hysteresis", "Hysteresis (°)", "hvacHysteresis"},
  };
  for (const Case& c : cases) {
    // Emptied before each press, so an old entry cannot stand in for help that did not come.
    helps.clear();
    QTest::mouseClick(control(c.control), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_FALSE(helps.empty()) << c.control;
    EXPECT_EQ(helps.back(),
              (ReportedHelp{QString::fromUtf8(c.title),
                            QString::fromUtf8(std::string(*fieldHelp(hvacFieldHelp(), c.key)))}))
        << c.control;
  }
  choose("protocol", "WiFi");
  // Emptied after the protocol is chosen, so that help shown by that step is not mistaken for the
  // help of the field.
  helps.clear();
  QTest::mouseClick(control("device-id"), Qt::LeftButton, {}, QPoint(5, 5));
  ASSERT_FALSE(helps.empty());
  EXPECT_EQ(helps.back().text, QString::fromUtf8(std::string(*fieldHelp(hvacFieldHelp(), "deviceId"))));
  // Both fields write groupAddress, so help looked up by the stored key would give the wrong text
  // for Device ID.
  EXPECT_NE(helps.back().text, QString::fromUtf8(std::string(*fieldHelp(hvacFieldHelp(), "groupAddress"))));
}

}  // namespace hvac_properties_form_test
