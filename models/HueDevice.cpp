/*
 * Reads a Hue device in two stages: the table read fills the fields, then fromJson replaces
 * unusable values with defaults and settles the key.
 */
#include "models/HueDevice.h"

#include <algorithm>

#include "models/ListIdAndKey.h"
#include "models/TableRecordDefinitions.h"

namespace orbisane {

HueDevice HueDevice::fromJson(const Json& map) {
  HueDevice device = TableRecord::fromJson(map);
  // Taken from the map because device.name() may already hold "Hue device" when giveKeyOnRead
  // runs, which would hide that no name was stored.
  const std::string storedName = JsonFields(map, readMode).text("name");
  using R = HueDevice;
  if (device.bridge().empty()) device = device.with(&R::bridge, std::string(kDefaultBridge));
  const bool knownKind = std::any_of(kHueKinds.begin(), kHueKinds.end(),
                                     [&](const auto& kind) { return kind.first == device.kind(); });
  if (!knownKind) device = device.with(&R::kind, "light");
  if (device.name().empty()) device = device.with(&R::name, std::string(kDefaultName));
  const bool keyMade = giveKeyOnRead(device, storedName);
  return device.with(&R::keyMadeOnRead, keyMade);
}

template class TableRecord<HueDevice, UnknownKeys::KeptAfter>;

}  // namespace orbisane
