/*
 * Copies three record lists out of the engine holders and feeds them to the shared picker builder.
 */
#include "models/SystemObjectPickerSources.h"

#include "models/SystemObjectPickers.h"
#include "models/ValueSources.h"

namespace orbisane {

SystemObjectPickerSources SystemObjectPickerSources::of(const EngineBlockHolders& engines) {
  // The values fill the members by position, so their order must follow the struct's declaration.
  return {mergedModbusDevices(engines), pickableInputs(engines), engines.ruleGateway.rules()};
}

OptionList SystemObjectPickerSources::pickerOptions() const {
  return SystemObjectPickers::systemObjectPickerOptions(modbusDevices, inputs, rules);
}

}  // namespace orbisane
