// The client of the gateway's Zigbee coordinator against a real HTTP server on 127.0.0.1: requests,
// replies, its own messages and the reading errors of replies of the wrong shape.
#include <gtest/gtest.h>

#include <functional>

#include <QTest>

#include "services/ZigbeeDiscoveryException.h"
#include "services/ZigbeeDiscoveryService.h"
#include "support/AwaitFuture.h"
#include "support/FakeGateway.h"
#include "utils/JsonRead.h"

namespace zigbee_discovery_service_test {

using namespace orbisane;
using orbisane::testing::await;
using orbisane::testing::FakeGateway;

namespace {

// Expected when the exchange broke off at the connection: nothing accepted it, or it closed before
// the headers or partway through the body.
constexpr const char* kUnreachable =
    "Could not reach the gateway. Check that it is online and the address is correct.";
// Expected when bytes did arrive but do not form an HTTP reply holding a JSON object. It wins over
// the status: a 404 with an HTML page gives this text, not "Gateway returned 404."
constexpr const char* kInvalid = "Gateway did not return a valid response.";

// One operation of the client, run for its effect: its reply is read and dropped.
struct Operation {
  const char* method;
  const char* path;
  // Takes the gateway's base URL, the token (empty for none) and the time limit in milliseconds.
  std::function<QFuture<void>(const QUrl&, const QString&, int)> run;
};

// Gives calls with different result types one signature, so that they fit in one table. A failed
// future skips the continuation and hands its exception on to the returned future, which is what
// lets the failure tests below see it.
template <class T>
QFuture<void> dropped(QFuture<T> future) {
  return future.then([](const T&) {});
}

// The calls that the tests below loop over. Returned by reference to one static vector, because a
// search takes begin() and end() from two separate calls and both must belong to the same
// container.
const std::vector<Operation>& operations() {
  using S = ZigbeeDiscoveryService;
  static const std::vector<Operation> all = {
      {"POST", "/api/gateway/zigbee/start",
       [](const QUrl& u, const QString& t, int ms) { return dropped(S::start(u, t, ms)); }},
      {"POST", "/api/gateway/zigbee/permit-join",
       [](const QUrl& u, const QString& t, int ms) { return dropped(S::permitJoin(u, t, 60, ms)); }},
      {"GET", "/api/gateway/zigbee/devices",
       [](const QUrl& u, const QString& t, int ms) { return dropped(S::getDevices(u, t, ms)); }},
      {"GET", "/api/gateway/zigbee/status",
       [](const QUrl& u, const QString& t, int ms) { return dropped(S::getStatus(u, t, ms)); }},
      {"POST", "/api/gateway/zigbee/topology",
       [](const QUrl& u, const QString& t, int ms) { return dropped(S::getTopology(u, t, ms)); }},
  };
  return all;
}

}  // namespace

// Every call: its method and path, the JSON content type, the token as given, a POST body of {}
// (or the seconds), a GET without a body.
TEST(ZigbeeDiscoveryService, EachCallSendsItsRequest) {
  // Keyed by path and read with at(), which throws for an unknown path, so an operation added to
  // operations() needs its body here too. The 60 is the number of seconds that operations() passes
  // to permitJoin.
  const std::map<std::string, std::string> bodies = {
      {"/api/gateway/zigbee/start", "{}"},    {"/api/gateway/zigbee/permit-join", R"({"seconds":60})"},
      {"/api/gateway/zigbee/devices", ""},    {"/api/gateway/zigbee/status", ""},
      {"/api/gateway/zigbee/topology", "{}"},
  };
  for (const Operation& op : operations()) {
    SCOPED_TRACE(op.path);
    // A new gateway for each operation, so that requests() holds just the two sent below.
    FakeGateway gateway;
    // A bare success is enough for all five calls: none of them needs further fields to finish
    // without an error.
    gateway.on(op.method, op.path, {200, R"({"success":true})"});
    await(op.run(gateway.baseUri(), "tok-1", ZigbeeDiscoveryService::kTimeLimitMs));
    // The same call with an empty token, which must leave the token header out altogether rather
    // than send it empty.
    await(op.run(gateway.baseUri(), "", ZigbeeDiscoveryService::kTimeLimitMs));
    const auto seen = gateway.requests();
    // An ASSERT, since seen[0] and seen[1] are indexed below.
    ASSERT_EQ(seen.size(), 2u);
    for (const auto& request : seen) {
      EXPECT_EQ(request.method, op.method);
      EXPECT_EQ(request.path, op.path);
      EXPECT_EQ(request.query, "");
      EXPECT_EQ(request.body, bodies.at(op.path));
      EXPECT_EQ(request.headers.at("content-type"), "application/json; charset=utf-8");
    }
    EXPECT_EQ(seen[0].headers.at("x-orbisane-deploy-token"), "tok-1");
    EXPECT_EQ(seen[1].headers.count("x-orbisane-deploy-token"), 0u);
  }
}

// Zero seconds must go out as a number like any other, not be dropped or replaced by a default.
// The reply comes back whole, including fields besides success.
TEST(ZigbeeDiscoveryService, PermitJoinSendsItsSecondsAndReturnsTheReply) {
  FakeGateway gateway;
  gateway.on("POST", "/api/gateway/zigbee/permit-join", {200, R"({"success":true,"open":0})"});
  const Json reply = await(ZigbeeDiscoveryService::permitJoin(gateway.baseUri(), "", 0));
  EXPECT_EQ(reply, Json::parse(R"({"success":true,"open":0})"));
  EXPECT_EQ(gateway.requests().at(0).body, R"({"seconds":0})");
}

TEST(ZigbeeDiscoveryService, ReadsStatusDevicesAndTopology) {
  FakeGateway gateway;
  gateway.on("GET", "/api/gateway/zigbee/status",
             {200, R"({"success":true,"running":true,"permitJoin":false,"deviceCount":3})"});
  gateway.on("GET", "/api/gateway/zigbee/devices",
             {200, R"({"success":true,"devices":[{"ieeeAddr":"0xa1","type":"Coordinator"},
                      {"ieeeAddr":"0xb2","modelID":"TS0601","linkquality":120,"lastSeen":1765000000000}]})"});
  gateway.on("POST", "/api/gateway/zigbee/topology",
             {200, R"({"success":true,"parents":{"0xb2":{"viaLabel":"Coordinator","lqi":201}}})"});
  const QUrl base = gateway.baseUri();

  // Running, permit-join and device count, in that order.
  EXPECT_EQ(await(ZigbeeDiscoveryService::getStatus(base, "")), (ZigbeeCoordinatorStatus{true, false, 3}));
  const std::vector<ScannedZigbeeDevice> devices = await(ZigbeeDiscoveryService::getDevices(base, ""));
  ASSERT_EQ(devices.size(), 2u);
  EXPECT_EQ(devices[0].type, "Coordinator");
  EXPECT_EQ(devices[1].ieeeAddr, "0xb2");
  EXPECT_EQ(devices[1].modelID, "TS0601");
  EXPECT_EQ(devices[1].linkquality, 120);
  // This value is far beyond 32 bits, so a narrower field or conversion on the way would show
  // here.
  EXPECT_EQ(devices[1].lastSeen, 1765000000000);
  // Each entry goes from a device's address to the label of its parent and the link quality: 0xb2
  // hangs on "Coordinator" with 201.
  EXPECT_EQ(await(ZigbeeDiscoveryService::getTopology(base, "")),
            (ZigbeeTopology{{"0xb2", {"Coordinator", 201}}}));
}

// A missing list counts as empty, whereas a list of the wrong type fails, as a later test checks.
TEST(ZigbeeDiscoveryService, MissingListsReadAsEmpty) {
  FakeGateway gateway;
  gateway.on("GET", "/api/gateway/zigbee/devices", {200, R"({"success":true})"});
  gateway.on("POST", "/api/gateway/zigbee/topology", {200, R"({"success":true})"});
  EXPECT_TRUE(await(ZigbeeDiscoveryService::getDevices(gateway.baseUri(), "")).empty());
  EXPECT_TRUE(await(ZigbeeDiscoveryService::getTopology(gateway.baseUri(), "")).empty());
}

// Every way a reply can go wrong, for every call, with the message the user sees.
TEST(ZigbeeDiscoveryService, FailureMessages) {
  using Conduct = FakeGateway::Conduct;
  struct Case {
    const char* name;
    FakeGateway::Reply reply;
    std::string message;
  };
  // Success takes both a good status and a success that is the boolean true: the text "true" with
  // 200 fails, and so does true with 500. A failed JSON object then gives its error if that is a
  // text, otherwise its status: error 7 with 500 reads "Gateway returned 500."
  const std::vector<Case> cases = {
      {"200 without success", {200, R"({"running":true})"}, "Gateway returned 200."},
      {"success as text", {200, R"({"success":"true"})"}, "Gateway returned 200."},
      {"success false with error",
       {200, R"({"success":false,"error":"Coordinator busy"})"},
       "Coordinator busy"},
      {"500 with error", {500, R"({"success":false,"error":"Adapter not found"})"}, "Adapter not found"},
      {"500 without error", {500, R"({"success":false})"}, "Gateway returned 500."},
      {"error not a text", {500, R"({"error":7})"}, "Gateway returned 500."},
      {"401 with error", {401, R"({"error":"Invalid deploy token"})"}, "Invalid deploy token"},
      {"403 without error", {403, R"({})"}, "Gateway returned 403."},
      {"404 HTML page", {404, "<html>Not Found</html>", "text/html"}, kInvalid},
      {"success true with 500", {500, R"({"success":true})"}, "Gateway returned 500."},
      {"error echoes the token", {500, R"({"error":"Token tok-9 expired"})"}, "Token *** expired"},
      {"array", {200, "[]"}, kInvalid},
      {"empty body", {200, ""}, kInvalid},
      {"malformed JSON", {200, R"({"success":true,)"}, kInvalid},
      {"closed before the headers", {.conduct = Conduct::closeBeforeHeaders}, kUnreachable},
      {"closed in the body",
       {.status = 200, .body = R"({"success":true})", .conduct = Conduct::closeInBody},
       kUnreachable},
      // The gateway answered, with something that does not read as an HTTP reply.
      {"not HTTP", {.body = "SSH-2.0-OpenSSH_9.6\r\n", .conduct = Conduct::notHttp}, kInvalid},
      {"a chunk size that is no number",
       {.body = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n{}\r\n0\r\n\r\n",
        .conduct = Conduct::notHttp},
       kInvalid},
      {"headers without end", {.conduct = Conduct::endlessHeaders}, kInvalid},
  };
  for (const Operation& op : operations()) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(op.path) + ": " + c.name);
      FakeGateway gateway;
      gateway.on(op.method, op.path, c.reply);
      // The token must stay tok-9: the case whose error echoes it expects "Token tok-9 expired" to
      // come out as "Token *** expired".
      const auto [zigbee, message] = orbisane::testing::failureKindOf<ZigbeeDiscoveryException>(
          op.run(gateway.baseUri(), "tok-9", ZigbeeDiscoveryService::kTimeLimitMs));
      EXPECT_TRUE(zigbee);
      EXPECT_EQ(message, c.message);
    }
  }
}

TEST(ZigbeeDiscoveryService, UnreachableGateway) {
  const QUrl closed(QStringLiteral("http://127.0.0.1:%1").arg(orbisane::testing::closedLocalPort()));
  for (const Operation& op : operations()) {
    SCOPED_TRACE(op.path);
    const auto [zigbee, message] = orbisane::testing::failureKindOf<ZigbeeDiscoveryException>(
        op.run(closed, "", ZigbeeDiscoveryService::kTimeLimitMs));
    EXPECT_TRUE(zigbee);
    EXPECT_EQ(message, kUnreachable);
  }
}

// A reply of the wrong shape fails with the reading error, not with a message of the client.
TEST(ZigbeeDiscoveryService, AReplyOfTheWrongShapeFailsWithTheReadingError) {
  // Each body says success true, so that it passes that check and fails only when its fields are
  // read: an object for a list, a text for a number, a number for a boolean, a list for an object.
  const std::vector<std::tuple<const char*, const char*, const char*>> cases = {
      {"GET", "/api/gateway/zigbee/devices", R"({"success":true,"devices":{"0xa1":{}}})"},
      {"GET", "/api/gateway/zigbee/devices", R"({"success":true,"devices":[{"networkAddress":"x"}]})"},
      {"GET", "/api/gateway/zigbee/status", R"({"success":true,"running":1})"},
      {"POST", "/api/gateway/zigbee/topology", R"({"success":true,"parents":[]})"},
  };
  for (const auto& [method, path, body] : cases) {
    SCOPED_TRACE(body);
    FakeGateway gateway;
    gateway.on(method, path, {200, body});
    // Compared as std::string, since comparing the pointers would compare addresses. The result is
    // dereferenced unchecked, so each path above must be one in operations().
    const Operation& op = *std::find_if(operations().begin(), operations().end(),
                                        [&](const Operation& o) { return std::string(o.path) == path; });
    // Here the flag tells that the failure was a JsonTypeError.
    const auto [zigbee, message] = orbisane::testing::failureKindOf<JsonTypeError>(
        op.run(gateway.baseUri(), "", ZigbeeDiscoveryService::kTimeLimitMs));
    EXPECT_TRUE(zigbee);
    EXPECT_FALSE(message.empty());
  }
}

TEST(ZigbeeDiscoveryService, TheTimeLimitEndsTheExchangeAndClosesTheConnection) {
  FakeGateway gateway;
  // The reply is held back for 30 seconds, far beyond the 150 ms limit given below, so the limit
  // has to end the call.
  gateway.on("GET", "/api/gateway/zigbee/status",
             {.status = 200, .body = R"({"success":true})", .delay = std::chrono::seconds(30)});
  const auto [zigbee, message] = orbisane::testing::failureKindOf<ZigbeeDiscoveryException>(
      ZigbeeDiscoveryService::getStatus(gateway.baseUri(), "", 150));
  EXPECT_TRUE(zigbee);
  // The wording is fixed: it names 15 seconds even though this call was given 150 ms.
  EXPECT_EQ(message, "Gateway did not respond within 15 seconds.");
  // The gateway may notice the closed connection only after the future has failed, so this polls
  // for up to 5 seconds while events run. The size is checked before seen[0] is read, and also
  // shows that the request was not sent twice.
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        const auto seen = gateway.requests();
        return seen.size() == 1 && seen[0].closedByClient;
      },
      5000));
}

}  // namespace zigbee_discovery_service_test
