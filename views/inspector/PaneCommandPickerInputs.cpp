/*
 * Gathers from the pane's context what the command picker offers, so forms that open the picker
 * get their choices from one place.
 */
#include "views/inspector/PaneCommandPickerInputs.h"

#include "views/inspector/PropertiesPaneDerivations.h"

namespace orbisane::views::inspector {

commands::CommandPickerInputs paneCommandPickerInputs(const PaneFormContext& context, bool objectsAndUsers) {
  const EngineBlockHolders& engines = context.engines;
  commands::CommandPickerInputs inputs;
  inputs.panels = context.panels;
  inputs.pages = context.pages;
  inputs.groupAddresses = engines.knxGroupAddresses;
  inputs.modbusDevices = mergedModbusDevices(engines);
  inputs.pickerInputs = pickableInputs(engines);
  inputs.networkOutputs = engines.networkIoGateway.outputs();
  inputs.canCommands = engines.can.commands();
  inputs.hueSettings = engines.hue;
  inputs.bacnetSettings = engines.bacnet;
  inputs.lutronSettings = engines.lutron;
  inputs.appletvSettings = engines.appletv;
  inputs.irSettings = engines.ir;
  if (objectsAndUsers) {
    // Object names need a selected object, whose id is passed along because the list is relative
    // to it. The user names do not, so they are filled in even when none is selected.
    if (context.object)
      inputs.objectChoices = objectLabels(context.objects, context.pages, context.object->id);
    inputs.userChoices = userLabels(context.gatewaySettings);
  }
  return inputs;
}

}  // namespace orbisane::views::inspector
