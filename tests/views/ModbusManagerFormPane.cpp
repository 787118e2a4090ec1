/*
 * Opens a manager form on a small project with known Modbus devices and lets tests work its
 * controls by short names. open() builds the project map and shows the form, so it must run before
 * any control is used. Control names are completed with the form's own prefix, which lets the same
 * test run on several forms. Whether a form wrote anything is judged against the state kept from
 * opening.
 */
#include "views/ModbusManagerFormPane.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "support/FileBytes.h"

namespace orbisane::testing {

namespace {

Json device(const char* id, const char* name, int slave, const char* host = nullptr) {
  // Without a host the key is left out altogether, not stored as null or as an empty text.
  Json d = Json{{"id", id}, {"name", name}, {"slaveId", slave}};
  if (host != nullptr) d["host"] = host;
  return d;
}

}  // namespace

ModbusManagerFormPane::ModbusManagerFormPane(std::string blockKey, std::string treeKey, std::string names,
                                             forms::PropertyFormFactory make)
    : EngineFormPane(blockKey, std::move(treeKey)),
      blockKey_(std::move(blockKey)),
      names_(std::move(names)),
      make_(std::move(make)) {}

Json ModbusManagerFormPane::projectMap(const std::string& blockKey, Json block, Devices devices) {
  Json map = Json{{"name", "Villa"}};
  // "dev-shared" has slave id 5 here and 2 on RS485, so a label tells which of the two entries a
  // form took.
  const Json rs232 = Json::array({device("dev-ups", "Netys", 4), device("dev-shared", "Shared232", 5)});
  if (devices == Devices::All) {
    map["rs485"] = Json{
        {"modbusDevices", Json::array({device("dev-inv", "Inverter", 1), device("dev-shared", "Shared485", 2),
                                       device("dev-blank", "", 3)})}};
    map["rs232"] = Json{{"modbusDevices", rs232}};
    map["modbusTcp"] =
        Json{{"modbusDevices",
              Json::array({device("dev-gw", "Gateway", 6, "10.0.0.9"), device("dev-nohost", "", 7)})}};
  } else if (devices == Devices::Rs232Only) {
    map["rs232"] = Json{{"modbusDevices", rs232}};
  }
  // A null block leaves the key out of the project, which differs from storing an empty block.
  if (!block.is_null()) map[blockKey] = std::move(block);
  return map;
}

void ModbusManagerFormPane::open(Json block, Devices devices) {
  show(projectMap(blockKey_, std::move(block), devices), "Villa", make_);
}

QLineEdit* ModbusManagerFormPane::line(const std::string& name) {
  return named<QLineEdit>(full(name).c_str());
}

QComboBox* ModbusManagerFormPane::box(const std::string& name) {
  return named<QComboBox>(full(name).c_str());
}

void ModbusManagerFormPane::type(const std::string& name, const QString& text) {
  typeOver(*form, QString::fromStdString(full(name)), text);
}

void ModbusManagerFormPane::choose(const std::string& name, const QString& entry) {
  pick(full(name).c_str(), entry);
}

bool ModbusManagerFormPane::shown(const std::string& name) {
  // A control that was never built counts as not shown, so it is looked up directly and null is an
  // accepted answer.
  QWidget* widget = form->findChild<QWidget*>(QString::fromStdString(full(name)));
  return widget != nullptr && widget->isVisibleTo(form.get());
}

std::vector<std::string> ModbusManagerFormPane::entries(const std::string& name) {
  std::vector<std::string> texts;
  // A missing drop-down gives an empty list, so the caller's comparison fails instead of the test
  // crashing.
  if (QComboBox* combo = box(name)) {
    for (int i = 0; i < combo->count(); ++i) texts.push_back(combo->itemText(i).toStdString());
  }
  return texts;
}

std::string ModbusManagerFormPane::current(const std::string& name) {
  QComboBox* combo = box(name);
  return combo == nullptr ? std::string() : combo->currentText().toStdString();
}

void ModbusManagerFormPane::press(const std::string& name) {
  QWidget* widget = form->findChild<QWidget*>(QString::fromStdString(full(name)));
  ASSERT_NE(widget, nullptr) << name;
  QTest::mousePress(widget, Qt::LeftButton, {}, QPoint(4, 4));
  QTest::mouseRelease(widget, Qt::LeftButton, {}, QPoint(4, 4));
}

bool ModbusManagerFormPane::unchanged() {
  settle();
  // The three checks back each other up: a change made without setting isDirty still shows in the
  // project's JSON, and one written to disk shows in the file's bytes.
  return !state.isDirty &&
         state.buildProjectJson(*state.project, state.project->gateway()).dump() == heldBefore &&
         readBytes(file) == fileBefore;
}

}  // namespace orbisane::testing
