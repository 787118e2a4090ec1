/*
 * Flattens engine records into plain lists for the forms. The results are new vectors, so changing
 * them leaves the project's records alone.
 */
#include "models/ValueSources.h"

namespace orbisane {

namespace {

// Copies the items to the end. Both arguments must be different vectors, since insert may not read
// from the vector it grows.
template <class Item>
void append(std::vector<Item>& to, const std::vector<Item>& items) {
  to.insert(to.end(), items.begin(), items.end());
}

}  // namespace

std::vector<ModbusDevice> mergedModbusDevices(const EngineBlockHolders& engines) {
  std::vector<ModbusDevice> devices;
  append(devices, engines.rs485.modbusDevices());
  append(devices, engines.rs232.modbusDevices());
  append(devices, engines.modbusTcp.modbusDevices());
  return devices;
}

std::vector<NetworkInput> pickableInputs(const EngineBlockHolders& engines) {
  // Starts from a copy of the gateway's own inputs; the other engines are first converted to the
  // same NetworkInput type.
  std::vector<NetworkInput> inputs = engines.networkIoGateway.inputs();
  append(inputs, canSignalsAsPickerInputs(engines.can.canSignals()));
  append(inputs, networkMonitorAsPickerInputs(engines.networkMonitor));
  append(inputs, gateControllerAsPickerInputs(engines.gateController));
  append(inputs, hueAsPickerInputs(engines.hue));
  append(inputs, bacnetAsPickerInputs(engines.bacnet));
  append(inputs, lutronAsPickerInputs(engines.lutron));
  append(inputs, appletvAsPickerInputs(engines.appletv));
  append(inputs, irAsPickerInputs(engines.ir));
  return inputs;
}

std::vector<TimeEventAction> timeEventActions(const SunTimesEventsSettings& settings) {
  std::vector<TimeEventAction> actions;
  for (const TimeEvent& event : settings.timeEvents()) {
    for (const KnxAction& action : event.actions()) {
      // An unnamed action of the event "Sunset" is listed as "Sunset"; an event without actions
      // adds nothing.
      actions.push_back({event.name(), action.id(), action.name().empty() ? event.name() : action.name()});
    }
  }
  return actions;
}

}  // namespace orbisane
