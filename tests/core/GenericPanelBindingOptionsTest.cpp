// What the readouts of the generic generator, UPS and solar panels (and the power-flow panel's
// sources) can be bound to: "Not mapped", the manager's readings while it has a device, then every
// Modbus datapoint, each as "<group>: <label>".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ValueOptionsFixtures.h"
#include "models/GenericPanelBindingOptions.h"

namespace generic_panel_binding_options_test {

using namespace orbisane;
using orbisane::testing::recordsFrom;

namespace {

using Options = GenericPanelBindingOptions;

// Builds the binding lists of the generator, UPS and solar panels from small JSON settings and
// checks their size, order and texts. The template read turns a JSON text into a settings record,
// and recordsFrom does the same for a list of devices. Each list starts with "Not mapped"; the
// manager's readings follow only if its settings name a Modbus device, and the datapoints come
// after them. The last test covers ids that arrive more than once.
template <class Record>
Record read(const char* json) {
  return Record::fromJson(Json::parse(json));
}

// The first datapoint has no value id, so one is derived from the two names: "Meter" and "Voltage
// L1" give modbus:meter.voltage_l1. The second brings its own id, which is used as it is.
constexpr const char* kMeter =
    R"([{"name":"Meter","slaveId":1,"datapoints":[{"name":"Voltage L1"},{"name":"Power","valueId":"modbus:m.p"}]}])";

}  // namespace

TEST(GenericPanelBindingOptions, ManagerReadingsOnlyWithADevice) {
  struct Case {
    const char* name;
    OptionList options;
    std::size_t count;
    std::pair<std::string, std::string> second;  // the first entry after "Not mapped"
    std::pair<std::string, std::string> last;
  };
  const auto devices = recordsFrom<ModbusDevice>(kMeter);
  // Each count is written as its parts: 1 for "Not mapped", then the manager's readings, then the
  // datapoints, so 1 + 16 + 2 is 19. The deepsea driver offers 40 readings instead of 16. An empty
  // solar label falls back to "Solar".
  const Case cases[] = {
      {"genset without a device",
       Options::generatorPanel(read<GensetManagerSettings>("{}"), devices).entries(),
       3,
       {"system:modbus:meter.voltage_l1", "Modbus RTU: Meter - Voltage L1"},
       {"system:modbus:m.p", "Modbus RTU: Meter - Power"}},
      {"genset mebay",
       Options::generatorPanel(read<GensetManagerSettings>(R"({"modbusDeviceId":"g"})"), devices).entries(),
       1 + 16 + 2,
       {"system:genset:mode", "Genset Manager: Genset Manager - Mode"},
       {"system:modbus:m.p", "Modbus RTU: Meter - Power"}},
      {"genset deepsea, no devices",
       Options::generatorPanel(
           read<GensetManagerSettings>(R"({"modbusDeviceId":"g","driver":"deepsea","label":"G"})"), {})
           .entries(),
       1 + 40,
       {"system:genset:mode", "Genset Manager: G - Mode"},
       {"system:genset:warningAlarm", "Genset Manager: G - Warning alarm (1 / 0)"}},
      {"UPS without a device",
       Options::upsGenericPanel(read<UpsManagerSettings>("{}"), {}).entries(),
       1,
       {"", "Not mapped"},
       {"", "Not mapped"}},
      {"UPS",
       Options::upsGenericPanel(read<UpsManagerSettings>(R"({"modbusDeviceId":"u"})"), devices).entries(),
       1 + 14 + 2,
       {"system:ups:mode", "UPS Manager: UPS Manager - Mode"},
       {"system:modbus:m.p", "Modbus RTU: Meter - Power"}},
      {"solar without a device",
       Options::solarGenericPanel(read<SolarManagerSettings>("{}"), devices).entries(),
       3,
       {"system:modbus:meter.voltage_l1", "Modbus RTU: Meter - Voltage L1"},
       {"system:modbus:m.p", "Modbus RTU: Meter - Power"}},
      {"solar with an empty label",
       Options::solarGenericPanel(read<SolarManagerSettings>(R"({"modbusDeviceId":"s","label":""})"), {})
           .entries(),
       1 + 11,
       {"system:solar:stateText", "Solar Manager: Solar - State"},
       {"system:solar:mppt1DcPower", "Solar Manager: Solar - MPPT1 DC power"}},
  };
  for (const Case& c : cases) {
    // Fatal, because the checks below index the list and take its front and back.
    ASSERT_EQ(c.options.size(), c.count) << c.name;
    EXPECT_EQ(c.options.front(), (std::pair<std::string, std::string>{"", "Not mapped"})) << c.name;
    // A list that holds only "Not mapped" has no index 1, so its single entry is compared instead.
    EXPECT_EQ(c.options[c.count > 1 ? 1 : 0], c.second) << c.name;
    EXPECT_EQ(c.options.back(), c.last) << c.name;
  }
  const OptionList solar =
      Options::solarGenericPanel(read<SolarManagerSettings>(R"({"modbusDeviceId":"s","label":""})"), {})
          .entries();
  EXPECT_EQ(solar[2], (std::pair<std::string, std::string>{"system:solar:acPowerKw",
                                                           "Solar Manager: Solar - AC power"}));
}

TEST(GenericPanelBindingOptions, AnIdDeliveredTwiceKeepsItsFirstPlaceAndItsLastText) {
  // Both devices named "Meter" derive the id modbus:meter.power, and the one with a host is
  // labelled Modbus TCP. The point of "Gen" carries the id of a genset reading.
  const auto devices = recordsFrom<ModbusDevice>(
      R"([{"name":"Meter","slaveId":1,"datapoints":[{"name":"Power"}]},
          {"name":"Pump","slaveId":2,"datapoints":[{"name":"Speed"}]},
          {"name":"Meter","slaveId":4,"host":"meter.local","datapoints":[{"name":"Power"}]},
          {"name":"Gen","slaveId":5,"datapoints":[{"name":"Mode","valueId":"system:genset:mode"}]}])");
  const OptionList options =
      Options::generatorPanel(read<GensetManagerSettings>(R"({"modbusDeviceId":"g","label":"G"})"), devices)
          .entries();
  // Four datapoints arrive but only two add an entry. Gen's point overwrites the text at index 1,
  // where the genset's mode already stands, and the second Meter overwrites the text at 17, ahead
  // of the pump at 18.
  ASSERT_EQ(options.size(), 1u + 16 + 2);
  EXPECT_EQ(options[1],
            (std::pair<std::string, std::string>{"system:genset:mode", "Modbus RTU: Gen - Mode"}));
  EXPECT_EQ(options[17],
            (std::pair<std::string, std::string>{"system:modbus:meter.power", "Modbus TCP: Meter - Power"}));
  EXPECT_EQ(options[18],
            (std::pair<std::string, std::string>{"system:modbus:pump.speed", "Modbus RTU: Pump - Speed"}));
}

}  // namespace generic_panel_binding_options_test
