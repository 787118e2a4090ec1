// The test read through the gateway's admin API against the fake gateway: the body as sent per case,
// the time limit, and every failure with the message the user sees (a connection the gateway breaks
// gets the shared exchange's own texts, which say how it broke).
#include <gtest/gtest.h>

#include <QTest>

#include <chrono>
#include <string>
#include <vector>

#include "services/GatewayExceptions.h"
#include "services/GatewayTokenHelp.h"
#include "services/ModbusTestReadService.h"
#include "support/AwaitFuture.h"
#include "support/FakeGateway.h"

namespace modbus_test_read_service_test {

using namespace orbisane;
using orbisane::testing::FakeGateway;

namespace {

constexpr const char* kPath = "/api/gateway/modbus/test-read";

// The common starting point: tests copy it and change single fields, so an expected body differs
// from the serial one only where the test says so.
ModbusTestReadRequest serialRead() {
  ModbusTestReadRequest request;
  request.interfaceKey = "rs485";
  request.slaveId = 3;
  request.functionCode = 4;
  request.address = 18;
  request.count = 2;
  request.timeoutMs = 1000;
  return request;
}

GatewayLink linkTo(const FakeGateway& gateway, const QString& token = "tok") {
  return GatewayLink(gateway.address(), token);
}

// The failure's text as the dialog shows it.
std::string failureOf(QFuture<ModbusTestReadResult> future) {
  // await rethrows what the future failed with, and explainedFailure turns that into the text to
  // compare.
  try {
    orbisane::testing::await(future);
  } catch (const std::exception& error) {
    return explainedFailure(error);
  }
  // A read that succeeds ends here. Each expected message has text, so an unexpected success shows
  // up as a mismatch.
  return "";
}

}  // namespace

TEST(ModbusTestReadService, PostsTheBodyInItsOrderWithTheTokenAndReadsTheRegisters) {
  FakeGateway gateway;
  // The second register is 7.9 to show that a fraction is cut: the result holds 42 and 7, not 8.
  gateway.on("POST", kPath, {200, R"({"success":true,"raw":"00 2A 00 07","registers":[42,7.9]})"});
  const ModbusTestReadResult result =
      orbisane::testing::await(ModbusTestReadService::testRead(linkTo(gateway), serialRead()));
  EXPECT_EQ(result.raw, "00 2A 00 07");
  EXPECT_EQ(result.registers, (std::vector<std::int64_t>{42, 7}));
  const auto seen = gateway.requests().at(0);
  EXPECT_EQ(seen.method, "POST");
  // The body is compared as text, so the order of the keys and the absence of spaces count as well
  // as the values. A serial read has no host or port key at all.
  EXPECT_EQ(
      seen.body,
      R"({"interfaceKey":"rs485","slaveId":3,"functionCode":4,"address":18,"count":2,"timeoutMs":1000})");
  EXPECT_EQ(seen.headers.at("x-orbisane-deploy-token"), "tok");
  EXPECT_EQ(seen.headers.at("content-type"), "application/json; charset=utf-8");
}

TEST(ModbusTestReadService, TheBodyPerCase) {
  struct Case {
    const char* why;
    ModbusTestReadRequest request;
    const char* body;
  };
  ModbusTestReadRequest tcp = serialRead();
  tcp.interfaceKey = "modbus-tcp";
  tcp.host = "10.0.0.40";
  tcp.port = 502;
  ModbusTestReadRequest otherPort = tcp;
  otherPort.port = 1502;
  otherPort.functionCode = 3;
  ModbusTestReadRequest rs232 = serialRead();
  rs232.interfaceKey = "rs232";
  rs232.timeoutMs = 5000;
  // For modbus-tcp, host and port stand between interfaceKey and slaveId, and the port is sent
  // even when it is 502. The two serial keys give bodies without either.
  const std::vector<Case> cases = {
      {"serial", serialRead(),
       R"({"interfaceKey":"rs485","slaveId":3,"functionCode":4,"address":18,"count":2,"timeoutMs":1000})"},
      {"tcp on 502", tcp,
       R"({"interfaceKey":"modbus-tcp","host":"10.0.0.40","port":502,"slaveId":3,"functionCode":4,)"
       R"("address":18,"count":2,"timeoutMs":1000})"},
      {"tcp on another port", otherPort,
       R"({"interfaceKey":"modbus-tcp","host":"10.0.0.40","port":1502,"slaveId":3,"functionCode":3,)"
       R"("address":18,"count":2,"timeoutMs":1000})"},
      {"rs232", rs232,
       R"({"interfaceKey":"rs232","slaveId":3,"functionCode":4,"address":18,"count":2,"timeoutMs":5000})"},
  };
  for (const Case& c : cases) {
    // A new gateway for each case keeps its record to one request, so at(0) is the body of this
    // case and not of an earlier one.
    FakeGateway gateway;
    gateway.on("POST", kPath, {200, R"({"success":true,"raw":"","registers":[]})"});
    orbisane::testing::await(ModbusTestReadService::testRead(linkTo(gateway), c.request));
    EXPECT_EQ(gateway.requests().at(0).body, c.body) << c.why;
  }
}

TEST(ModbusTestReadService, AnEmptyTokenSendsNoTokenHeader) {
  FakeGateway gateway;
  // The reply has neither raw nor registers. With success true that still counts as a good read,
  // giving an empty text and an empty list.
  gateway.on("POST", kPath, {200, R"({"success":true})"});
  const ModbusTestReadResult result =
      orbisane::testing::await(ModbusTestReadService::testRead(linkTo(gateway, ""), serialRead()));
  EXPECT_EQ(result.raw, "");
  EXPECT_TRUE(result.registers.empty());
  EXPECT_EQ(gateway.requests().at(0).headers.count("x-orbisane-deploy-token"), 0U);
}

TEST(ModbusTestReadService, TheTimeLimitIsTheClampedTimeOutAndFiveSeconds) {
  ModbusTestReadRequest shortest = serialRead();
  shortest.timeoutMs = 500;
  ModbusTestReadRequest longest = serialRead();
  longest.timeoutMs = 5000;
  // The limit is the request's own time-out plus 5000 ms: 500 gives 5500 and 5000 gives 10000. The
  // extra time lets the gateway report a silent device itself before the client gives up.
  EXPECT_EQ(ModbusTestReadService::timeLimitMs(shortest), 5500);
  EXPECT_EQ(ModbusTestReadService::timeLimitMs(longest), 10000);
}

TEST(ModbusTestReadService, EveryFailureWithItsMessage) {
  struct Case {
    const char* why;
    FakeGateway::Reply reply;
    std::string message;
  };
  using Conduct = FakeGateway::Conduct;
  // Used for both 401 and 403. It replaces any error text in the reply, as the 403 case shows: its
  // "bad token" does not reach the user.
  const std::string refused =
      "The gateway refused the request. Check the Deploy Token in the Gateway properties.";
  // Apart from 401 and 403, a reply with an error text shows that text, and one without it shows
  // its status. Success must be the JSON value true: "true" and 1 both fail although the status is
  // 200, and a 500 fails even with success true. An error that is not text, such as 7, is passed
  // over. The register 18446744073709551615 is 2^64 - 1, beyond the largest std::int64_t,
  // 9223372036854775807, so the whole reply is invalid instead of the number wrapping to -1.
  const std::vector<Case> cases = {
      {"success false with error",
       {200, R"({"success":false,"error":"Slave 3 did not answer."})"},
       "Slave 3 did not answer."},
      {"200 without success or error", {200, R"({"raw":"00 01"})"}, "Gateway returned 200."},
      {"success not exactly true", {200, R"({"success":"true"})"}, "Gateway returned 200."},
      {"success 1", {200, R"({"success":1,"error":7})"}, "Gateway returned 200."},
      {"500 with error", {500, R"({"error":"Port busy"})"}, "Port busy"},
      {"500 with success true", {500, R"({"success":true})"}, "Gateway returned 500."},
      {"404", {404, R"({})"}, "Gateway returned 404."},
      {"404 with error", {404, R"({"error":"No Modbus here."})"}, "No Modbus here."},
      {"401", {401, R"({})"}, refused},
      {"403", {403, R"({"error":"bad token"})"}, refused},
      {"not JSON", {200, "<html>"}, "Gateway did not return a valid response."},
      {"an array", {200, "[1,2]"}, "Gateway did not return a valid response."},
      {"raw not a text", {200, R"({"success":true,"raw":5})"}, "Gateway did not return a valid response."},
      {"register not a number",
       {200, R"({"success":true,"registers":["a"]})"},
       "Gateway did not return a valid response."},
      {"register beyond the whole numbers it can be",
       {200, R"({"success":true,"registers":[18446744073709551615]})"},
       "Gateway did not return a valid response."},
      {"closed before answering",
       {.status = 200, .body = "", .conduct = Conduct::closeBeforeHeaders},
       "The gateway closed the connection before it answered."},
      {"broken in the body",
       {.status = 200, .body = R"({"success":true,"raw":"00"})", .conduct = Conduct::closeInBody},
       "The gateway closed the connection in the middle of its reply."},
  };
  // Each case gets its own gateway, so a connection that one case breaks cannot affect the next.
  // The case's why names it when the comparison fails.
  for (const Case& c : cases) {
    FakeGateway gateway;
    gateway.on("POST", kPath, c.reply);
    EXPECT_EQ(failureOf(ModbusTestReadService::testRead(linkTo(gateway), serialRead())), c.message) << c.why;
  }
}

TEST(ModbusTestReadService, ARefusedPortCannotBeReached) {
  // Nothing listens on this port, so the connection is refused at once and the message is not the
  // one for a time limit.
  const GatewayLink link(QString("127.0.0.1:%1").arg(orbisane::testing::closedLocalPort()), "tok");
  EXPECT_EQ(failureOf(ModbusTestReadService::testRead(link, serialRead())),
            "Could not reach the gateway. Check that it is online and the address is correct.");
}

TEST(ModbusTestReadService, AReplySlowerThanTheLimitIsGivenUpAndItsConnectionClosed) {
  FakeGateway gateway;
  // The reply is due after 30 seconds, far beyond the 500 ms limit, so only the limit can end the
  // call.
  gateway.on("POST", kPath,
             {.status = 200, .body = R"({"success":true})", .delay = std::chrono::seconds(30)});
  ModbusTestReadRequest request = serialRead();
  request.timeoutMs = 500;
  // A margin of nothing: the limit is the request's own 500 ms.
  EXPECT_EQ(failureOf(ModbusTestReadService::testRead(linkTo(gateway), request, 0)),
            "Gateway did not respond in time.");
  // The gateway sees the connection closed long before it would have answered.
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        // The record is fetched anew at each poll, because closedByClient changes only once the
        // gateway notices the closed connection. The size check comes first, so seen[0] exists
        // when it is read.
        const auto seen = gateway.requests();
        return seen.size() == 1 && seen[0].closedByClient;
      },
      5000));
}

}  // namespace modbus_test_read_service_test
