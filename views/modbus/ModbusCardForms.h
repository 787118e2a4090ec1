#pragma once

#include <functional>

#include "models/ModbusDevice.h"
#include "orbisane_app_export.h"
#include "views/forms/FormTable.h"

// The form tables of the Modbus devices dialog: the device's own settings and the card of each
// datapoint and command. Each is laid out as wrapping lines in a column kModbusCardWidth wide; the
// parts that edit no field (the delete icons, the profile drop-down, "Test Read" and its line) are
// controls the dialog makes.
namespace orbisane::views::modbus {

inline constexpr int kModbusCardWidth = 640;

// The device's settings: name and switch, host and port (Modbus TCP only), the slave or unit id,
// time-out and retries (numbers as typed, trimmed whole numbers clamped to their ranges, anything
// else ignored), and the profile drop-down with its note.
ORBISANE_APP_EXPORT forms::FormTable<ModbusDevice> modbusDeviceForm(bool tcp, forms::Control profile);

// The parts of a datapoint card that the dialog makes.
struct ModbusDatapointCardParts {
  forms::Control remove;    // the delete icon
  forms::Control testRead;  // "Test Read"
  forms::Control status;    // the line of the last test read
  std::function<bool(const ModbusDatapoint&)> statusShown;
};

// A datapoint's card: name, address and read function, data type (which sets the register count
// its type needs), scale (shown in full, a text that is no number ignored) and unit, the word order
// of 32-bit types, polling and the test read, the write function with its KNX write address, and
// the KNX publishing; the one KNX type serves the write address and the published value.
ORBISANE_APP_EXPORT forms::FormTable<ModbusDatapoint> modbusDatapointCardForm(ModbusDatapointCardParts parts);

// A command's card: name, function (5, 6, 15 or 16), start address and values, all as typed.
ORBISANE_APP_EXPORT forms::FormTable<ModbusCommand> modbusCommandCardForm(forms::Control remove);

}  // namespace orbisane::views::modbus
