#pragma once

#include <memory>
#include <vector>

#include "models/KnxGroupAddress.h"
#include "models/OptionList.h"

namespace orbisane {
struct EngineBlockHolders;
}

namespace orbisane::views::logic {

// What the settings of the blocks pick from: the project's engines as the Logic Studio was opened
// with them (each engine's defaults when it was opened without), the imported group addresses and the
// lists made from the engines. The engines stay as they are while the dialog is open, so the lists
// are made once for it.
struct LogicConfigSources {
  std::shared_ptr<const EngineBlockHolders> engines;                 // never null
  std::shared_ptr<const std::vector<KnxGroupAddress>> knxAddresses;  // never null
  OptionList systemStatus;    // the catalog's values and the integrations', then the stored values
  OptionList modbusCommands;  // the empty key "Select a command", then every Modbus command
  OptionList storedValues;    // the empty key "Choose a stored value", then every stored value
  OptionList networkOutputs;  // the empty key "Choose a network output", then every network output

  static std::shared_ptr<const LogicConfigSources> of(std::shared_ptr<const EngineBlockHolders> engines);
};

}  // namespace orbisane::views::logic
