/*
 * Reads an IR device from its map, fills in a missing name, key or button id, and marks made keys
 * and ids.
 */
#include "models/IrDevice.h"

#include <algorithm>

#include "models/ListIdAndKey.h"
#include "models/TableRecordDefinitions.h"

namespace orbisane {

std::string IrDevice::newButtonId() const {
  const auto idFor = [&](std::size_t number) { return id() + "-b" + std::to_string(number); };
  const auto taken = [&](const std::string& buttonId) {
    return std::any_of(buttons().begin(), buttons().end(),
                       [&](const IrButton& b) { return b.id() == buttonId; });
  };
  // Two buttons ending in -b1 and -b3 give n = 3, which is taken, so the new id ends in -b4.
  std::size_t n = buttons().size() + 1;
  while (taken(idFor(n))) ++n;
  return idFor(n);
}

IrDevice IrDevice::fromJson(const Json& map) {
  IrDevice device = TableRecord::fromJson(map);
  using R = IrDevice;
  if (device.name().empty()) device = device.with(&R::name, std::string(kDefaultName));
  // The name is read from the map again, because the device's own may already be the default put
  // in above.
  const bool keyMade = giveKeyOnRead(device, JsonFields(map, readMode).text("name"));
  device = device.with(&R::keyMadeOnRead, keyMade);
  for (std::size_t i = 0; i < device.buttons().size(); ++i) {
    if (!device.buttons()[i].id().empty()) continue;
    std::vector<IrButton> buttons = device.buttons();
    // The new id enters the device before the next one is made, so two buttons without ids get
    // different ones.
    buttons[i] = buttons[i].with(&IrButton::id, device.newButtonId());
    device = device.with(&R::buttons, std::move(buttons)).with(&R::buttonIdsMadeOnRead, true);
  }
  return device;
}

template class TableRecord<IrDevice, UnknownKeys::KeptAfter>;

}  // namespace orbisane
