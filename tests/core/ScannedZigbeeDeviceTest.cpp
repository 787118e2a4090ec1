// The records in which the Zigbee coordinator's replies arrive: strict readers (also for the keys
// read and not kept), and the rules that describe a found device and guess its kind and gangs.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "models/ScannedZigbeeDevice.h"
#include "models/ZigbeeCoordinatorStatus.h"
#include "models/ZigbeeTopologyParent.h"
#include "utils/JsonRead.h"

namespace scanned_zigbee_device_test {

using namespace orbisane;

namespace {

// Checks how the coordinator's JSON replies become records and what is then concluded from them.
// Some tests feed whole replies to the readers, which give absent keys their defaults, cut numbers
// to their whole part and throw JsonTypeError on a wrong kind. Others set the fields directly,
// through withClusters and withDatapoints, and ask the device for its clusters, kind and gangs.
// Records built that way have not passed the reader's limits, so the guesses must also hold for
// values that a read would have cut down.
ScannedZigbeeDevice withClusters(const std::vector<std::vector<std::int64_t>>& endpoints) {
  ScannedZigbeeDevice device;
  for (const auto& clusters : endpoints) device.endpoints.push_back(ZigbeeEndpoint{clusters});
  return device;
}

ScannedZigbeeDevice withDatapoints(std::optional<std::vector<std::int64_t>> datapoints,
                                   std::optional<std::int64_t> gangCount = std::nullopt) {
  ScannedZigbeeDevice device;
  device.tuyaDatapoints = std::move(datapoints);
  device.switchGangCount = gangCount;
  return device;
}

}  // namespace

TEST(ScannedZigbeeDevice, ReadsEveryKeptFieldAndCutsNumbersToTheirWholePart) {
  // The fractions show that numbers are cut towards zero: 3.9 becomes 3 and -3.9 becomes -3, where
  // rounding down would give -4. lastSeen needs more than 32 bits.
  const Json reply = Json::parse(R"({"devices":[{
      "ieeeAddr":"0x00124b0001",
      "networkAddress":4711,
      "modelID":"TS0012",
      "manufacturerName":"_TZ3000",
      "interviewCompleted":true,
      "endpoints":[{"ID":1,"inputClusters":[0,6],"outputClusters":[25]},
                   {"id":2.0,"inputClusters":[6,61184]}],
      "tuyaDatapoints":[1,2,3.9],
      "type":"Router",
      "lastSeen":1765000000123.7,
      "linkquality":-3.9,
      "switchGangCount":2,
      "capabilities":[{"name":"state","property":"state","type":"binary","access":7,"endpoint":"l1",
                       "unit":"W","valueMin":0,"valueMax":1.5,"valueStep":1,"valueOn":"ON",
                       "valueOff":false,"values":["a"],"source":"exposes"},
                      {}]
    },{}]})");
  const std::vector<ScannedZigbeeDevice> devices = scannedZigbeeDevicesFromReply(reply);
  ASSERT_EQ(devices.size(), 2u);
  const ScannedZigbeeDevice& d = devices[0];
  EXPECT_EQ(d.ieeeAddr, "0x00124b0001");
  EXPECT_EQ(d.modelID, "TS0012");
  EXPECT_EQ(d.manufacturerName, "_TZ3000");
  EXPECT_TRUE(d.interviewCompleted);
  // The endpoints are joined in order with repeats kept, so 6 appears twice; the output cluster 25
  // is left out.
  EXPECT_EQ(d.allInputClusters(), (std::vector<std::int64_t>{0, 6, 6, 61184}));
  EXPECT_EQ(d.tuyaDatapoints, (std::vector<std::int64_t>{1, 2, 3}));
  EXPECT_EQ(d.type, "Router");
  EXPECT_EQ(d.lastSeen, 1765000000123);
  EXPECT_EQ(d.linkquality, -3);
  EXPECT_EQ(d.switchGangCount, 2);
  ASSERT_TRUE(d.capabilities.has_value());
  // Of a capability's keys just the name, property and type are held. The empty second entry stays
  // in the list as a capability with nothing set.
  EXPECT_EQ(*d.capabilities, (std::vector<ZigbeeCapability>{{"state", "state", "binary"}, {}}));

  // An empty device: every field at its default, the optional ones absent.
  EXPECT_EQ(devices[1], ScannedZigbeeDevice{});
  EXPECT_FALSE(devices[1].capabilities.has_value());
  EXPECT_FALSE(devices[1].tuyaDatapoints.has_value());
  EXPECT_TRUE(scannedZigbeeDevicesFromReply(Json::parse(R"({"success":true})")).empty());
  // A null list counts as absent, unlike an object in its place, which fails the read.
  EXPECT_TRUE(scannedZigbeeDevicesFromReply(Json::parse(R"({"devices":null})")).empty());
}

// Every value of the wrong JSON kind fails the read, the keys read and not kept included.
TEST(ScannedZigbeeDevice, AValueOfTheWrongKindFailsTheRead) {
  // Each text is well-formed JSON, so the exception comes from the reader and not from
  // Json::parse. Null is refused as an entry of a list, as in the datapoint case, although a null
  // in place of the whole devices list reads as none.
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"devices not a list", R"({"devices":{}})"},
      {"device not an object", R"({"devices":[5]})"},
      {"ieeeAddr", R"({"devices":[{"ieeeAddr":5}]})"},
      {"modelID", R"({"devices":[{"modelID":true}]})"},
      {"interviewCompleted as text", R"({"devices":[{"interviewCompleted":"true"}]})"},
      {"networkAddress", R"({"devices":[{"networkAddress":"0x1a"}]})"},
      {"endpoints not a list", R"({"devices":[{"endpoints":{}}]})"},
      {"endpoint not an object", R"({"devices":[{"endpoints":[1]}]})"},
      {"endpoint ID", R"({"devices":[{"endpoints":[{"ID":"1"}]}]})"},
      {"endpoint id without ID", R"({"devices":[{"endpoints":[{"id":"1"}]}]})"},
      {"input cluster", R"({"devices":[{"endpoints":[{"inputClusters":["6"]}]}]})"},
      {"output clusters", R"({"devices":[{"endpoints":[{"outputClusters":5}]}]})"},
      {"datapoint", R"({"devices":[{"tuyaDatapoints":[1,null]}]})"},
      {"lastSeen", R"({"devices":[{"lastSeen":"now"}]})"},
      {"linkquality", R"({"devices":[{"linkquality":"80"}]})"},
      {"capability not an object", R"({"devices":[{"capabilities":["state"]}]})"},
      {"capability access", R"({"devices":[{"capabilities":[{"access":"rw"}]}]})"},
      {"capability unit", R"({"devices":[{"capabilities":[{"unit":1}]}]})"},
      {"capability values", R"({"devices":[{"capabilities":[{"values":"a"}]}]})"},
      {"capability source", R"({"devices":[{"capabilities":[{"source":[]}]}]})"},
  };
  for (const auto& [name, text] : cases) {
    SCOPED_TRACE(name);
    EXPECT_THROW(scannedZigbeeDevicesFromReply(Json::parse(text)), JsonTypeError);
  }
  // An endpoint's "id" is not looked at when its "ID" is there; a capability's endpoint and its on
  // and off values may be anything.
  EXPECT_NO_THROW(scannedZigbeeDevicesFromReply(Json::parse(
      R"({"devices":[{"endpoints":[{"ID":1,"id":"x"}],"capabilities":[{"endpoint":[1],"valueOn":{},"valueOff":2}]}]})")));
}

TEST(ZigbeeCoordinatorStatus, ReadsItsThreeFieldsStrictly) {
  // An extra key such as success is passed over and missing fields keep their defaults.
  EXPECT_EQ(ZigbeeCoordinatorStatus::fromJson(Json::parse(R"({"success":true})")), ZigbeeCoordinatorStatus{});
  EXPECT_EQ(ZigbeeCoordinatorStatus::fromJson(
                Json::parse(R"({"running":true,"permitJoin":true,"deviceCount":12.8})")),
            (ZigbeeCoordinatorStatus{true, true, 12}));
  EXPECT_THROW(ZigbeeCoordinatorStatus::fromJson(Json::parse(R"({"running":"yes"})")), JsonTypeError);
  EXPECT_THROW(ZigbeeCoordinatorStatus::fromJson(Json::parse(R"({"deviceCount":"3"})")), JsonTypeError);
}

TEST(ZigbeeTopology, ReadsTheParentsByIeeeAddress) {
  // viaIeeeAddr is not part of the result, yet a wrong kind there fails the read, as the loop
  // below shows. A parent given as {} still gets an entry, with an empty label and 0.
  const ZigbeeTopology topology = zigbeeTopologyFromReply(Json::parse(
      R"({"parents":{"0xa1":{"viaLabel":"Hall router","lqi":87.9,"viaIeeeAddr":"0xr1"},"0xa2":{}}})"));
  EXPECT_EQ(topology, (ZigbeeTopology{{"0xa1", {"Hall router", 87}}, {"0xa2", {"", 0}}}));
  EXPECT_TRUE(zigbeeTopologyFromReply(Json::parse(R"({"success":true})")).empty());
  for (const char* wrong :
       {R"({"parents":[]})", R"({"parents":{"0xa1":5}})", R"({"parents":{"0xa1":null}})",
        R"({"parents":{"0xa1":{"viaIeeeAddr":1}}})", R"({"parents":{"0xa1":{"lqi":"9"}}})"}) {
    SCOPED_TRACE(wrong);
    EXPECT_THROW(zigbeeTopologyFromReply(Json::parse(wrong)), JsonTypeError);
  }
}

TEST(ScannedZigbeeDevice, DescribesClustersOnceEachInOrderOfFirstAppearance) {
  // A cluster without a known name, here 999, is described by its number. The order is not
  // numeric: 61184 comes first in the second case.
  EXPECT_EQ(withClusters({{0, 6}, {6, 999}}).describeClusters(),
            (std::vector<std::string>{"Basic", "On/Off", "Cluster 999"}));
  EXPECT_EQ(withClusters({{61184, 2820, 0x0702}}).describeClusters(),
            (std::vector<std::string>{"Manufacturer Specific (Tuya)", "Electrical Measurement", "Metering"}));
  EXPECT_TRUE(ScannedZigbeeDevice{}.describeClusters().empty());
}

TEST(ScannedZigbeeDevice, GuessesTheKindByTheFirstRuleThatMatches) {
  // The order of the rules decides when several clusters match: 768 wins over 6, but 6 wins over
  // 1030 and 1026, so a switch that also senses something remains a switch. A device with no
  // clusters counts as a switch too.
  const std::vector<std::pair<std::vector<std::vector<std::int64_t>>, ZigbeeDeviceKind>> cases = {
      {{{0, 6, 768}}, ZigbeeDeviceKind::rgbLight},
      {{{0, 1, 1280}}, ZigbeeDeviceKind::motionSensor},
      {{{1030}}, ZigbeeDeviceKind::motionSensor},
      {{{6, 1030}}, ZigbeeDeviceKind::switchKind},
      {{{1026, 1029}}, ZigbeeDeviceKind::tempHumiditySensor},
      {{{1029}}, ZigbeeDeviceKind::tempHumiditySensor},
      {{{6, 1026}}, ZigbeeDeviceKind::switchKind},
      {{{1026}, {768}}, ZigbeeDeviceKind::rgbLight},  // over all endpoints
      {{}, ZigbeeDeviceKind::switchKind},
  };
  for (const auto& [endpoints, kind] : cases) {
    EXPECT_EQ(withClusters(endpoints).guessKind(), kind) << ::testing::PrintToString(endpoints);
  }
}

TEST(ScannedZigbeeDevice, GuessesTheGangsFromTheCountOrTheDatapoints) {
  struct Case {
    std::optional<std::vector<std::int64_t>> datapoints;
    std::optional<std::int64_t> gangCount;
    bool twoGang;
    std::int64_t extra;
  };
  // A list is read as a run of ids from 1: {1, 2, 3, 4, 6} runs to 4, which leaves 2 beyond the
  // second gang, while {1, 3, 4} stops at 1 and {2, 3} has no run, so both give 0. The two-gang
  // answer asks just for id 2 in the list, so {2, 3} is true and a bare count of 4 is false. A
  // count gives itself less 2, but not below 0; taking 2 from the smallest int64 directly would
  // overflow.
  const std::vector<Case> cases = {
      {std::nullopt, 4, false, 2},
      {std::nullopt, 1, false, 0},
      {std::vector<std::int64_t>{1, 2}, std::numeric_limits<std::int64_t>::min(), true, 0},
      {std::vector<std::int64_t>{1, 2, 3, 4, 6}, std::nullopt, true, 2},
      {std::vector<std::int64_t>{4, 2, 1, 3}, std::nullopt, true, 2},
      {std::vector<std::int64_t>{1, 3, 4}, std::nullopt, false, 0},
      {std::vector<std::int64_t>{2, 3}, std::nullopt, true, 0},
      {std::nullopt, std::nullopt, false, 0},
      // No more gangs than a device can have: 240 in all, so 238 beyond the second.
      {std::nullopt, 100'000'000, false, 238},
      {std::nullopt, std::numeric_limits<std::int64_t>::max(), false, 238},
      {std::nullopt, 240, false, 238},
      {std::nullopt, 239, false, 237},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.datapoints) + " " + ::testing::PrintToString(c.gangCount));
    const ScannedZigbeeDevice device = withDatapoints(c.datapoints, c.gangCount);
    EXPECT_EQ(device.guessTwoGang(), c.twoGang);
    EXPECT_EQ(device.guessExtraGangCount(), c.extra);
  }
}

// A long list of datapoints in a row counts its gangs in one pass, and no more than a device can have.
TEST(ScannedZigbeeDevice, ALongRowOfDatapointsGivesAtMostTheGangsADeviceCanHave) {
  // The ids run downwards, so the run from 1 has to be found in a list whose last entry is its
  // start.
  std::vector<std::int64_t> datapoints;
  for (std::int64_t id = 1'000'000; id >= 1; --id) datapoints.push_back(id);
  EXPECT_EQ(withDatapoints(datapoints).guessExtraGangCount(), kMaxZigbeeGangs - 2);
  // With 100 gone the run ends at 99, and 99 - 2 = 97. The search is certain to find 100, which
  // matters because erase may not be given end().
  datapoints.erase(std::find(datapoints.begin(), datapoints.end(), 100));
  EXPECT_EQ(withDatapoints(datapoints).guessExtraGangCount(), 97);  // datapoints 3 to 99
}

// A reply no device could send reads held to what a device can have; every entry is still checked.
TEST(ScannedZigbeeDevice, AReplyIsHeldToWhatADeviceCanHave) {
  Json capabilities = Json::array();
  for (int i = 0; i < 1000; ++i) capabilities.push_back(Json{{"name", "f" + std::to_string(i)}});
  // Datapoints are kept from 1 to 255, each once and in order of first appearance: 999, -1, 0, 256
  // and the second 2 fall out. A gang count is brought into the range 0 to 240, so 100'000'000
  // becomes 240 and -7 becomes 0.
  const Json reply =
      Json{{"devices", Json::array({Json{{"switchGangCount", 100'000'000},
                                         {"tuyaDatapoints", {3, 2, 999, 2, -1, 1, 0, 255, 256}},
                                         {"capabilities", capabilities}},
                                    Json{{"switchGangCount", -7}}})}};
  const std::vector<ScannedZigbeeDevice> devices = scannedZigbeeDevicesFromReply(reply);
  ASSERT_EQ(devices.size(), 2u);
  EXPECT_EQ(devices[0].switchGangCount, kMaxZigbeeGangs);
  EXPECT_EQ(devices[0].tuyaDatapoints, (std::vector<std::int64_t>{3, 2, 1, 255}));
  ASSERT_TRUE(devices[0].capabilities.has_value());
  ASSERT_EQ(devices[0].capabilities->size(), kMaxZigbeeCapabilities);
  // The names count from f0, so f254 is the 255th entry: the first ones are kept and the rest
  // dropped.
  EXPECT_EQ(devices[0].capabilities->back().name, "f254");
  EXPECT_EQ(devices[1].switchGangCount, 0);
  EXPECT_EQ(devices[1].guessExtraGangCount(), 0);

  // The added entry has index 1000, so a reader that stopped once its list was full would let the
  // wrong unit through.
  Json bad = reply;
  bad["devices"][0]["capabilities"].push_back(Json{{"unit", 5}});  // past the kept ones, still read
  EXPECT_THROW(scannedZigbeeDevicesFromReply(bad), JsonTypeError);
}

TEST(ScannedZigbeeDevice, HandsPairingItsModelAddressGuessesAndCapabilities) {
  // The datapoints give both gang answers, id 2 the second gang and the run 1 to 4 the two extra
  // ones, while cluster 6 gives the kind.
  ScannedZigbeeDevice device = withDatapoints(std::vector<std::int64_t>{1, 2, 3, 4});
  device.ieeeAddr = "0x01";
  device.modelID = "TS0004";
  device.endpoints.push_back(ZigbeeEndpoint{{6}});
  device.capabilities = std::vector<ZigbeeCapability>{{"state", std::nullopt, "binary"}};
  const ZigbeeScanResult result = device.pairing();
  EXPECT_EQ(result.modelId, std::optional<std::string>("TS0004"));
  EXPECT_EQ(result.ieeeAddr, "0x01");
  EXPECT_EQ(result.kind, ZigbeeDeviceKind::switchKind);
  EXPECT_TRUE(result.twoGang);
  EXPECT_EQ(result.extraGangCount, 2);
  EXPECT_EQ(result.capabilities, *device.capabilities);
  // An absent capability list becomes an empty one in the result, so its user need not tell the
  // two apart.
  EXPECT_TRUE(ScannedZigbeeDevice{}.pairing().capabilities.empty());
}

TEST(ScannedZigbeeDevice, NamesACapabilityByItsNameElseItsProperty) {
  struct Case {
    ZigbeeCapability capability;
    std::string name;
  };
  // The choice goes by whether a name is present, not by whether it has text. The type does not
  // stand in: with neither name nor property the result is empty.
  const std::vector<Case> cases = {
      {{"state", "on", std::nullopt}, "state"},
      {{"", "on", std::nullopt}, ""},  // an empty name is a name
      {{std::nullopt, "on", std::nullopt}, "on"},
      {{std::nullopt, std::nullopt, "binary"}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ScannedZigbeeDevice::capabilityName(c.capability), c.name);
}

}  // namespace scanned_zigbee_device_test
