#include "models/HueDevice.h"

#include <algorithm>

#include "models/ListIdAndKey.h"
#include "models/TableRecordDefinitions.h"

namespace orbisane {

HueDevice HueDevice::fromJson(const Json& map) {
  HueDevice device = TableRecord::fromJson(map);
  const std::string storedName = JsonFields(map, readMode).text("name");
  if (device.bridge.empty()) device.bridge = kDefaultBridge;
  const bool knownKind = std::any_of(kHueKinds.begin(), kHueKinds.end(),
                                     [&](const auto& kind) { return kind.first == device.kind; });
  if (!knownKind) device.kind = "light";
  if (device.name.empty()) device.name = kDefaultName;
  device.keyMadeOnRead = giveKeyOnRead(device, storedName);
  return device;
}

template class TableRecord<HueDevice, UnknownKeys::KeptAfter>;

}  // namespace orbisane
