/*
 * Flattens the grouped Modbus options into a single list of ids and texts, moving each group's
 * name into the text so it stays visible.
 */
#include "models/EnergyMeterBindingOptions.h"

#include "models/IntegrationValueOptions.h"

namespace orbisane {

OptionList energyMeterBindingOptions(const std::vector<ModbusDevice>& devices) {
  OptionList options{{"", "Not mapped"}};
  for (const SystemObjectOption& option :
       IntegrationValueOptions::configuredModbusSystemObjectOptions(devices))
    putOption(options, option.value, option.group + ": " + option.label);
  return options;
}

}  // namespace orbisane
