#pragma once

#include <memory>
#include <vector>

#include "models/EngineBlockHolders.h"
#include "models/FieldBindings.h"
#include "models/SystemObjectOption.h"
#include "models/SystemObjectPickerSources.h"

namespace orbisane {

// What the bindings of a panel's own items (custom readouts, additional units) pick from.
struct CustomFieldBindingSources : SystemObjectPickerSources {
  SystemObjectOptions leading;  // the panel's own engine's values, offered first

  static CustomFieldBindingSources of(const EngineBlockHolders& engines, SystemObjectOptions leading);
  bool operator==(const CustomFieldBindingSources&) const = default;
};

// "Not mapped", the leading options in their order, then systemObjectPickerOptions over the Modbus
// devices, the inputs and the rules.
BindingOptionMap customFieldBindingOptions(const CustomFieldBindingSources& sources);

// The same map, made only when its sources changed since the last call: every row of every form shown
// while the records stay the same shares it.
std::shared_ptr<const BindingOptionMap> sharedCustomFieldBindingOptions(CustomFieldBindingSources sources);

}  // namespace orbisane
