// The option lists of the value pickers: made from the Modbus devices, pickable inputs, rules and
// Zigbee devices of the project, shared while those stay the same and made anew when one changes.
#include <gtest/gtest.h>

#include <string>

#include "models/ValuePickerOptions.h"
#include "models/ValueSources.h"

namespace value_picker_options_test {

using namespace orbisane;

namespace {

EngineBlockHolders enginesWith(const char* modbusName) {
  EngineBlockHolders engines;
  engines.rs485 = SerialInterfaceSettings::fromJson(Json::parse(
      std::string(R"({"modbusDevices": [{"id": "m1", "name": ")") + modbusName +
      R"(", "slaveId": 1, "datapoints": [{"id": "d1", "name": "Power", "valueId": "modbus:m1.power"}]}]})"));
  engines.zigbee = ZigbeeSettings::fromJson(Json::parse(R"({"devices": [
      {"id": "z1", "name": "Lamp", "kind": "rgb-light", "onOffValueId": "zigbee:lamp.onOff"},
      {"id": "z2", "name": "Power twin", "kind": "switch", "onOffValueId": "modbus:m1.power"}]})"));
  engines.networkIoGateway =
      NetworkIoGatewaySettings::fromJson(Json::parse(R"({"inputs": [{"id": "i1", "name": "Outdoor",
        "valueId": "network:outdoor"}]})"));
  return engines;
}

}  // namespace

TEST(ValuePickerOptions, SharedWhileTheRecordsStayTheSameAndMadeAnewWhenOneChanges) {
  const EngineBlockHolders first = enginesWith("Meter");
  const auto made = sharedValuePickerOptions(first);
  EXPECT_EQ(sharedValuePickerOptions(first), made);
  EXPECT_EQ(sharedValuePickerOptions(enginesWith("Meter")), made) << "equal records share the lists";
  const auto renamed = sharedValuePickerOptions(enginesWith("Main meter"));
  EXPECT_NE(renamed, made);
  EXPECT_EQ(renamed->modbus.front().first, "Main meter");
  EXPECT_EQ(made->modbus.front().first, "Meter") << "lists handed out before stay as they were";
}

TEST(ValuePickerOptions, TheListsOfEachPicker) {
  const ValuePickerOptions options = ValuePickerOptions::of(ValuePickerSources::of(enginesWith("Meter")));
  ASSERT_EQ(options.modbus.size(), 1u);
  EXPECT_EQ(options.modbus.front().second, (OptionList{{"system:modbus:m1.power", "Power"}}));
  ASSERT_EQ(options.zigbee.size(), 2u);
  EXPECT_EQ(options.zigbee.front().first, "Lamp");
  EXPECT_EQ(options.systemObjects.front().first, "Solar Values");
  // The system text's list: the empty id first, then the catalog, the datapoints and inputs, then the
  // Zigbee values; an id given twice keeps its first place and takes its last text.
  const OptionList& values = options.systemValues;
  ASSERT_GE(values.size(), 25u);
  EXPECT_EQ(values.front(), (std::pair<std::string, std::string>{"", "Select a value..."}));
  EXPECT_EQ(values[1].first, "system:solar-dawn");
  EXPECT_EQ(values[23],
            (std::pair<std::string, std::string>{"system:modbus:m1.power", "Zigbee: Power twin - On/Off"}));
  EXPECT_EQ(values.back(),
            (std::pair<std::string, std::string>{"system:zigbee:lamp.onOff", "Zigbee: Lamp - On/Off"}));
  for (std::size_t i = 0; i < values.size(); ++i) {
    for (std::size_t j = i + 1; j < values.size(); ++j) EXPECT_NE(values[i].first, values[j].first);
  }
}

TEST(ValueSources, ModbusDevicesOfEveryPortAndTheActionsOfTheTimeEvents) {
  EngineBlockHolders engines = enginesWith("Meter");
  engines.modbusTcp = ModbusTcpSettings::fromJson(
      Json::parse(R"({"modbusDevices": [{"id": "t1", "name": "Remote", "host": "10.0.0.2"}]})"));
  std::vector<std::string> ids;
  for (const ModbusDevice& device : mergedModbusDevices(engines)) ids.push_back(device.id());
  EXPECT_EQ(ids, (std::vector<std::string>{"m1", "t1"}));
  EXPECT_EQ(pickableInputs(engines).front().name(), "Outdoor");
}

}  // namespace value_picker_options_test
