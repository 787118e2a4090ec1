// The Modbus devices dialog's list side: titles, the empty list, the rows of each interface, adding,
// cloning and removing devices, and the lists it hands on.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "views/ModbusDialogFixture.h"

namespace modbus_devices_dialog_test {

using namespace orbisane;
using orbisane::testing::modbusDevice;
using orbisane::testing::ModbusDialogTest;
using orbisane::views::modbus::ModbusDevicesDialog;

namespace {

// The two literals join into one string, with the space after "already set" as the only gap
// between them. The same text is expected for all three interfaces, Modbus TCP included.
const char* kNote =
    "Modbus RTU has no live discovery - add a device by its own real slave id, matching what's already set "
    "on the physical hardware.";

TEST_F(ModbusDialogTest, TheTitleAndTheDiscoveryNoteOfEachInterface) {
  struct Case {
    const char* interfaceKey;
    const char* title;
  };
  const Case cases[] = {{"rs485", "Configure RS485 Modbus Devices"},
                        {"rs232", "Configure RS232 Modbus Devices"},
                        {"modbus-tcp", "Configure Modbus TCP Devices"}};
  for (const Case& c : cases) {
    // Each open() replaces the dialog of the round before, so widgets have to be looked up again
    // in every round.
    open(c.interfaceKey, {});
    EXPECT_EQ(named<QLabel>("modbus-devices-title")->text(), c.title);
    EXPECT_EQ(dialog().windowTitle(), c.title);
    // The expected note is the same in each round, so a failure has to print the interface key to
    // tell which dialog it came from. The title checks need no such help, since the expected title
    // names the interface.
    EXPECT_EQ(named<QLabel>("modbus-devices-note")->text(), kNote) << c.interfaceKey;
  }
}

TEST_F(ModbusDialogTest, AnEmptyListAsksForADeviceAndAddingOneSelectsIt) {
  open("rs485", {});
  EXPECT_TRUE(named("modbus-devices-empty")->isVisible());
  EXPECT_EQ(named<QLabel>("modbus-devices-empty")->text(), "No devices yet.");
  EXPECT_TRUE(named("modbus-devices-none")->isVisible());
  EXPECT_EQ(named<QLabel>("modbus-devices-none")->text(), "Select or add a device to edit.");
  // named() itself reports a missing widget, so this passes only when the button exists and is
  // hidden, not when it was never built.
  EXPECT_FALSE(named("modbus-devices-clone")->isVisible());
  EXPECT_FALSE(named("modbus-devices-remove")->isVisible());
  EXPECT_EQ(named<QLabel>("modbus-devices-heading")->text(), "DEVICES (0)");
  EXPECT_EQ(named<QToolButton>("modbus-devices-add")->toolTip(), "Add Device");

  click("modbus-devices-add");
  // The size is asserted before last() is used, because last() takes the back of handed and that
  // is undefined while nothing has been handed on.
  ASSERT_EQ(handed.size(), 1U);
  ASSERT_EQ(last().size(), 1U);
  // The reference points into the lists kept in handed. It must not be used after another open(),
  // which clears them.
  const ModbusDevice& added = last()[0];
  EXPECT_EQ(added.name(), "RTU Device-1");
  EXPECT_EQ(added.slaveId(), 1);
  ASSERT_EQ(added.datapoints().size(), 1U);
  // The ids are built from the names in lower case, with the space and the hyphen turned into
  // underscores: "RTU Device-1" gives rtu_device_1.
  EXPECT_EQ(added.datapoints()[0].valueId(), "modbus:rtu_device_1.datapoint_1");
  ASSERT_EQ(added.commands().size(), 1U);
  EXPECT_EQ(added.commands()[0].commandId(), "modbus-command:rtu_device_1.command_1");
  EXPECT_EQ(dialog().selectedId(), added.id());
  ASSERT_NE(dialog().detail(), nullptr);
  // The form's object name ends in the device's id, so this ties the form on show to the device
  // just added and not merely to some form.
  EXPECT_EQ(dialog().detail()->objectName(), QString::fromStdString("modbus-device-form-" + added.id()));
  EXPECT_TRUE(named("modbus-devices-clone")->isVisible());
  EXPECT_EQ(named<QLabel>("modbus-devices-heading")->text(), "DEVICES (1)");
}

TEST_F(ModbusDialogTest, EachRowTellsItsDevice) {
  struct Case {
    const char* interfaceKey;
    ModbusDevice device;
    const char* name;
    const char* detail;
    bool disabled;
  };
  // Serial rows tell the slave id, TCP rows the host and the unit, with "no host" standing in when
  // none is set. The second case checks two things at once: an empty name becomes "(unnamed)" and
  // a device with enabled set to false carries the disabled label.
  const Case cases[] = {
      {"rs232", modbusDevice("a", "Meter", 1), "Meter", "Slave 1", false},
      {"rs485", modbusDevice("a", "", 17, {{"enabled", false}}), "(unnamed)", "Slave 17", true},
      {"modbus-tcp", modbusDevice("a", "Inverter", 1), "Inverter", "no host - unit 1", false},
      {"modbus-tcp", modbusDevice("a", "PV", 3, {{"host", "10.0.0.40"}}), "PV", "10.0.0.40 - unit 3", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.detail);
    open(c.interfaceKey, {c.device});
    QWidget* row = named("modbus-devices-row-a");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->findChild<QLabel*>("modbus-devices-row-name")->text(), c.name);
    EXPECT_EQ(row->findChild<QLabel*>("modbus-devices-row-detail")->text(), c.detail);
    // isVisibleTo(row) asks whether the label would show if its row did, so the answer does not
    // depend on whether the row itself is on screen.
    EXPECT_EQ(row->findChild<QLabel*>("modbus-devices-row-disabled")->isVisibleTo(row), c.disabled);
    // The same text is checked once through the label and once through the static function, whose
    // second argument says whether the interface is Modbus TCP.
    EXPECT_EQ(ModbusDevicesDialog::rowDetailOf(c.device, std::string(c.interfaceKey) == "modbus-tcp"),
              c.detail);
  }
}

TEST_F(ModbusDialogTest, TheFirstDeviceIsSelectedAtStartAndARowClickSelectsItsDevice) {
  open("rs485", {modbusDevice("a", "A", 1), modbusDevice("b", "B", 2)});
  EXPECT_EQ(dialog().selectedId(), "a");
  EXPECT_NE(named("modbus-device-form-a"), nullptr);
  // The button is clicked directly and not through the fixture's click(), so no events are
  // processed afterwards: the selection and the new form must be there as soon as the click
  // returns.
  named<QPushButton>("modbus-devices-row-b")->click();
  EXPECT_EQ(dialog().selectedId(), "b");
  EXPECT_NE(dialog().findChild<QWidget*>("modbus-device-form-b"), nullptr);
  EXPECT_TRUE(handed.empty()) << "selecting hands nothing";
}

TEST_F(ModbusDialogTest, RemovingTheSelectedDeviceSelectsTheFirstLeft) {
  open("rs485", {modbusDevice("a", "A", 1), modbusDevice("b", "B", 2), modbusDevice("c", "C", 3)});
  dialog().select("c");
  // Removing c from a, b, c leaves a and b, so the selection goes to a and not to the neighbour b.
  // Removing a then selects b, and removing b leaves no selection.
  click("modbus-devices-remove");
  EXPECT_EQ(dialog().selectedId(), "a");
  ASSERT_EQ(last().size(), 2U);
  EXPECT_EQ(last()[1].id(), "b");
  click("modbus-devices-remove");
  EXPECT_EQ(dialog().selectedId(), "b");
  click("modbus-devices-remove");
  EXPECT_EQ(dialog().selectedId(), std::nullopt);
  // The empty list must itself have been handed on: last() is the list of the third removal, not a
  // sign that nothing was handed.
  EXPECT_TRUE(last().empty());
  EXPECT_TRUE(named("modbus-devices-none")->isVisible());
}

TEST_F(ModbusDialogTest, CloneAppendsANamedCopyWithIdsOfItsOwnAndSelectsIt) {
  open("rs485",
       {modbusDevice("a", "Pump", 4, {{"datapoints", Json::array({orbisane::testing::modbusPoint("p1")})}}),
        modbusDevice("b", "Pump Copy", 5)});
  // No row is picked first: the dialog starts with its first device selected, so the clone is made
  // of "a". "Pump Copy" is already the name of "b", so the copy gets the number 2.
  click("modbus-devices-clone");
  ASSERT_EQ(last().size(), 3U);
  const ModbusDevice& copy = last()[2];
  EXPECT_EQ(copy.name(), "Pump Copy 2");
  EXPECT_NE(copy.id(), "a");
  // The clone keeps the slave id of its source, unlike an added device, which takes the next one.
  EXPECT_EQ(copy.slaveId(), 4);
  ASSERT_EQ(copy.datapoints().size(), 1U);
  // The point's value id was "modbus:x.p1" in the source. The copy's is built anew from the copy's
  // name and the point's name "Point p1", which keeps it apart from the source's id.
  EXPECT_EQ(copy.datapoints()[0].valueId(), "modbus:pump_copy_2.point_p1");
  EXPECT_EQ(dialog().selectedId(), copy.id());
}

TEST_F(ModbusDialogTest, CloneSkipsANameWhoseValueIdsAnotherInterfaceUses) {
  // This must be set before open(), which copies it into the request. No device here is called
  // "Pump Copy", but that name would give the point the value id listed here, so cloning moves on
  // to "Pump Copy 2".
  idsInUseElsewhere = {"modbus:pump_copy.point_p1"};
  open("rs232",
       {modbusDevice("a", "Pump", 4, {{"datapoints", Json::array({orbisane::testing::modbusPoint("p1")})}})});
  click("modbus-devices-clone");
  ASSERT_EQ(last().size(), 2U);
  EXPECT_EQ(last()[1].name(), "Pump Copy 2");
  ASSERT_EQ(last()[1].datapoints().size(), 1U);
  EXPECT_EQ(last()[1].datapoints()[0].valueId(), "modbus:pump_copy_2.point_p1");
}

TEST_F(ModbusDialogTest, ADeviceAddedNextToOthersTakesTheNextNumberAndSlave) {
  open("modbus-tcp", {modbusDevice("a", "RTU Device-1", 1)});
  click("modbus-devices-add");
  ASSERT_EQ(last().size(), 2U);
  EXPECT_EQ(last()[1].name(), "RTU Device-2");
  EXPECT_EQ(last()[1].slaveId(), 2);
  EXPECT_EQ(last()[1].host(), "");
  EXPECT_EQ(last()[1].port(), 502);
}

// A project file may hold two devices under one id: each is shown and edited as itself, and adding,
// moving or removing devices keeps the other one as it is.
TEST_F(ModbusDialogTest, TwoDevicesUnderOneIdAreEachEditedAsThemselves) {
  open("rs485", {modbusDevice("a", "A", 1), modbusDevice("a", "B", 2)});
  // The row is selected by its position, because the id "a" fits both devices and could not tell
  // them apart.
  dialog().list().select(1);
  QCoreApplication::processEvents();
  ASSERT_NE(dialog().detail(), nullptr);
  EXPECT_EQ(named<QLineEdit>("modbus-device-name")->text(), "B");
  type("modbus-device-name", "Boiler");
  ASSERT_EQ(last().size(), 2U);
  EXPECT_EQ(last()[0].name(), "A");
  EXPECT_EQ(last()[1].name(), "Boiler");
  type("modbus-device-timeout", "2500");
  // Neither device was given a timeout, so 1000 is what a device read without one holds. It shows
  // that the edit did not reach the first device through the shared id.
  EXPECT_EQ(last()[0].timeoutMs(), 1000);
  EXPECT_EQ(last()[1].timeoutMs(), 2500);
  // The added device goes to the end, so the two that share an id must keep their places 0 and 1
  // along with the edits made so far.
  click("modbus-devices-add");
  ASSERT_EQ(last().size(), 3U);
  EXPECT_EQ(last()[0].name(), "A");
  EXPECT_EQ(last()[1].name(), "Boiler");
  EXPECT_EQ(last()[1].timeoutMs(), 2500);
  dialog().list().select(0);
  QCoreApplication::processEvents();
  click("modbus-devices-remove");
  ASSERT_EQ(last().size(), 2U);
  // Row 0 was removed, so the former second device moves up to index 0. Slave id 2 and the timeout
  // 2500 prove that it is the edited device, and the size of 2 that its twin's id did not take it
  // along.
  EXPECT_EQ(last()[0].name(), "Boiler");
  EXPECT_EQ(last()[0].slaveId(), 2);
  EXPECT_EQ(last()[0].timeoutMs(), 2500);
}

TEST_F(ModbusDialogTest, TheButtonsOnlyClose) {
  for (const char* button : {"modbus-devices-cancel", "modbus-devices-save", "modbus-devices-close"}) {
    // Each button needs a dialog of its own, since a click closes it. The closed dialog can still
    // be asked for its visibility because the fixture owns it until the next open().
    open("rs485", {modbusDevice("a", "A", 1)});
    click(button);
    EXPECT_FALSE(dialog().isVisible()) << button;
    // Edits are handed on as they are made, so even the save button has nothing left to hand on.
    EXPECT_TRUE(handed.empty()) << button;
  }
}

}  // namespace

}  // namespace modbus_devices_dialog_test
