/*
 * Reads the devices of a Zigbee scan reply and guesses from their clusters and datapoints how each
 * should be set up. Reading is strict, and lists and counts are brought within fixed limits on the
 * way in. The guesses work on the stored fields alone: input clusters decide the kind, while a
 * reported gang count or the Tuya datapoints decide the number of gangs. pairing() gathers these
 * guesses, together with the device's model, address and capabilities, into one result.
 */
#include "models/ScannedZigbeeDevice.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <limits>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "utils/JsonNumberList.h"

namespace orbisane {

namespace {

namespace cluster {
constexpr std::int64_t onOff = 0x0006;
constexpr std::int64_t colorControl = 0x0300;
constexpr std::int64_t temperature = 0x0402;
constexpr std::int64_t humidity = 0x0405;
constexpr std::int64_t occupancy = 0x0406;
constexpr std::int64_t iasZone = 0x0500;
}  // namespace cluster

// The clusters of the Zigbee Cluster Library that devices commonly report, by id; 0xEF00 is the
// manufacturer-specific cluster of Tuya devices.
constexpr std::array<std::pair<std::int64_t, std::string_view>, 18> kClusterNames{{
    {0x0000, "Basic"},
    {0x0001, "Power Configuration"},
    {0x0003, "Identify"},
    {0x0004, "Groups"},
    {0x0005, "Scenes"},
    {0x0006, "On/Off"},
    {0x0008, "Level Control"},
    {0x0101, "Door Lock"},
    {0x0201, "Thermostat"},
    {0x0300, "Color Control"},
    {0x0400, "Illuminance Measurement"},
    {0x0402, "Temperature Measurement"},
    {0x0405, "Relative Humidity Measurement"},
    {0x0406, "Occupancy Sensing"},
    {0x0500, "IAS Zone"},
    {0x0702, "Metering"},
    {0x0B04, "Electrical Measurement"},
    {0xEF00, "Manufacturer Specific (Tuya)"},
}};

std::string clusterName(std::int64_t id) {
  const auto known = std::find_if(kClusterNames.begin(), kClusterNames.end(),
                                  [id](const auto& entry) { return entry.first == id; });
  // An id outside the table is shown in decimal, so 0x0502 becomes "Cluster 1282".
  return known != kClusterNames.end() ? std::string(known->second) : "Cluster " + std::to_string(id);
}

bool contains(const std::vector<std::int64_t>& numbers, std::int64_t number) {
  return std::find(numbers.begin(), numbers.end(), number) != numbers.end();
}

// A learned function. "access", "unit", the value range and the rest are read, and so checked, but
// not kept; "endpoint", "valueOn" and "valueOff" may hold any value.
ZigbeeCapability capabilityFromJson(const Json& map) {
  const JsonFields fields(map, ReadMode::Strict);
  for (const char* number : {"access", "valueMin", "valueMax", "valueStep"}) fields.real(number, 0);
  for (const char* text : {"unit", "source"}) fields.text(text);
  fields.list("values");
  return ZigbeeCapability{fields.optionalText("name"), fields.optionalText("property"),
                          fields.optionalText("type")};
}

// The object entries of the list under the key, each read by the reader, the first `kept` of them kept;
// none when the key is missing.
template <class Item>
std::optional<std::vector<Item>> objectList(const JsonFields& fields, std::string_view key,
                                            Item (*read)(const Json&),
                                            std::size_t kept = std::numeric_limits<std::size_t>::max()) {
  const Json* list = fields.list(key);
  // A missing list stays distinct from an empty one; callers that don't need the difference use
  // value_or.
  if (list == nullptr) return std::nullopt;
  std::vector<Item> items;
  items.reserve(std::min(list->size(), kept));
  for (const Json& entry : *list) {
    requireObjectEntry(entry, key);
    // Entries beyond the limit are still read, so a malformed one there fails the read just as an
    // early one would.
    Item item = read(entry);
    if (items.size() < kept) items.push_back(std::move(item));
  }
  return items;
}

using DatapointSet = std::bitset<kMaxTuyaDatapointId + 1>;

bool isDatapointId(std::int64_t id) { return id >= 1 && id <= kMaxTuyaDatapointId; }

DatapointSet datapointSet(const std::vector<std::int64_t>& datapoints) {
  DatapointSet present;
  for (const std::int64_t id : datapoints) {
    // The range check must come before set(): a bitset throws for a position past its end, and a
    // negative id would turn into a huge position in the cast.
    if (isDatapointId(id)) present.set(static_cast<std::size_t>(id));
  }
  return present;
}

// Each datapoint id once, in reported order; numbers that are no datapoint id are dropped.
std::optional<std::vector<std::int64_t>> datapointIds(std::optional<std::vector<std::int64_t>> reported) {
  if (!reported) return std::nullopt;
  DatapointSet seen;
  std::vector<std::int64_t> ids;
  for (const std::int64_t id : *reported) {
    // The range test stands first because test() throws outside the set. Reported ids 2, 0, 1, 2
    // come out as 2, 1.
    if (!isDatapointId(id) || seen.test(static_cast<std::size_t>(id))) continue;
    seen.set(static_cast<std::size_t>(id));
    ids.push_back(id);
  }
  return ids;
}

}  // namespace

ScannedZigbeeDevice ScannedZigbeeDevice::fromJson(const Json& map) {
  const JsonFields fields(map, ReadMode::Strict);
  fields.real("networkAddress", 0);  // read, and so checked, but not kept
  // Keeps an absent number apart from a reported 0, which the default of integer() alone would
  // merge.
  const auto wholeNumber = [&](std::string_view key) -> std::optional<std::int64_t> {
    if (fields.value(key) == nullptr) return std::nullopt;
    return fields.integer<std::int64_t>(key, 0);
  };
  ScannedZigbeeDevice device;
  device.ieeeAddr = fields.text("ieeeAddr");
  device.modelID = fields.optionalText("modelID");
  device.manufacturerName = fields.optionalText("manufacturerName");
  device.interviewCompleted = fields.flag("interviewCompleted", false);
  device.endpoints =
      objectList(fields, "endpoints", &ZigbeeEndpoint::fromJson).value_or(std::vector<ZigbeeEndpoint>{});
  device.tuyaDatapoints = datapointIds(wholeNumberList(fields, "tuyaDatapoints"));
  device.type = fields.optionalText("type");
  device.lastSeen = wholeNumber("lastSeen");
  device.linkquality = wholeNumber("linkquality");
  device.switchGangCount = wholeNumber("switchGangCount");
  // A count of 300 is stored as 240 and a negative one as 0; an absent count stays absent.
  if (device.switchGangCount)
    device.switchGangCount = std::clamp<std::int64_t>(*device.switchGangCount, 0, kMaxZigbeeGangs);
  device.capabilities = objectList(fields, "capabilities", &capabilityFromJson, kMaxZigbeeCapabilities);
  return device;
}

// Joins the input clusters of the endpoints in order. An id found on two endpoints appears twice,
// which does not matter to the membership tests in guessKind.
std::vector<std::int64_t> ScannedZigbeeDevice::allInputClusters() const {
  std::vector<std::int64_t> all;
  for (const ZigbeeEndpoint& endpoint : endpoints) {
    all.insert(all.end(), endpoint.inputClusters.begin(), endpoint.inputClusters.end());
  }
  return all;
}

std::vector<std::string> ScannedZigbeeDevice::describeClusters() const {
  std::vector<std::string> names;
  std::unordered_set<std::int64_t> seen;
  for (const ZigbeeEndpoint& endpoint : endpoints) {
    for (const std::int64_t id : endpoint.inputClusters) {
      // insert() reports whether the id is new, so a cluster shared by several endpoints is named
      // once, at its first place.
      if (seen.insert(id).second) names.push_back(clusterName(id));
    }
  }
  return names;
}

// The order of the tests decides when a device reports several clusters. Colour control wins over
// everything else, and on/off rules out the sensor kinds, so 0x0006 with 0x0402 is a switch.
// Without on/off, motion comes before climate: 0x0500 with 0x0402 is a motion sensor.
ZigbeeDeviceKind ScannedZigbeeDevice::guessKind() const {
  const std::vector<std::int64_t> clusters = allInputClusters();
  const bool onOff = contains(clusters, cluster::onOff);
  if (contains(clusters, cluster::colorControl)) return ZigbeeDeviceKind::rgbLight;
  if (!onOff && (contains(clusters, cluster::occupancy) || contains(clusters, cluster::iasZone))) {
    return ZigbeeDeviceKind::motionSensor;
  }
  if (onOff) return ZigbeeDeviceKind::switchKind;
  if (contains(clusters, cluster::temperature) || contains(clusters, cluster::humidity)) {
    return ZigbeeDeviceKind::tempHumiditySensor;
  }
  // With none of the tested clusters, including a device that has no endpoints, the guess is a
  // switch.
  return ZigbeeDeviceKind::switchKind;
}

// Datapoint 2 stands for a second gang; without a datapoint list the answer is false.
bool ScannedZigbeeDevice::guessTwoGang() const { return tuyaDatapoints && contains(*tuyaDatapoints, 2); }

std::int64_t ScannedZigbeeDevice::guessExtraGangCount() const {
  constexpr std::int64_t kMaxExtra = kMaxZigbeeGangs - 2;  // gangs 3 to 240, datapoints 3 to 240
  // The highest datapoint tested below is 2 + kMaxExtra, so this keeps test() within the bitset.
  static_assert(2 + kMaxExtra <= kMaxTuyaDatapointId);
  // A reported count takes precedence over the datapoints. It is raised to at least 2 before the
  // subtraction, so 4 gives 2 extra gangs, and 0 or 1 gives none instead of a negative number.
  if (switchGangCount) return std::clamp<std::int64_t>(*switchGangCount, 2, kMaxZigbeeGangs) - 2;
  if (!tuyaDatapoints) return 0;
  const DatapointSet present = datapointSet(*tuyaDatapoints);
  // Extra gangs count only on top of the first two, so both datapoints must be present.
  if (!present.test(1) || !present.test(2)) return 0;
  // Counts the unbroken run from datapoint 3 upwards: 1, 2, 3, 4, 6 gives 2, because the gap at 5
  // ends it.
  std::int64_t extra = 0;
  while (extra < kMaxExtra && present.test(static_cast<std::size_t>(3 + extra))) ++extra;
  return extra;
}

std::vector<ScannedZigbeeDevice> scannedZigbeeDevicesFromReply(const Json& reply) {
  const JsonFields fields(reply, ReadMode::Strict);
  // A reply without "devices" gives an empty list. Nothing is caught here, so an exception from
  // one device's read leaves the caller with no partial list.
  return objectList(fields, "devices", &ScannedZigbeeDevice::fromJson)
      .value_or(std::vector<ScannedZigbeeDevice>{});
}

ZigbeeScanResult ScannedZigbeeDevice::pairing() const {
  ZigbeeScanResult result;
  result.modelId = modelID;
  result.ieeeAddr = ieeeAddr;
  result.kind = guessKind();
  result.twoGang = guessTwoGang();
  // The narrowing to int loses nothing, as the count is never above kMaxZigbeeGangs - 2.
  result.extraGangCount = static_cast<int>(guessExtraGangCount());
  result.capabilities = capabilities.value_or(std::vector<ZigbeeCapability>{});
  return result;
}

std::string ScannedZigbeeDevice::capabilityName(const ZigbeeCapability& capability) {
  // The property steps in only when the name is absent; a name that is present but empty is
  // returned as it is.
  if (capability.name) return *capability.name;
  return capability.property.value_or(std::string());
}

}  // namespace orbisane
