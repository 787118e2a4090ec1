// A gateway that answers a service's path with its own 404 does not offer that service yet: each
// service's calls say so, against a real HTTP server on 127.0.0.1. A 404 page that is no JSON stays
// an invalid response for the calls that read the reply before its status.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "services/CanStatusService.h"
#include "services/ModbusStatusService.h"
#include "services/ZigbeeDiscoveryException.h"
#include "services/ZigbeeDiscoveryService.h"
#include "services/ZigbeeNotFound.h"
#include "support/AwaitFuture.h"
#include "support/FakeGateway.h"

namespace gateway_service_not_offered_test {

using namespace orbisane;
using orbisane::testing::failureOf;
using orbisane::testing::FakeGateway;

namespace {

// Turns a typed result into a void one so that calls with different reply types fit the one
// signature of Call::run. The continuation runs only on success; a failure skips it and passes on
// to the returned future, which is what the test reads.
template <class T>
QFuture<void> dropped(QFuture<T> future) {
  return future.then([](const T&) {});
}

// One service call and the place where its reply is scripted. The method and path must be those
// the service really requests, or the scripted reply never reaches the call.
struct Call {
  const char* name;
  const char* method;
  const char* path;
  std::function<QFuture<void>(const QUrl&)> run;
  std::string notOffered;
};

// The table is built on the first call and kept for the rest of the process, so the returned
// reference stays valid.
const std::vector<Call>& calls() {
  using Z = ZigbeeDiscoveryService;
  static const std::vector<Call> all = {
      {"Zigbee start", "POST", "/api/gateway/zigbee/start",
       [](const QUrl& u) { return dropped(Z::start(u, "")); }, zigbee_messages::kNotFound},
      {"Zigbee permit join", "POST", "/api/gateway/zigbee/permit-join",
       [](const QUrl& u) { return dropped(Z::permitJoin(u, "", 60)); }, zigbee_messages::kNotFound},
      {"Zigbee devices", "GET", "/api/gateway/zigbee/devices",
       [](const QUrl& u) { return dropped(Z::getDevices(u, "")); }, zigbee_messages::kNotFound},
      {"Zigbee status", "GET", "/api/gateway/zigbee/status",
       [](const QUrl& u) { return dropped(Z::getStatus(u, "")); }, zigbee_messages::kNotFound},
      {"Zigbee topology", "POST", "/api/gateway/zigbee/topology",
       [](const QUrl& u) { return dropped(Z::getTopology(u, "")); }, zigbee_messages::kNotFound},
      {"Modbus diagnostics", "GET", "/api/gateway/diagnostics/status",
       [](const QUrl& u) { return dropped(ModbusStatusService::fetch(u, "")); },
       ModbusStatusService::kNotFound},
      {"CAN frames", "GET", "/api/gateway/can/frames",
       [](const QUrl& u) { return dropped(CanStatusService::fetch(u, "")); }, CanStatusService::kNotFound},
      {"CAN send", "POST", "/api/gateway/can/send",
       [](const QUrl& u) { return dropped(CanStatusService::send(u, "123", "00", "", false)); },
       CanStatusService::kNotFound},
  };
  return all;
}

}  // namespace

TEST(GatewayServiceNotOffered, A404InJsonSaysTheGatewayDoesNotOfferTheService) {
  struct Case {
    const char* why;
    FakeGateway::Reply reply;
    // When true, the expected text is the call's own notOffered and message is left empty.
    bool notOffered;  // else: the message given
    std::string message;
  };
  // The first and last rows send the same body, so only the status, 404 or 500, decides between
  // the service's text and the gateway's "Not found".
  const std::vector<Case> cases = {
      {"the gateway's own not found", {404, R"({"success":false,"error":"Not found"})"}, true, ""},
      {"a 404 without an error text", {404, R"({})"}, true, ""},
      {"a 404 page that is no JSON",
       {404, "<html>Not Found</html>", "text/html"},
       false,
       "Gateway did not return a valid response."},
      {"another status keeps the gateway's text",
       {500, R"({"success":false,"error":"Not found"})"},
       false,
       "Not found"},
  };
  for (const Call& call : calls()) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(call.name) + ": " + c.why);
      // A new gateway for each pair keeps a reply scripted for one row from answering another.
      FakeGateway gateway;
      gateway.on(call.method, call.path, c.reply);
      // Catching by std::exception leaves each service free to throw its own type; only the text
      // is compared. For "CAN send", the first row expects CanStatusService::kNotFound and the
      // last one "Not found".
      EXPECT_EQ(failureOf<std::exception>(call.run(gateway.baseUri())),
                c.notOffered ? call.notOffered : c.message);
    }
  }
}

}  // namespace gateway_service_not_offered_test
