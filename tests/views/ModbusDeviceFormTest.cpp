// The selected device's settings in the Modbus devices dialog: the number fields as typed and as
// stored, the host, the profile drop-down and loading a profile, and when the driver becomes custom.
#include <gtest/gtest.h>

#include <functional>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>

#include "models/ModbusDeviceProfile.h"
#include "views/ModbusDialogFixture.h"
#include "views/controls/ToggleSwitch.h"

namespace modbus_device_form_test {

using namespace orbisane;
using orbisane::testing::modbusDevice;
using orbisane::testing::ModbusDialogTest;
using orbisane::testing::modbusPoint;

namespace {

// The text of the last entry in the profile drop-down. It is also shown for a driver that the
// catalogue does not have.
const QString kCustom = "Custom (already edited)";

// A whole number outside the range is moved to the nearest limit, and anything that is not a whole
// decimal number leaves the stored value alone.
TEST_F(ModbusDialogTest, TheNumberFieldsKeepTheTextAndStoreTheClampedNumberOrNothing) {
  struct Case {
    const char* interfaceKey;
    const char* field;
    const char* typed;
    // A pointer to the member to check, so that one loop can read the id, port, timeout or retries
    // of any device through (device.*member)().
    ReadOnly<std::int64_t> ModbusDevice::*member;
    std::int64_t stored;  // 0 with `unchanged`: the stored value stays
    bool unchanged = false;
  };
  // The range of the id depends on the interface: 300 becomes 247 on rs485 but 255 on modbus-tcp,
  // and 0 becomes 1 on the first but is valid on the second. Ports run from 1 to 65535, timeouts
  // from 100 to 30000 and retries from 0 to 10. Surrounding blanks and a sign are accepted, while
  // a fraction, a hex prefix or an exponent is not.
  const Case cases[] = {
      {"rs485", "modbus-device-slave-id", "300", &ModbusDevice::slaveId, 247},
      {"rs485", "modbus-device-slave-id", "0", &ModbusDevice::slaveId, 1},
      {"rs485", "modbus-device-slave-id", " 12 ", &ModbusDevice::slaveId, 12},
      {"rs485", "modbus-device-slave-id", "+9", &ModbusDevice::slaveId, 9},
      {"rs485", "modbus-device-slave-id", "abc", &ModbusDevice::slaveId, 0, true},
      {"rs485", "modbus-device-slave-id", "2.5", &ModbusDevice::slaveId, 0, true},
      {"rs485", "modbus-device-slave-id", "0x10", &ModbusDevice::slaveId, 0, true},
      {"modbus-tcp", "modbus-device-slave-id", "300", &ModbusDevice::slaveId, 255},
      {"modbus-tcp", "modbus-device-slave-id", "0", &ModbusDevice::slaveId, 0},
      {"modbus-tcp", "modbus-device-port", "70000", &ModbusDevice::port, 65535},
      {"modbus-tcp", "modbus-device-port", "0", &ModbusDevice::port, 1},
      {"modbus-tcp", "modbus-device-port", "1502", &ModbusDevice::port, 1502},
      {"modbus-tcp", "modbus-device-port", "1e3", &ModbusDevice::port, 0, true},
      {"rs232", "modbus-device-timeout", "50", &ModbusDevice::timeoutMs, 100},
      {"rs232", "modbus-device-timeout", "40000", &ModbusDevice::timeoutMs, 30000},
      {"rs232", "modbus-device-timeout", "2500", &ModbusDevice::timeoutMs, 2500},
      {"rs232", "modbus-device-retries", "11", &ModbusDevice::retries, 10},
      {"rs232", "modbus-device-retries", "-1", &ModbusDevice::retries, 0},
      {"rs232", "modbus-device-retries", "", &ModbusDevice::retries, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " " + c.typed);
    // The id 5, timeout 1200 and retries 3 differ from each number expected for their field, so a
    // value that was not stored cannot pass for one that was.
    const ModbusDevice before = modbusDevice("a", "Meter", 5, {{"timeoutMs", 1200}, {"retries", 3}});
    open(c.interfaceKey, {before});
    paste(c.field, c.typed);
    EXPECT_EQ(named<QLineEdit>(c.field)->text(), c.typed) << "the field keeps what was typed";
    if (c.unchanged) {
      // Handing over an identical list is as good as handing over nothing. What counts is that no
      // field of the device changed.
      EXPECT_TRUE(handed.empty() || last()[0] == before) << "nothing stored";
      EXPECT_EQ((dialog().devices()[0].*c.member)(), (before.*c.member)());
    } else {
      ASSERT_FALSE(handed.empty());
      EXPECT_EQ((last()[0].*c.member)(), c.stored);
    }
  }
}

TEST_F(ModbusDialogTest, TheCaptionsOfTheIdAndTheHostRowOnlyOnTcp) {
  open("rs485", {modbusDevice("a", "Meter", 5)});
  // Looked up with findChild because the two fields must not exist at all on a serial line, which
  // is stricter than being hidden.
  EXPECT_EQ(dialog().findChild<QLineEdit*>("modbus-device-host"), nullptr);
  EXPECT_EQ(dialog().findChild<QLineEdit*>("modbus-device-port"), nullptr);
  QStringList captions;
  for (QLabel* label : dialog().detail()->findChildren<QLabel*>()) captions << label->text();
  EXPECT_TRUE(captions.contains("Slave ID (1-247)"));
  open("modbus-tcp", {modbusDevice("a", "Meter", 5)});
  // Without this the captions of the rs485 form would stay in the list, and a match could come
  // from them.
  captions.clear();
  for (QLabel* label : dialog().detail()->findChildren<QLabel*>()) captions << label->text();
  EXPECT_TRUE(captions.contains("Unit ID (0-255)"));
  EXPECT_EQ(named<QLineEdit>("modbus-device-host")->placeholderText(), "192.168.1.50");
  // The test gives the device no port, yet the field shows 502, the standard port of Modbus TCP.
  EXPECT_EQ(named<QLineEdit>("modbus-device-port")->text(), "502");
}

TEST_F(ModbusDialogTest, TheHostIsStoredTrimmedAndTheRowFollowsTheEdits) {
  open("modbus-tcp", {modbusDevice("a", "PV", 3)});
  type("modbus-device-host", "  10.0.0.9 ");
  // Trimming applies to the stored host only. Rewriting the field as well would move the text
  // under the user's cursor.
  EXPECT_EQ(named<QLineEdit>("modbus-device-host")->text(), "  10.0.0.9 ");
  EXPECT_EQ(last()[0].host(), "10.0.0.9");
  // The row is built from the stored values, so it shows the trimmed host, followed by the unit id
  // 3 given above.
  EXPECT_EQ(named<QLabel>("modbus-devices-row-detail")->text(), "10.0.0.9 - unit 3");
  type("modbus-device-name", "Roof PV");
  EXPECT_EQ(named<QLabel>("modbus-devices-row-name")->text(), "Roof PV");
  named<views::ToggleSwitch>("modbus-device-enabled")->click();
  EXPECT_FALSE(last()[0].enabled());
  EXPECT_EQ(named<QLabel>("modbus-device-enabled-text")->text(), "Disabled");
  // Checked relative to its own row, so the result does not depend on whether the window or the
  // list is showing that row.
  EXPECT_TRUE(named("modbus-devices-row-disabled")->isVisibleTo(named("modbus-devices-row-a")));
}

TEST_F(ModbusDialogTest, TheProfileDropDownListsTheCatalogueAndShowsTheDriver) {
  // The second device names a driver that is not in the catalogue, which must neither leave the
  // drop-down empty nor be replaced in the device.
  open("rs485", {modbusDevice("a", "Meter", 5, {{"driverId", "socomec-ups"}}),
                 modbusDevice("b", "Old", 6, {{"driverId", "acme-9"}})});
  auto* profile = named<QComboBox>("modbus-device-profile");
  // The generic profile comes first and the custom entry last, at index 10. The other nine entries
  // lie between them.
  ASSERT_EQ(profile->count(), 11);
  EXPECT_EQ(profile->itemText(0), "Generic Modbus RTU");
  EXPECT_EQ(profile->itemText(2), "Daikin - Daikin VRV Home Automation I/F");
  EXPECT_EQ(profile->itemText(10), kCustom);
  EXPECT_EQ(profile->currentText(), "Socomec - Socomec UPS JBUS/MODBUS");
  dialog().select("b");
  // Looked up again, since selecting another device builds the form anew and the earlier pointer
  // belongs to the form of device a.
  EXPECT_EQ(named<QComboBox>("modbus-device-profile")->currentText(), kCustom);
  EXPECT_TRUE(handed.empty()) << "showing the driver changes nothing";
}

// A profile replaces the datapoints, commands, timeout and driver, but leaves the id and the slave
// id. It gives its own name only to a device whose name is blank.
TEST_F(ModbusDialogTest, LoadingAProfile) {
  struct Case {
    const char* profile;
    const char* name;  // the device's name before
    const char* loadedName;
    std::size_t datapoints;
    std::size_t commands;
    const char* shown;
  };
  // An empty name and one of two blanks both become "Daikin VRV", while " Hall AC" is kept with
  // its leading blank: the name is trimmed to decide, not to store it.
  const Case cases[] = {
      {"daikin-vrv-ha-if", "", "Daikin VRV", 7, 3, "Daikin - Daikin VRV Home Automation I/F"},
      {"daikin-vrv-ha-if", "  ", "Daikin VRV", 7, 3, "Daikin - Daikin VRV Home Automation I/F"},
      {"daikin-vrv-ha-if", " Hall AC", " Hall AC", 7, 3, "Daikin - Daikin VRV Home Automation I/F"},
      {"generic-temp-humidity-relay-transmitter", "", "Temp/Humidity Sensor", 13, 0,
       "Temp/Humidity/Dew Point Transmitter (2-Relay)"},
      {"fronius-tauro-eco", "Roof", "Roof", 47, 11, "Fronius - Tauro ECO Inverter"},
      {"deepsea-gencomm", "Genset", "Genset", 36, 14,
       "DeepSea - DeepSea DSE 550 / 555 / 5210 / 5220 Generator Controller (GenComm)"},
      {"generic", "", "RTU Device", 1, 1, "Generic Modbus RTU"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.profile);
    const Json command = Json{{"id", "c1"}, {"name", "Old"}};
    // Starts from values that loading has to replace: another driver, a timeout of 9000 that must
    // become 1000, and one datapoint and one command that must not remain beside the new ones.
    open("rs485", {modbusDevice("a", c.name, 3,
                                {{"driverId", "custom"},
                                 {"timeoutMs", 9000},
                                 {"datapoints", Json::array({modbusPoint("p1")})},
                                 {"commands", Json::array({command})}})});
    pick("modbus-device-profile", c.shown);
    ASSERT_FALSE(handed.empty());
    const ModbusDevice& loaded = last()[0];
    EXPECT_EQ(loaded.name(), c.loadedName);
    EXPECT_EQ(loaded.driverId(), c.profile);
    EXPECT_EQ(loaded.datapoints().size(), c.datapoints);
    EXPECT_EQ(loaded.commands().size(), c.commands);
    EXPECT_EQ(loaded.timeoutMs(), 1000);
    EXPECT_EQ(loaded.slaveId(), 3);
    EXPECT_EQ(loaded.id(), "a");
    EXPECT_EQ(named<QComboBox>("modbus-device-profile")->currentText(), c.shown);
    EXPECT_EQ(named<QLabel>("modbus-device-datapoints-heading")->text(),
              "DATAPOINTS (" + QString::number(c.datapoints) + ")");
    EXPECT_EQ(named<QLabel>("modbus-device-commands-heading")->text(),
              "COMMANDS (" + QString::number(c.commands) + ")");
    // The hint stands in for an empty list, so among these cases only the transmitter, which has
    // 13 datapoints and no commands, shows it.
    EXPECT_EQ(named("modbus-device-no-commands")->isVisible(), c.commands == 0);
    EXPECT_EQ(dialog().findChild<QWidget*>("modbus-datapoint-p1"), nullptr) << "the old cards are gone";
    EXPECT_NE(dialog().detail()->datapointCard(loaded.datapoints().front().id()), nullptr);
    // Loading does not rewrite the name field, so for a blank name the field and the stored name
    // differ until the form is built again.
    EXPECT_EQ(named<QLineEdit>("modbus-device-name")->text(), c.name) << "the open field keeps its text";
  }
}

TEST_F(ModbusDialogTest, ANameGivenByAProfileShowsInTheRowAndInTheNameFieldOnceTheFormIsBuiltAgain) {
  open("rs485", {modbusDevice("a", "", 3), modbusDevice("b", "Other", 4)});
  pick("modbus-device-profile", "CrownWinTop - CWT-XTPM-1P-S");
  auto* list = dialog().findChild<QListWidget*>("modbus-devices-list");
  ASSERT_NE(list, nullptr);
  // Both rows hold a label of the same name, so the search has to start from the row of the first
  // device.
  QWidget* firstRow = list->itemWidget(list->item(0));
  EXPECT_EQ(firstRow->findChild<QLabel*>("modbus-devices-row-name")->text(), "CWT-XTPM-1P-S");
  EXPECT_EQ(named<QLineEdit>("modbus-device-name")->text(), "");
  // Leaving the device and coming back builds its form again, and only then does the field take
  // the name from the device.
  dialog().select("b");
  dialog().select("a");
  EXPECT_EQ(named<QLineEdit>("modbus-device-name")->text(), "CWT-XTPM-1P-S");
}

TEST_F(ModbusDialogTest, CustomDoesNothingAndLoadingTheShownProfileAgainBuildsItAnew) {
  open("rs485", {modbusDevice("a", "Meter", 3, {{"driverId", "generic"}})});
  // The custom entry stands for a state and is no profile to load. Picking it hands nothing over,
  // and the drop-down goes back to the driver the device still has.
  pick("modbus-device-profile", kCustom);
  EXPECT_TRUE(handed.empty());
  EXPECT_EQ(named<QComboBox>("modbus-device-profile")->currentText(), "Generic Modbus RTU");
  auto* profile = named<QComboBox>("modbus-device-profile");
  // Emitted directly because the index stays the same. Loading must therefore hang on the user's
  // pick and not on a change of the selection, or a profile could not be loaded a second time.
  emit profile->activated(profile->currentIndex());  // the user picks the entry shown
  ASSERT_EQ(handed.size(), 1U);
  EXPECT_EQ(last()[0].datapoints().size(), 1U);
  // The value id joins the names of the device and the datapoint in lower case: "Meter" gives
  // "meter", and the part after the dot ends in "datapoint_1".
  EXPECT_EQ(last()[0].datapoints()[0].valueId(), "modbus:meter.datapoint_1");
}

TEST_F(ModbusDialogTest, TheDriverBecomesCustomOnlyWhenADatapointOrCommandIsAddedOrRemoved) {
  struct Case {
    const char* why;
    std::function<void(ModbusDialogTest&)> act;
    const char* driver;
  };
  // The first four cases change only what an entry or the device holds, and the driver stays. The
  // last four change how many entries there are, and that alone makes it custom.
  const std::vector<Case> cases = {
      {"a datapoint's name edited", [](ModbusDialogTest& t) { t.type(pointControl("p1", "-name"), "Volt"); },
       "socomec-ups"},
      {"a datapoint's address edited",
       [](ModbusDialogTest& t) { t.type(pointControl("p1", "-address"), "0x0010"); }, "socomec-ups"},
      {"a command's values edited", [](ModbusDialogTest& t) { t.type("modbus-command-c1-values", "1, 2"); },
       "socomec-ups"},
      {"the device renamed", [](ModbusDialogTest& t) { t.type("modbus-device-name", "UPS 2"); },
       "socomec-ups"},
      {"a datapoint added", [](ModbusDialogTest& t) { t.click("modbus-device-add-datapoint"); }, "custom"},
      {"a command added", [](ModbusDialogTest& t) { t.click("modbus-device-add-command"); }, "custom"},
      {"a datapoint removed", [](ModbusDialogTest& t) { t.click(pointControl("p1", "-remove")); }, "custom"},
      {"a command removed", [](ModbusDialogTest& t) { t.click("modbus-command-c1-remove"); }, "custom"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    open("rs485", {modbusDevice("a", "UPS", 1,
                                {{"driverId", "socomec-ups"},
                                 {"datapoints", Json::array({modbusPoint("p1")})},
                                 {"commands", Json::array({Json{{"id", "c1"}, {"name", "Off"}}})}})});
    c.act(*this);
    ASSERT_FALSE(handed.empty());
    EXPECT_EQ(last()[0].driverId(), c.driver);
    // The drop-down has to follow the driver at once, without the device being selected again.
    EXPECT_EQ(named<QComboBox>("modbus-device-profile")->currentText(),
              std::string(c.driver) == "custom" ? kCustom : "Socomec - Socomec UPS JBUS/MODBUS");
  }
}

TEST_F(ModbusDialogTest, AddedDatapointsAndCommandsTakeTheFirstFreeNumber) {
  open("rs485", {modbusDevice("a", "Meter", 2)});
  EXPECT_EQ(named<QLabel>("modbus-device-no-datapoints")->text(), "No datapoints yet.");
  click("modbus-device-add-datapoint");
  click("modbus-device-add-datapoint");
  click("modbus-device-add-command");
  // Taken after all three clicks, so it shows what they add up to: each addition has to build on
  // the one before.
  const ModbusDevice& device = last()[0];
  ASSERT_EQ(device.datapoints().size(), 2U);
  EXPECT_EQ(device.datapoints()[0].name(), "Datapoint-1");
  EXPECT_EQ(device.datapoints()[1].name(), "Datapoint-2");
  // The hyphen of "Datapoint-2" becomes an underscore in the value id, as does the space of
  // "Generator command" in the command id below.
  EXPECT_EQ(device.datapoints()[1].valueId(), "modbus:meter.datapoint_2");
  ASSERT_EQ(device.commands().size(), 1U);
  // The first command gets a name of its own and no number, along with ready-made values.
  // Numbering starts with the next one, which is therefore "Command-1" and not "Command-2".
  EXPECT_EQ(device.commands()[0].name(), "Generator command");
  EXPECT_EQ(device.commands()[0].commandId(), "modbus-command:meter.generator_command");
  EXPECT_EQ(device.commands()[0].functionCode(), "16");
  EXPECT_EQ(device.commands()[0].startAddress(), "0x2000");
  EXPECT_EQ(device.commands()[0].values(), "0x6B2F, 0x1111");
  EXPECT_NE(dialog().detail()->datapointCard(device.datapoints()[1].id()), nullptr);
  EXPECT_NE(dialog().detail()->commandCard(device.commands()[0].id()), nullptr);
  click("modbus-device-add-command");
  // Goes through last() again, because device was taken from the list handed over before this
  // click.
  ASSERT_EQ(last()[0].commands().size(), 2U);
  EXPECT_EQ(last()[0].commands()[1].name(), "Command-1");
  EXPECT_FALSE(named("modbus-device-no-datapoints")->isVisible());
  EXPECT_EQ(named<QToolButton>("modbus-device-add-datapoint")->toolTip(), "Add Datapoint");
  EXPECT_EQ(named<QToolButton>("modbus-device-add-command")->toolTip(), "Add Command");
}

}  // namespace

}  // namespace modbus_device_form_test
