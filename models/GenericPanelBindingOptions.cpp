/*
 * Builds the lists of values that the generator, UPS and solar panels can be bound to. The three
 * panel functions differ only in the EngineValueOptions call that supplies the manager's readings;
 * each hands that result and the device list to withManagerReadings, which merges both into one
 * map. The functions keep no state, so a map reflects the settings and devices passed in that
 * call.
 */
#include "models/GenericPanelBindingOptions.h"

#include "models/EngineValueOptions.h"
#include "models/IntegrationValueOptions.h"

namespace orbisane {

BindingOptionMap GenericPanelBindingOptions::generatorPanel(const GensetManagerSettings& genset,
                                                            const std::vector<ModbusDevice>& devices) {
  return withManagerReadings(EngineValueOptions::configuredGensetSystemObjectOptions(genset), devices);
}

BindingOptionMap GenericPanelBindingOptions::upsGenericPanel(const UpsManagerSettings& ups,
                                                             const std::vector<ModbusDevice>& devices) {
  return withManagerReadings(EngineValueOptions::configuredUpsSystemObjectOptions(ups), devices);
}

BindingOptionMap GenericPanelBindingOptions::solarGenericPanel(const SolarManagerSettings& solar,
                                                               const std::vector<ModbusDevice>& devices) {
  return withManagerReadings(EngineValueOptions::configuredSolarSystemObjectOptions(solar), devices);
}

BindingOptionMap GenericPanelBindingOptions::withManagerReadings(const SystemObjectOptions& managerReadings,
                                                                 const std::vector<ModbusDevice>& devices) {
  BindingOptionMap options;
  // The order of the two puts sets the list order; an id present in both keeps the manager's
  // position but shows the datapoint's text.
  options.put(managerReadings);
  options.put(IntegrationValueOptions::configuredModbusSystemObjectOptions(devices));
  return options;
}

}  // namespace orbisane
