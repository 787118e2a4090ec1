/*
 * Reads a Lutron device from loose JSON and then repairs what the field table alone cannot settle:
 * name, key, kind and Integration ID, in that order. It also sorts kinds into families.
 */
#include "models/LutronDevice.h"

#include <algorithm>

#include "models/ListIdAndKey.h"
#include "models/TableRecordDefinitions.h"

namespace orbisane {

namespace {
bool standsAlone(std::string_view kind) { return kind == "keypad" || kind == "shadegroup" || kind == "area"; }
}  // namespace

std::string_view LutronDevice::kindLabel() const {
  for (const auto& [value, label] : kLutronDeviceKinds) {
    if (value == kind()) return label;
  }
  return {};
}

LutronDevice LutronDevice::fromJson(const Json& map) {
  LutronDevice device = TableRecord::fromJson(map);
  const JsonFields fields(map, readMode);
  // Taken from the map, because the device's own name may become the default before the key is
  // made.
  const std::string storedName = fields.text("name");
  if (device.name().empty()) device = device.with(&LutronDevice::name, std::string(kDefaultName));
  device = withKeyGivenOnRead(device, storedName);
  if (device.kindLabel().empty()) device = device.with(&LutronDevice::kind, "output");
  // -1 stands for a missing or unusable value, so one test for negatives covers both.
  const std::int64_t integrationId = fields.integer<std::int64_t>("integrationId", -1);
  return device.with(&LutronDevice::integrationId,
                     integrationId < 0 ? std::nullopt : std::optional<std::int64_t>(integrationId));
}

bool lutronSameFamily(std::string_view a, std::string_view b) {
  if (a == b) return true;
  return !standsAlone(a) && !standsAlone(b);
}

template class TableRecord<LutronDevice, UnknownKeys::KeptAfter>;

}  // namespace orbisane
