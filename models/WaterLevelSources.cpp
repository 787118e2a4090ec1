/*
 * Merges the Modbus and Zigbee system objects into one option list keyed by value id.
 */
#include "models/WaterLevelSources.h"

#include <algorithm>

#include "models/IntegrationValueOptions.h"

namespace orbisane {

namespace {

// The search covers entries of earlier calls too, so offers (a, X), (b, Y), (a, Z) end as (a, Z),
// (b, Y).
void addOptions(OptionList& options, const SystemObjectOptions& offered) {
  for (const SystemObjectOption& option : offered) {
    const auto found = std::find_if(options.begin(), options.end(),
                                    [&](const auto& entry) { return entry.first == option.value; });
    if (found == options.end())
      options.emplace_back(option.value, option.label);
    else
      found->second = option.label;
  }
}

}  // namespace

OptionList waterLevelSourceOptions(const std::vector<ModbusDevice>& modbusDevices,
                                   const std::vector<ZigbeeDevice>& zigbeeDevices) {
  OptionList options;
  // The order counts: an id in both lists keeps its Modbus place but takes the Zigbee label.
  addOptions(options, IntegrationValueOptions::configuredModbusSystemObjectOptions(modbusDevices));
  addOptions(options, IntegrationValueOptions::configuredZigbeeSystemObjectOptions(zigbeeDevices));
  return options;
}

}  // namespace orbisane
