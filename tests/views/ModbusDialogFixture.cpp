/*
 * Builds Modbus devices and datapoints from JSON and drives a dialog that shows them through its
 * named widgets. open() has to come first: it empties handed and puts a new dialog into shown, on
 * which the lookups and the input methods then work. Whenever the dialog reports a change, the
 * callback appends the full list to handed, where the tests read the result.
 */
#include "views/ModbusDialogFixture.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QTest>

#include "views/WidgetLookup.h"

namespace orbisane::testing {

ModbusDevice modbusDevice(const std::string& id, const std::string& name, int slaveId, Json more) {
  Json device = Json{{"id", id}, {"name", name}, {"slaveId", slaveId}};
  // Keys in more win over the defaults: {"enabled", false} adds a key, while a "name" in it would
  // replace the argument.
  for (auto& [key, value] : more.items()) device[key] = value;
  return ModbusDevice::fromJson(device);
}

Json modbusPoint(const std::string& id, Json more) {
  Json point = Json{{"id", id}, {"name", "Point " + id}, {"valueId", "modbus:x." + id}};
  for (auto& [key, value] : more.items()) point[key] = value;
  return point;
}

void ModbusDialogTest::open(const std::string& interfaceKey, std::vector<ModbusDevice> devices,
                            GatewayLink gateway) {
  handed.clear();
  views::modbus::ModbusDevicesRequest request;
  request.interfaceKey = interfaceKey;
  request.devices = std::move(devices);
  request.idsInUseElsewhere = idsInUseElsewhere;
  request.gateway = std::move(gateway);
  // The callback reaches handed through this. Members are destroyed in reverse order, handed
  // before shown, so TearDown() drops the dialog while handed still exists.
  request.onChanged = [this](const std::vector<ModbusDevice>& list) { handed.push_back(list); };
  shown = std::make_unique<views::modbus::ModbusDevicesDialog>(request);
  // Tall enough that the cards of a few datapoints and commands are all in view, and so built.
  shown->resize(1080, 3000);
  shown->show();
  // Handling one event may post further ones, so a few rounds are run before the test looks at the
  // widgets.
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

QWidget* ModbusDialogTest::named(const QString& name) { return named<QWidget>(name); }

void ModbusDialogTest::pick(const QString& name, const QString& entry) {
  auto* box = named<QComboBox>(name);
  ASSERT_NE(box, nullptr);
  // An entry that is not found gives -1, and setting that index would clear the choice instead of
  // failing.
  ASSERT_NE(box->findText(entry), -1) << entry.toStdString();
  box->setCurrentIndex(box->findText(entry));
}

void ModbusDialogTest::type(const QString& name, const QString& text) { typeOver(*shown, name, text); }

void ModbusDialogTest::paste(const QString& name, const QString& text) {
  auto* edit = named<QLineEdit>(name);
  ASSERT_NE(edit, nullptr);
  edit->selectAll();
  if (text.isEmpty()) {
    edit->del();
  } else {
    // insert() replaces the selected text, so the field is not left empty by a separate step.
    edit->insert(text);
  }
}

void ModbusDialogTest::click(const QString& name) {
  auto* button = named<QAbstractButton>(name);
  ASSERT_NE(button, nullptr);
  button->click();
  QCoreApplication::processEvents();
}

QString ModbusDialogTest::pointControl(const std::string& id, const char* suffix) {
  return QString::fromStdString("modbus-datapoint-" + id + suffix);
}

}  // namespace orbisane::testing
