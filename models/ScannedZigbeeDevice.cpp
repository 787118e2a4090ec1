#include "models/ScannedZigbeeDevice.h"

#include <algorithm>
#include <array>
#include <string_view>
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

// The object entries of the list under the key, each read by the reader; none when the key is missing.
template <class Item>
std::optional<std::vector<Item>> objectList(const JsonFields& fields, std::string_view key,
                                            Item (*read)(const Json&)) {
  const Json* list = fields.list(key);
  if (list == nullptr) return std::nullopt;
  std::vector<Item> items;
  items.reserve(list->size());
  for (const Json& entry : *list) {
    requireObjectEntry(entry, key);
    items.push_back(read(entry));
  }
  return items;
}

}  // namespace

ScannedZigbeeDevice ScannedZigbeeDevice::fromJson(const Json& map) {
  const JsonFields fields(map, ReadMode::Strict);
  fields.real("networkAddress", 0);  // read, and so checked, but not kept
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
  device.tuyaDatapoints = wholeNumberList(fields, "tuyaDatapoints");
  device.type = fields.optionalText("type");
  device.lastSeen = wholeNumber("lastSeen");
  device.linkquality = wholeNumber("linkquality");
  device.switchGangCount = wholeNumber("switchGangCount");
  device.capabilities = objectList(fields, "capabilities", &capabilityFromJson);
  return device;
}

std::vector<std::int64_t> ScannedZigbeeDevice::allInputClusters() const {
  std::vector<std::int64_t> all;
  for (const ZigbeeEndpoint& endpoint : endpoints) {
    all.insert(all.end(), endpoint.inputClusters.begin(), endpoint.inputClusters.end());
  }
  return all;
}

std::vector<std::string> ScannedZigbeeDevice::describeClusters() const {
  std::vector<std::string> names;
  for (const std::int64_t id : allInputClusters()) {
    std::string name = clusterName(id);
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
  }
  return names;
}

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
  return ZigbeeDeviceKind::switchKind;
}

bool ScannedZigbeeDevice::guessTwoGang() const { return tuyaDatapoints && contains(*tuyaDatapoints, 2); }

std::int64_t ScannedZigbeeDevice::guessExtraGangCount() const {
  if (switchGangCount) return *switchGangCount > 2 ? *switchGangCount - 2 : 0;
  if (!tuyaDatapoints || !contains(*tuyaDatapoints, 1) || !contains(*tuyaDatapoints, 2)) return 0;
  std::int64_t extra = 0;
  while (contains(*tuyaDatapoints, 3 + extra)) ++extra;
  return extra;
}

std::vector<ScannedZigbeeDevice> scannedZigbeeDevicesFromReply(const Json& reply) {
  const JsonFields fields(reply, ReadMode::Strict);
  return objectList(fields, "devices", &ScannedZigbeeDevice::fromJson)
      .value_or(std::vector<ScannedZigbeeDevice>{});
}

ZigbeeScanResult ScannedZigbeeDevice::pairing() const {
  ZigbeeScanResult result;
  result.modelId = modelID;
  result.ieeeAddr = ieeeAddr;
  result.kind = guessKind();
  result.twoGang = guessTwoGang();
  result.extraGangCount = static_cast<int>(std::min<std::int64_t>(guessExtraGangCount(), INT32_MAX));
  result.capabilities = capabilities.value_or(std::vector<ZigbeeCapability>{});
  return result;
}

std::string ScannedZigbeeDevice::capabilityName(const ZigbeeCapability& capability) {
  if (capability.name) return *capability.name;
  return capability.property.value_or(std::string());
}

}  // namespace orbisane
