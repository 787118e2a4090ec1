#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "models/ModbusDevice.h"
#include "models/OptionList.h"

namespace orbisane {

// How the device choice of a Modbus manager (solar, UPS, genset, AC) labels the devices of one
// interface list: a serial device (RS485 or RS232) as its name, " (slave ", its slave address and the
// list's ending (", RS485)", ", RS232)" or ")"); a Modbus TCP device as its name, " (unit ", its unit
// id, ", ", its host and ")".
struct OfferedDeviceList {
  enum class Kind { Serial, Tcp };
  const std::vector<ModbusDevice>* devices = nullptr;
  Kind kind = Kind::Serial;
  std::string_view serialEnding = ")";
};

// "Inverter (slave 3, RS485)"; "RTU Device (slave 3)" for a device without a name.
std::string serialDeviceLabel(const ModbusDevice& device, std::string_view ending);
// "Meter (unit 3, 10.0.0.4)"; "TCP Device (unit 3, no host)" without a name and a host.
std::string tcpDeviceLabel(const ModbusDevice& device);

// The device choice: every device of the lists in the order given, by its id; a later device with an
// id already listed gives its label to the earlier place. Disabled devices are offered all the same.
OptionList deviceChoiceOptions(const std::vector<OfferedDeviceList>& lists);

}  // namespace orbisane
