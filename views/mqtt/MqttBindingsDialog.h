#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "models/MqttBinding.h"
#include "orbisane_app_export.h"
#include "views/forms/ListDialog.h"
#include "views/mqtt/MqttClientPropertiesForm.h"

namespace orbisane::views::mqtt {

// "MQTT Topic Bindings": the bindings in a list with Add, Clone and Remove, and the selected binding's
// details. The dialog works on its own copy of the bindings and hands the whole list to the request's
// callback after every change; the text typed into a binding's fields stays with that binding while
// the dialog is open. The close icon, Cancel, Save Changes and a click beside it only close it.
class ORBISANE_APP_EXPORT MqttBindingsDialog : public forms::ListDialog<MqttBinding> {
  Q_OBJECT
 public:
  explicit MqttBindingsDialog(const MqttBindingsRequest& request, QWidget* parent = nullptr);

  // The list entry of the binding at index (counted from 0): "1-home/temp", "2-binding" for an empty
  // topic.
  static std::string rowText(const MqttBinding& binding, std::size_t index);
  // The binding that Add appends to a list of `count` bindings: "orbisane/binding" and count + 1,
  // under a new id, with every other field at its default.
  static MqttBinding added(std::size_t count);
  // The copy that Clone appends: a new id that no listed binding has and "-copy" after the topic.
  static MqttBinding cloned(const MqttBinding& source, const std::vector<MqttBinding>& bindings);
};

}  // namespace orbisane::views::mqtt
