/*
 * Runs the properties form of a scene object and checks both sides: what the fields show and what
 * the object stores. A test adds a scene, selects it so that the form is built, then drives the
 * fields with choose, paste and touch. The stored side is read back with bag for the properties
 * and object for the scale. Which fields show depends on the protocol, so a test chooses the
 * protocol before it looks up a field of that block.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "data/InspectorHelpTexts.h"
#include "views/DeviceFormPane.h"

namespace scene_properties_form_test {

using namespace orbisane;
using orbisane::views::inspector::ReportedHelp;

namespace {

class SceneFormTest : public orbisane::testing::DeviceFormPaneTest {
 protected:
  void SetUp() override {
    DeviceFormPaneTest::SetUp();
    stem = "scene-properties";
  }
};

// The fields that come and go with the protocol. shownOf is given all four, so a check fails on a
// field left over from another protocol as well as on a missing one.
const std::vector<std::string> kBlock = {"group-address", "zigbee-device", "zigbee-value", "device-id"};

QString qText(std::string_view view) {
  return QString::fromUtf8(view.data(), static_cast<qsizetype>(view.size()));
}

}  // namespace

TEST_F(SceneFormTest, ANewSceneShowsKnxAndWritesNothing) {
  const std::string id = add("scene");
  // Cleared after the add, so that the flag at the end speaks only for selecting the scene and
  // showing its form.
  state.isDirty = false;
  const Json before = bag(id);
  ASSERT_EQ(before["knxDataType"], "1 Bit");
  ASSERT_EQ(before["customFont"], false);
  select(id);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->objectName(), QString::fromStdString("scene-properties-" + id));
  EXPECT_EQ(form->findChild<QLabel*>("scene-properties-title")->text(), "Scene Properties");
  EXPECT_EQ(entries("protocol"), (QStringList{"KNX", "Zigbee", "WiFi", "MQTT", "Internal"}));
  EXPECT_EQ(shownOf(kBlock), (std::vector<std::string>{"group-address"}));
  EXPECT_EQ(control<QLineEdit>("group-address")->text(), "");
  EXPECT_EQ(control<QLineEdit>("group-address")->placeholderText(), "e.g., 1/1/1");
  for (const char* absent :
       {"voice-command", "use-popup", "time-schedule", "hue-device", "lutron-device", "switching-type"}) {
    EXPECT_FALSE(has(absent)) << absent;
  }
  EXPECT_EQ(bag(id), before);
  EXPECT_FALSE(state.isDirty);
}

TEST_F(SceneFormTest, EachProtocolShowsItsBlockAndWritesOnlyTheProtocol) {
  const std::string id = add("scene");
  select(id);
  struct Case {
    const char* protocol;
    std::vector<std::string> block;
  };
  // KNX comes last because a new scene already shows the KNX block: first in the list it would be
  // no change.
  const Case cases[] = {
      {"Zigbee", {"zigbee-device", "zigbee-value"}},
      {"WiFi", {"device-id"}},
      {"MQTT", {"device-id"}},
      {"Internal", {"device-id"}},
      {"KNX", {"group-address"}},
  };
  for (const Case& c : cases) {
    // Taken anew each round, so the comparison allows one changed key, the protocol, and no other.
    const Json before = bag(id);
    choose("protocol", c.protocol);
    Json expected = before;
    expected["protocol"] = c.protocol;
    EXPECT_EQ(bag(id), expected) << c.protocol;
    EXPECT_EQ(shownOf(kBlock), c.block) << c.protocol;
  }
  choose("protocol", "Zigbee");
  EXPECT_EQ(control<QLineEdit>("zigbee-device")->placeholderText(), "e.g., 0x00124b0012345678");
  EXPECT_EQ(control<QLineEdit>("zigbee-value")->placeholderText(), "e.g., state");
  paste("zigbee-device", "0x00124b00aa");
  paste("zigbee-value", "scene");
  EXPECT_EQ(bag(id)["zigbeeDevice"], "0x00124b00aa");
  EXPECT_EQ(bag(id)["zigbeeValue"], "scene");
  EXPECT_EQ(bag(id)["groupAddress"], "");
  EXPECT_EQ(bag(id)["knxDataType"], "1 Bit");
  EXPECT_EQ(bag(id)["customFont"], false);
}

// Group Address and Device ID are two fields over the one groupAddress: each takes the stored text when
// it first appears and keeps its own text after; the stored text is the one typed last in either.
TEST_F(SceneFormTest, GroupAddressAndDeviceIdAreTwoFieldsOverOneKey) {
  struct Step {
    const char* protocol;
    const char* field;
    const char* shows;
    const char* typed;  // none: only looked at
    const char* stored;
  };
  struct Case {
    const char* name;
    Json properties;
    std::vector<Step> steps;
  };
  // Traced through the first case: KNX stores 1/1/2, so Device ID first appears with 1/1/2 and
  // then stores scene-7. Back on KNX the field still reads 1/1/2 while scene-7 is stored. In the
  // last step it is the other way round: Device ID reads scene-7 while 1/1/3 is stored.
  const Case cases[] = {
      {"KNX first",
       {{"groupAddress", "1/1/1"}},
       {{"KNX", "group-address", "1/1/1", "1/1/2", "1/1/2"},
        {"MQTT", "device-id", "1/1/2", "scene-7", "scene-7"},
        {"KNX", "group-address", "1/1/2", nullptr, "scene-7"},
        {"Internal", "device-id", "scene-7", nullptr, "scene-7"},
        {"KNX", "group-address", "1/1/2", "1/1/3", "1/1/3"},
        {"WiFi", "device-id", "scene-7", nullptr, "1/1/3"}}},
      {"MQTT first",
       {{"protocol", "MQTT"}, {"groupAddress", "old"}},
       {{"MQTT", "device-id", "old", "scene-9", "scene-9"},
        {"KNX", "group-address", "scene-9", nullptr, "scene-9"},
        {"Zigbee", "zigbee-device", "", "0x01", "scene-9"}}},
  };
  for (const Case& c : cases) {
    // A new scene for each case, so that both fields appear for the first time again.
    const std::string id = add("scene", c.properties);
    select(id);
    for (const Step& s : c.steps) {
      choose("protocol", s.protocol);
      EXPECT_EQ(control<QLineEdit>(s.field)->text(), s.shows) << c.name << ": " << s.protocol;
      if (s.typed) paste(s.field, s.typed);
      EXPECT_EQ(bag(id)["groupAddress"], s.stored) << c.name << ": " << s.protocol;
    }
  }
}

TEST_F(SceneFormTest, AProtocolOutsideTheFiveIsShownAndKept) {
  const std::string id = add("scene", {{"protocol", "Hue"}, {"groupAddress", "hue-scene"}});
  const Json before = bag(id);
  select(id);
  EXPECT_EQ(control<QComboBox>("protocol")->currentText(), "Hue");
  EXPECT_EQ(shownOf(kBlock), (std::vector<std::string>{"device-id"}));
  EXPECT_EQ(control<QLineEdit>("device-id")->text(), "hue-scene");
  EXPECT_EQ(bag(id), before);
  EXPECT_FALSE(state.isDirty);
  // Group Address appears here for the first time, so it takes the text that Device ID was
  // showing.
  choose("protocol", "KNX");
  EXPECT_EQ(bag(id)["protocol"], "KNX");
  EXPECT_EQ(control<QLineEdit>("group-address")->text(), "hue-scene");
}

TEST_F(SceneFormTest, BadNumbersStoreTheFallbackAndNothingTypedIsLostOnReselecting) {
  const std::string id = add("scene");
  const std::string other = add("scene");
  select(id);
  // Text that is no number stores 12 but stays in the field as typed.
  paste("font-size", "huge");
  EXPECT_EQ(bag(id)["fontSize"], 12);
  EXPECT_EQ(control<QLineEdit>("font-size")->text(), "huge");
  // The field is in percent: 150 is stored as 1.5. Text that is no number then stores 1.0, not the
  // 1.5 from before.
  paste("scale", "150");
  EXPECT_EQ(object(id).scale, 1.5);
  paste("scale", "abc");
  EXPECT_EQ(object(id).scale, 1.0);
  EXPECT_EQ(control<QLineEdit>("scale")->text(), "abc");
  paste("group-address", "2/2/2");
  paste("label", "Evening");
  // Leaving and coming back fills the fields from what is stored. The address and label return as
  // typed, but the font size now reads 12, because huge was not stored.
  select(other);
  select(id);
  EXPECT_EQ(control<QLineEdit>("group-address")->text(), "2/2/2");
  EXPECT_EQ(control<QLineEdit>("label")->text(), "Evening");
  EXPECT_EQ(control<QLineEdit>("font-size")->text(), "12");
}

TEST_F(SceneFormTest, TouchingAFieldShowsItsHelp) {
  const std::string id = add("scene");
  select(id);
  // The result is dereferenced at once, so the key has to be in the scene table. Device ID has its
  // own key there although it writes the same groupAddress as Group Address.
  const auto entry = [](std::string_view key) { return qText(*fieldHelp(sceneFieldHelp(), key)); };
  struct Case {
    const char* protocol;
    const char* field;
    const char* title;
    QString text;
  };
  const Case cases[] = {
      {"KNX", "group-address", "Group Address", entry("groupAddress")},
      {"KNX", "protocol", "Protocol", entry("protocol")},
      {"MQTT", "device-id", "Device ID", entry("device-id")},
      {"Zigbee", "zigbee-device", "Zigbee Device", entry("zigbeeDevice")},
      {"Zigbee", "zigbee-value", "Zigbee Value", entry("zigbeeValue")},
      {"Zigbee", "image-display", "Image Display", entry("imageDisplay")},
  };
  for (const Case& c : cases) {
    // The Device ID and Zigbee fields show only under their protocols, so the choice comes before
    // the touch.
    choose("protocol", c.protocol);
    EXPECT_EQ(touch(c.field), (ReportedHelp{c.title, c.text})) << c.field;
  }
  EXPECT_EQ(sceneFieldHelp().size(), 24u);
  EXPECT_EQ(entry("device-id"),
            "A plain identifier for this object's own Group Address field under the selected "
            "non-KNX/non-Zigbee protocol.");
  EXPECT_EQ(clickAnyFieldText(), "Click any field below to see what it does.");
}

}  // namespace scene_properties_form_test
