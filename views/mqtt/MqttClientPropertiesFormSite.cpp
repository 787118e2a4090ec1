// Where the MQTT client's form is registered: its bindings button opens the topic bindings dialog
// modally.
#include "views/forms/PropertyFormRegistry.h"
#include "views/mqtt/MqttBindingsDialog.h"
#include "views/mqtt/MqttClientPropertiesForm.h"

namespace orbisane::views::mqtt {

namespace {

void openBindings(const MqttBindingsRequest& request) {
  MqttBindingsDialog dialog(request, request.parent);
  dialog.exec();
}

const bool registered =
    forms::registerPropertyForm("MqttClientPropertiesForm", mqttClientPropertiesForm(openBindings));

}  // namespace

}  // namespace orbisane::views::mqtt
