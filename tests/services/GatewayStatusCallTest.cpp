#include <gtest/gtest.h>

#include "services/CanStatusService.h"
#include "services/ModbusStatusService.h"
#include "support/AwaitFuture.h"
#include "support/FakeGateway.h"

namespace gateway_status_call_test {

using namespace orbisane;
using orbisane::testing::FakeGateway;

namespace {

constexpr const char* kUnreachable =
    "Could not reach the gateway. Check that it is online and the address is correct.";
constexpr const char* kInvalid = "Gateway did not return a valid response.";

// How each diagnostics read fails against a gateway: its exception kind and message.
std::pair<bool, std::string> modbusFailure(const QUrl& base, int limitMs) {
  return orbisane::testing::failureKindOf<ModbusStatusException>(
      ModbusStatusService::fetch(base, "tok-123", limitMs));
}
std::pair<bool, std::string> canFetchFailure(const QUrl& base, int limitMs) {
  return orbisane::testing::failureKindOf<CanStatusException>(
      CanStatusService::fetch(base, "tok-123", limitMs));
}
std::pair<bool, std::string> canSendFailure(const QUrl& base, int limitMs) {
  return orbisane::testing::failureKindOf<CanStatusException>(
      CanStatusService::send(base, "1", "", "tok-123", false, limitMs));
}

struct Read {
  const char* name;
  const char* method;
  const char* path;
  std::pair<bool, std::string> (*failure)(const QUrl&, int);
  const char* notOffered;  // what a gateway without the service (a JSON 404) reads as
};
const Read kReads[] = {
    {"modbus", "GET", "/api/gateway/diagnostics/status", modbusFailure,
     "This gateway does not have Modbus diagnostics yet. Update its runtime first."},
    {"can frames", "GET", "/api/gateway/can/frames", canFetchFailure,
     "This gateway does not have CAN diagnostics yet. Update its runtime first."},
    {"can send", "POST", "/api/gateway/can/send", canSendFailure,
     "This gateway does not have CAN diagnostics yet. Update its runtime first."},
};
// Stands for the read's own text for a gateway without the service.
const std::string kNotOffered = "(not offered)";

}  // namespace

// Every way a reply can go wrong, with the message the tab shows. Unlike the other admin calls, 401 and
// 403 have no texts of their own, a JSON 404 says that the gateway does not offer the service yet, a
// connection that breaks off reads as unreachable, and a reply that does not read as HTTP as no valid
// response.
TEST(DiagnosticsReads, ErrorMapping) {
  using Conduct = FakeGateway::Conduct;
  const std::vector<std::pair<FakeGateway::Reply, std::string>> cases = {
      {{401, R"({"error":"Bad token"})"}, "Bad token"},
      {{403, "{}"}, "Gateway returned 403."},
      {{404, "<html>Not found</html>", "text/html"}, kInvalid},
      {{404, R"({"success":false})"}, kNotOffered},
      {{500, R"({"error":"Bus fault on tok-123"})"}, "Bus fault on ***"},
      {{500, R"({"error":5})"}, "Gateway returned 500."},
      {{200, R"({"success":false})"}, "Gateway returned 200."},
      {{200, R"({"success":false,"error":"Port busy"})"}, "Port busy"},
      {{200, "[1]"}, kInvalid},
      {{200, ""}, kInvalid},
      {{.conduct = Conduct::closeBeforeHeaders}, kUnreachable},
      {{.status = 200, .body = R"({"success":true})", .conduct = Conduct::closeInBody}, kUnreachable},
      {{.body = "SSH-2.0-OpenSSH_9.6\r\n", .conduct = Conduct::notHttp}, kInvalid},
      {{.body = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n{}\r\n0\r\n\r\n",
        .conduct = Conduct::notHttp},
       kInvalid},
      {{.conduct = Conduct::endlessHeaders}, kInvalid},
  };
  for (const Read& read : kReads) {
    for (const auto& [reply, message] : cases) {
      SCOPED_TRACE(std::string(read.name) + " " + std::to_string(reply.status) + " " + reply.body);
      FakeGateway gateway;
      gateway.on(read.method, read.path, reply);
      const std::string expected = message == kNotOffered ? std::string(read.notOffered) : message;
      EXPECT_EQ(read.failure(gateway.baseUri(), 8000), std::make_pair(true, expected));
    }
  }
}

TEST(DiagnosticsReads, UnreachableAndSlowGateways) {
  const QUrl closed(QStringLiteral("http://127.0.0.1:%1").arg(orbisane::testing::closedLocalPort()));
  for (const Read& read : kReads) {
    SCOPED_TRACE(read.name);
    EXPECT_EQ(read.failure(closed, 8000), std::make_pair(true, std::string(kUnreachable)));
    FakeGateway gateway;
    gateway.on(read.method, read.path, {.status = 200, .body = "{}", .delay = std::chrono::seconds(30)});
    EXPECT_EQ(read.failure(gateway.baseUri(), 150),
              std::make_pair(true, std::string("Gateway did not respond in time.")));
  }
}

}  // namespace gateway_status_call_test
