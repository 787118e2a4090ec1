/*
 * Turns one interface's device list into a button and, on a press, into the request that the
 * devices dialog is opened with. Caption and request both ask devicesOf for the list in the form
 * context of that moment, so neither keeps a copy of its own. Lists coming back bypass this code:
 * the request carries back.to(editor) as its callback.
 */
#include "views/modbus/ModbusFormDevicesButton.h"

#include "models/ModbusValueIds.h"
#include "views/forms/FieldControl.h"
#include "views/forms/ListEditorButton.h"
#include "views/forms/LiveFormContext.h"

namespace orbisane::views::modbus {

namespace {

QString buttonText(std::size_t count) { return "Configure Devices (" + QString::number(count) + ")"; }

}  // namespace

std::set<std::string> modbusIdsOfOtherInterfaces(const EngineBlockHolders& engines,
                                                 const std::string& interfaceKey) {
  // Pointers into engines, so no list is copied. For "rs485" the RS232 and TCP lists remain; a key
  // equal to none of the three leaves all three in.
  std::vector<const std::vector<ModbusDevice>*> others;
  if (interfaceKey != "rs485") others.push_back(&engines.rs485.modbusDevices());
  if (interfaceKey != "rs232") others.push_back(&engines.rs232.modbusDevices());
  if (interfaceKey != "modbus-tcp") others.push_back(&engines.modbusTcp.modbusDevices());
  return modbusIdsInUse(others);
}

forms::Control modbusDevicesButton(const forms::LiveFormContext& context, std::string interfaceKey,
                                   InterfaceDevices devicesOf, OpenModbusDevices open,
                                   const HandedDevices& back) {
  return forms::listEditorButton(
      context,
      [devicesOf](const forms::FormContext& now) { return buttonText(devicesOf(now.engines).size()); },
      [&context, interfaceKey, devicesOf, open, back](QWidget* window, forms::FieldEditor& editor) {
        if (!open) return;
        // Read at the press, not when the button is made; context is held by reference and must
        // outlive the button.
        const forms::FormContext& now = context.current();
        ModbusDevicesRequest request{interfaceKey,
                                     devicesOf(now.engines),
                                     modbusIdsOfOtherInterfaces(now.engines, interfaceKey),
                                     now.engines.knxGroupAddresses,
                                     GatewayLink::of(now.gatewaySettings),
                                     window,
                                     back.to(editor)};
        open(request);
      });
}

}  // namespace orbisane::views::modbus
