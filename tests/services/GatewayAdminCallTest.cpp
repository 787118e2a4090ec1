#include <gtest/gtest.h>

#include "services/GatewayAdminCall.h"
#include "services/GatewayDeployService.h"
#include "services/GatewayExceptions.h"
#include "support/AwaitFuture.h"
#include "support/FakeGateway.h"
#include "support/HostileJson.h"

using namespace orbisane;
using orbisane::testing::FakeGateway;
using orbisane::testing::nestedArrays;
using orbisane::testing::nestedObjects;

TEST(GatewayAddress, BaseUri) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "http://192.168.1.15:3127"},
      {"   ", "http://192.168.1.15:3127"},
      {"10.0.0.7", "http://10.0.0.7:3127"},
      {"HTTPS://10.0.0.7:8443/admin?x=1", "https://10.0.0.7:8443"},
      {"https://10.0.0.7", "https://10.0.0.7:3127"},
      {"10.0.0.7:80", "http://10.0.0.7:80"},
      {" gw.local ", "http://gw.local:3127"},
      {"http://user:pw@10.0.0.9:5000/x#y", "http://10.0.0.9:5000"},
  };
  for (const auto& [address, uri] : cases) {
    EXPECT_EQ(GatewayDeployService::baseUri(address).toString(), uri) << address;
  }
}

TEST(GatewayAddress, NormalizeAddress) {
  const std::pair<std::optional<QString>, const char*> cases[] = {
      {std::nullopt, "192.168.1.15:3127"},      {"  ", "192.168.1.15:3127"},
      {"http://10.0.0.7/api", "10.0.0.7:3127"}, {"10.0.0.7:8080", "10.0.0.7:8080"},
      {"HTTPS://gw:9000/x", "gw:9000"},
  };
  for (const auto& [address, shown] : cases)
    EXPECT_EQ(GatewayDeployService::normalizeAddress(address), shown);
}

TEST(GatewayAddress, FormatBytes) {
  const std::pair<qint64, const char*> cases[] = {
      {0, "0 B"},       {512, "512 B"},       {1023, "1023 B"},    {1024, "1 KB"},      {1536, "2 KB"},
      {18432, "18 KB"}, {1048575, "1024 KB"}, {1048576, "1.0 MB"}, {2621440, "2.5 MB"},
  };
  for (const auto& [bytes, text] : cases) EXPECT_EQ(GatewayDeployService::formatBytes(bytes), text) << bytes;
}

namespace {

GatewayAdminRequest requestTo(const FakeGateway& gateway, const QString& path) {
  GatewayAdminRequest request;
  request.baseUri = gateway.baseUri();
  request.path = path;
  request.notFoundMessage = "This gateway does not have Philips Hue yet. Update its runtime first.";
  return request;
}

std::string failure(const GatewayAdminRequest& request) {
  return orbisane::testing::failureOf<GatewayAdminException>(gatewayAdminCall(request));
}

}  // namespace

TEST(GatewayAdminCall, PostsTheBodyWithTheTokenAndReturnsTheReply) {
  FakeGateway gateway;
  gateway.on("POST", "/api/gateway/hue/pair", {200, R"({"bridge":"b1"})"});
  GatewayAdminRequest request = requestTo(gateway, "/api/gateway/hue/pair");
  request.deployToken = "t o k";
  request.body = Json::object();
  const Json reply = orbisane::testing::await(gatewayAdminCall(request));
  EXPECT_EQ(reply["bridge"], "b1");
  const auto seen = gateway.requests().at(0);
  EXPECT_EQ(seen.method, "POST");
  EXPECT_EQ(seen.body, "{}");
  EXPECT_EQ(seen.headers.at("x-orbisane-deploy-token"), "t o k");
  EXPECT_EQ(seen.headers.at("content-type"), "application/json; charset=utf-8");
}

TEST(GatewayAdminCall, GetCarriesTheQueryAndNoTokenWhenEmpty) {
  FakeGateway gateway;
  gateway.on("GET", "/api/gateway/hue/resources", {200, R"({"success":true,"items":[]})"});
  GatewayAdminRequest request = requestTo(gateway, "/api/gateway/hue/resources");
  request.query = {{"host", "10.0.0.2"}};
  orbisane::testing::await(gatewayAdminCall(request));
  const auto seen = gateway.requests().at(0);
  EXPECT_EQ(seen.method, "GET");
  EXPECT_EQ(seen.query, "host=10.0.0.2");
  EXPECT_EQ(seen.headers.count("x-orbisane-deploy-token"), 0u);
}

TEST(GatewayAdminCall, ErrorMessages) {
  struct Case {
    FakeGateway::Reply reply;
    std::string message;
  };
  const std::vector<Case> cases = {
      {{401, "{}"}, "The gateway refused the request. Check the Deploy Token in the Gateway properties."},
      {{403, "nope"}, "The gateway refused the request. Check the Deploy Token in the Gateway properties."},
      {{404, R"({"error":"ignored"})"},
       "This gateway does not have Philips Hue yet. Update its runtime first."},
      {{500, "<html>oops</html>", "text/html"}, "Gateway did not return a valid response."},
      {{200, "[1,2]"}, "Gateway did not return a valid response."},
      {{500, R"({"error":"Bridge offline"})"}, "Bridge offline"},
      {{500, R"({"error":5})"}, "Gateway returned 500."},
      {{200, R"({"success":false})"}, "Gateway returned 200."},
      {{200, R"({"success":false,"error":"Busy"})"}, "Busy"},
      // Replies no reader can use are invalid like any other: nested far too deep, a number no double
      // holds.
      {{200, R"({"success":true,"items":)" + nestedArrays(60'000) + "}"},
       "Gateway did not return a valid response."},
      {{500, R"({"error":)" + nestedObjects(20'000, R"("deep")") + "}"},
       "Gateway did not return a valid response."},
      {{200, R"({"success":true,"size":1e400})"}, "Gateway did not return a valid response."},
  };
  for (const Case& c : cases) {
    FakeGateway gateway;
    gateway.on("GET", "/x", c.reply);
    EXPECT_EQ(failure(requestTo(gateway, "/x")), c.message) << c.reply.status << " " << c.reply.body;
  }
}

TEST(GatewayAdminCall, TimeLimitAndUnreachableGateway) {
  FakeGateway gateway;
  gateway.on("GET", "/slow", {200, "{}", "application/json", std::chrono::milliseconds(1500)});
  GatewayAdminRequest slow = requestTo(gateway, "/slow");
  slow.timeoutMs = 300;
  EXPECT_EQ(failure(slow), "Gateway did not respond in time.");

  GatewayAdminRequest closed;
  closed.baseUri = QUrl(QStringLiteral("http://127.0.0.1:%1").arg(orbisane::testing::closedLocalPort()));
  closed.path = "/x";
  EXPECT_EQ(failure(closed),
            "Could not reach the gateway. Check that it is online and the address is correct.");
}
