/*
 * Turns a gateway's diagnostics reply into a flat list of bus entries and checks the request that
 * fetches it. The parsing tests hand JSON straight to listFromDiagnostics and need no server,
 * while the last test runs fetch against a FakeGateway and then reads back the requests it
 * recorded. The serial buses come first, rs485 before rs232, followed by the modbusTcp items in
 * array order, so the tests address entries by index.
 */
#include <gtest/gtest.h>


#include "services/ModbusStatusService.h"
#include "support/AwaitFuture.h"
#include "support/FakeGateway.h"

namespace modbus_status_service_test {

using namespace orbisane;
using orbisane::testing::FakeGateway;

namespace {

constexpr const char* kStatusPath = "/api/gateway/diagnostics/status";

QDateTime utc(int hour, int minute) {
  return QDateTime(QDate(2026, 12, 1), QTime(hour, minute), Qt::UTC);
}

}  // namespace

TEST(ModbusBusStatus, ReadsEachBusAndDevice) {
  // One reply mixes good values, values of the wrong kind and missing ones. In modbusTcp the
  // number, the text and the null are skipped, so its six items give three entries.
  const Json reply = Json::parse(R"({
    "rs485": {"devicePath": "/dev/ttyS1", "enabled": true, "connected": true, "taskCount": 4.9,
              "successCount": 120, "errorCount": 2, "lastError": "CRC error",
              "lastSuccessAt": "2026-12-01T10:00:00Z", "lastErrorAt": "2026-12-01T09:30:00.250+00:00"},
    "rs232": {"interfaceKey": "rs232-left", "enabled": "yes", "taskCount": "7", "lastSuccessAt": 17},
    "modbusTcp": [
      {"interfaceKey": "tcp:meter", "host": "10.0.0.9", "enabled": true},
      5, "text", null,
      {"interfaceKey": "tcp:pv", "deviceName": "Inverter", "host": "pv.local", "port": 1502, "unitId": 3,
       "lastSuccessAt": "not a time"},
      {"interfaceKey": "rs485", "deviceName": "ignored"}
    ]
  })");
  const std::vector<ModbusBusStatus> list = ModbusBusStatus::listFromDiagnostics(reply);
  // Two serial buses and three TCP objects make five. The assertion ends the test here, because
  // the lines below index up to list[4].
  ASSERT_EQ(list.size(), 5u);

  const ModbusBusStatus& rs485 = list[0];
  EXPECT_EQ(rs485.interfaceKey, "rs485");
  EXPECT_EQ(rs485.deviceName, "RS485");
  EXPECT_EQ(rs485.devicePath, "/dev/ttyS1");
  EXPECT_FALSE(rs485.isTcp);
  EXPECT_TRUE(rs485.enabled && rs485.connected);
  EXPECT_EQ(rs485.taskCount, 4);  // cut, not rounded
  EXPECT_EQ(rs485.successCount, 120);
  EXPECT_EQ(rs485.errorCount, 2);
  EXPECT_EQ(rs485.lastError, "CRC error");
  ASSERT_TRUE(rs485.lastSuccessAt && rs485.lastErrorAt);
  EXPECT_EQ(*rs485.lastSuccessAt, utc(10, 0));
  // QDateTime equality compares moments, so the check above would pass for a UTC value too; the
  // conversion to local time needs its own check.
  EXPECT_EQ(rs485.lastSuccessAt->timeSpec(), Qt::LocalTime);
  EXPECT_EQ(*rs485.lastErrorAt, utc(9, 30).addMSecs(250));

  // Its own key wins; a name other than exactly "rs232" reads as RS485; wrong kinds give defaults.
  const ModbusBusStatus& rs232 = list[1];
  EXPECT_EQ(rs232.interfaceKey, "rs232-left");
  EXPECT_EQ(rs232.deviceName, "RS485");
  EXPECT_FALSE(rs232.enabled);
  EXPECT_EQ(rs232.taskCount, 0);
  EXPECT_EQ(rs232.lastSuccessAt, std::nullopt);

  EXPECT_TRUE(list[2].isTcp);
  EXPECT_EQ(list[2].deviceName, "Modbus TCP device");
  // The item gives a host but neither port nor unit, so 502 and 1 are filled in.
  EXPECT_EQ(list[2].devicePath, "10.0.0.9:502 (unit 1)");
  EXPECT_EQ(list[3].deviceName, "Inverter");
  EXPECT_EQ(list[3].devicePath, "pv.local:1502 (unit 3)");
  EXPECT_EQ(list[3].lastSuccessAt, std::nullopt);
  // A list item is read unchanged: a serial key there makes a serial entry.
  EXPECT_FALSE(list[4].isTcp);
  EXPECT_EQ(list[4].deviceName, "RS485");
}

TEST(ModbusBusStatus, NamesTheSerialBusByItsKey) {
  // The reply names rs232 first, yet rs485 still leads the list. An object in place of the
  // modbusTcp array adds no entries.
  const std::vector<ModbusBusStatus> list = ModbusBusStatus::listFromDiagnostics(
      Json::parse(R"({"rs232": {}, "rs485": {"interfaceKey": 9}, "modbusTcp": {"a": {}}})"));
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].interfaceKey, "");  // a key that is not text reads as empty
  EXPECT_EQ(list[0].deviceName, "RS485");
  EXPECT_EQ(list[1].interfaceKey, "rs232");
  EXPECT_EQ(list[1].deviceName, "RS232");
  EXPECT_TRUE(ModbusBusStatus::listFromDiagnostics(Json::parse(R"({"success":true})")).empty());
}

TEST(ModbusStatusService, ReadsTheGatewaysReplyWithTheToken) {
  FakeGateway gateway;
  gateway.on("GET", kStatusPath, {200, R"({"success":true,"rs485":{"enabled":true,"connected":false}})"});
  const auto list = orbisane::testing::await(ModbusStatusService::fetch(gateway.baseUri(), "tok"));
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].interfaceKey, "rs485");
  EXPECT_TRUE(list[0].enabled);
  EXPECT_FALSE(list[0].connected);
  // The second fetch differs only in its empty token, which must leave the header out rather than
  // send it empty.
  orbisane::testing::await(ModbusStatusService::fetch(gateway.baseUri(), ""));

  const auto seen = gateway.requests();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].method, "GET");
  EXPECT_EQ(seen[0].query, "");
  EXPECT_TRUE(seen[0].body.empty());
  EXPECT_EQ(seen[0].headers.at("x-orbisane-deploy-token"), "tok");
  EXPECT_EQ(seen[1].headers.count("x-orbisane-deploy-token"), 0u);
}

}  // namespace modbus_status_service_test
