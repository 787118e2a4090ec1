/*
 * Gathers the records behind the value pickers and makes four option lists from them.
 * ValuePickerSources is comparable, so sharedValuePickerOptions can tell whether the lists must be
 * made again; whatever the lists depend on therefore has to be a part of the sources.
 */
#include "models/ValuePickerOptions.h"

#include <string>
#include <unordered_map>
#include <utility>

#include "models/IntegrationValueOptions.h"
#include "models/SystemObjectPickers.h"
#include "utils/MadeFromLatest.h"

namespace orbisane {

namespace {

// The system text's list: the empty id first, the picker's values, then the Zigbee values, by the
// rule of putOption in linear time.
OptionList systemValueList(const ValuePickerSources& sources) {
  OptionList list = {{"", "Select a value..."}};
  const OptionList picked = sources.pickerOptions();
  list.insert(list.end(), picked.begin(), picked.end());
  std::unordered_map<std::string, std::size_t> index;
  // try_emplace leaves an id that is already there alone, so the index points to its first place.
  for (std::size_t i = 0; i < list.size(); ++i) index.try_emplace(list[i].first, i);
  for (const SystemObjectOption& option :
       IntegrationValueOptions::configuredZigbeeSystemObjectOptions(sources.zigbeeDevices)) {
    std::string text = option.group + ": " + option.label;
    // list.size() is the position the option gets if it is appended, so index and list must grow
    // together.
    const auto [at, added] = index.try_emplace(option.value, list.size());
    if (added) {
      list.emplace_back(option.value, std::move(text));
    } else {
      // A known id stays where it is and only its text is replaced.
      list[at->second].second = std::move(text);
    }
  }
  return list;
}

}  // namespace

ValuePickerSources ValuePickerSources::of(const EngineBlockHolders& engines) {
  return {SystemObjectPickerSources::of(engines), engines.zigbee.devices()};
}

ValuePickerOptions ValuePickerOptions::of(const ValuePickerSources& sources) {
  // The order must match the fields of ValuePickerOptions: the first three share one type, so
  // swapping them would still compile.
  return {SystemObjectPickers::zigbeePickerOptionsGrouped(sources.zigbeeDevices),
          SystemObjectPickers::modbusPickerOptionsGrouped(sources.modbusDevices),
          SystemObjectPickers::analogValueSystemObjectPickerOptionsGrouped(sources.inputs, sources.rules),
          systemValueList(sources)};
}

std::shared_ptr<const ValuePickerOptions> sharedValuePickerOptions(const EngineBlockHolders& engines) {
  // One cache serves all callers.
  static MadeFromLatest<ValuePickerSources, ValuePickerOptions> latest;
  return latest.get(ValuePickerSources::of(engines), ValuePickerOptions::of);
}

}  // namespace orbisane
