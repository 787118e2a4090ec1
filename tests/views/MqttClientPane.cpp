/*
 * Opens a small project in the MQTT client's form and lets a test work with its bindings dialog
 * without a modal loop. open() builds the form with a callback that stores the button's request in
 * asked; configure() clicks the button, wraps the request's onChanged to count reports, and shows
 * a dialog made from it. open() has to come before configure(), which has to come before click().
 */
#include "views/MqttClientPane.h"

#include <QTest>

#include "views/WidgetLookup.h"
#include "views/mqtt/MqttClientPropertiesForm.h"

namespace orbisane::testing {

Json mqttProjectMap(Json mqttClient) {
  Json map = Json{{"name", "Works"},
                  {"panels", Json::array({Json{{"id", "panel-1"}, {"name", "Hall"}}})},
                  {"pages", Json::array({Json{{"id", "page-1"}, {"panelId", "panel-1"}}})},
                  {"knxGroupAddresses", Json::array({Json{{"address", "0/4/116"}, {"name", "Boiler power"}},
                                                     Json{{"address", "1/1/1"}, {"name", "Hall light"}}})},
                  {"valueStore", Json{{"enabled", true},
                                      {"values", Json::array({Json{{"id", "sv-1"}, {"name", "Setpoint"}},
                                                              Json{{"id", "sv-2"}, {"name", "Mode"}}})}}}};
  // Null leaves the block out, so the form shows its defaults.
  if (!mqttClient.is_null()) map["mqttClient"] = std::move(mqttClient);
  return map;
}

Json mqttBindingJson(const std::string& id, const std::string& topic) {
  return Json{{"id", id},       {"topic", topic},      {"direction", "subscribe"},
              {"qos", 0},       {"sourceKind", "knx"}, {"groupAddress", ""},
              {"dpt", "1.001"}, {"valueId", ""},       {"payloadFormat", "raw"},
              {"jsonPath", ""}};
}

void MqttClientPane::TearDown() {
  // The dialog goes before the form, because its onChanged leads back into what the base class
  // tears down.
  dialog.reset();
  EngineFormPane::TearDown();
}

void MqttClientPane::open(Json mqttClient) {
  // Lets one test open several projects in turn without a dialog, request or count left over.
  dialog.reset();
  asked.reset();
  reports = 0;
  show(mqttProjectMap(std::move(mqttClient)), "Works",
       views::mqtt::mqttClientPropertiesForm(
           [this](const views::mqtt::MqttBindingsRequest& request) { asked = request; }));
}

views::mqtt::MqttBindingsDialog& MqttClientPane::configure() {
  // Cleared first, so a value afterwards can only come from this click.
  asked.reset();
  QTest::mouseClick(named("mqtt-client-properties-bindings"), Qt::LeftButton);
  EXPECT_TRUE(asked.has_value());
  views::mqtt::MqttBindingsRequest request = *asked;
  // Counts the report, then passes the list on to the form's own handler, without which the
  // project would not change.
  request.onChanged = [this, inner = request.onChanged](const std::vector<MqttBinding>& bindings) {
    ++reports;
    inner(bindings);
  };
  dialog = std::make_unique<views::mqtt::MqttBindingsDialog>(request);
  dialog->show();
  settle();
  return *dialog;
}

void MqttClientPane::click(const QString& name) {
  if (QWidget* target = inDialog(name)) QTest::mouseClick(target, Qt::LeftButton);
}

Json MqttClientPane::savedList() {
  state.autosaveNow();
  return saved()["bindings"];
}

}  // namespace orbisane::testing
