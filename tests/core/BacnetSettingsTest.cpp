// The BACnet engine record: its lenient readers, writers, deploy block, ids and keys.
#include <gtest/gtest.h>

#include "models/BacnetSettings.h"
#include "utils/JsonRead.h"

namespace bacnet_settings_test {

using namespace orbisane;

namespace {
Json parse(const char* text) { return Json::parse(text); }

BacnetSettings withDevices(std::vector<std::pair<std::string, std::string>> idsAndKeys) {
  Json devices = Json::array();
  for (const auto& [id, key] : idsAndKeys) devices.push_back(Json{{"id", id}, {"key", key}});
  return BacnetSettings::fromJson(Json{{"devices", devices}});
}
}  // namespace

TEST(BacnetSettings, AnEmptyMapGivesTheDefaults) {
  const BacnetSettings s = BacnetSettings::fromJson(Json::object());
  EXPECT_FALSE(s.enabled());
  EXPECT_EQ(s.label(), "BACnet");
  EXPECT_EQ(s.port(), 47808);
  EXPECT_EQ(s.pollSec(), 10);
  EXPECT_FALSE(s.mstp().enabled());
  EXPECT_EQ(s.mstp().device(), "");
  EXPECT_EQ(s.mstp().baudRate(), 38400);
  EXPECT_EQ(s.mstp().mac(), 1);
  EXPECT_EQ(s.mstp().maxMaster(), 127);
  EXPECT_TRUE(s.devices().empty());
  EXPECT_EQ(s.toJson().dump(),
            R"({"enabled":false,"label":"BACnet","port":47808,"pollSec":10,)"
            R"("mstp":{"enabled":false,"device":"","baudRate":38400,"mac":1,"maxMaster":127},"devices":[]})");
  EXPECT_EQ(BacnetSettings::fromJson(parse(R"({"label":""})")).label(), "");
  EXPECT_EQ(BacnetSettings::fromJson(parse(R"({"label":" Plant "})")).label(), " Plant ");
}

TEST(BacnetSettings, NumbersMayBeTextsAreRoundedAndClamped) {
  struct Case {
    const char* key;
    Json stored;
    int expected;
  };
  const Case cases[] = {
      {"port", "47808", 47808}, {"port", 80, 1024},         {"port", 70000, 65535}, {"port", 47808.5, 47809},
      {"port", "no", 47808},    {"port", " 1500.4 ", 1500}, {"port", true, 47808},  {"port", "NaN", 47808},
      {"pollSec", 0, 1},        {"pollSec", 5000, 3600},    {"pollSec", -0.5, 1},   {"pollSec", "30", 30},
  };
  for (const Case& c : cases) {
    const BacnetSettings s = BacnetSettings::fromJson(Json{{c.key, c.stored}});
    EXPECT_EQ(std::string(c.key) == "port" ? s.port() : s.pollSec(), c.expected) << c.key << " " << c.stored;
  }
  struct LineCase {
    const char* json;
    int baudRate;
    int mac;
    int maxMaster;
  };
  const LineCase lines[] = {
      {R"({"baudRate":4800})", 38400, 1, 127},      {R"({"baudRate":"fast"})", 38400, 1, 127},
      {R"({"baudRate":"19200"})", 19200, 1, 127},   {R"({"baudRate":76800.2})", 76800, 1, 127},
      {R"({"mac":-3,"maxMaster":0})", 38400, 0, 1}, {R"({"mac":128.6,"maxMaster":"12"})", 38400, 127, 12},
  };
  for (const LineCase& c : lines) {
    const BacnetMstpSettings line = BacnetMstpSettings::fromJson(parse(c.json));
    EXPECT_EQ(line.baudRate(), c.baudRate) << c.json;
    EXPECT_EQ(line.mac(), c.mac) << c.json;
    EXPECT_EQ(line.maxMaster(), c.maxMaster) << c.json;
  }
}

TEST(BacnetSettings, DevicesAndPointsReadWithTheirRules) {
  const BacnetSettings s = BacnetSettings::fromJson(parse(R"({"devices":[
      {"id":" bacnet-1 ","name":"  Boiler Room ","deviceInstance":"1234","writePriority":0,
       "points":[{"type":"binary-value","instance":3},{"name":"Supply","type":"pump","scale":0,"writable":"no"},7]},
      {"name":"","deviceInstance":1234.6,"enabled":"false"},
      "junk",
      {"enabled":false,"writePriority":"9"}]})"));
  ASSERT_EQ(s.devices().size(), 3u);  // an entry that is not an object is left out
  const BacnetDevice& boiler = s.devices()[0];
  EXPECT_EQ(boiler.id(), "bacnet-1");
  EXPECT_EQ(boiler.name(), "Boiler Room");
  EXPECT_EQ(boiler.key(), "boiler_room");
  EXPECT_TRUE(boiler.enabled());
  EXPECT_FALSE(boiler.deviceInstance().has_value());  // a text is no instance
  EXPECT_EQ(boiler.writePriority(), 1);
  ASSERT_EQ(boiler.points().size(), 2u);
  EXPECT_EQ(boiler.points()[0].name(), "binary-value 3");
  EXPECT_EQ(boiler.points()[0].key(), "");
  EXPECT_TRUE(boiler.points()[0].canWrite());
  EXPECT_EQ(boiler.points()[1].type(), "analog-input");
  EXPECT_EQ(boiler.points()[1].key(), "supply");
  EXPECT_EQ(boiler.points()[1].scale(), 1.0);
  EXPECT_TRUE(boiler.points()[1].writable());
  EXPECT_FALSE(boiler.points()[1].canWrite());

  const BacnetDevice& unnamed = s.devices()[1];
  EXPECT_EQ(unnamed.name(), "BACnet device");
  EXPECT_EQ(unnamed.key(), "");
  EXPECT_EQ(unnamed.deviceInstance(), 1235);
  EXPECT_TRUE(unnamed.enabled());
  EXPECT_FALSE(s.devices()[2].enabled());
  EXPECT_EQ(s.devices()[2].writePriority(), 9);

  EXPECT_FALSE(boiler.toJson().contains("deviceInstance"));
  EXPECT_EQ(unnamed.toJson()["deviceInstance"], 1235);
  EXPECT_EQ(boiler.problem(), "The address is not set.");
  EXPECT_EQ(boiler.with(&BacnetDevice::address, "10.0.0.7").problem(), "");
  EXPECT_EQ(unnamed.with(&BacnetDevice::address, "mstp:3").problem(), "No points chosen yet.");
}

TEST(BacnetSettings, APointThatCannotBeWrittenIsStoredNotWritable) {
  const BacnetPoint input =
      BacnetPoint::fromJson(parse(R"({"type":"analog-input","writable":true,"scale":2})"));
  const Json written = input.toJson();
  EXPECT_EQ(written["writable"], false);
  EXPECT_EQ(written["scale"].dump(), "2.0");
  EXPECT_FALSE(BacnetPoint::fromJson(written).writable());
  EXPECT_EQ(BacnetPoint::fromJson(parse(R"({"type":"analog-output"})")).toJson()["writable"], true);
}

TEST(BacnetSettings, ThreeKindsOfValueFailTheRead) {
  const char* cases[] = {R"({"label":5})", R"({"mstp":[]})", R"({"devices":{}})",
                         R"({"devices":[{"points":"x"}]})"};
  for (const char* json : cases) EXPECT_THROW(BacnetSettings::fromJson(parse(json)), JsonTypeError) << json;
}

TEST(BacnetSettings, TheDeployBlockListsOnlyTheEnabledDevices) {
  const BacnetSettings s = BacnetSettings::fromJson(parse(
      R"({"enabled":true,"label":"B","port":47809,"devices":[{"id":"bacnet-1"},{"id":"bacnet-2","enabled":false},{"id":"bacnet-3"}]})"));
  const Json deploy = s.toDeployJson();
  EXPECT_EQ(deploy.size(), 4u);
  EXPECT_EQ(deploy["port"], 47809);
  EXPECT_EQ(deploy["pollSec"], 10);
  EXPECT_EQ(deploy["mstp"], s.toJson()["mstp"]);
  ASSERT_EQ(deploy["devices"].size(), 2u);
  EXPECT_EQ(deploy["devices"][1], s.toJson()["devices"][2]);
  EXPECT_EQ(s.toJson()["devices"].size(), 3u);
}

TEST(BacnetSettings, NewDeviceIdsAndKeys) {
  using Pair = std::pair<std::string, std::string>;
  EXPECT_EQ(withDevices({}).newDeviceIdAndKey("Boiler Room"), (Pair{"bacnet-1", "boiler_room"}));
  EXPECT_EQ(withDevices({{"bacnet-1", "a"}, {"bacnet-3", "b"}}).newDeviceIdAndKey("Boiler Room").first,
            "bacnet-4");
  EXPECT_EQ(withDevices({{"bacnet-3", "a"}}).newDeviceIdAndKey("Boiler Room").first, "bacnet-2");
  EXPECT_EQ(withDevices({{"bacnet-1", "boiler_room"}}).newDeviceIdAndKey("Boiler Room").second,
            "boiler_room_2");
  EXPECT_EQ(withDevices({{"bacnet-1", "boiler_room"}, {"bacnet-2", "boiler_room_2"}})
                .newDeviceIdAndKey("Boiler Room"),
            (Pair{"bacnet-3", "boiler_room_3"}));
  EXPECT_EQ(withDevices({{"bacnet-1", "x"}}).newDeviceIdAndKey("***"), (Pair{"bacnet-2", "bacnet_2"}));
}

TEST(BacnetSettings, WritableTypesAndMstpAddresses) {
  for (const char* type : {"analog-value", "binary-output", "multi-state-value", "analog-output"}) {
    EXPECT_TRUE(bacnetTypeCanWrite(type)) << type;
  }
  for (const char* type : {"multi-state-input", "", "analog-input", "value"})
    EXPECT_FALSE(bacnetTypeCanWrite(type)) << type;
  for (const char* address : {"  MSTP:7 ", "mstp:127", "mstp:0", "Mstp:999"}) {
    EXPECT_TRUE(bacnetIsMstpAddress(address)) << address;
  }
  for (const char* address : {"mstp:", "mstp:1234", "10.0.0.7", "mstp:1a", "mstp: 1", "mstp:٣"}) {
    EXPECT_FALSE(bacnetIsMstpAddress(address)) << address;
  }
  EXPECT_EQ(bacnetObjectTypes().size(), 9u);
  EXPECT_EQ(bacnetObjectTypes()[6].label, "Multi-state input");
}

TEST(BacnetSettings, EveryDeviceOffersItsOnlineInputAndItsPoints) {
  const BacnetSettings s = BacnetSettings::fromJson(parse(
      R"({"devices":[{"id":"bacnet-1","name":"Chiller","key":"chiller","enabled":false,)"
      R"("points":[{"id":"bacnet-1-1","key":"supply","name":"Supply"}]},{"id":"bacnet-2","name":"AHU","key":"Ahu Key"}]})"));
  const std::vector<NetworkInput> inputs = bacnetAsPickerInputs(s);
  ASSERT_EQ(inputs.size(), 3u);
  EXPECT_EQ(inputs[0].id(), "bacnet-bacnet-1-online");
  EXPECT_EQ(inputs[0].name(), "BACnet - Chiller (online 1 / 0)");
  EXPECT_EQ(inputs[0].valueId(), "bacnet:chiller.online");
  EXPECT_EQ(inputs[1].id(), "bacnet-bacnet-1-bacnet-1-1");
  EXPECT_EQ(inputs[1].name(), "BACnet - Chiller - Supply");
  EXPECT_EQ(inputs[1].valueId(), "bacnet:chiller.supply");
  EXPECT_EQ(inputs[2].valueId(), "bacnet:Ahu Key.online");  // keys as stored
}

}  // namespace bacnet_settings_test
