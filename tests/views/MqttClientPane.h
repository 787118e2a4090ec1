#pragma once

// The MQTT client's form on an open project (EngineFormPane), its bindings button handing its request
// to the test, and the real bindings dialog made from that request and kept by the test instead of
// run modally.
#include <memory>
#include <optional>
#include <string>

#include "views/EngineFormPane.h"
#include "views/mqtt/MqttBindingsDialog.h"

namespace orbisane::testing {

// A project with two imported group addresses, two stored values in the value store and the MQTT
// client's block (none: without one).
Json mqttProjectMap(Json mqttClient);

// A binding's map with the id and topic and every other field at its default.
Json mqttBindingJson(const std::string& id, const std::string& topic);

class MqttClientPane : public EngineFormPane {
 public:
  MqttClientPane() : EngineFormPane("mqttClient", "server-interface:mqtt") {}
  void TearDown() override;

  void open(Json mqttClient = nullptr);
  // Presses the bindings button and shows the dialog of its request.
  views::mqtt::MqttBindingsDialog& configure();

  template <class T = QWidget>
  T* inDialog(const QString& name) {
    return childNamed<T>(*dialog, name);
  }
  void click(const QString& name);
  Json heldList() { return held()["bindings"]; }
  // The bindings as the saved file holds them after an autosave.
  Json savedList();

  std::optional<views::mqtt::MqttBindingsRequest> asked;
  std::unique_ptr<views::mqtt::MqttBindingsDialog> dialog;
  int reports = 0;  // lists the dialog handed back
};

}  // namespace orbisane::testing
