/*
 * Builds a small project around a gate controller or water tank block, opens that service's form
 * on it and drives the dialog behind the form's button. openDialog gives the form a callback that
 * builds the dialog from the form's request and keeps it in the shared `dialog` member, then
 * clicks the button. The in-dialog helpers work on that member, so openDialog has to come before
 * them. savedNow flushes the pending autosave and reads the block back from the file.
 */
#include "views/UtilityFormPanes.h"

#include <QTest>

#include "views/utility/GateControllerPropertiesForm.h"
#include "views/utility/WaterTankPumpControlPropertiesForm.h"

namespace orbisane::testing {

namespace {

// The relay and the pulse command use the header's id constants, so a test can pick an option by
// its text and look for the id it stores. Level has no write function, which makes it the
// read-only datapoint.
Json gateBox() {
  return Json{
      {"id", "mb-1"},
      {"name", "Gate box"},
      {"slaveId", 4},
      {"datapoints",
       Json::array(
           {Json{{"id", "dp-1"}, {"name", "Relay"}, {"writeFunction", "6"}, {"valueId", kRelayValueId}},
            Json{{"id", "dp-2"}, {"name", "Level"}, {"valueId", "modbus:tank_level"}}})},
      {"commands", Json::array({Json{{"id", "cmd-1"}, {"name", "Pulse"}, {"commandId", kPulseCommandId}}})}};
}

}  // namespace

Json gatesAndTanksProjectMap(Json gateController, Json waterTankPumpControl) {
  Json map = Json{
      {"name", "Villa"},
      {"panels", Json::array({Json{{"id", "panel-1"}, {"name", "Hall"}}})},
      {"pages", Json::array({Json{{"id", "page-1"}, {"panelId", "panel-1"}}})},
      {"knxGroupAddresses", Json::array({Json{{"address", "4/1/1"}, {"name", "Gate open"}},
                                         Json{{"address", "4/1/2"}, {"name", "Gate closed switch"}}})},
      {"rs485", Json{{"enabled", true}, {"modbusDevices", Json::array({gateBox()})}}},
      {"zigbee", Json{{"enabled", true},
                      {"devices", Json::array({Json{{"id", "zb-1"},
                                                    {"name", "Cellar"},
                                                    {"kind", "temp-humidity-sensor"},
                                                    {"temperatureValueId", "zigbee:cellar.temperature"}}})}}},
      {"networkIoGateway",
       Json{{"enabled", true},
            {"inputs", Json::array({Json{
                           {"id", "ni-1"}, {"name", "Gate sensor"}, {"valueId", "network:gate_sensor"}}})}}},
      {"ruleGateway",
       Json{{"enabled", true},
            {"rules",
             Json::array({Json{{"id", "rule-1"}, {"name", "Gate shut"}, {"valueId", "rule:gate_shut"}}})}}},
  };
  // A null block leaves its key out instead of storing a JSON null, so the project reads as one
  // where that service was not set up.
  if (!gateController.is_null()) map["gateController"] = std::move(gateController);
  if (!waterTankPumpControl.is_null()) map["waterTankPumpControl"] = std::move(waterTankPumpControl);
  return map;
}

void UtilityDialogPane::TearDown() {
  // The dialog was built from a request of the form, so it is destroyed before the base fixture is
  // torn down.
  dialog.reset();
  EngineFormPane::TearDown();
}

// Without a dialog this types nothing and reports nothing, unlike the paste, pick and click
// helpers, which fail on a missing widget.
void UtilityDialogPane::typeInDialog(const std::string& name, const QString& text) {
  if (dialog) typeOver(*dialog, QString::fromStdString(name), text);
  settle();
}

void UtilityDialogPane::pasteInDialog(const std::string& name, const QString& text) {
  auto* edit = inDialog<QLineEdit>(name);
  ASSERT_NE(edit, nullptr);
  edit->selectAll();
  edit->insert(text);
  settle();
}

void UtilityDialogPane::pickInDialog(const std::string& name, const QString& entry) {
  auto* box = inDialog<QComboBox>(name);
  ASSERT_NE(box, nullptr);
  // A missing entry ends the helper here with its text in the failure; setting index -1 would
  // clear the selection instead.
  ASSERT_NE(box->findText(entry), -1) << entry.toStdString();
  box->setCurrentIndex(box->findText(entry));
  settle();
}

bool UtilityDialogPane::shownInDialog(const std::string& name) {
  QWidget* widget = dialog ? dialog->findChild<QWidget*>(QString::fromStdString(name)) : nullptr;
  return widget != nullptr && widget->isVisibleTo(dialog.get());
}

void UtilityDialogPane::clickInDialog(const std::string& name) {
  auto* button = inDialog<QAbstractButton>(name);
  ASSERT_NE(button, nullptr);
  button->click();
  settle();
}

Json UtilityDialogPane::savedNow() {
  state.autosaveNow();
  return saved();
}

void GateControllerPane::openDialog(Json block) {
  show(gatesAndTanksProjectMap(std::move(block), nullptr), "Villa",
       views::utility::gateControllerPropertiesForm([this](const views::utility::GatesRequest& request) {
         dialog = std::make_unique<views::utility::GateControllerDialog>(request);
         dialog->show();
       }));
  named<QPushButton>("gate-controller-properties-configure-gates")->click();
  settle();
}

void WaterTankPane::openDialog(Json block, bool withDevices) {
  Json map = gatesAndTanksProjectMap(nullptr, std::move(block));
  // Without these keys no Modbus or Zigbee device is left in the project, while the network input
  // and the rule item stay.
  if (!withDevices) {
    map.erase("rs485");
    map.erase("zigbee");
  }
  show(
      std::move(map), "Villa",
      views::utility::waterTankPumpControlPropertiesForm([this](const views::utility::TanksRequest& request) {
        dialog = std::make_unique<views::utility::TanksDialog>(request);
        dialog->show();
      }));
  named<QPushButton>("water-tank-pump-control-properties-configure-tanks")->click();
  settle();
}

}  // namespace orbisane::testing
