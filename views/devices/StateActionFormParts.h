#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/SmartObject.h"
#include "models/CommandPickRequest.h"
#include "models/OptionList.h"
#include "views/devices/StateActionPropertiesForm.h"
#include "views/forms/PropertyRows.h"

// The parts of the state action's form that follow the object while the form stays: the action, the
// value pick, the states button and Image Display. Each reads the object the form holds after every
// edit (and refresh) through the form's feed.
namespace orbisane::views::devices {

// The object after each edit of the form, to the parts that show what it holds.
class StateActionFeed {
 public:
  using Listener = std::function<void(const SmartObject&)>;
  void listen(Listener listener) { listeners_.push_back(std::move(listener)); }
  void tell(const SmartObject& object) const {
    for (const Listener& listener : listeners_) listener(object);
  }

 private:
  std::vector<Listener> listeners_;
};

using FeedPtr = std::shared_ptr<StateActionFeed>;

// The live value's source: "protocol" when present, else "dataSource", else "KNX".
std::string dataSourceOf(const SmartObject& object);

forms::ObjectRow dataSourceRow();
forms::ObjectRow actionRow(OpenCommandPicker pick, FeedPtr feed);

// The grouped values of the Zigbee devices and of the Modbus devices.
struct ValueGroups {
  GroupedOptionList zigbee;
  GroupedOptionList modbus;
  const GroupedOptionList* of(const std::string& source) const;
};
// The device part (with its caption and the empty-source line) and "Available Values".
forms::ObjectRow valueDeviceRow(std::shared_ptr<const ValueGroups> groups, FeedPtr feed);
forms::ObjectRow availableValuesRow(std::shared_ptr<const ValueGroups> groups, FeedPtr feed);

forms::ObjectRow configureStatesRow(OpenStatesEditor edit, FeedPtr feed);
forms::ObjectRow imageDisplayRow(FeedPtr feed);

}  // namespace orbisane::views::devices
