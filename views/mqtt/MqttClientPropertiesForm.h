#pragma once

#include <functional>
#include <vector>

#include "models/KnxGroupAddress.h"
#include "models/MqttBinding.h"
#include "models/OptionList.h"
#include "orbisane_app_export.h"
#include "views/forms/PropertyFormSite.h"

class QWidget;

namespace orbisane {
struct EngineBlockHolders;
}

namespace orbisane::views::mqtt {

// What the bindings dialog is opened with: the bindings as the project holds them, the project's
// imported group addresses, the system values a binding may target (id and shown text, in order), the
// window to sit over and the callback that takes every new list of bindings.
struct MqttBindingsRequest {
  std::vector<MqttBinding> bindings;
  std::vector<KnxGroupAddress> knxGroupAddresses;
  OptionList systemValueOptions;
  QWidget* parent = nullptr;
  std::function<void(const std::vector<MqttBinding>&)> onChanged;
};

// Opens the bindings dialog (modally) for the request.
using OpenMqttBindings = std::function<void(const MqttBindingsRequest&)>;

// The system values an MQTT binding may target in the project as it is: the Modbus values, network
// inputs and rules of the pickers, then the stored values of the value store.
ORBISANE_APP_EXPORT OptionList mqttBindingTargets(const EngineBlockHolders& engines);

// The MQTT client's form of the Server tree ("mqtt-client-properties"): the enabled box, the broker
// and, for an external one, its address, port and credentials, the "Configure Bindings (n)" button
// that opens the bindings dialog through `open` (wired where the form is registered), and the Home
// Assistant discovery with its prefix.
ORBISANE_APP_EXPORT forms::PropertyFormFactory mqttClientPropertiesForm(OpenMqttBindings open);

}  // namespace orbisane::views::mqtt
