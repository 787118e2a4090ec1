/*
 * Gathers everything a panel's own items can bind to into one comparable value, then turns that
 * value into the option map, so equal sources can share one finished map.
 */
#include "models/CustomFieldBindingOptions.h"

#include <utility>

#include "utils/MadeFromLatest.h"

namespace orbisane {

CustomFieldBindingSources CustomFieldBindingSources::of(const EngineBlockHolders& engines,
                                                        SystemObjectOptions leading) {
  return {SystemObjectPickerSources::of(engines), std::move(leading)};
}

BindingOptionMap customFieldBindingOptions(const CustomFieldBindingSources& sources) {
  BindingOptionMap options;
  // Put before the picker options, so the panel's own engine comes first.
  options.put(sources.leading);
  options.put(sources.pickerOptions());
  return options;
}

std::shared_ptr<const BindingOptionMap> sharedCustomFieldBindingOptions(CustomFieldBindingSources sources) {
  static MadeFromLatest<CustomFieldBindingSources, BindingOptionMap> latest;
  return latest.get(std::move(sources), customFieldBindingOptions);
}

}  // namespace orbisane
