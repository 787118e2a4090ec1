#include "models/IrDevice.h"

#include <algorithm>

#include "models/ListIdAndKey.h"
#include "models/TableRecordDefinitions.h"

namespace orbisane {

std::string IrDevice::newButtonId() const {
  const auto idFor = [&](std::size_t number) { return id + "-b" + std::to_string(number); };
  const auto taken = [&](const std::string& buttonId) {
    return std::any_of(buttons.begin(), buttons.end(), [&](const IrButton& b) { return b.id == buttonId; });
  };
  std::size_t n = buttons.size() + 1;
  while (taken(idFor(n))) ++n;
  return idFor(n);
}

IrDevice IrDevice::fromJson(const Json& map) {
  IrDevice device = TableRecord::fromJson(map);
  if (device.name.empty()) device.name = kDefaultName;
  device.keyMadeOnRead = giveKeyOnRead(device, JsonFields(map, readMode).text("name"));
  for (IrButton& button : device.buttons) {
    if (!button.id.empty()) continue;
    button.id = device.newButtonId();
    device.buttonIdsMadeOnRead = true;
  }
  return device;
}

template class TableRecord<IrDevice, UnknownKeys::KeptAfter>;

}  // namespace orbisane
