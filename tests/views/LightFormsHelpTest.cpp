/*
 * Compares the help texts shown in the dimmer, RGB lamp and scene forms with the help maps they
 * come from. Each test hands its type, its map, the captions expected in map order and the
 * fallback text to one shared check. That check opens the real form through the device pane and
 * walks the form's rows twice: once from the map to the rows, once over the rows the map did not
 * cover. The captions are written out by hand, so an entry added, dropped or moved in a map needs
 * the same change here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/InspectorHelpTexts.h"
#include "views/DeviceFormPane.h"
#include "views/forms/ObjectForm.h"

namespace light_forms_help_test {

using namespace orbisane;

namespace {

struct FormHelp {
  const char* type;
  const FieldHelpMap* map;
  std::vector<std::string> captions;  // the field of each entry of the map, in the map's order
  std::string general;                // the help of a field without an entry
};

// Each entry of a form's help map is the help of the field it names, and every other field of the
// form (the Hue and Lutron pickers) has the form's general text.
class LightFormsHelpTest : public orbisane::testing::DeviceFormPaneTest {
 protected:
  // Matches by position: entry n of the map belongs to caption n, and the rows are then searched
  // for that caption. An ASSERT here leaves only this helper, not the calling test.
  void expectEveryFieldHelped(const FormHelp& c) {
    select(add(c.type));
    auto* device = qobject_cast<forms::ObjectFormFrame*>(form);
    ASSERT_NE(device, nullptr) << c.type;
    const forms::FormSource& rows = *device->form()->source();
    // Must come before the loop, which uses one index for both the map and the captions.
    ASSERT_EQ(c.map->size(), c.captions.size()) << c.type;
    std::vector<std::string> helped;
    for (std::size_t entry = 0; entry < c.map->size(); ++entry) {
      const std::string& caption = c.captions[entry];
      bool found = false;
      for (std::size_t i = 0; i < rows.rowCount(); ++i) {
        // Rows with an empty key are passed over even when the caption matches. The search goes on
        // after a match, so two rows with one caption must both have the entry's text.
        if (rows.info(i).caption != caption || rows.info(i).key.empty()) continue;
        found = true;
        EXPECT_EQ(rows.info(i).help, (*c.map)[entry].second) << c.type << ": " << caption;
      }
      EXPECT_TRUE(found) << c.type << ": " << caption;
      helped.push_back(caption);
    }
    // Second pass, over the keyed rows that no caption named. They must show the general text, and
    // a new field without an entry fails on its caption.
    for (std::size_t i = 0; i < rows.rowCount(); ++i) {
      const forms::FieldInfo& info = rows.info(i);
      if (info.key.empty() || std::find(helped.begin(), helped.end(), info.caption) != helped.end()) continue;
      EXPECT_EQ(info.help, c.general) << c.type << ": " << info.caption;
      EXPECT_TRUE(info.caption == "Hue Device" || info.caption == "Lutron Device")
          << c.type << ": " << info.caption;
    }
  }
};

const std::vector<std::string> kHead = {"Label",     "Show Label",         "Label Position (px)",
                                        "Font Size", "Text Color (R,G,B)", "Font Family",
                                        "On Image",  "Off Image"};
const std::vector<std::string> kGeometry = {"Width",    "Height", "Position X",    "Position Y",   "Size %",
                                            "Rotation", "Mirror", "Image Fitting", "Image Display"};

// Puts the type's own captions between the shared head and the geometry, the order its map must
// have. The dimmer passes 15, so 8 + 15 + 9 = 32 entries are expected.
std::vector<std::string> captions(std::vector<std::string> own) {
  std::vector<std::string> all = kHead;
  all.insert(all.end(), own.begin(), own.end());
  all.insert(all.end(), kGeometry.begin(), kGeometry.end());
  return all;
}

}  // namespace

TEST_F(LightFormsHelpTest, TheDimmerHasAnEntryForEachField) {
  expectEveryFieldHelped(
      {"dimmer-light", &dimmerFieldHelp(),
       captions({"Dim Image", "Require PIN", "User access", "Protocol", "Group Address", "Zigbee Device",
                 "Zigbee Value", "Device ID", "Use Popup", "Time Schedule",
                 "ON/OFF Group Feedback (Status Object)", "4-bit Dimming Group", "Value Group",
                 "Value Feedback Group", "Voice Command Phrase"}),
       std::string(objectTypeHelp("dimmer-light").text)});
}

TEST_F(LightFormsHelpTest, TheRgbLampHasAnEntryForEachField) {
  expectEveryFieldHelped(
      {"rgb-lamp", &rgbLampFieldHelp(),
       captions({"Require PIN", "User access", "Protocol", "Device ID", "Bus type", "Zigbee Light",
                 "Switch Group Address", "RGB Data Type", "Graphic Type", "Red group", "Red fb group",
                 "Green group", "Green fb group", "Blue group", "Blue fb group", "White group",
                 "White fb group", "External switch", "Voice Command Phrase"}),
       std::string(clickAnyFieldText())});
}

TEST_F(LightFormsHelpTest, TheSceneHasAnEntryForEachField) {
  expectEveryFieldHelped({"scene", &sceneFieldHelp(),
                          captions({"Require PIN", "User access", "Protocol", "Group Address",
                                    "Zigbee Device", "Zigbee Value", "Device ID"}),
                          std::string(clickAnyFieldText())});
}

}  // namespace light_forms_help_test
