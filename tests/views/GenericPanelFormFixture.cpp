/*
 * Builds the project map that the dashboard panel forms are tested on, and drives those forms. The
 * map starts as the canvas project, gains a serial meter and a TCP inverter, then three manager
 * sections that hold the id of one of them or an empty id. Objects made by placedPanel are
 * appended last, and openPanels hands the whole map to open. Tests then press auto-map and read
 * the stored bindings back.
 */
#include "views/GenericPanelFormFixture.h"

#include <QPushButton>
#include <QTest>

namespace orbisane::testing {

namespace {

Json device(const char* id, const char* name, int slave, const char* host, Json datapoints) {
  Json made = {{"id", id}, {"name", name}, {"slaveId", slave}, {"datapoints", std::move(datapoints)}};
  // A null host leaves the key out, so the meter has no host entry at all.
  if (host != nullptr) made["host"] = host;
  return made;
}

}  // namespace

Json dashboardPanelProject(const PanelManagers& managers, const Json& objects) {
  Json map = canvasProjectMap();
  map["rs485"] = {
      {"modbusDevices",
       Json::array(
           {device("mb-meter", "Meter", 1, nullptr,
                   Json::array({{{"id", "dp-v1"}, {"name", "Voltage L1"}},
                                {{"id", "dp-p"}, {"name", "Power"}, {"valueId", "modbus:m.p"}}}))})}};
  map["modbusTcp"] = {
      {"modbusDevices", Json::array({device("mb-inverter", "Inverter", 3, "10.0.0.4",
                                            Json::array({{{"id", "dp-e"}, {"name", "Energy"}}}))})}};
  map["gensetManager"] = {{"enabled", true},
                          {"label", "Genset Manager"},
                          {"modbusDeviceId", managers.gensetDevice ? "mb-meter" : ""},
                          {"driver", managers.gensetDriver}};
  map["upsManager"] = {
      {"enabled", true}, {"label", "UPS Manager"}, {"modbusDeviceId", managers.upsDevice ? "mb-meter" : ""}};
  map["solarManager"] = {{"enabled", true},
                         {"label", managers.solarLabel},
                         {"modbusDeviceId", managers.solarDevice ? "mb-inverter" : ""}};
  for (const Json& object : objects) map["objects"].push_back(object);
  return map;
}

Json placedPanel(const std::string& id, const std::string& type, Json properties) {
  Json object = {{"id", id}, {"pageId", "page-1"}, {"type", type},        {"label", id}, {"x", 40},
                 {"y", 40},  {"objectWidth", 400}, {"objectHeight", 300}, {"scale", 1.0}};
  // Written last, so a property that repeats a base key wins: objectWidth 200 replaces the 400
  // above.
  for (auto& [key, value] : properties.items()) object[key] = value;
  return object;
}

void DashboardPanelFormTest::openPanels(const PanelManagers& managers, const Json& objects) {
  open(dashboardPanelProject(managers, objects));
}

Json DashboardPanelFormTest::bindings(const std::string& id) const {
  const Json* stored = object(id).property("fieldBindings");
  // A missing key gives a null Json, which differs from a stored empty object.
  return stored != nullptr ? *stored : Json();
}

void DashboardPanelFormTest::autoMap() {
  QPushButton* button = control<QPushButton>("auto-map");
  ASSERT_NE(button, nullptr);
  QTest::mouseClick(button, Qt::LeftButton);
  settle();
}

}  // namespace orbisane::testing
