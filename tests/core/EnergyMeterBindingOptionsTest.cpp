// What a meter's value can be bound to: "Not mapped" first, then every Modbus datapoint as its group
// and label, a value id offered twice in its first place with its last text.
#include <gtest/gtest.h>

#include "core/ValueOptionsFixtures.h"
#include "models/EnergyMeterBindingOptions.h"

namespace energy_meter_binding_options_test {

using namespace orbisane;
using orbisane::testing::recordsFrom;

namespace {

struct Case {
  const char* name;
  const char* devices;  // a JSON array of Modbus devices
  OptionList expected;
};

TEST(EnergyMeterBindingOptions, NotMappedThenEveryDatapointByGroupAndLabel) {
  const Case cases[] = {
      {"no devices", "[]", {{"", "Not mapped"}}},
      {"devices without datapoints",
       R"([{"name":"Meter","datapoints":[]},{"name":"Pump","slaveId":3}])",
       {{"", "Not mapped"}}},
      {"one RTU device",
       R"([{"name":"Meter","slaveId":1,"datapoints":[{"name":"Voltage L1"},{"name":"Power","valueId":"modbus:m.p"}]}])",
       {{"", "Not mapped"},
        {"system:modbus:meter.voltage_l1", "Modbus RTU: Meter - Voltage L1"},
        {"system:modbus:m.p", "Modbus RTU: Meter - Power"}}},
      {"two devices of one name: the id in its first place with the last text",
       R"([{"name":"Meter","slaveId":1,"datapoints":[{"name":"Power"}]},
           {"name":"Pump","slaveId":2,"datapoints":[{"name":"Speed"}]},
           {"name":"Meter","slaveId":4,"host":"meter.local","datapoints":[{"name":"Power"}]}])",
       {{"", "Not mapped"},
        {"system:modbus:meter.power", "Modbus TCP: Meter - Power"},
        {"system:modbus:pump.speed", "Modbus RTU: Pump - Speed"}}},
      {"a renamed device offers its points under the new name",
       R"([{"name":"Grid meter","slaveId":1,"datapoints":[{"name":"Power"}]}])",
       {{"", "Not mapped"}, {"system:modbus:grid_meter.power", "Modbus RTU: Grid meter - Power"}}},
      {"a datapoint whose own id is the empty text is derived",
       R"([{"name":"","slaveId":7,"datapoints":[{"name":"","valueId":""}]}])",
       {{"", "Not mapped"}, {"system:modbus:device_7.value", "Modbus RTU: RTU 7 - Datapoint"}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(energyMeterBindingOptions(recordsFrom<ModbusDevice>(c.devices)), c.expected) << c.name;
  }
}

}  // namespace

}  // namespace energy_meter_binding_options_test
