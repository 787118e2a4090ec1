#include "models/ValuePickerOptions.h"

#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>

#include "models/IntegrationValueOptions.h"
#include "models/SystemObjectPickers.h"
#include "models/ValueSources.h"

namespace orbisane {

namespace {

// The system text's list: the empty id first, the picker's values, then the Zigbee values, by the
// rule of putOption in linear time.
OptionList systemValueList(const ValuePickerSources& sources) {
  OptionList list = {{"", "Select a value..."}};
  const OptionList picked =
      SystemObjectPickers::systemObjectPickerOptions(sources.modbusDevices, sources.inputs, sources.rules);
  list.insert(list.end(), picked.begin(), picked.end());
  std::unordered_map<std::string, std::size_t> index;
  for (std::size_t i = 0; i < list.size(); ++i) index.try_emplace(list[i].first, i);
  for (const SystemObjectOption& option :
       IntegrationValueOptions::configuredZigbeeSystemObjectOptions(sources.zigbeeDevices)) {
    std::string text = option.group + ": " + option.label;
    const auto [at, added] = index.try_emplace(option.value, list.size());
    if (added) {
      list.emplace_back(option.value, std::move(text));
    } else {
      list[at->second].second = std::move(text);
    }
  }
  return list;
}

}  // namespace

ValuePickerSources ValuePickerSources::of(const EngineBlockHolders& engines) {
  return {mergedModbusDevices(engines), pickableInputs(engines), engines.ruleGateway.rules(),
          engines.zigbee.devices()};
}

ValuePickerOptions ValuePickerOptions::of(const ValuePickerSources& sources) {
  return {SystemObjectPickers::zigbeePickerOptionsGrouped(sources.zigbeeDevices),
          SystemObjectPickers::modbusPickerOptionsGrouped(sources.modbusDevices),
          SystemObjectPickers::analogValueSystemObjectPickerOptionsGrouped(sources.inputs, sources.rules),
          systemValueList(sources)};
}

std::shared_ptr<const ValuePickerOptions> sharedValuePickerOptions(const EngineBlockHolders& engines) {
  static std::mutex guard;
  static ValuePickerSources lastSources;
  static std::shared_ptr<const ValuePickerOptions> lastOptions;
  ValuePickerSources sources = ValuePickerSources::of(engines);
  const std::lock_guard lock(guard);
  if (!lastOptions || !(sources == lastSources)) {
    lastOptions = std::make_shared<const ValuePickerOptions>(ValuePickerOptions::of(sources));
    lastSources = std::move(sources);
  }
  return lastOptions;
}

}  // namespace orbisane
