#include <gtest/gtest.h>

#include <QTest>

#include <algorithm>

#include "services/GatewayAdminCall.h"
#include "services/GatewayExceptions.h"
#include "support/AwaitFuture.h"
#include "support/FakeGateway.h"
#include "support/HostileJson.h"

namespace gateway_admin_call_test {

using namespace orbisane;
using orbisane::testing::FakeGateway;
using orbisane::testing::nestedArrays;
using orbisane::testing::nestedObjects;

namespace {

constexpr const char* kNotFound = "This gateway does not have Philips Hue yet. Update its runtime first.";
constexpr const char* kRefused =
    "The gateway refused the request. Check the Deploy Token in the Gateway properties.";
constexpr const char* kInvalid = "Gateway did not return a valid response.";

GatewayAdminRequest requestTo(const QUrl& baseUri, const QString& path) {
  GatewayAdminRequest request;
  request.baseUri = baseUri;
  request.path = path;
  request.notFoundMessage = kNotFound;
  return request;
}

// A JSON object of more than the size cap of a status reply.
std::string oversizeReply() { return R"({"success":true,"pad":")" + std::string(5 << 20, 'x') + R"("})"; }

}  // namespace

TEST(GatewayAdminCall, PostsTheBodyWithTheTrimmedTokenAndReturnsTheReply) {
  FakeGateway gateway;
  gateway.on("POST", "/api/gateway/hue/pair", {200, R"({"bridge":"b1"})"});
  GatewayAdminRequest request = requestTo(gateway.baseUri(), "/api/gateway/hue/pair");
  request.deployToken = " t o k\t";
  request.body = Json::object();
  const Json reply = orbisane::testing::await(gatewayAdminCall(request));
  EXPECT_EQ(reply, Json::parse(R"({"bridge":"b1"})"));  // no "success" counts as success
  const auto seen = gateway.requests().at(0);
  EXPECT_EQ(seen.method, "POST");
  EXPECT_EQ(seen.path, "/api/gateway/hue/pair");
  EXPECT_EQ(seen.body, "{}");
  EXPECT_EQ(seen.headers.at("x-orbisane-deploy-token"), "t o k");
  EXPECT_EQ(seen.headers.at("content-type"), "application/json; charset=utf-8");
}

TEST(GatewayAdminCall, GetCarriesTheQueryAndNoBlankToken) {
  FakeGateway gateway;
  gateway.on("GET", "/api/gateway/bacnet/objects", {200, R"({"success":true,"items":[]})"});
  GatewayAdminRequest request = requestTo(gateway.baseUri(), "/api/gateway/bacnet/objects");
  request.query = {{"device", "12"}, {"host", "10.0.0.2"}};
  request.deployToken = "  ";
  orbisane::testing::await(gatewayAdminCall(request));
  const auto seen = gateway.requests().at(0);
  EXPECT_EQ(seen.method, "GET");
  EXPECT_EQ(seen.query, "device=12&host=10.0.0.2");
  EXPECT_TRUE(seen.body.empty());
  EXPECT_EQ(seen.headers.count("x-orbisane-deploy-token"), 0u);
  EXPECT_EQ(seen.headers.count("content-type"), 0u);
}

// Every way a reply can go wrong, with the message the user sees. A row whose failure is not a
// GatewayAdminException passes the transport's own failure through.
TEST(GatewayAdminCall, ErrorMapping) {
  struct Case {
    const char* name;
    FakeGateway::Reply reply;
    std::string message;
    bool adminFailure = true;
    std::size_t bodyBytes = 0;  // a body this big is still being sent when the gateway resets
  };
  using Conduct = FakeGateway::Conduct;
  const std::vector<Case> cases = {
      {"401", {401, "{}"}, kRefused},
      {"403 not JSON", {403, "nope"}, kRefused},
      {"404 even with an error", {404, R"({"error":"ignored"})"}, kNotFound},
      {"500 HTML", {500, "<html>oops</html>", "text/html"}, kInvalid},
      {"2xx array", {200, "[1,2]"}, kInvalid},
      {"2xx empty", {200, ""}, kInvalid},
      {"error text", {500, R"({"error":"Bridge offline"})"}, "Bridge offline"},
      {"error not a text", {500, R"({"error":5})"}, "Gateway returned 500."},
      {"success false", {200, R"({"success":false})"}, "Gateway returned 200."},
      {"success false with error", {200, R"({"success":false,"error":"Busy"})"}, "Busy"},
      {"error echoes the token", {500, R"({"error":"Token tok-123 expired"})"}, "Token *** expired"},
      {"redirect",
       {.status = 302, .body = "{}", .headers = {{"Location", "/elsewhere"}}},
       "Gateway returned 302."},
      {"redirect without a body",
       {.status = 301, .body = "", .headers = {{"Location", "/elsewhere"}}},
       kInvalid},
      {"oversize reply", {200, oversizeReply()}, kInvalid},
      {"oversize streamed reply",
       {.chunks = std::vector<std::string>(5, std::string(1 << 20, ' ')), .chunkGap = {}},
       kInvalid},
      {"reset while sending",
       {.conduct = Conduct::resetWhileReceiving},
       "Could not reach the gateway. Check that it is online and the address is correct.",
       true,
       8u << 20},
      {"closed before the headers",
       {.conduct = Conduct::closeBeforeHeaders},
       "The gateway closed the connection before it answered.",
       false},
      {"closed in the body",
       {.status = 200, .body = R"({"success":true})", .conduct = Conduct::closeInBody},
       "The gateway closed the connection in the middle of its reply.",
       false},
      // Replies no reader can use are invalid like any other: nested far too deep, a number no double
      // holds.
      {"nested too deep", {200, R"({"success":true,"items":)" + nestedArrays(60'000) + "}"}, kInvalid},
      {"error nested too deep", {500, R"({"error":)" + nestedObjects(20'000, R"("deep")") + "}"}, kInvalid},
      {"number out of range", {200, R"({"success":true,"size":1e400})"}, kInvalid},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeGateway gateway;
    gateway.on("POST", "/x", c.reply);
    GatewayAdminRequest request = requestTo(gateway.baseUri(), "/x");
    request.deployToken = "tok-123";
    request.body = Json{{"pad", std::string(c.bodyBytes, 'p')}};
    const auto [admin, message] =
        orbisane::testing::failureKindOf<GatewayAdminException>(gatewayAdminCall(request));
    EXPECT_EQ(message, c.message);
    EXPECT_EQ(admin, c.adminFailure);
    for (const auto& seen : gateway.requests()) EXPECT_EQ(seen.path, "/x");  // no redirect followed
  }
}

TEST(GatewayAdminCall, UnreachableGateway) {
  const QUrl closed(QStringLiteral("http://127.0.0.1:%1").arg(orbisane::testing::closedLocalPort()));
  const auto [admin, message] =
      orbisane::testing::failureKindOf<GatewayAdminException>(gatewayAdminCall(requestTo(closed, "/x")));
  EXPECT_TRUE(admin);
  EXPECT_EQ(message, "Could not reach the gateway. Check that it is online and the address is correct.");
}

// The gateway holds its answer; the call ends at its limit and closes its connection. A limit that runs
// out before the request even reached the gateway (the first call of a process also loads the network
// library) shows nothing of the connection, so the limit doubles until the gateway holds the request.
TEST(GatewayAdminCall, TimeLimitAbortsTheRequest) {
  FakeGateway gateway;
  gateway.on("GET", "/slow", {.status = 200, .body = "{}", .held = true});
  GatewayAdminRequest slow = requestTo(gateway.baseUri(), "/slow");
  for (slow.timeoutMs = 150; gateway.requests().empty() && slow.timeoutMs < 60'000; slow.timeoutMs *= 2) {
    SCOPED_TRACE(slow.timeoutMs);
    const auto [admin, message] =
        orbisane::testing::failureKindOf<GatewayAdminException>(gatewayAdminCall(slow));
    EXPECT_TRUE(admin);
    EXPECT_EQ(message, "Gateway did not respond in time.");
  }
  // The gateway, which would never have answered, sees every connection that reached it closed.
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        const auto seen = gateway.requests();
        return !seen.empty() && std::all_of(seen.begin(), seen.end(),
                                            [](const auto& request) { return request.closedByClient; });
      },
      60'000));
}

}  // namespace gateway_admin_call_test
