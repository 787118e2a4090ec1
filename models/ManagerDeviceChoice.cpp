/*
 * Flattens the device lists of several interfaces into one option list, labelling each device by
 * the kind of list it came from.
 */
#include "models/ManagerDeviceChoice.h"

namespace orbisane {

std::string serialDeviceLabel(const ModbusDevice& device, std::string_view ending) {
  const std::string name = device.name().empty() ? std::string("RTU Device") : device.name();
  // The ending has to bring the closing bracket, since none is added here; tcpDeviceLabel adds its
  // own.
  return name + " (slave " + std::to_string(device.slaveId()) + std::string(ending);
}

std::string tcpDeviceLabel(const ModbusDevice& device) {
  const std::string name = device.name().empty() ? std::string("TCP Device") : device.name();
  const std::string host = device.host().empty() ? std::string("no host") : device.host();
  return name + " (unit " + std::to_string(device.slaveId()) + ", " + host + ")";
}

OptionList deviceChoiceOptions(const std::vector<OfferedDeviceList>& lists) {
  OptionList options;
  for (const OfferedDeviceList& list : lists) {
    // An interface without a list is passed over, and the lists after it are still read.
    if (list.devices == nullptr) continue;
    for (const ModbusDevice& device : *list.devices) {
      putOption(options, device.id(),
                list.kind == OfferedDeviceList::Kind::Tcp ? tcpDeviceLabel(device)
                                                          : serialDeviceLabel(device, list.serialEnding));
    }
  }
  return options;
}

}  // namespace orbisane
