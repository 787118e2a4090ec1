#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Json.h"
#include "models/AppleTvSettings.h"
#include "models/BacnetSettings.h"
#include "models/CanCommand.h"
#include "models/HueSettings.h"
#include "models/IrSettings.h"
#include "models/KnxGroupAddress.h"
#include "models/LutronSettings.h"
#include "models/ModbusDevice.h"
#include "models/NetworkInput.h"
#include "models/NetworkOutput.h"
#include "models/OptionList.h"
#include "models/PageSpec.h"
#include "models/PanelSpec.h"

namespace orbisane::views::commands {

// Everything the command picker is opened with; it reads them and changes none.
struct CommandPickerInputs {
  std::optional<std::string> initialCommandId;  // none, or an id the catalogue may not know
  Json initialParameters = Json::object();      // as stored: a map, or a value of another kind
  std::vector<PanelSpec> panels;
  std::vector<PageSpec> pages;  // every page of the project, in project order
  std::vector<KnxGroupAddress> groupAddresses;
  std::vector<ModbusDevice> modbusDevices;  // RS485, then RS232, then Modbus TCP
  std::vector<NetworkInput> pickerInputs;   // the pickable inputs in their fixed order
  std::vector<NetworkOutput> networkOutputs;
  std::vector<CanCommand> canCommands;
  HueSettings hueSettings;
  BacnetSettings bacnetSettings;
  LutronSettings lutronSettings;
  AppleTvSettings appletvSettings;
  IrSettings irSettings;
  OptionList objectChoices;  // object id -> shown text; empty for the state action and its states
  OptionList userChoices;    // username -> shown text; empty for the state action and its states
};

}  // namespace orbisane::views::commands
