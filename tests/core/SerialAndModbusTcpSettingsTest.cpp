// The serial-port and Modbus TCP interface records and their deploy blocks.
#include <gtest/gtest.h>

#include "models/ModbusTcpSettings.h"
#include "models/SerialInterfaceSettings.h"
#include "utils/JsonRead.h"

namespace serial_and_modbus_tcp_settings_test {

using namespace orbisane;

namespace {
Json parse(const char* text) { return Json::parse(text); }
}  // namespace

TEST(SerialInterfaceSettings, DefaultsAreWrittenInTheirOrderAndNothingIsLimited) {
  const SerialInterfaceSettings empty = SerialInterfaceSettings::fromJson(Json());
  EXPECT_EQ(
      empty.toJson().dump(),
      R"({"enabled":false,"label":"","devicePath":"","baudRate":9600,"dataBits":8,"parity":"none","stopBits":1,"modbusDevices":[]})");
  const SerialInterfaceSettings odd = SerialInterfaceSettings::fromJson(
      parse(R"({"baudRate":9600.9,"dataBits":5,"parity":"mark","stopBits":3})"));
  EXPECT_EQ(odd.baudRate(), 9600);
  EXPECT_EQ(odd.dataBits(), 5);
  EXPECT_EQ(odd.parity(), "mark");
  EXPECT_EQ(odd.stopBits(), 3);
}

TEST(SerialInterfaceSettings, AValueOfTheWrongKindFailsTheRead) {
  const char* cases[] = {R"({"enabled":"true"})",   R"({"baudRate":"9600"})",      R"({"parity":1})",
                         R"({"modbusDevices":{}})", R"({"modbusDevices":[null]})", R"({"label":[]})"};
  for (const char* json : cases)
    EXPECT_THROW(SerialInterfaceSettings::fromJson(parse(json)), JsonTypeError) << json;
  EXPECT_THROW(ModbusTcpSettings::fromJson(parse(R"({"modbusDevices":5})")), JsonTypeError);
  EXPECT_THROW(ModbusTcpSettings::fromJson(parse(R"({"enabled":"yes"})")), JsonTypeError);
}

TEST(SerialInterfaceSettings, TheDeployBlockCarriesTheModeAndTheDevicesAsStored) {
  const SerialInterfaceSettings port = SerialInterfaceSettings::fromJson(parse(
      R"({"enabled":false,"label":"Bus","devicePath":"","baudRate":19200,"dataBits":7,"parity":"even","stopBits":2,)"
      R"("modbusDevices":[{"id":"mb-1","name":"Meter","enabled":false,"note":"kept"}],"own":1})"));
  EXPECT_EQ(
      port.toDeployJson().dump(),
      R"({"label":"Bus","devicePath":"","baudRate":19200,"dataBits":7,"parity":"even","stopBits":2,)"
      R"("modbusMode":"rtu-master","modbusDevices":[{"id":"mb-1","name":"Meter","driverId":"generic",)"
      R"("slaveId":1,"enabled":false,"timeoutMs":1000,"retries":2,"datapoints":[],"commands":[],"note":"kept"}]})");
}

TEST(ModbusTcpSettings, DefaultsAndTheDeployBlock) {
  const ModbusTcpSettings empty = ModbusTcpSettings::fromJson(Json());
  EXPECT_EQ(empty.toJson().dump(), R"({"enabled":false,"label":"","modbusDevices":[]})");
  EXPECT_EQ(empty.toDeployJson().dump(), R"({"label":"","modbusMode":"tcp-master","modbusDevices":[]})");
  const ModbusTcpSettings tcp = ModbusTcpSettings::fromJson(parse(
      R"({"enabled":true,"label":"PV","modbusDevices":[{"id":"mb-3","host":"10.0.0.40","port":502}]})"));
  EXPECT_EQ(tcp.toDeployJson()["modbusDevices"].dump(), tcp.toJson()["modbusDevices"].dump());
  EXPECT_EQ(tcp.toDeployJson()["modbusDevices"][0]["port"], 502);
}

}  // namespace serial_and_modbus_tcp_settings_test
