#pragma once

// The Modbus devices dialog shown for a test, without an owner: every list it hands on is kept.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <QComboBox>
#include <QLineEdit>
#include <QString>

#include "core/Json.h"
#include "models/ModbusDevice.h"
#include "services/GatewayLink.h"
#include "views/modbus/ModbusDevicesDialog.h"

namespace orbisane::testing {

// A device as a project file holds it, with its datapoints and commands as JSON objects.
ModbusDevice modbusDevice(const std::string& id, const std::string& name, int slaveId,
                          Json more = Json::object());
// A datapoint object of a device's "datapoints", with the given keys over the defaults.
Json modbusPoint(const std::string& id, Json more = Json::object());

class ModbusDialogTest : public ::testing::Test {
 public:
  void TearDown() override { shown.reset(); }

  void open(const std::string& interfaceKey, std::vector<ModbusDevice> devices, GatewayLink gateway = {});
  // The value and command ids of the project's other Modbus interfaces that open() hands the dialog.
  std::set<std::string> idsInUseElsewhere;
  views::modbus::ModbusDevicesDialog& dialog() { return *shown; }
  // The list the dialog handed last.
  const std::vector<ModbusDevice>& last() const { return handed.back(); }

  QWidget* named(const QString& name);
  template <class T>
  T* named(const QString& name) {
    T* widget = shown->findChild<T*>(name);
    EXPECT_NE(widget, nullptr) << name.toStdString();
    return widget;
  }
  // Picks the entry with the text in the named drop-down, as the user does.
  void pick(const QString& name, const QString& entry);
  void type(const QString& name, const QString& text);
  // Puts the whole text into the named field in one edit (a paste over all of it).
  void paste(const QString& name, const QString& text);
  void click(const QString& name);
  // A datapoint's control: "modbus-datapoint-" + id + suffix.
  static QString pointControl(const std::string& id, const char* suffix);

  std::unique_ptr<views::modbus::ModbusDevicesDialog> shown;
  std::vector<std::vector<ModbusDevice>> handed;
};

}  // namespace orbisane::testing
