#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QObject>

#include "core/Json.h"
#include "core/SmartObject.h"
#include "models/CommandPickRequest.h"
#include "models/OptionList.h"
#include "views/forms/PropertyRows.h"

// The parts of the state action's form that follow the object while the form stays: the action, the
// value pick, the states button and Image Display. Each reads the object the form holds after every
// edit (and refresh) through the form's feed.
namespace orbisane::views::devices {

// Opens the states editor over a copy of the states; each list it hands back goes to `apply`. Returns
// when the editor closes.
using OpenStatesEditor = std::function<void(
    const std::vector<Json>& states, std::function<void(const std::vector<Json>&)> apply, QWidget* parent)>;

// The object the form holds (when it is shown, after each edit and refresh), to the parts that show
// what it holds. The form's frame keeps it; a part that listens is told the object the form holds then.
class StateActionFeed : public QObject {
  Q_OBJECT
 public:
  explicit StateActionFeed(const SmartObject& object, QObject* frame) : QObject(frame), object_(object) {}

  void listen(std::function<void(const SmartObject&)> listener) {
    listener(object_);
    listeners_.push_back(std::move(listener));
  }
  void tell(const SmartObject& object) {
    object_ = object;
    for (const auto& listener : listeners_) listener(object_);
  }

 private:
  SmartObject object_;
  std::vector<std::function<void(const SmartObject&)>> listeners_;
};

using FeedPtr = StateActionFeed*;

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
