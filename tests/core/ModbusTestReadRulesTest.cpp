// The test read of a Modbus datapoint before anything is sent: the address forms, the body in its key
// order, the read function's fallback, the clamped time-out, the messages that stop a read and the
// line that shows one.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>

#include "models/ModbusTestRead.h"

namespace modbus_test_read_rules_test {

using namespace orbisane;

namespace {

// The port is left unset, so the 502 expected in the TCP body is the device's default.
ModbusDevice deviceWith(std::string host, std::int64_t timeoutMs) {
  ModbusDevice device = ModbusDevice{}
                            .with(&ModbusDevice::id, "dev-1")
                            .with(&ModbusDevice::slaveId, 7)
                            .with(&ModbusDevice::host, std::move(host))
                            .with(&ModbusDevice::timeoutMs, timeoutMs);
  return device;
}

// The read function is text, as the user's choice is stored; turning it into a number is part of
// what is tested. The count of 2 appears in the expected bodies.
ModbusDatapoint pointAt(std::string address, std::string readFunction = "3") {
  ModbusDatapoint point = ModbusDatapoint{}
                              .with(&ModbusDatapoint::id, "dp-1")
                              .with(&ModbusDatapoint::address, std::move(address))
                              .with(&ModbusDatapoint::readFunction, std::move(readFunction))
                              .with(&ModbusDatapoint::registerCount, 2);
  return point;
}

}  // namespace

TEST(ModbusTestReadRules, AddressesInTheirForms) {
  struct Case {
    const char* typed;
    std::optional<std::int64_t> address;
  };
  // Outer blanks are dropped and a sign may follow the 0x prefix but not precede it: "0x-10" is
  // -16, while "+0x10" is refused. The whole text must be used up, so "12a" and "1.5" give
  // nothing, as does a number beyond 64 bits. The register range is not checked at this step,
  // which is why -3 parses.
  const Case cases[] = {
      {"0x9C87", 40071},
      {"0X10", 16},
      {"0xff", 255},
      {"40001", 40001},
      {" 12 ", 12},
      {" 0x0010\t", 16},
      {"+5", 5},
      {"-3", -3},
      {"0x-10", -16},
      {"0x+1A", 26},
      {"0x", std::nullopt},
      {"12a", std::nullopt},
      {"", std::nullopt},
      {"  ", std::nullopt},
      {"0x1g", std::nullopt},
      {"1.5", std::nullopt},
      {"1e3", std::nullopt},
      {"+0x10", std::nullopt},
      {"--1", std::nullopt},
      {"0x--1", std::nullopt},
      {"99999999999999999999", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(parseModbusAddress(c.typed), c.address) << c.typed;
}

TEST(ModbusTestReadRules, TheBodyOfASerialAndOfATcpRead) {
  // The hex address 0x0012 is sent as the number 18, and a serial body carries neither host nor
  // port. Comparing the dumped text fixes the order of the keys as well as their values.
  const auto serial = modbusTestReadOf("rs485", deviceWith("", 1000), pointAt("0x0012", "4"));
  // Must be an ASSERT: std::get on the other alternative, the message, would throw.
  ASSERT_TRUE(std::holds_alternative<ModbusTestReadRequest>(serial));
  EXPECT_EQ(
      std::get<ModbusTestReadRequest>(serial).toJson().dump(),
      R"({"interfaceKey":"rs485","slaveId":7,"functionCode":4,"address":18,"count":2,"timeoutMs":1000})");
  // The address 40001 goes out as typed; nothing is subtracted to turn it into an offset.
  const auto tcp = modbusTestReadOf("modbus-tcp", deviceWith("10.0.0.40", 1000), pointAt("40001"));
  ASSERT_TRUE(std::holds_alternative<ModbusTestReadRequest>(tcp));
  EXPECT_EQ(std::get<ModbusTestReadRequest>(tcp).toJson().dump(),
            R"({"interfaceKey":"modbus-tcp","host":"10.0.0.40","port":502,"slaveId":7,"functionCode":3,)"
            R"("address":40001,"count":2,"timeoutMs":1000})");
}

TEST(ModbusTestReadRules, TheReadFunctionFallsBackToThreeAndTheTimeOutIsClamped) {
  struct Case {
    const char* readFunction;
    std::int64_t timeoutMs;
    std::int64_t functionCode;
    std::int64_t sentTimeout;
  };
  // Only an exact code counts, so "3.0" and " 4" with its blank both fall back to 3. The time-out
  // is held within 500 to 5000: 499 becomes 500, 5001 becomes 5000, and the limits themselves pass
  // unchanged.
  const Case cases[] = {{"4", 100, 4, 500},    {"1", 499, 1, 500},  {"2", 500, 2, 500},
                        {"x", 2500, 3, 2500},  {"", 5000, 3, 5000}, {"3.0", 5001, 3, 5000},
                        {" 4", 30000, 3, 5000}};
  for (const Case& c : cases) {
    const auto made = modbusTestReadOf("rs232", deviceWith("", c.timeoutMs), pointAt("1", c.readFunction));
    ASSERT_TRUE(std::holds_alternative<ModbusTestReadRequest>(made)) << c.readFunction;
    EXPECT_EQ(std::get<ModbusTestReadRequest>(made).functionCode, c.functionCode) << c.readFunction;
    EXPECT_EQ(std::get<ModbusTestReadRequest>(made).timeoutMs, c.sentTimeout) << c.timeoutMs;
  }
}

TEST(ModbusTestReadRules, WhatStopsAReadBeforeAnythingIsSent) {
  struct Case {
    const char* interfaceKey;
    const char* host;
    const char* address;
    const char* message;
  };
  // The address is checked before the host: with both wrong, "bad" reports the address, and only
  // the valid "0x0000" gets as far as the missing host. Numbers outside 0 to 65535 get the same
  // message as unreadable text, and the message quotes the input with its blanks.
  const Case cases[] = {
      {"rs485", "", "0x", "Could not parse \"0x\" as a register address."},
      {"rs485", "", "12a", "Could not parse \"12a\" as a register address."},
      {"rs485", "", " 12a ", "Could not parse \" 12a \" as a register address."},
      {"rs485", "", "65536", "Could not parse \"65536\" as a register address."},
      {"rs485", "", "-1", "Could not parse \"-1\" as a register address."},
      {"modbus-tcp", "10.0.0.4", "0x10000", "Could not parse \"0x10000\" as a register address."},
      {"modbus-tcp", "", "0x0000", "Enter the device host (IP address) first."},
      {"modbus-tcp", "", "bad", "Could not parse \"bad\" as a register address."},
  };
  for (const Case& c : cases) {
    const auto made = modbusTestReadOf(c.interfaceKey, deviceWith(c.host, 1000), pointAt(c.address));
    ASSERT_TRUE(std::holds_alternative<std::string>(made)) << c.address;
    EXPECT_EQ(std::get<std::string>(made), c.message);
  }
  // The highest address allowed, one below the refused 65536.
  const auto last = modbusTestReadOf("rs485", deviceWith("", 1000), pointAt("65535"));
  ASSERT_TRUE(std::holds_alternative<ModbusTestReadRequest>(last));
  EXPECT_EQ(std::get<ModbusTestReadRequest>(last).address, 65535);
}

TEST(ModbusTestReadRules, TheLineOfARead) {
  // Decoded registers come first in decimal, with the raw text in brackets. Without registers only
  // the raw text is shown, even when it is empty; registers without raw text leave the brackets
  // with nothing after "raw".
  EXPECT_EQ(modbusTestReadText({"00 2A", {42}}), "Registers: 42 (raw 00 2A)");
  EXPECT_EQ(modbusTestReadText({"00 2A 00 07", {42, 7}}), "Registers: 42, 7 (raw 00 2A 00 07)");
  EXPECT_EQ(modbusTestReadText({"", {}}), "Raw: ");
  EXPECT_EQ(modbusTestReadText({"DEAD", {}}), "Raw: DEAD");
  EXPECT_EQ(modbusTestReadText({"", {-1}}), "Registers: -1 (raw )");
}

}  // namespace modbus_test_read_rules_test
