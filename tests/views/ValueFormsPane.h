#pragma once

// The analog value, system text and event-actions forms in the real properties pane of a saved
// project with fixture engine records: Zigbee devices of each kind (a two-gang switch with extra gangs,
// an unnamed light), named and unnamed Modbus devices on RTU and TCP with and without datapoints,
// pickable inputs, rules and time events with named and unnamed actions. Each change the editing
// state takes is recorded as the keys of the object that it changed.
#include <QCheckBox>

#include <string>
#include <vector>

#include "views/DeviceFormPaneFixture.h"

namespace orbisane::testing {

inline Json valueFormsProjectMap() {
  Json project = canvasProjectMap();
  project["zigbee"] = Json::parse(R"({"devices": [
      {"id": "zb-hall", "name": "Hall switch", "kind": "switch", "twoGang": true,
       "onOffValueId": "zigbee:hall.onOff", "onOff2ValueId": "zigbee:hall.onOff2",
       "extraGangs": [{"id": "g3", "valueId": "zigbee:hall.onOff3"}]},
      {"id": "zb-desk", "name": "", "kind": "rgb-light", "onOffValueId": "zigbee:desk.onOff",
       "brightnessValueId": "zigbee:desk.brightness", "colorValueId": "zigbee:desk.color"},
      {"id": "zb-motion", "name": "Porch", "kind": "motion-sensor", "occupancyValueId": "zigbee:porch.occupancy"},
      {"id": "zb-climate", "name": "Attic", "kind": "temp-humidity-sensor",
       "temperatureValueId": "zigbee:attic.temperature", "humidityValueId": "zigbee:attic.humidity"},
      {"id": "zb-bare", "name": "Spare", "kind": "switch"}]})");
  project["rs485"] = Json::parse(R"({"modbusDevices": [
      {"id": "mb-meter", "name": "Meter", "slaveId": 1, "datapoints": [
        {"name": "Voltage", "valueId": "modbus:meter.voltage"}, {"name": "Power", "valueId": "modbus:meter.power"}]},
      {"id": "mb-empty", "name": "Empty", "slaveId": 2, "datapoints": []},
      {"id": "mb-plain", "name": "", "slaveId": 4, "datapoints": [{"name": "", "valueId": "modbus:rtu4.dp"}]}]})");
  project["modbusTcp"] = Json::parse(R"({"modbusDevices": [
      {"id": "mb-tcp", "name": "", "slaveId": 7, "host": "10.0.0.7", "datapoints": [
        {"name": "Flow", "valueId": "modbus:tcp7.flow"}]}]})");
  project["networkIoGateway"] =
      Json::parse(R"({"inputs": [{"id": "in-1", "name": "Outdoor", "valueId": "network:outdoor"}]})");
  project["ruleGateway"] = Json::parse(
      R"({"rules": [{"id": "r1", "name": "Frost", "valueId": "rule:frost"},
                    {"id": "r2", "name": "Dawn again", "valueId": "system:solar-dawn"}]})");
  project["sunTimesEvents"] = Json::parse(R"({"systemFunction": {"timeEvents": [
      {"name": "Sunset", "eventId": "sunset", "actions": [
        {"id": "a1", "name": "Lights on", "parameters": {"groupAddress": "1/1/1"}},
        {"id": "a2", "parameters": {"groupAddress": "1/1/2"}}]},
      {"name": "Dawn", "eventId": "dawn", "actions": []},
      {"name": "Fajr", "eventId": "fajr", "actions": [{"id": "7", "name": "Call to prayer"}]}]}})");
  return project;
}

class ValueFormsPaneTest : public SavedDeviceFormPaneTest {
 protected:
  void SetUp() override {
    CustomClipartLibrary::replace(nullptr);
    open(valueFormsProjectMap());
  }

  // A new object of the type with the properties over the catalogue's, saved; its id.
  std::string addWith(const std::string& type, const Json& properties) {
    const std::string id = add(type);
    FieldEdits edits;
    for (const auto& [key, value] : properties.items()) edits.push_back({key, value});
    if (!edits.empty()) state.updateObject(id, edits);
    state.saveNow();
    return id;
  }

  // Records, from now on, each change of the object as the keys it changed with their new values.
  void record(const std::string& id) {
    calls.clear();
    last = bag(id);
    state.onChanged = [this, id] {
      const Json now = bag(id);
      Json changed = Json::object();
      for (const auto& [key, value] : now.items()) {
        if (!last.contains(key) || last[key] != value) changed[key] = value;
      }
      if (!changed.empty()) calls.push_back(changed);
      last = now;
    };
  }

  QCheckBox* box(const std::string& suffix) const { return control<QCheckBox>(suffix); }

  // The JSON with its keys in sorted order, to compare what was written whatever the order of the keys.
  static nlohmann::json unordered(const Json& value) { return nlohmann::json::parse(value.dump()); }
  static std::vector<nlohmann::json> unordered(const std::vector<Json>& values) {
    std::vector<nlohmann::json> all;
    for (const Json& value : values) all.push_back(unordered(value));
    return all;
  }

  std::vector<Json> calls;
  Json last;
};

}  // namespace orbisane::testing
