#pragma once

#include <functional>

#include "models/MqttBinding.h"
#include "models/OptionList.h"
#include "orbisane_app_export.h"
#include "views/forms/FormContext.h"
#include "views/forms/ListRequest.h"
#include "views/forms/PropertyFormSite.h"

namespace orbisane {
struct EngineBlockHolders;
}

namespace orbisane::views::mqtt {

// The system values an MQTT binding may target in the project as it is: the Modbus values, network
// inputs and rules of the pickers, then the stored values of the value store.
ORBISANE_APP_EXPORT OptionList mqttBindingTargets(const EngineBlockHolders& engines);

// What the bindings dialog offers beside the imported group addresses: the system values a binding may
// target (id and shown text, in order).
struct MqttBindingOffers {
  OptionList systemValueOptions;

  static MqttBindingOffers of(const forms::FormContext& now) { return {mqttBindingTargets(now.engines)}; }
};

// What the bindings dialog is opened with: the bindings as the project holds them, the project's
// imported group addresses, the system values a binding may target, the window to sit over and the
// callback that takes every new list of bindings.
using MqttBindingsRequest = forms::ListRequest<MqttBinding, MqttBindingOffers>;

// Opens the bindings dialog (modally) for the request.
using OpenMqttBindings = forms::OpenListRequest<MqttBinding, MqttBindingOffers>;

// The MQTT client's form of the Server tree ("mqtt-client-properties"): the enabled box, the broker
// and, for an external one, its address, port and credentials, the "Configure Bindings (n)" button
// that opens the bindings dialog through `open` (wired where the form is registered), and the Home
// Assistant discovery with its prefix.
ORBISANE_APP_EXPORT forms::PropertyFormFactory mqttClientPropertiesForm(OpenMqttBindings open);

}  // namespace orbisane::views::mqtt
