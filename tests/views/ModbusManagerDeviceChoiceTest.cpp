// The device choice of the solar, UPS, genset and AC forms: each form's devices in its own order and
// labels, "Select a device" or "<id> (not found)" shown without writing anything, the form's text
// when no device is offered, and a picked device stored.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <QComboBox>
#include <QLabel>

#include "views/ModbusManagerFormPane.h"
#include "views/energy/AcManagerPropertiesForm.h"
#include "views/energy/GensetManagerPropertiesForm.h"
#include "views/energy/SolarManagerPropertiesForm.h"
#include "views/energy/UpsManagerPropertiesForm.h"

namespace modbus_manager_device_choice_test {

using namespace orbisane;
using Devices = orbisane::testing::ModbusManagerFormPane::Devices;

namespace {

// One form under test: the first four strings and make build the pane, while the rest is what the
// tests expect to see. The name also becomes the last part of the test's name.
struct FormCase {
  const char* name;
  const char* blockKey;
  const char* treeKey;
  const char* names;
  std::function<forms::PropertyFormFactory()> make;
  std::vector<std::string> devices;  // the entries after "Select a device"
  const char* noDevice;              // the text when no device is offered (AC: of the default make)
  bool offersRs232;
};

// The list is a static inside a function, so it is built on the first call and is ready whenever
// the test registration below asks for it.
const std::vector<FormCase>& formCases() {
  // The full project holds seven devices: three on RS485, two on RS232 and two on TCP.
  // "dev-shared" is in both serial lists, so the solar and UPS forms offer six entries, solar
  // keeping the RS232 one and UPS the RS485 one. The genset and AC forms leave RS232 out, which
  // makes five, and their labels name no interface. Devices without a name appear as "RTU Device"
  // or "TCP Device".
  static const std::vector<FormCase> cases = {
      {"Solar",
       "solarManager",
       "internal-service:solar-manager",
       "solar-manager-properties",
       [] { return views::energy::solarManagerPropertiesForm(); },
       {"Inverter (slave 1, RS485)", "Shared232 (slave 5, RS232)", "RTU Device (slave 3, RS485)",
        "Netys (slave 4, RS232)", "Gateway (unit 6, 10.0.0.9)", "TCP Device (unit 7, no host)"},
       "Configure the inverter (e.g. Fronius Tauro ECO) as a Modbus RTU device on the RS485 or RS232 "
       "interface first.",
       true},
      {"Ups",
       "upsManager",
       "internal-service:ups-manager",
       "ups-manager-properties",
       [] { return views::energy::upsManagerPropertiesForm(); },
       {"Netys (slave 4, RS232)", "Shared485 (slave 2, RS485)", "Inverter (slave 1, RS485)",
        "RTU Device (slave 3, RS485)", "Gateway (unit 6, 10.0.0.9)", "TCP Device (unit 7, no host)"},
       "Configure the UPS (e.g. Socomec Netys/Itys/Masterys) as a Modbus RTU device on the RS232 or RS485 "
       "interface first. Most Netys/Itys/Masterys units use the standard RS232 DB9 port - RS485 is only "
       "available with the optional Masterys RS485 board.",
       true},
      {"Genset",
       "gensetManager",
       "internal-service:genset-manager",
       "genset-manager-properties",
       [] { return views::energy::gensetManagerPropertiesForm(); },
       {"Inverter (slave 1)", "Shared485 (slave 2)", "RTU Device (slave 3)", "Gateway (unit 6, 10.0.0.9)",
        "TCP Device (unit 7, no host)"},
       "Configure the genset controller (e.g. Mebay DC6xD or DeepSea DSE) as a Modbus RTU device on the "
       "RS485 interface first.",
       false},
      {"Ac",
       "acManager",
       "internal-service:ac-manager",
       "ac-manager-properties",
       [] { return views::energy::acManagerPropertiesForm({}); },
       {"Inverter (slave 1)", "Shared485 (slave 2)", "RTU Device (slave 3)", "Gateway (unit 6, 10.0.0.9)",
        "TCP Device (unit 7, no host)"},
       "Configure the Daikin adapter as a Modbus RTU device on the RS485 interface first.",
       false},
  };
  return cases;
}

// Each TEST_P below runs once per form, so an expectation that holds for only some forms has to
// come from the FormCase.
class DeviceChoiceTest : public orbisane::testing::ModbusManagerFormPane,
                         public ::testing::WithParamInterface<FormCase> {
 public:
  // GoogleTest sets the parameter before it constructs the fixture, so GetParam() can already be
  // used for the base class here.
  DeviceChoiceTest()
      : ModbusManagerFormPane(GetParam().blockKey, GetParam().treeKey, GetParam().names, GetParam().make()) {}
};

TEST_P(DeviceChoiceTest, AnEmptyDeviceShowsSelectADeviceFirstAndStoresNothing) {
  open();
  std::vector<std::string> expected = {"Select a device"};
  // "Select a device" is an extra entry ahead of the offered devices. It is there only while no
  // device is stored, as the next two tests show by its absence.
  expected.insert(expected.end(), GetParam().devices.begin(), GetParam().devices.end());
  EXPECT_EQ(entries("modbus-device"), expected);
  EXPECT_EQ(current("modbus-device"), "Select a device");
  EXPECT_TRUE(shown("modbus-device"));
  EXPECT_FALSE(shown("no-device"));
  EXPECT_TRUE(unchanged());
  expectUnchangedBySaving();
}

TEST_P(DeviceChoiceTest, AnUnknownDeviceShowsNotFoundAtTheEndAndStoresNothing) {
  open(Json{{"modbusDeviceId", "dev-deleted"}});
  std::vector<std::string> expected = GetParam().devices;
  // The stored id is kept as an entry of its own after the offered devices, so the drop-down can
  // show it without falling back to another device.
  expected.push_back("dev-deleted (not found)");
  EXPECT_EQ(entries("modbus-device"), expected);
  EXPECT_EQ(current("modbus-device"), "dev-deleted (not found)");
  EXPECT_TRUE(unchanged());
  // Merely showing the form must not clear or replace an id that no longer has a device.
  EXPECT_EQ(held()["modbusDeviceId"], "dev-deleted");
}

TEST_P(DeviceChoiceTest, ADeviceOfferedTwiceStandsOnceAndAPickIsStored) {
  open(Json{{"modbusDeviceId", "dev-shared"}});
  const std::vector<std::string> shownEntries = entries("modbus-device");
  EXPECT_EQ(shownEntries, GetParam().devices);
  // "dev-shared" is at index 1 in all four device lists, though the label differs: "Shared232
  // (slave 5, RS232)" for solar, but "Shared485 (slave 2)" for genset.
  EXPECT_EQ(current("modbus-device"), GetParam().devices[1]);
  // This TCP device is offered by all four forms, so one pick serves every case. It has neither a
  // name nor a host, yet its id must be what is stored.
  choose("modbus-device", "TCP Device (unit 7, no host)");
  settle();
  EXPECT_EQ(held()["modbusDeviceId"], "dev-nohost");
  EXPECT_TRUE(state.isDirty || held() == saved());
}

TEST_P(DeviceChoiceTest, NoDeviceOfferedShowsTheFormsTextAndStoresNothing) {
  open(nullptr, Devices::None);
  EXPECT_FALSE(shown("modbus-device"));
  // This is asserted, not just expected, because the next line reads the text of that label.
  ASSERT_TRUE(shown("no-device"));
  EXPECT_EQ(named<QLabel>(full("no-device").c_str())->text().toStdString(), GetParam().noDevice);
  EXPECT_TRUE(unchanged());
  expectUnchangedBySaving();
}

// The genset and AC forms offer no RS232 device: with only those they show their text.
TEST_P(DeviceChoiceTest, OnlyRs232DevicesAreOfferedByTheSolarAndUpsFormsAlone) {
  open(nullptr, Devices::Rs232Only);
  EXPECT_EQ(shown("modbus-device"), GetParam().offersRs232);
  EXPECT_EQ(shown("no-device"), !GetParam().offersRs232);
  if (GetParam().offersRs232) {
    // Two RS232 devices and "Select a device" make three. "dev-shared" counts here, as the project
    // has no RS485 list that could offer it too.
    EXPECT_EQ(entries("modbus-device").size(), 3U);
  }
  EXPECT_TRUE(unchanged());
}

// The generator makes the cases end in names such as Solar or Ups instead of an index. GoogleTest
// requires these names to be unique and made of letters, digits or underscores, so a new FormCase
// name has to follow that.
INSTANTIATE_TEST_SUITE_P(ModbusManagerForms, DeviceChoiceTest, ::testing::ValuesIn(formCases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace modbus_manager_device_choice_test
