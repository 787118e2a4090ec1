#pragma once

// The properties pane over the device forms' project with the engine records that the dashboard forms
// read: a Modbus meter, a UPS Manager and an AC Manager on it, a Grid Meter with active power, a Solar
// Manager without a device, two watering zones, a network input and a rule. New panel items are
// stamped with a fixed clock.
#include <cstdint>
#include <functional>
#include <string>

#include "models/DashboardItemIds.h"
#include "views/DeviceFormPane.h"

namespace orbisane::testing {

inline Json dashboardFormsProjectMap() {
  Json project = deviceFormProjectMap();
  project["rs485"] = Json::parse(R"({"modbusDevices":[{"id":"m1","name":"Meter","slaveId":1,
      "datapoints":[{"name":"Voltage L1"},{"name":"Power"}]}]})");
  project["upsManager"] = Json::parse(R"({"label":"Main UPS","modbusDeviceId":"m1"})");
  project["solarManager"] = Json::parse(R"({"label":"Roof"})");
  project["gridMeter"] = Json::parse(R"({"label":"Main","addresses":{"activePower":"1/2/3"}})");
  project["acManager"] = Json::parse(R"({"modbusDeviceId":"m1","units":[
      {"id":"a","name":"Hall","group":1,"unitInGroup":0}]})");
  project["wateringManager"] =
      Json::parse(R"({"zones":[{"id":"z1","name":"Lawn"},{"id":"z2","name":"Beds"}]})");
  project["networkIoGateway"] =
      Json::parse(R"({"inputs":[{"id":"in1","name":"Outdoor Temp","valueId":"network:outdoor"}]})");
  return project;
}

class DashboardFormPaneTest : public DeviceFormPaneTest {
 protected:
  void SetUp() override {
    DeviceFormPaneTest::SetUp();
    open(dashboardFormsProjectMap());
    savedClock = dashboardItemClock();
    dashboardItemClock() = [] { return std::int64_t{1700000000000000}; };
  }
  void TearDown() override {
    dashboardItemClock() = savedClock;
    DeviceFormPaneTest::TearDown();
  }

  // Shows a new object of the type with the properties, under the form's key stem.
  std::string show(const std::string& type, const std::string& formStem,
                   const Json& properties = Json::object()) {
    const std::string id = properties.empty() ? add(type) : add(type, properties);
    stem = formStem;
    state.isDirty = false;
    select(id);
    return id;
  }
  void click(const QString& name) {
    auto* button = form->findChild<QAbstractButton*>(name);
    ASSERT_NE(button, nullptr) << name.toStdString();
    button->click();
    settle();
  }
  QComboBox* box(const QString& name) const {
    auto* found = form->findChild<QComboBox*>(name);
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
  }
  void pickIn(const QString& name, const QString& text) {
    QComboBox* found = box(name);
    const int index = found->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    found->setCurrentIndex(index);
    found->activated(index);
    settle();
  }
  void typeIn(const QString& name, const QString& text) {
    auto* field = form->findChild<QLineEdit*>(name);
    ASSERT_NE(field, nullptr) << name.toStdString();
    QTest::keyClicks(field, text);
    settle();
  }

  std::function<std::int64_t()> savedClock;
};

}  // namespace orbisane::testing
