#include "models/GenericPanelBindingOptions.h"

#include <string>
#include <unordered_map>

#include "models/EngineValueOptions.h"
#include "models/IntegrationValueOptions.h"

namespace orbisane {

namespace {

// The entries in the order of their first delivery, each with the text of its last. The places are
// indexed, so that thousands of datapoints are put in linear time.
class DeliveredOptions {
 public:
  void put(const std::string& value, std::string text) {
    const auto [place, isNew] = places_.try_emplace(value, options_.size());
    if (isNew) {
      options_.emplace_back(value, std::move(text));
    } else {
      options_[place->second].second = std::move(text);
    }
  }
  void put(const SystemObjectOptions& options) {
    for (const SystemObjectOption& option : options) put(option.value, option.group + ": " + option.label);
  }
  OptionList take() { return std::move(options_); }

 private:
  OptionList options_;
  std::unordered_map<std::string, std::size_t> places_;
};

}  // namespace

OptionList GenericPanelBindingOptions::generatorPanel(const GensetManagerSettings& genset,
                                                      const std::vector<ModbusDevice>& devices) {
  return withNotMapped(EngineValueOptions::configuredGensetSystemObjectOptions(genset), devices);
}

OptionList GenericPanelBindingOptions::upsGenericPanel(const UpsManagerSettings& ups,
                                                       const std::vector<ModbusDevice>& devices) {
  return withNotMapped(EngineValueOptions::configuredUpsSystemObjectOptions(ups), devices);
}

OptionList GenericPanelBindingOptions::solarGenericPanel(const SolarManagerSettings& solar,
                                                         const std::vector<ModbusDevice>& devices) {
  return withNotMapped(EngineValueOptions::configuredSolarSystemObjectOptions(solar), devices);
}

OptionList GenericPanelBindingOptions::withNotMapped(const SystemObjectOptions& managerOptions,
                                                     const std::vector<ModbusDevice>& devices) {
  DeliveredOptions options;
  options.put("", "Not mapped");
  options.put(managerOptions);
  options.put(IntegrationValueOptions::configuredModbusSystemObjectOptions(devices));
  return options.take();
}

}  // namespace orbisane
