/*
 * Exercises the property form of an RGB lamp from both ends: the rows and texts it shows, and the
 * JSON it leaves in the lamp's object. A test adds a lamp, optionally with stored values, selects
 * it so that its form appears, acts on the controls by name, and compares the object with a copy
 * taken just before. Comparing the whole object, not one key, also catches writes to keys that the
 * step should have left alone. The tests keep to one rule throughout: showing a stored value must
 * not change it, with an unbound Zigbee light as the exception.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "data/InspectorHelpTexts.h"
#include "views/DeviceFormPane.h"
#include "views/controls/ToggleSwitch.h"

namespace rgb_lamp_properties_form_test {

using namespace orbisane;
using orbisane::views::inspector::ReportedHelp;

namespace {

// The base set-up has to run first, as it prepares the state that the tests use. The stem is the
// part shared by the names of this form's widgets, so the tests pass only endings such as
// "protocol" or "red-address".
class RgbLampFormTest : public orbisane::testing::DeviceFormPaneTest {
 protected:
  void SetUp() override {
    DeviceFormPaneTest::SetUp();
    stem = "rgb-lamp-properties";
  }
  // The project with the Hue room enabled (a room is never offered to a lamp).
  void openWithEnabledRoom() {
    // Device 1 is the room with the id hue-2. Enabling it matters: were it still disabled, its
    // absence from the picker would not show that rooms are left out for being rooms.
    Json project = orbisane::testing::deviceFormProjectMap();
    project["hue"]["devices"][1]["enabled"] = true;
    open(project);
  }
};

// The rows whose presence depends on the protocol or the data type. Expected lists must keep this
// order, because vectors are compared position by position.
const std::vector<std::string> kRows = {"device-id",
                                        "zigbee-light",
                                        "hue-device",
                                        "lutron-device",
                                        "switch-group-address",
                                        "rgb-data-type",
                                        "graphic-type",
                                        "red-address",
                                        "red-feedback-address",
                                        "green-address",
                                        "green-feedback-address",
                                        "blue-address",
                                        "blue-feedback-address",
                                        "white-address",
                                        "white-feedback-address",
                                        "external-switch"};

// The eleven rows that KNX, WiFi, MQTT and Internal have in common. Zigbee, Hue and Lutron show
// none of them, since there a single picker takes their place.
const std::vector<std::string> kColourBlock = {
    "rgb-data-type", "graphic-type",           "red-address",    "red-feedback-address",
    "green-address", "green-feedback-address", "blue-address",   "blue-feedback-address",
    "white-address", "white-feedback-address", "external-switch"};

// The head is taken by value, so it can be extended and returned while the shared constant stays
// as it is. For example, "device-id" joined with the colour block gives twelve names.
std::vector<std::string> joined(std::vector<std::string> head, const std::vector<std::string>& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

// A string view need not end in a null character, so its size is passed along instead of being
// searched for.
QString qText(std::string_view view) {
  return QString::fromUtf8(view.data(), static_cast<qsizetype>(view.size()));
}

}  // namespace

TEST_F(RgbLampFormTest, ANewLampShowsKnxWithTheColourBlockAndWritesNothing) {
  const std::string id = add("rgb-lamp");
  // Put to a known value after the lamp is added, so that a true flag at the end can only come
  // from showing the form.
  state.isDirty = false;
  const Json before = bag(id);
  select(id);
  // An assertion and not an expectation, because the next lines dereference the form.
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->objectName(), QString::fromStdString("rgb-lamp-properties-" + id));
  EXPECT_EQ(form->findChild<QLabel*>("rgb-lamp-properties-title")->text(), "RGB Lamp Properties");
  EXPECT_EQ(entries("protocol"), (QStringList{"KNX", "Zigbee", "WiFi", "MQTT", "Internal", "Hue", "Lutron"}));
  EXPECT_EQ(control<QComboBox>("rgb-data-type")->currentText(), "RGBW 1 byte per color");
  EXPECT_EQ(control<QComboBox>("graphic-type")->currentText(), "Color wheel (HSV)");
  EXPECT_EQ(entries("graphic-type"), (QStringList{"Color wheel", "Color wheel (HSV)"}));
  // The white rows are among those expected, because the data type shown for a new lamp is an RGBW
  // one.
  EXPECT_EQ(shownOf(kRows), joined({"switch-group-address"}, kColourBlock));
  EXPECT_TRUE(texts().contains("Bus type"));
  EXPECT_TRUE(texts().contains("KNX"));
  EXPECT_FALSE(has("use-popup") || has("time-schedule"));
  EXPECT_TRUE(has("voice-command"));
  // The combo boxes show a choice for a new lamp, yet showing it must not store anything.
  EXPECT_EQ(bag(id), before);
  EXPECT_FALSE(state.isDirty);
}

TEST_F(RgbLampFormTest, TheRowsFollowTheExactProtocolAndTheBusTypeEchoesIt) {
  const std::string id = add("rgb-lamp");
  select(id);
  struct Case {
    const char* protocol;
    std::vector<std::string> rows;
  };
  // KNX comes last because the lamp starts with it: at the end of the list, choosing it is a real
  // change back from Lutron.
  const Case cases[] = {
      {"Zigbee", {"zigbee-light"}},
      {"WiFi", joined({"device-id"}, kColourBlock)},
      {"MQTT", joined({"device-id"}, kColourBlock)},
      {"Internal", joined({"device-id"}, kColourBlock)},
      {"Hue", {"hue-device"}},
      {"Lutron", {"lutron-device"}},
      {"KNX", joined({"switch-group-address"}, kColourBlock)},
  };
  for (const Case& c : cases) {
    // Taken afresh in each pass, so a pass checks only its own switch. It also holds the bindings
    // that the Zigbee pass left behind, which the later protocols must therefore keep.
    const Json before = bag(id);
    choose("protocol", c.protocol);
    EXPECT_EQ(shownOf(kRows), c.rows) << c.protocol;
    EXPECT_TRUE(texts().contains(c.protocol)) << "Bus type follows: " << c.protocol;
    Json expected = before;
    expected["protocol"] = c.protocol;
    // Showing the Zigbee picker binds a light by itself, so the bindings are taken over from the
    // result here. Their exact content is checked in the test of the Zigbee picker.
    if (std::string(c.protocol) == "Zigbee") expected["fieldBindings"] = bag(id)["fieldBindings"];
    EXPECT_EQ(bag(id), expected) << c.protocol;
  }
}

// A stored text that matches no option is still shown word for word, and the layout is decided
// from that text. Opening such a lamp must not replace the text with a known option.
TEST_F(RgbLampFormTest, StoredTextsOutsideTheOptionsAreShownKeptAndLayTheRowsOut) {
  struct Case {
    Json stored;
    std::vector<std::string> rows;
  };
  const std::vector<std::string> withoutWhite = {
      "rgb-data-type",        "graphic-type",          "red-address",
      "red-feedback-address", "green-address",         "green-feedback-address",
      "blue-address",         "blue-feedback-address", "external-switch"};
  // The protocol is matched exactly, capitals included: both "BACnet" and "knx" get the Device ID
  // layout, not the KNX one. The data type is judged by its text: "RGBW legacy" is no option but
  // still brings the white rows, while "rgbw 1 byte" in small letters does not.
  const Case cases[] = {
      {{{"protocol", "BACnet"}}, joined({"device-id"}, kColourBlock)},
      {{{"protocol", "knx"}}, joined({"device-id"}, kColourBlock)},
      {{{"rgbDataType", "RGBW legacy"}, {"graphicType", "Spectrum"}},
       joined({"switch-group-address"}, kColourBlock)},
      {{{"rgbDataType", "rgbw 1 byte"}}, joined({"switch-group-address"}, withoutWhite)},
  };
  for (const Case& c : cases) {
    const std::string id = add("rgb-lamp", c.stored);
    const Json before = bag(id);
    select(id);
    EXPECT_EQ(shownOf(kRows), c.rows) << c.stored.dump();
    for (const auto& [key, value] : c.stored.items()) {
      // The stored keys and the control names are spelled differently, so the key is translated
      // before the combo box is looked up.
      const std::string suffix = key == "protocol"      ? "protocol"
                                 : key == "rgbDataType" ? "rgb-data-type"
                                                        : "graphic-type";
      EXPECT_EQ(control<QComboBox>(suffix)->currentText().toStdString(), value.get<std::string>());
    }
    EXPECT_EQ(bag(id), before) << c.stored.dump();
    EXPECT_FALSE(state.isDirty);
  }
}

// One choice writes two keys: the full text goes to rgbDataType and a short kind to rgbType. The
// kind is RGBW for the two RGBW texts and RGB for the rest, even for HSV, YX and WHITE.
TEST_F(RgbLampFormTest, TheDataTypeWritesItsKindAndShowsTheWhiteRowsOnlyForRgbw) {
  const std::string id = add("rgb-lamp");
  select(id);
  struct Case {
    const char* dataType;
    const char* rgbType;
    bool white;
  };
  // The order makes the white rows change in both directions: the lamp starts as RGBW, the first
  // entry hides them, the fourth brings them back and the sixth hides them again.
  const Case cases[] = {
      {"WHITE (Temperature 1 byte)", "RGB", false},
      {"RGB 1 byte per color", "RGB", false},
      {"RGB 3 bytes (DPT 232.600)", "RGB", false},
      {"RGBW 1 byte per color", "RGBW", true},
      {"RGBW 6 bytes (DPT 251.600)", "RGBW", true},
      {"HSV 1 byte per color", "RGB", false},
      {"YX 6 bytes (DPT 242.600)", "RGB", false},
      {"WHITE (Temperature 2 bytes float)", "RGB", false},
      {"WHITE (Temperature 2 bytes int DPT 7.600)", "RGB", false},
  };
  for (const Case& c : cases) {
    const Json before = bag(id);
    choose("rgb-data-type", c.dataType);
    Json expected = before;
    expected["rgbDataType"] = c.dataType;
    expected["rgbType"] = c.rgbType;
    EXPECT_EQ(bag(id), expected) << c.dataType;
    EXPECT_EQ(shown("white-address"), c.white) << c.dataType;
    EXPECT_EQ(shown("white-feedback-address"), c.white) << c.dataType;
  }
  choose("graphic-type", "Color wheel");
  EXPECT_EQ(bag(id)["graphicType"], "Color wheel");
}

TEST_F(RgbLampFormTest, EachChannelAndTheSwitchAddressWriteTheirKeys) {
  const std::string id = add("rgb-lamp");
  select(id);
  struct Case {
    const char* field;
    const char* hint;
    const char* typed;
    const char* key;
  };
  // The stored key cannot be worked out from the field name in each case: "switch-group-address"
  // writes groupAddress and "voice-command" writes voiceCommandPhrase. The typed addresses all
  // differ, red being 0/3/0 and its feedback 0/3/4, so a field wired to a neighbour's key would be
  // noticed.
  const Case cases[] = {
      {"switch-group-address", "e.g., 1/1/1", "1/1/1", "groupAddress"},
      {"red-address", "0/3/0", "0/3/0", "redAddress"},
      {"red-feedback-address", "0/3/4", "0/3/4", "redFeedbackAddress"},
      {"green-address", "0/3/1", "0/3/1", "greenAddress"},
      {"green-feedback-address", "0/3/5", "0/3/5", "greenFeedbackAddress"},
      {"blue-address", "0/3/2", "0/3/2", "blueAddress"},
      {"blue-feedback-address", "0/3/6", "0/3/6", "blueFeedbackAddress"},
      {"white-address", "0/3/3", "0/3/3", "whiteAddress"},
      {"white-feedback-address", "0/3/7", "0/3/7", "whiteFeedbackAddress"},
      {"voice-command", "", "living room lamp", "voiceCommandPhrase"},
  };
  for (const Case& c : cases) {
    // Holds what the earlier fields wrote, so the comparison also proves that a new entry leaves
    // those values in place.
    const Json before = bag(id);
    EXPECT_EQ(control<QLineEdit>(c.field)->placeholderText(), c.hint) << c.field;
    paste(c.field, c.typed);
    Json expected = before;
    expected[c.key] = c.typed;
    EXPECT_EQ(bag(id), expected) << c.field;
  }
}

TEST_F(RgbLampFormTest, TheExternalSwitchNamesItsStateAndWritesItsFlag) {
  const std::string id = add("rgb-lamp");
  select(id);
  auto* toggle = control<views::ToggleSwitch>("external-switch");
  // Finds the label again at each call and reads its present text, so the same lambda serves
  // before and after a click.
  const auto word = [&] { return toggle->parentWidget()->findChild<QLabel*>()->text(); };
  EXPECT_EQ(word(), "Disabled");
  toggle->click();
  EXPECT_EQ(bag(id)["externalSwitch"], true);
  EXPECT_EQ(word(), "Enabled");
  toggle->click();
  // Switching off stores false and does not remove the key, since a missing value would not equal
  // false.
  EXPECT_EQ(bag(id)["externalSwitch"], false);
  EXPECT_EQ(word(), "Disabled");
  EXPECT_EQ(touch("external-switch"),
            (ReportedHelp{"External switch", qText(*fieldHelp(rgbLampFieldHelp(), "externalSwitch"))}));
}

// Device ID (WiFi, MQTT, Internal) and Switch Group Address (KNX) both keep the lamp's groupAddress:
// each shows the stored text when it first appears, and the stored text is the one typed last.
TEST_F(RgbLampFormTest, DeviceIdAndTheSwitchAddressShareTheGroupAddress) {
  const std::string id = add("rgb-lamp", {{"groupAddress", "1/0/1"}});
  select(id);
  struct Step {
    const char* protocol;
    const char* field;
    const char* shows;
    const char* typed;
  };
  // The object and the hidden field drift apart on purpose. Device ID first appears with 1/0/2 and
  // is then given "lamp-7". Back under KNX the address field still shows its own 1/0/2, although
  // the object now holds "lamp-7". A null in the last column means that the step only looks.
  const Step steps[] = {
      {"KNX", "switch-group-address", "1/0/1", "1/0/2"},
      {"WiFi", "device-id", "1/0/2", "lamp-7"},
      {"KNX", "switch-group-address", "1/0/2", nullptr},
      {"MQTT", "device-id", "lamp-7", nullptr},
  };
  for (const Step& s : steps) {
    choose("protocol", s.protocol);
    EXPECT_EQ(control<QLineEdit>(s.field)->text(), s.shows) << s.protocol;
    if (s.typed) paste(s.field, s.typed);
  }
  // The last two steps only showed the fields again. Had showing one written its text, the 1/0/2
  // of the KNX step would have come back here.
  EXPECT_EQ(bag(id)["groupAddress"], "lamp-7");
  EXPECT_FALSE(bag(id).contains("deviceId"));
}

TEST_F(RgbLampFormTest, ZigbeeLightOffersTheEnabledLightsAndReplacesTheWholeBindings) {
  // These bindings name no deviceId, so for the Zigbee picker the lamp counts as unbound.
  const std::string id = add("rgb-lamp", {{"fieldBindings", {{"level", "hue:old.on"}}}});
  select(id);
  EXPECT_EQ(bag(id)["fieldBindings"], (Json{{"level", "hue:old.on"}}))
      << "hidden under KNX, it binds nothing";
  choose("protocol", "Zigbee");
  // The fixture's Pool lamp is disabled and its Hall switch no light.
  EXPECT_EQ(entries("zigbee-light"), (QStringList{"Desk lamp", "Zigbee RGB light"}));
  // The old "level" entry is gone, which shows that the bindings are replaced and not merged.
  // Comparing the dumped text also fixes the order of the keys.
  EXPECT_EQ(bag(id)["fieldBindings"].dump(),
            R"({"onOff":"zigbee:zb-desk.onOff","brightness":"zigbee:zb-desk.brightness",)"
            R"("color":"zigbee:zb-desk.color","deviceId":"zb-desk"})")
      << "shown with nothing bound, it binds the first light once";
  choose("zigbee-light", "Zigbee RGB light");
  EXPECT_EQ(bag(id)["fieldBindings"].dump(),
            R"({"onOff":"zigbee:zb-plain.onOff","brightness":"zigbee:zb-plain.brightness",)"
            R"("color":"zigbee:zb-plain.color","deviceId":"zb-plain"})");
  // The chosen light is recorded only as deviceId inside the bindings, not under a key of its own.
  EXPECT_FALSE(bag(id).contains("zigbeeDevice"));
  choose("protocol", "KNX");
  choose("protocol", "Zigbee");
  // The automatic binding must not run again on a lamp that has a light, or the round trip through
  // KNX would have put it back to zb-desk.
  EXPECT_EQ(bag(id)["fieldBindings"]["deviceId"], "zb-plain") << "shown again, it keeps its light";
}

// A project file may hold a device that is not offered (disabled, or no light) under the id of an
// offered light: choosing the light binds the light's own values.
TEST_F(RgbLampFormTest, ALightSharingItsIdWithADeviceNotOfferedBindsItsOwnValues) {
  Json project = orbisane::testing::deviceFormProjectMap();
  // After the loop all the devices carry the id zb-desk, so a search by id alone could end at the
  // disabled lamp or the switch and take that device's values.
  for (Json& device : project["zigbee"]["devices"]) {
    if (device["name"] != "Desk lamp") device["id"] = "zb-desk";
  }
  open(project);
  const std::string id = add("rgb-lamp", {{"protocol", "Zigbee"}});
  select(id);
  EXPECT_EQ(bag(id)["fieldBindings"].dump(),
            R"({"onOff":"zigbee:zb-desk.onOff","brightness":"zigbee:zb-desk.brightness",)"
            R"("color":"zigbee:zb-desk.color","deviceId":"zb-desk"})");
}

TEST_F(RgbLampFormTest, ALampOfAZigbeeLightNoLongerOfferedKeepsItsBindings) {
  // No offered light has this deviceId, but it still counts as a binding. The form therefore shows
  // the id marked as not found and does not bind the first light in its place.
  const Json bindings = {{"onOff", "zigbee:gone.onOff"}, {"deviceId", "zigbee-device-1734180000000004-5"}};
  const std::string id = add("rgb-lamp", {{"protocol", "Zigbee"}, {"fieldBindings", bindings}});
  const Json before = bag(id);
  select(id);
  EXPECT_EQ(control<QComboBox>("zigbee-light")->currentText(),
            "zigbee-device-1734180000000004-5 (not found)");
  EXPECT_EQ(bag(id), before);
  EXPECT_FALSE(state.isDirty);
}

TEST_F(RgbLampFormTest, WithoutAZigbeeLightTheFormSaysSoAndBindsNothing) {
  Json project = orbisane::testing::deviceFormProjectMap();
  // The higher index goes first. Erasing 2 first would move the device at 3 down to 2, and the
  // second call would miss it.
  project["zigbee"]["devices"].erase(3);
  project["zigbee"]["devices"].erase(2);
  open(project);
  const std::string id = add("rgb-lamp", {{"protocol", "Zigbee"}});
  const Json before = bag(id);
  select(id);
  // The row keeps its label, but a note stands where the picker would be, so there is no control
  // to find and nothing that could bind.
  EXPECT_FALSE(has("zigbee-light"));
  EXPECT_TRUE(texts().contains("Zigbee Light"));
  EXPECT_TRUE(texts().contains("No Zigbee RGB lights configured yet."));
  EXPECT_EQ(bag(id), before);
}

TEST_F(RgbLampFormTest, TheHuePickerOffersLightsOnlyAndBindsTheColourToo) {
  openWithEnabledRoom();
  // The room is enabled, yet it appears as "hue-2 (not found)" after the regular entries, because
  // what is offered depends on the kind of device.
  const std::string roomLamp = add("rgb-lamp", {{"protocol", "Hue"}, {"hueDevice", "hue-2"}});
  const Json before = bag(roomLamp);
  select(roomLamp);
  EXPECT_EQ(entries("hue-device"),
            (QStringList{"Choose a Hue light or room", "Sofa lamp", "hue-2 (not found)"}));
  EXPECT_EQ(bag(roomLamp), before) << "a stored room is shown and kept";

  const std::string id = add("rgb-lamp");
  select(id);
  choose("protocol", "Hue");
  choose("hue-device", "Sofa lamp");
  EXPECT_EQ(bag(id)["hueDevice"], "hue-1");
  // Both "level" and "on" are bound to the light's on value, while brightness has an entry of its
  // own. The binding paths use the name sofa_lamp, and only deviceId holds the id hue-1.
  EXPECT_EQ(
      bag(id)["fieldBindings"].dump(),
      R"({"deviceId":"hue-1","level":"hue:sofa_lamp.on","on":"hue:sofa_lamp.on",)"
      R"("brightness":"hue:sofa_lamp.brightness","color":"hue:sofa_lamp.color","colorTemp":"hue:sofa_lamp.colorTemp"})");
  // Choosing the prompt unbinds the lamp: the device becomes an empty text and the bindings an
  // empty object, with both keys still present.
  choose("hue-device", "Choose a Hue light or room");
  EXPECT_EQ(bag(id)["hueDevice"], "");
  EXPECT_EQ(bag(id)["fieldBindings"], Json::object());
}

TEST_F(RgbLampFormTest, TheLutronPickerBindsAnOutputAndKeepsARemovedOne) {
  const std::string gone = add("rgb-lamp", {{"protocol", "Lutron"}, {"lutronDevice", "lutron-3"}});
  const Json before = bag(gone);
  select(gone);
  EXPECT_EQ(entries("lutron-device"),
            (QStringList{"Choose a Lutron device", "Dining lights", "lutron-3 (not found)"}));
  EXPECT_EQ(bag(gone), before);
  choose("lutron-device", "Dining lights");
  EXPECT_EQ(bag(gone)["lutronDevice"], "lutron-1");
  // Unlike with Hue, "level" follows the output's real level here, and there are no colour
  // entries.
  EXPECT_EQ(bag(gone)["fieldBindings"].dump(),
            R"({"deviceId":"lutron-1","level":"lutron:dining_lights.level","on":"lutron:dining_lights.on"})");
}

TEST_F(RgbLampFormTest, TouchingAFieldShowsItsHelpAndThePickersTheGeneralText) {
  const std::string id = add("rgb-lamp", {{"protocol", "WiFi"}});
  select(id);
  // The optional is dereferenced without a check, so each key passed in must exist in the help
  // table.
  const auto entry = [](std::string_view key) { return qText(*fieldHelp(rgbLampFieldHelp(), key)); };
  const QString general = "Click any field below to see what it does.";
  struct Case {
    const char* protocol;
    const char* field;
    const char* title;
    QString text;
  };
  // A field can be touched only while its protocol shows it, hence the protocol in each entry. The
  // two Hue and Lutron pickers report the general text under their own titles.
  const Case cases[] = {
      {"WiFi", "device-id", "Device ID", entry("device-id")},
      {"WiFi", "rgb-data-type", "RGB Data Type", entry("rgbDataType")},
      {"WiFi", "graphic-type", "Graphic Type", entry("graphicType")},
      {"WiFi", "white-feedback-address", "White fb group", entry("whiteFeedbackAddress")},
      {"KNX", "switch-group-address", "Switch Group Address", entry("switch-group-address")},
      {"KNX", "protocol", "Protocol", entry("protocol")},
      {"Zigbee", "zigbee-light", "Zigbee Light", entry("zigbee-light")},
      {"Hue", "hue-device", "Hue Device", general},
      {"Lutron", "lutron-device", "Lutron Device", general},
  };
  for (const Case& c : cases) {
    choose("protocol", c.protocol);
    EXPECT_EQ(touch(c.field), (ReportedHelp{c.title, c.text})) << c.field;
  }
  // Adding or removing a help entry changes this count, so the number has to be updated along with
  // the table.
  EXPECT_EQ(rgbLampFieldHelp().size(), 36u);
  // Both fields write groupAddress, so their help is kept under the field names; one entry under
  // the stored key could not explain them separately.
  EXPECT_NE(entry("device-id"), entry("switch-group-address"));
  EXPECT_NE(fieldHelp(rgbLampFieldHelp(), "busType"), std::nullopt);
}

}  // namespace rgb_lamp_properties_form_test
