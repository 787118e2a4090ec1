/*
 * Binds panel readouts to manager readings; the three entry points differ only in table, prefix
 * and DeepSea switch, and mapped does the work.
 */
#include "models/PanelAutoMap.h"

#include <string>

namespace orbisane {

Json PanelAutoMap::toGenset(const Json& fieldBindings, const GensetManagerSettings& genset) {
  return mapped(fieldBindings, generatorPanelReadouts(), "system:genset:", genset.driver() == "deepsea");
}

Json PanelAutoMap::toUps(const Json& fieldBindings) {
  return mapped(fieldBindings, upsGenericPanelReadouts(), "system:ups:", false);
}

Json PanelAutoMap::toSolar(const Json& fieldBindings) {
  return mapped(fieldBindings, solarGenericPanelReadouts(), "system:solar:", false);
}

Json PanelAutoMap::mapped(const Json& fieldBindings, PanelReadouts readouts, std::string_view prefix,
                          bool deepseaReadings) {
  Json bindings = fieldBindings.is_object() ? fieldBindings : Json::object();
  for (const PanelReadout& readout : readouts) {
    // The second reading only fills a gap: for "deepsea", waterTemp becomes
    // "system:genset:coolantTemp", while mode stays "system:genset:mode" with every driver.
    const std::string_view reading =
        readout.reading.empty() && deepseaReadings ? readout.deepseaReading : readout.reading;
    // Without this skip, the readout's stored binding would be overwritten with the bare prefix.
    if (reading.empty()) continue;
    bindings[std::string(readout.fieldKey)] = std::string(prefix) + std::string(reading);
  }
  return bindings;
}

}  // namespace orbisane
