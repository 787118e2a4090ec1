#pragma once

#include <string>
#include <vector>

#include "models/EngineBlockHolders.h"
#include "models/ModbusDevice.h"
#include "models/NetworkInput.h"

// What the value pickers of the forms pick from, gathered from the project's engine records.
namespace orbisane {

// The devices of the RS485 port, then of the RS232 port, then of Modbus TCP; duplicates stay.
std::vector<ModbusDevice> mergedModbusDevices(const EngineBlockHolders& engines);
// The inputs a value picker offers, in this fixed order: the network I/O gateway's virtual inputs,
// then those of the CAN signals, the network monitor, the gate controller, Hue, BACnet, Lutron,
// Apple TV and IR.
std::vector<NetworkInput> pickableInputs(const EngineBlockHolders& engines);

// One action of a sun, prayer or Christian event, as the event-actions form lists it.
struct TimeEventAction {
  std::string event;  // the event's name
  std::string id;     // the action's id
  std::string name;   // the action's name, or the event's when it has none
  bool operator==(const TimeEventAction&) const = default;
};
// Every action of every time event, in order.
std::vector<TimeEventAction> timeEventActions(const SunTimesEventsSettings& settings);

}  // namespace orbisane
