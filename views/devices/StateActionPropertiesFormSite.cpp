// Where the state action's form is registered: its Select Action button and the states editor's
// Select Command open the system command picker, Configure States opens the states editor and a
// state's image opens the clipart gallery.
#include "views/clipart/ClipartGalleryDialog.h"
#include "views/commands/CommandPickerDialog.h"
#include "views/controls/MessageScope.h"
#include "views/devices/FeedbackStatesEditorDialog.h"
#include "views/devices/StateActionPropertiesForm.h"
#include "views/forms/PropertyFormRegistry.h"

namespace orbisane::views::devices {

namespace {

template <class Item>
void append(std::vector<Item>& to, const std::vector<Item>& more) {
  to.insert(to.end(), more.begin(), more.end());
}

std::vector<ModbusDevice> modbusDevicesOf(const EngineBlockHolders& engines) {
  std::vector<ModbusDevice> devices = engines.rs485.modbusDevices();
  append(devices, engines.rs232.modbusDevices());
  append(devices, engines.modbusTcp.modbusDevices());
  return devices;
}

// The network I/O gateway's virtual inputs, then the pickable inputs of the engines in their order.
std::vector<NetworkInput> pickerInputsOf(const EngineBlockHolders& engines) {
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

// The picker's inputs for a state action and its states: no object or user choices.
commands::CommandPickerInputs pickerInputs(const document::EditorShellPageState& state) {
  const EngineBlockHolders& engines = state.engines;
  commands::CommandPickerInputs inputs;
  inputs.panels = state.panels;
  inputs.pages = state.pages;
  inputs.groupAddresses = engines.knxGroupAddresses;
  inputs.modbusDevices = modbusDevicesOf(engines);
  inputs.pickerInputs = pickerInputsOf(engines);
  inputs.networkOutputs = engines.networkIoGateway.outputs();
  inputs.canCommands = engines.can.commands();
  inputs.hueSettings = engines.hue;
  inputs.bacnetSettings = engines.bacnet;
  inputs.lutronSettings = engines.lutron;
  inputs.appletvSettings = engines.appletv;
  inputs.irSettings = engines.ir;
  return inputs;
}

OpenStatesEditor statesEditor(OpenCommandPicker pickCommand) {
  return [pickCommand](const std::vector<Json>& states, std::function<void(const std::vector<Json>&)> apply,
                       QWidget* parent) {
    FeedbackStatesEditorDialog::Services services;
    services.form.pickCommand = pickCommand;
    services.form.chooseImage = [](const CurrentPicture& current, QWidget* over) {
      return ClipartGalleryDialog::pick(over, current, MessageScope::of(over));
    };
    FeedbackStatesEditorDialog dialog(states, std::move(apply), std::move(services), parent);
    dialog.exec();
  };
}

const bool registered =
    forms::registerPropertyForm("StateActionPropertiesForm", [](const forms::PropertyFormSite& site) {
      const document::EditorShellPageState& state = site.state;
      const OpenCommandPicker pick = commands::commandPickerOpener([&state] { return pickerInputs(state); });
      StateActionPropertiesForm::ValueSources sources{state.engines.zigbee.devices(),
                                                      modbusDevicesOf(state.engines)};
      auto* form = new StateActionPropertiesForm(*site.object, std::move(sources), {pick, statesEditor(pick)},
                                                 forms::objectChangeCallback(site), site.onHelp);
      return forms::PropertyForm{form, [form](const forms::PropertyFormSite& now) {
                                   if (now.object) form->refresh(*now.object);
                                 }};
    });

}  // namespace

}  // namespace orbisane::views::devices
