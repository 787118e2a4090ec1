/*
 * Supplies the sample project and the helpers with which utility forms are tested. open() places
 * the block under test into a project map and passes it to the pane's show() with the factory that
 * makes the form. The other helpers then reach controls by short names, which full() turns into
 * object names. unchanged() compares the project and its file with the state held from before, so
 * a test can prove that merely viewing a form writes nothing.
 */
#include "views/UtilityFormPane.h"

#include <QAbstractButton>
#include <QDialog>
#include <QTest>

#include "support/FileBytes.h"
#include "views/WidgetLookup.h"
#include "views/forms/ListForm.h"

namespace orbisane::testing {

// One device with two datapoints, so a choice has to tell apart entries that belong to the same
// device.
Json utilityModbusDevices() {
  return Json::array({Json{{"id", "rtu-1"},
                           {"name", "Boiler"},
                           {"slaveId", 3},
                           {"datapoints", Json::array({Json{{"id", "dp-1"}, {"name", "Flow Temp"}},
                                                       Json{{"id", "dp-2"}, {"name", "Return Temp"}}})}}});
}

Json utilityZigbeeDevices() {
  return Json::array({Json{{"id", "zb-1"},
                           {"name", "Hall sensor"},
                           {"kind", "temp-humidity-sensor"},
                           {"temperatureValueId", "zigbee:hall_sensor.temperature"},
                           {"humidityValueId", "zigbee:hall_sensor.humidity"}}});
}

// The rest of the project gives the forms something to choose from: group addresses, devices, a
// page and users. One user has an empty display name beside two with names.
Json utilityProjectMap(const std::string& blockKey, Json block) {
  Json map = Json{
      {"name", "Villa"},
      {"panels", Json::array({Json{{"id", "panel-1"}, {"name", "Hall"}}})},
      {"pages", Json::array({Json{{"id", "page-1"}, {"panelId", "panel-1"}}})},
      {"knxGroupAddresses", Json::array({Json{{"address", "1/1/1"}, {"name", "Valve north"}},
                                         Json{{"address", "1/1/2"}, {"name", "Valve south"}},
                                         Json{{"address", "0/6/1"}, {"name", "Hall temperature"}}})},
      {"rs485", Json{{"modbusDevices", utilityModbusDevices()}}},
      {"zigbee", Json{{"devices", utilityZigbeeDevices()}}},
      {"gateway",
       Json{{"users", Json::array({Json{{"id", "user-a"}, {"username", "ann"}, {"displayName", "Ann"}},
                                   Json{{"id", "user-b"}, {"username", "bob"}, {"displayName", ""}},
                                   Json{{"id", "user-c"}, {"username", "cy"}, {"displayName", "Cy"}}})}}}};
  // A null block leaves its key out altogether, so the form can be opened on a project that has no
  // such block yet. Any other block is stored under the key and replaces an entry already there.
  if (!block.is_null()) map[blockKey] = std::move(block);
  return map;
}

// The base class is initialised first and still needs blockKey, so it is passed on unmoved and
// only afterwards moved into the member.
UtilityFormPane::UtilityFormPane(std::string blockKey, std::string treeKey, std::string names)
    : EngineFormPane(blockKey, std::move(treeKey)),
      blockKey_(std::move(blockKey)),
      names_(std::move(names)) {}

void UtilityFormPane::open(Json block, const forms::PropertyFormFactory& make) {
  show(utilityProjectMap(blockKey_, std::move(block)), "Villa", make);
}

bool UtilityFormPane::unchanged() {
  // Settling comes first so that the checks do not run ahead of work still pending. The dirty flag
  // alone would miss a change made without setting it, so the serialised project and the bytes of
  // the file are compared as well.
  settle();
  return !state.isDirty &&
         state.buildProjectJson(*state.project, state.project->gateway()).dump() == heldBefore &&
         readBytes(file) == fileBefore;
}

QLineEdit* UtilityFormPane::line(const std::string& name) { return named<QLineEdit>(full(name).c_str()); }
QComboBox* UtilityFormPane::box(const std::string& name) { return named<QComboBox>(full(name).c_str()); }
void UtilityFormPane::type(const std::string& name, const QString& text) {
  typeOver(*form, QString::fromStdString(full(name)), text);
}
void UtilityFormPane::choose(const std::string& name, const QString& entry) {
  pick(full(name).c_str(), entry);
}
// A missing control and a hidden one both count as not shown. Visibility is asked relative to the
// form, so the answer does not depend on whether the form's own window is on screen.
bool UtilityFormPane::shown(const std::string& name) {
  QWidget* widget = named(full(name).c_str());
  return widget != nullptr && widget->isVisibleTo(form.get());
}
// A missing box gives an empty list, the same as a box without entries.
QStringList UtilityFormPane::entries(const std::string& name) {
  QStringList texts;
  QComboBox* found = box(name);
  for (int i = 0; found != nullptr && i < found->count(); ++i) texts << found->itemText(i);
  return texts;
}

void UtilityFormPane::expectHelpOnPress(QWidget* control, const QString& title, const QString& starts) {
  // Earlier help requests are dropped, so whatever is found afterwards came from this press.
  helps.clear();
  ASSERT_NE(control, nullptr);
  // The point (4, 4) lies near the control's top-left corner, where QTest would otherwise aim at
  // the centre.
  QTest::mousePress(control, Qt::LeftButton, {}, QPoint(4, 4));
  QTest::mouseRelease(control, Qt::LeftButton, {}, QPoint(4, 4));
  ASSERT_FALSE(helps.empty());
  EXPECT_EQ(helps.back().title, title);
  EXPECT_TRUE(helps.back().text.startsWith(starts)) << helps.back().text.toStdString();
}

void UtilityFormPane::showAndClose(QDialog& dialog, forms::ListFormFrame& list,
                                   const std::vector<std::size_t>& rows, const QString& closeName) {
  dialog.show();
  settle();
  // Each row is selected and settled before the next, so the form of every listed row really gets
  // shown. Rows are visited in the given order, and the dialog is then closed with the named
  // button.
  for (const std::size_t row : rows) {
    list.select(row);
    settle();
  }
  QTest::mouseClick(childNamed<QAbstractButton>(dialog, closeName), Qt::LeftButton);
}

}  // namespace orbisane::testing
