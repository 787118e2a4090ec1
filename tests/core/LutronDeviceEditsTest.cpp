// The edits of the Lutron devices dialog as records: each field from its text, the device list with a
// device changed, removed, added by hand or imported, and the ids and keys of an import as
// LutronSettings::newIdAndKey gives them on the list as it grows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "models/LutronDeviceEdits.h"

namespace lutron_device_edits_test {

using namespace orbisane;
namespace edits = orbisane::lutron_edits;

namespace {

// Starts with an integration id and two named buttons, so a test can tell a value that was kept
// from one that was cleared or made anew.
LutronDevice keypad() {
  return LutronDevice::fromJson(Json{{"id", "lutron-1"},
                                     {"name", "Hall"},
                                     {"kind", "keypad"},
                                     {"integrationId", 5},
                                     {"buttons", Json::array({Json{{"component", 3}, {"name", "Scene"}},
                                                              Json{{"component", 4}, {"name", "Off"}}})}});
}

// Keeps the order of the buttons, which the expected lists rely on.
std::vector<int> components(const LutronDevice& device) {
  std::vector<int> numbers;
  for (const LutronButton& button : device.buttons()) numbers.push_back(button.component());
  return numbers;
}

}  // namespace

TEST(LutronDeviceEdits, NamesAndIntegrationIds) {
  EXPECT_EQ(edits::withName(keypad(), "  Entry ").name(), "Entry");
  // A text that is blank after trimming leaves the old name in place.
  EXPECT_EQ(edits::withName(keypad(), " \t").name(), "Hall");
  // Whole numbers from 0 up are taken, with spaces around them or a leading plus. The last text
  // has twenty digits and does not fit 64 bits, so it gives no id instead of a cut-off one.
  const std::vector<std::pair<const char*, std::optional<std::int64_t>>> ids = {
      {"12", 12},
      {" 7 ", 7},
      {"0", 0},
      {"+3", 3},
      {"", std::nullopt},
      {"12a", std::nullopt},
      {"-3", std::nullopt},
      {"1.5", std::nullopt},
      {"99999999999999999999", std::nullopt}};
  // The keypad starts with id 5, so an empty result proves that unusable text clears the id and
  // does not keep the old one, unlike a blank name.
  for (const auto& [text, id] : ids)
    EXPECT_EQ(edits::withIntegrationId(keypad(), text).integrationId(), id) << text;
  EXPECT_EQ(edits::integrationIdText(keypad()), "5");
  EXPECT_EQ(edits::integrationIdText(edits::withIntegrationId(keypad(), "")), "");
}

TEST(LutronDeviceEdits, ButtonNumbers) {
  // Commas and white space both separate. In "3, 1,, 3 0 x -2" the second 3 is a repeat, and 0, x
  // and -2 are not positive whole numbers, which leaves 3 and 1 in typed order. A bad entry is
  // dropped as a whole: "2.5" does not become 2 and 5. The eleven-digit number is too large for an
  // int.
  const std::vector<std::pair<const char*, std::vector<int>>> cases = {
      {"3, 1,, 3 0 x -2", {3, 1}}, {"", {}},       {" , ", {}},
      {"4\n5\t6", {4, 5, 6}},      {"1,1,1", {1}}, {"2.5, 7", {7}},
      {"99999999999", {}}};
  for (const auto& [text, numbers] : cases)
    EXPECT_EQ(components(edits::withButtonNumbers(keypad(), text)), numbers) << text;
  // The buttons follow the text, not the old list. Number 3 existed and keeps its name "Scene",
  // number 1 is new and gets a made name, and the old button 4 is gone.
  const LutronDevice next = edits::withButtonNumbers(keypad(), "3, 1");
  EXPECT_EQ(next.buttons()[0].name(), "Scene");
  EXPECT_EQ(next.buttons()[1].name(), "Button 1");
  EXPECT_EQ(edits::buttonNumbersText(keypad()), "3, 4");
}

TEST(LutronDeviceEdits, AnImportMakesIdsAndKeysAsNewIdAndKeyOnTheGrowingList) {
  // The ids have gaps and the keys light and light_2 are already taken, so new ones must step
  // around what is there.
  const LutronSettings start = LutronSettings::fromJson(
      Json{{"devices", Json::array({Json{{"id", "lutron-1"}, {"name", "Light"}, {"key", "light"}},
                                    Json{{"id", "lutron-3"}, {"name", "Light 2"}, {"key", "light_2"}},
                                    Json{{"id", "lutron-5"}, {"name", "x"}, {"key", "lutron_6"}}})}});
  // Repeated names, empty ones, one without letters or digits, and "Light 2", whose plain key is
  // already in use.
  std::vector<LutronImportItem> items;
  for (const char* name : {"Light", "Light", "", "Light 2", "!!", "Kitchen / Downlights", "Light", ""})
    items.push_back({"output", 7, name, {}});
  // One by one, as the settings grow.
  LutronSettings grown = start;
  // Each call sees the devices added by the calls before it; the import in one go must end in the
  // same settings.
  for (const LutronImportItem& item : items) grown = edits::withItemsAdded(grown, {item});
  const LutronSettings atOnce = edits::withItemsAdded(start, items);
  EXPECT_EQ(atOnce.toJson(), grown.toJson());
  // And as newIdAndKey gives them.
  LutronSettings byRecord = start;
  for (const LutronImportItem& item : items) {
    // The answer depends on the devices present at the time, so each new device must be put back
    // into byRecord before the next name is asked for.
    const auto [id, key] = byRecord.newIdAndKey(item.name);
    std::vector<LutronDevice> devices = byRecord.devices();
    devices.push_back(LutronDevice{}
                          .with(&LutronDevice::id, id)
                          .with(&LutronDevice::key, key)
                          .with(&LutronDevice::name, item.name)
                          .with(&LutronDevice::integrationId, item.integrationId));
    byRecord = byRecord.with(&LutronSettings::devices, devices);
  }
  ASSERT_EQ(atOnce.devices().size(), byRecord.devices().size());
  // Ids and keys alone are compared, since the records built by hand leave out fields such as the
  // kind.
  for (std::size_t i = 0; i < atOnce.devices().size(); ++i) {
    EXPECT_EQ(atOnce.devices()[i].id(), byRecord.devices()[i].id()) << i;
    EXPECT_EQ(atOnce.devices()[i].key(), byRecord.devices()[i].key()) << i;
  }
  // Index 3 is the first imported "Light", after the three devices of the start; light and light_2
  // are taken, so it gets light_3.
  EXPECT_EQ(atOnce.devices()[3].key(), "light_3");
  EXPECT_TRUE(atOnce.devices()[3].enabled());
}

TEST(LutronDeviceEdits, ManySameNamedItemsImportQuickly) {
  // Trying the suffixes from the start for every item would take about 20000 x 20000 / 2, or 200
  // million, lookups, so the import has to remember how far it got for a name.
  std::vector<LutronImportItem> items(20000, LutronImportItem{"output", 1, "Light", {}});
  const LutronSettings added = edits::withItemsAdded(LutronSettings::fromJson(Json::object()), items);
  ASSERT_EQ(added.devices().size(), 20000u);
  EXPECT_EQ(added.devices().back().id(), "lutron-20000");
  // The first item has the plain key "light" and the second "light_2", so the number in the last
  // key equals the count of items.
  EXPECT_EQ(added.devices().back().key(), "light_20000");
}

TEST(LutronDeviceEdits, RemovingADeviceTakesItsLinks) {
  const LutronSettings settings = LutronSettings::fromJson(
      Json{{"devices", Json::array({Json{{"id", "a"}}, Json{{"id", "b"}}})},
           {"knxOutputs",
            Json::array({Json{{"id", "o1"}, {"deviceId", "a"}}, Json{{"id", "o2"}, {"deviceId", "b"}}})},
           {"knxKeys",
            Json::array({Json{{"id", "k1"}, {"deviceId", "a"}}, Json{{"id", "k2"}, {"deviceId", "a"}}})}});
  // Outputs and keys refer to their device by deviceId, and those of "a" go with it: one output
  // and both keys.
  const LutronSettings without = edits::withoutDevice(settings, "a");
  ASSERT_EQ(without.devices().size(), 1u);
  EXPECT_EQ(without.devices()[0].id(), "b");
  ASSERT_EQ(without.knxOutputs().size(), 1u);
  EXPECT_EQ(without.knxOutputs()[0].id(), "o2");
  EXPECT_TRUE(without.knxKeys().empty());
}

// The dialog shows one card for the devices of one id (a file without ids, or with an id twice): the
// record made on it takes the place of the first of them, the one shown, and of no other.
TEST(LutronDeviceEdits, AChangeOfTheDeviceOfAnIdLeavesASecondDeviceOfThatIdAsItWas) {
  // Neither device has an id, so both answer to the empty one.
  const LutronSettings s = LutronSettings::fromJson(
      Json{{"devices", Json::array({Json{{"name", "Hall"}, {"integrationId", 5}},
                                    Json{{"name", "Porch"},
                                         {"kind", "keypad"},
                                         {"integrationId", 9},
                                         {"buttons", Json::array({Json{{"component", 1}}})}}})}});
  const LutronDevice typed = edits::withName(s.devices()[0], "Entry");
  // The callback ignores the device it is handed and returns a finished record. If it were applied
  // to every match, the second device would turn into a copy of the first.
  const LutronSettings changed = edits::withDeviceChanged(s, "", [&](const LutronDevice&) { return typed; });
  ASSERT_EQ(changed.devices().size(), 2u);
  EXPECT_EQ(changed.devices()[0].toJson(), typed.toJson());
  EXPECT_EQ(changed.devices()[1].toJson(), s.devices()[1].toJson());
}

}  // namespace lutron_device_edits_test
