// The device choice of the Modbus managers: serial and TCP labels with their name fallbacks, and the
// lists in the form's order, an id listed twice in its first place with its last label.
#include <gtest/gtest.h>

#include "core/ValueOptionsFixtures.h"
#include "models/ManagerDeviceChoice.h"

namespace manager_device_choice_test {

using namespace orbisane;
using orbisane::testing::recordsFrom;

namespace {

using Kind = OfferedDeviceList::Kind;

struct LabelCase {
  const char* device;  // a JSON Modbus device
  Kind kind;
  // Closes the label of a serial device after its slave number, so the caller decides whether a
  // bus name is shown. The TCP cases leave it empty, as their labels end with the host.
  const char* ending;
  const char* expected;
};

TEST(ManagerDeviceChoice, LabelsOfSerialAndTcpDevices) {
  // A serial label is the name, " (slave ", the number and the ending: "Inverter", 3 and ",
  // RS485)" give "Inverter (slave 3, RS485)". A missing name and an empty one both give "RTU
  // Device" or "TCP Device", and a missing or empty host gives "no host".
  const LabelCase cases[] = {
      {R"({"id":"a","name":"Inverter","slaveId":3})", Kind::Serial, ", RS485)", "Inverter (slave 3, RS485)"},
      {R"({"id":"a","name":"UPS","slaveId":1})", Kind::Serial, ", RS232)", "UPS (slave 1, RS232)"},
      {R"({"id":"a","name":"DSE","slaveId":10})", Kind::Serial, ")", "DSE (slave 10)"},
      {R"({"id":"a","name":"","slaveId":7})", Kind::Serial, ")", "RTU Device (slave 7)"},
      {R"({"id":"a","slaveId":2})", Kind::Serial, ", RS232)", "RTU Device (slave 2, RS232)"},
      {R"({"id":"a","name":"Meter","slaveId":3,"host":"10.0.0.4"})", Kind::Tcp, "",
       "Meter (unit 3, 10.0.0.4)"},
      {R"({"id":"a","name":"Meter","slaveId":3})", Kind::Tcp, "", "Meter (unit 3, no host)"},
      {R"({"id":"a","name":"","slaveId":255,"host":""})", Kind::Tcp, "", "TCP Device (unit 255, no host)"},
  };
  for (const LabelCase& c : cases) {
    SCOPED_TRACE(c.device);
    // The vector needs a name of its own because the offered list holds only a pointer to it,
    // which must stay valid during the call.
    const std::vector<ModbusDevice> devices =
        recordsFrom<ModbusDevice>((std::string("[") + c.device + "]").c_str());
    const OptionList options = deviceChoiceOptions({{&devices, c.kind, c.ending}});
    // An assertion that stops the test, since the next line reads the first entry.
    ASSERT_EQ(options.size(), 1U);
    EXPECT_EQ(options[0], (std::pair<std::string, std::string>{"a", c.expected}));
  }
}

TEST(ManagerDeviceChoice, ListsInTheFormsOrderWithAnIdListedTwiceInItsFirstPlace) {
  const std::vector<ModbusDevice> rs485 = recordsFrom<ModbusDevice>(
      R"([{"id":"inv","name":"Inverter","slaveId":1},{"id":"x","name":"X","slaveId":2}])");
  // The id "inv" is used again here, with no name and another slave number, so the label shows
  // which of the two records won.
  const std::vector<ModbusDevice> rs232 = recordsFrom<ModbusDevice>(
      R"([{"id":"ups","name":"UPS","slaveId":4},{"id":"inv","name":"","slaveId":5}])");
  // This device is disabled and still expected in the lists: the choice does not filter on that.
  const std::vector<ModbusDevice> tcp =
      recordsFrom<ModbusDevice>(R"([{"id":"gw","name":"","slaveId":6,"enabled":false}])");
  struct Case {
    const char* name;
    std::vector<OfferedDeviceList> lists;
    OptionList expected;
  };
  // In the first case "inv" keeps its first place from RS485 but shows the RS232 label "RTU Device
  // (slave 5, RS232)". With the two lists swapped it comes after "ups" and shows the RS485 label.
  // A null list adds nothing, and no lists give an empty result without a prompt entry.
  const Case cases[] = {
      {"solar: RS485, RS232, TCP",
       {{&rs485, Kind::Serial, ", RS485)"}, {&rs232, Kind::Serial, ", RS232)"}, {&tcp, Kind::Tcp, ""}},
       {{"inv", "RTU Device (slave 5, RS232)"},
        {"x", "X (slave 2, RS485)"},
        {"ups", "UPS (slave 4, RS232)"},
        {"gw", "TCP Device (unit 6, no host)"}}},
      {"UPS: RS232, RS485, TCP",
       {{&rs232, Kind::Serial, ", RS232)"}, {&rs485, Kind::Serial, ", RS485)"}, {&tcp, Kind::Tcp, ""}},
       {{"ups", "UPS (slave 4, RS232)"},
        {"inv", "Inverter (slave 1, RS485)"},
        {"x", "X (slave 2, RS485)"},
        {"gw", "TCP Device (unit 6, no host)"}}},
      {"genset and AC: RS485 and TCP",
       {{&rs485, Kind::Serial, ")"}, {&tcp, Kind::Tcp, ""}},
       {{"inv", "Inverter (slave 1)"}, {"x", "X (slave 2)"}, {"gw", "TCP Device (unit 6, no host)"}}},
      {"nothing offered",
       {{&tcp, Kind::Tcp, ""}, {nullptr, Kind::Serial, ")"}},
       {{"gw", "TCP Device (unit 6, no host)"}}},
      {"no lists", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(deviceChoiceOptions(c.lists), c.expected);
  }
}

}  // namespace

}  // namespace manager_device_choice_test
