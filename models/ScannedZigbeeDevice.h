#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Json.h"
#include "models/ZigbeeDeviceKind.h"
#include "models/ZigbeeEndpoint.h"
#include "models/ZigbeeScanResult.h"

namespace orbisane {

// What one device can have, to which a reply is held: a Zigbee node has at most 240 application
// endpoints, one per switch gang; a Tuya datapoint's id is one byte; and the gateway learns at most one
// function per datapoint.
inline constexpr std::int64_t kMaxZigbeeGangs = 240;
inline constexpr std::int64_t kMaxTuyaDatapointId = 255;
inline constexpr std::size_t kMaxZigbeeCapabilities = 255;

// A device as the gateway's Zigbee coordinator reports it, with the rules that guess what it is.
// Read strictly: a value of another JSON kind fails the read with JsonTypeError, also for the keys
// that are read and not kept ("networkAddress", a capability's "access", "unit", ...). Numbers keep
// their whole part. What no device can have is not kept: the gang count is held to 0 to
// kMaxZigbeeGangs, the datapoints keep each id from 1 to kMaxTuyaDatapointId once, in reported order,
// and the first kMaxZigbeeCapabilities capabilities are kept (every one is read and checked).
struct ScannedZigbeeDevice {
  std::string ieeeAddr;
  std::optional<std::string> modelID;
  std::optional<std::string> manufacturerName;
  bool interviewCompleted = false;
  std::vector<ZigbeeEndpoint> endpoints;
  std::optional<std::vector<std::int64_t>> tuyaDatapoints;
  std::optional<std::string> type;
  std::optional<std::int64_t> lastSeen;  // milliseconds since the epoch
  std::optional<std::int64_t> linkquality;
  std::optional<std::int64_t> switchGangCount;
  std::optional<std::vector<ZigbeeCapability>> capabilities;

  static ScannedZigbeeDevice fromJson(const Json& map);

  // The input clusters of all endpoints, endpoint after endpoint, duplicates kept.
  std::vector<std::int64_t> allInputClusters() const;
  // The names of the input clusters ("Basic", "On/Off", "Cluster 999"), each once, in order of
  // first appearance.
  std::vector<std::string> describeClusters() const;
  // The kind its clusters suggest: colour control makes a light, occupancy or IAS zone without
  // on/off a motion sensor, on/off a switch, temperature or humidity a sensor; a switch otherwise.
  ZigbeeDeviceKind guessKind() const;
  // True when the device reports Tuya datapoint 2, its second gang.
  bool guessTwoGang() const;
  // The gangs beyond the second: from its reported gang count, else from the Tuya datapoints 3, 4,
  // ... that follow 1 and 2 without a gap; never more than kMaxZigbeeGangs gangs in all. One pass
  // over the datapoints.
  std::int64_t guessExtraGangCount() const;
  // What pairing takes from it: model, address, the guessed kind and gangs, the capabilities.
  ZigbeeScanResult pairing() const;
  // The name of a learned capability as a found device's row shows it: its name, else its property,
  // else the empty text.
  static std::string capabilityName(const ZigbeeCapability& capability);

  bool operator==(const ScannedZigbeeDevice&) const = default;
};

// The devices of a reply object's "devices" (empty when missing), in reply order. "devices" must be
// a list of objects.
std::vector<ScannedZigbeeDevice> scannedZigbeeDevicesFromReply(const Json& reply);

}  // namespace orbisane
