#include "views/modbus/ModbusFormDevicesButton.h"

#include <QPushButton>

#include "models/ModbusValueIds.h"
#include "views/controls/DialogParts.h"
#include "views/forms/Controls.h"
#include "views/forms/FieldControl.h"
#include "views/forms/LiveFormContext.h"

namespace orbisane::views::modbus {

namespace {

QString buttonText(std::size_t count) { return "Configure Devices (" + QString::number(count) + ")"; }

}  // namespace

std::set<std::string> modbusIdsOfOtherInterfaces(const EngineBlockHolders& engines,
                                                 const std::string& interfaceKey) {
  std::vector<const std::vector<ModbusDevice>*> others;
  if (interfaceKey != "rs485") others.push_back(&engines.rs485.modbusDevices());
  if (interfaceKey != "rs232") others.push_back(&engines.rs232.modbusDevices());
  if (interfaceKey != "modbus-tcp") others.push_back(&engines.modbusTcp.modbusDevices());
  return modbusIdsInUse(others);
}

forms::Control modbusDevicesButton(const forms::LiveFormContext& context, std::string interfaceKey,
                                   InterfaceDevices devicesOf, OpenModbusDevices open, HandedDevices handed) {
  return forms::customControl(
      [&context, interfaceKey, devicesOf, open, handed](forms::FieldEditor& editor) -> QWidget* {
        QPushButton* button = plainButton(buttonText(devicesOf(context.current().engines).size()));
        button->setParent(editor.host());
        button->setObjectName(editor.objectName());
        button->setCursor(Qt::PointingHandCursor);
        editor.watchTouches(button);
        QObject::connect(&context, &forms::LiveFormContext::shown, button, [&context, button, devicesOf] {
          button->setText(buttonText(devicesOf(context.current().engines).size()));
        });
        QObject::connect(button, &QPushButton::clicked, &editor,
                         [&context, &editor, button, interfaceKey, devicesOf, open, handed] {
                           if (!open) return;
                           const forms::FormContext& now = context.current();
                           ModbusDevicesRequest request{interfaceKey,
                                                        devicesOf(now.engines),
                                                        modbusIdsOfOtherInterfaces(now.engines, interfaceKey),
                                                        now.engines.knxGroupAddresses,
                                                        GatewayLink::of(now.gatewaySettings),
                                                        button->window(),
                                                        [report = editor.lastingReport(),
                                                         handed](const std::vector<ModbusDevice>& devices) {
                                                          *handed = devices;
                                                          report(Json("devices"));
                                                        }};
                           open(request);
                         });
        return button;
      },
      {}, false);
}

}  // namespace orbisane::views::modbus
