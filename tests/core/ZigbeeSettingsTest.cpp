// The Zigbee coordinator record and its devices: strict readers, writers, ids, value ids, the copy
// that follows a new name, gangs and pairing.
#include <gtest/gtest.h>

#include <set>

#include "core/FixtureJson.h"
#include "models/ZigbeeSettings.h"
#include "utils/JsonRead.h"

namespace zigbee_settings_test {

using namespace orbisane;

namespace {
Json fixture(const char* name) { return orbisane::testing::fixtureJson(name); }

// The tail that value ids carry for ids made by the program. It counts bytes and needs at least
// eight of them: with a shorter id the subtraction wraps round and substr throws.
std::string lastEight(const std::string& id) { return id.substr(id.size() - 8); }

// The ids of the device's gangs, learned functions and itself.
std::vector<std::string> valueIdsOf(const ZigbeeDevice& d) {
  // The order is fixed because the tests compare whole lists: seven ids of the device itself, then
  // its gangs, then its function bindings. A new device has neither of the last two, so its list
  // has exactly seven entries.
  std::vector<std::string> ids = {d.onOffValueId(),   d.onOff2ValueId(),    d.brightnessValueId(),
                                  d.colorValueId(),   d.occupancyValueId(), d.temperatureValueId(),
                                  d.humidityValueId()};
  for (const ZigbeeGang& gang : d.extraGangs()) ids.push_back(gang.valueId());
  for (const ZigbeeFunctionBinding& binding : d.functionBindings()) ids.push_back(binding.valueId());
  return ids;
}
}  // namespace

TEST(ZigbeeSettings, TheFixtureRoundTripsKeyForKeyWithUnknownKeysKept) {
  const Json stored = fixture("zigbee.json");
  const ZigbeeSettings s = ZigbeeSettings::fromJson(stored);
  // Comparing the dumped text makes the order of the keys count as well as their values.
  EXPECT_EQ(s.toJson().dump(), stored.dump());
  ASSERT_EQ(s.devices().size(), 2u);
  // One more than the default of 6754, so this shows the number was read and not filled in.
  EXPECT_EQ(s.panId(), 6755);
  EXPECT_EQ(s.devices()[1].kind(), ZigbeeDeviceKind::rgbLight);
  EXPECT_FALSE(s.devices()[1].enabled());
  ASSERT_EQ(s.devices()[0].extraGangs().size(), 2u);
  EXPECT_EQ(s.devices()[0].extraGangs()[1].id(), "zigbee-gang-1734180000000002-3");
  EXPECT_EQ(s.devices()[0].functionBindings()[0].type(), "numeric");
  EXPECT_EQ(ZigbeeSettings::fromJson(s.toJson()), s);
}

TEST(ZigbeeSettings, DefaultsAndDeployBlock) {
  const ZigbeeSettings s = ZigbeeSettings::fromJson(Json::object());
  EXPECT_EQ(s.toJson().dump(),
            R"({"enabled":false,"label":"Zigbee","panId":6754,"channel":11,"devices":[]})");
  const ZigbeeSettings stored = ZigbeeSettings::fromJson(fixture("zigbee.json"));
  // The deploy block has no "enabled" key of its own, unlike the saved form, while the devices go
  // out exactly as saved.
  const Json deploy = stored.toDeployJson();
  std::vector<std::string> keys;
  for (const auto& entry : deploy.items()) keys.push_back(entry.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"label", "panId", "channel", "devices"}));
  EXPECT_EQ(deploy["devices"], stored.toJson()["devices"]);  // disabled devices too, as in the file
}

TEST(ZigbeeSettings, ReadingKeepsWholeNumbersAndFailsOnAWrongKind) {
  struct Case {
    const char* json;
    std::int64_t panId;
    std::int64_t channel;
  };
  // Neither number has a range: 70000 stays as it is. Fractions are cut towards zero, so 6754.9
  // gives 6754 and -2.5 gives -2. A null counts as missing and gives the default, and 1e30, too
  // large for 64 bits, stops at the largest int64.
  const Case cases[] = {
      {R"({"panId":70000,"channel":13})", 70000, 13},
      {R"({"panId":6754.9,"channel":-2.5})", 6754, -2},
      {R"({"panId":null,"channel":null})", 6754, 11},
      {R"({"panId":1e30})", INT64_MAX, 11},
  };
  for (const Case& c : cases) {
    const ZigbeeSettings s = ZigbeeSettings::fromJson(Json::parse(c.json));
    EXPECT_EQ(s.panId(), c.panId) << c.json;
    EXPECT_EQ(s.channel(), c.channel) << c.json;
  }
  // Unlike null, a value of the wrong kind is not replaced by a default. It throws at whatever
  // depth it stands, down to a gang or a function binding inside a device, and so fails the
  // reading of the whole record.
  const char* wrong[] = {
      R"({"panId":"0x1a62"})",
      R"({"label":false})",
      R"({"devices":[{"kind":3}]})",
      R"({"devices":[{"name":"A","extraGangs":[{"valueId":7}]}]})",
      R"({"devices":[{"functionBindings":["battery"]}]})",
      R"({"devices":[{"functionBindings":[{"publishToKnx":"false"}]}]})",
  };
  for (const char* text : wrong)
    EXPECT_THROW(ZigbeeSettings::fromJson(Json::parse(text)), JsonTypeError) << text;
}

TEST(ZigbeeSettings, AMissingIdIsFreshAndKindsAreReadByTheirTexts) {
  const ZigbeeSettings s = ZigbeeSettings::fromJson(Json::parse(
      R"({"devices":[{"kind":"dimmer","extraGangs":[{}],"functionBindings":[{}]},{"kind":"temp-humidity-sensor"},
                     {"kind":"motion-sensor"}]})"));
  const ZigbeeDevice& d = s.devices()[0];
  EXPECT_TRUE(d.id().starts_with("zigbee-device-"));
  EXPECT_TRUE(d.extraGangs()[0].id().starts_with("zigbee-gang-"));
  EXPECT_TRUE(d.functionBindings()[0].id().starts_with("zigbee-function-binding-"));
  // "dimmer" is read as a switch instead of failing: an unexpected text is tolerated here, while a
  // number in the same place throws.
  EXPECT_EQ(d.kind(), ZigbeeDeviceKind::switchKind);
  EXPECT_TRUE(d.enabled());
  EXPECT_EQ(d.onOffValueId(), "");  // no value ids until the name changes
  EXPECT_EQ(s.devices()[1].kind(), ZigbeeDeviceKind::tempHumiditySensor);
  EXPECT_EQ(s.devices()[2].toJson()["kind"], "motion-sensor");
}

TEST(ZigbeeSettings, IdsShareOneCounterOfTheirOwn) {
  const std::string a = newZigbeeDeviceId();
  const std::string b = newZigbeeGangId();
  const std::string c = newZigbeeFunctionBindingId();
  // Reads the digits after the last hyphen. The checks below expect consecutive numbers, so no
  // other id may be made between the three calls above.
  const auto counter = [](const std::string& id) { return std::stoull(id.substr(id.rfind('-') + 1)); };
  EXPECT_TRUE(a.starts_with("zigbee-device-"));
  EXPECT_TRUE(b.starts_with("zigbee-gang-"));
  EXPECT_TRUE(c.starts_with("zigbee-function-binding-"));
  EXPECT_EQ(counter(b), counter(a) + 1);
  EXPECT_EQ(counter(c), counter(b) + 1);
}

TEST(ZigbeeSettings, TheValueSlugOfANameAndAnId) {
  struct Case {
    const char* name;
    const char* id;
    const char* slug;
  };
  // The slug is the cleaned name, an underscore and the last eight characters of the id. The name
  // is put in lower case, each run of other characters becomes one hyphen, and hyphens at the ends
  // are dropped: "  Living Room #2 " gives "living-room-2". Letters outside ASCII count as such
  // other characters, so "Küche" gives "k-che". A name with nothing left becomes "device", and an
  // id shorter than eight characters is used whole.
  const Case cases[] = {
      {"Device 3", "zigbee-device-99123456-7", "device-3_123456-7"},
      {"  Living Room #2 ", "zigbee-device-923456-12", "living-room-2_23456-12"},
      {"#!?", "zigbee-device-1-2", "device_vice-1-2"},
      {"Hall", "abc", "hall_abc"},
      {"--Ä Küche--", "12345678", "k-che_12345678"},
      // The tail counts characters, not bytes: an id of a project file may hold any text.
      {"Hall", "zigbee-device-é1234567", "hall_é1234567"},
      {"Hall", "Küche-ä", "hall_Küche-ä"},
  };
  for (const Case& c : cases) EXPECT_EQ(deviceValueSlug(c.name, c.id), c.slug) << c.name;
}

TEST(ZigbeeSettings, ANewDeviceTakesItsNumberAndItsValueIds) {
  // The argument counts from 0 and the name from 1, so 2 gives "Device 3".
  const ZigbeeDevice d = createZigbeeDevice(2);
  EXPECT_EQ(d.name(), "Device 3");
  const std::string s = "device-3_" + lastEight(d.id());
  EXPECT_EQ(valueIdsOf(d),
            (std::vector<std::string>{"zigbee:" + s + ".onOff", "zigbee:" + s + ".onOff2",
                                      "zigbee:" + s + ".brightness", "zigbee:" + s + ".color",
                                      "zigbee:" + s + ".occupancy", "zigbee:" + s + ".temperature",
                                      "zigbee:" + s + ".humidity"}));
  EXPECT_EQ(d.kind(), ZigbeeDeviceKind::switchKind);
  EXPECT_TRUE(d.enabled());
  EXPECT_EQ(d.ieeeAddr(), "");
}

TEST(ZigbeeSettings, ANewNameRebuildsTheValueIdsAndTheGangs) {
  ZigbeeDevice d = createZigbeeDevice(0);
  // The gangs and the binding start with value ids that fit no name, so the checks below can tell
  // rebuilt ids from kept ones.
  d = d.with(&ZigbeeDevice::extraGangs,
             {ZigbeeGang::make("old-3", "g-a", true, "1/1/3"), ZigbeeGang::make("old-4", "g-b")})
          .with(&ZigbeeDevice::functionBindings,
                {ZigbeeFunctionBinding::make("occupancy", "binary", "old", "fb-1", true, "1/2/3")});
  // The device id stays, and with it the tail of the slug; only the name part of the value ids
  // changes. Gangs get new ids of their own but keep their KNX settings, while function bindings
  // keep their ids and get a value id built from their function.
  const ZigbeeDevice renamed = d.withName("Hall");
  const std::string s = "zigbee:hall_" + lastEight(d.id());
  EXPECT_EQ(renamed.id(), d.id());
  EXPECT_EQ(renamed.onOffValueId(), s + ".onOff");
  EXPECT_EQ(renamed.humidityValueId(), s + ".humidity");
  // Numbering of extra gangs starts at 3 because .onOff and .onOff2 belong to the device itself.
  // The first gang in the list gets 3 and the second 4.
  EXPECT_EQ(renamed.extraGangs()[0].valueId(), s + ".onOff3");
  EXPECT_EQ(renamed.extraGangs()[1].valueId(), s + ".onOff4");
  EXPECT_NE(renamed.extraGangs()[0].id(), "g-a");
  EXPECT_NE(renamed.extraGangs()[1].id(), "g-b");
  EXPECT_TRUE(renamed.extraGangs()[0].publishToKnx());
  EXPECT_EQ(renamed.extraGangs()[0].knxGroupAddress(), "1/1/3");
  EXPECT_EQ(renamed.functionBindings()[0].id(), "fb-1");
  EXPECT_EQ(renamed.functionBindings()[0].valueId(), s + ".occupancy");
  EXPECT_EQ(renamed.functionBindings()[0].knxGroupAddress(), "1/2/3");

  // The same name, or another field, changes no id.
  EXPECT_EQ(d.withName(d.name()), d);
  // Setting a field through with() leaves the value ids and gang ids alone; the rebuilding is tied
  // to a change of name through withName().
  const ZigbeeDevice flipped = d.with(&ZigbeeDevice::enabled, false);
  EXPECT_EQ(valueIdsOf(flipped), valueIdsOf(d));
  EXPECT_EQ(flipped.extraGangs()[0].id(), "g-a");
  EXPECT_EQ(flipped.functionBindings()[0].id(), "fb-1");
}

TEST(ZigbeeSettings, AnAddedGangNeverRepeatsAValueIdOfTheDevice) {
  const ZigbeeDevice d = createZigbeeDevice(0);
  const std::string s = "zigbee:" + d.valueSlug();
  // Each call returns a new device and leaves d as it was. The three gangs take the numbers 3, 4
  // and 5.
  const ZigbeeDevice three = d.withExtraGangAdded().withExtraGangAdded().withExtraGangAdded();
  ASSERT_EQ(three.extraGangs().size(), 3u);
  EXPECT_EQ(three.extraGangs()[2].valueId(), s + ".onOff5");

  // Gang 3 removed: the others keep their ids and value ids, and the next gang takes the free 3.
  const ZigbeeDevice removed = three.withExtraGangRemoved(0);
  EXPECT_EQ(removed.extraGangs()[0].id(), three.extraGangs()[1].id());
  EXPECT_EQ(removed.extraGangs()[0].valueId(), s + ".onOff4");
  EXPECT_EQ(removed.extraGangs()[1].valueId(), s + ".onOff5");
  const ZigbeeDevice again = removed.withExtraGangAdded();
  EXPECT_EQ(again.extraGangs()[2].valueId(), s + ".onOff3");

  // Gang 4 removed: the next one is 4, not 5 (a repeat of the last gang's).
  const ZigbeeDevice middle = three.withExtraGangRemoved(1).withExtraGangAdded();
  EXPECT_EQ(middle.extraGangs()[2].valueId(), s + ".onOff4");
  std::set<std::string> distinct;
  for (const ZigbeeGang& gang : middle.extraGangs()) distinct.insert(gang.valueId());
  EXPECT_EQ(distinct.size(), 3u);
  EXPECT_EQ(three.withExtraGangRemoved(7), three);  // a position outside the list changes nothing
}

TEST(ZigbeeSettings, PairingAFoundDeviceGuessesItsFunctionsAndTakesEachNameOnce) {
  ZigbeeScanResult found;
  found.modelId = "TS0003";
  found.ieeeAddr = "0xabc";
  found.twoGang = true;
  found.extraGangCount = 1;
  // The first text names the function, and the second stands in only when the first is missing. An
  // empty first text drops the entry even though the second is filled, and so does having neither.
  // Of the five entries, "state" and "brightness" remain, in that order.
  found.capabilities = {
      {"state", "state_l1", "binary"}, {std::nullopt, "brightness", "numeric"},
      {"", "ignored", "binary"},       {std::nullopt, std::nullopt, "enum"},
      {"state", "state_l2", "binary"},  // the same name again: left out
  };
  // Position 4 gives the base name "Device 5". The value ids are built from it before the model
  // name is put in, so name and value ids differ on purpose here.
  const ZigbeeDevice d = pairedZigbeeDevice(4, found);
  const std::string s = "zigbee:device-5_" + lastEight(d.id());  // from the base name, not the model
  EXPECT_EQ(d.name(), "TS0003");
  EXPECT_EQ(d.ieeeAddr(), "0xabc");
  EXPECT_TRUE(d.twoGang());
  EXPECT_EQ(d.onOffValueId(), s + ".onOff");
  ASSERT_EQ(d.extraGangs().size(), 1u);
  EXPECT_EQ(d.extraGangs()[0].valueId(), s + ".onOff3");
  ASSERT_EQ(d.functionBindings().size(), 2u);
  EXPECT_EQ(d.functionBindings()[0].function(), "state");
  EXPECT_EQ(d.functionBindings()[0].type(), "binary");
  EXPECT_EQ(d.functionBindings()[1].valueId(), s + ".brightness");

  // The other fields of the scan result keep their values from above. With an empty model the
  // device keeps its base name, and a missing type is stored as empty text.
  found.modelId = "";
  found.capabilities = {{std::nullopt, "occupancy", std::nullopt}};
  const ZigbeeDevice unnamed = pairedZigbeeDevice(0, found);
  EXPECT_EQ(unnamed.name(), "Device 1");
  EXPECT_EQ(unnamed.functionBindings()[0].type(), "");
}

TEST(ZigbeeSettings, ThePanIdTextIsHexAndRefusesWhatItCannotHold) {
  EXPECT_EQ(zigbeePanIdText(6754), "0x1a62");
  EXPECT_EQ(zigbeePanIdText(255), "0xff");
  EXPECT_EQ(zigbeePanIdText(0), "0x0");
  struct Case {
    const char* text;
    std::optional<std::int64_t> panId;
  };
  // Spaces around the text are ignored and "0x" is optional, in either case; it is taken out even
  // behind the digits, so "ff0x" gives 255. One minus sign may stand before or after it, but a
  // second sign is refused. The result must fit 64 signed bits: 0x7fffffffffffffff is the largest
  // accepted, one more is refused, and -8000000000000000 is just accepted as the smallest.
  const Case cases[] = {
      {"0x1a62", 6754},
      {" 0X1A63 ", 6755},
      {"1a62", 6754},
      {"ff0x", 255},
      {"-0x10", -16},
      {"0x-10", -16},
      {"", std::nullopt},
      {"0x", std::nullopt},
      {"0xg1", std::nullopt},
      {"0x7fffffffffffffff", INT64_MAX},
      {"0x8000000000000000", std::nullopt},
      {"0x10000000000000000", std::nullopt},
      {"0x-8000000000000000", INT64_MIN},
      {"0x+-1", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(zigbeePanIdFromText(c.text), c.panId) << c.text;
}

}  // namespace zigbee_settings_test
