#include "models/CustomFieldBindingOptions.h"

#include <mutex>
#include <utility>

#include "models/SystemObjectPickers.h"
#include "models/ValueSources.h"

namespace orbisane {

CustomFieldBindingSources CustomFieldBindingSources::of(const EngineBlockHolders& engines,
                                                        SystemObjectOptions leading) {
  return {mergedModbusDevices(engines), pickableInputs(engines), engines.ruleGateway.rules(),
          std::move(leading)};
}

BindingOptionMap customFieldBindingOptions(const CustomFieldBindingSources& sources) {
  BindingOptionMap options;
  options.put(sources.leading);
  options.put(
      SystemObjectPickers::systemObjectPickerOptions(sources.modbusDevices, sources.inputs, sources.rules));
  return options;
}

std::shared_ptr<const BindingOptionMap> sharedCustomFieldBindingOptions(CustomFieldBindingSources sources) {
  static std::mutex guard;
  static CustomFieldBindingSources lastSources;
  static std::shared_ptr<const BindingOptionMap> lastOptions;
  const std::lock_guard lock(guard);
  if (!lastOptions || !(sources == lastSources)) {
    lastOptions = std::make_shared<const BindingOptionMap>(customFieldBindingOptions(sources));
    lastSources = std::move(sources);
  }
  return lastOptions;
}

}  // namespace orbisane
