/*
 * Checks how a link reads the address typed into it and which requests its calls send. The second
 * test makes an admin call, a health check and a deploy in turn against one fake gateway, then
 * compares the requests it recorded, by position, with a list. The order of the calls and the
 * order of that list therefore have to change together.
 */
#include <gtest/gtest.h>

#include "services/GatewayLink.h"
#include "support/AwaitFuture.h"
#include "support/FakeGateway.h"

namespace gateway_link_test {

using namespace orbisane;
using orbisane::testing::FakeGateway;

TEST(GatewayLink, AddressAndBaseFollowTheTypedAddress) {
  // Blanks around the address go, and http and port 3127 are filled in; a typed scheme stays, in
  // lower case, while the path is dropped.
  const std::tuple<GatewayLink, const char*, const char*> cases[] = {
      {GatewayLink(), "192.168.1.15:3127", "http://192.168.1.15:3127"},
      {GatewayLink(" 10.0.0.7 ", ""), "10.0.0.7:3127", "http://10.0.0.7:3127"},
      {GatewayLink("HTTPS://gw.local:9443/admin", ""), "https://gw.local:9443", "https://gw.local:9443"},
  };
  for (const auto& [link, address, base] : cases) {
    EXPECT_EQ(link.address(), address);
    EXPECT_EQ(link.baseUri().toString(), base);
  }
}

TEST(GatewayLink, EveryCallGoesToItsGatewayWithItsToken) {
  FakeGateway gateway;
  gateway.on("GET", "/health", {200, "ok", "text/plain"});
  gateway.on("POST", "/api/project", {200, R"({"success":true})"});
  gateway.on("POST", "/api/gateway/ir/emit", {200, R"({"success":true,"sent":1})"});
  const GatewayLink link(gateway.address(), " link-token ");

  GatewayAdminRequest call;
  call.baseUri = QUrl("http://127.0.0.2:1");  // the link's own address and token win
  call.deployToken = "other";
  call.path = "/api/gateway/ir/emit";
  call.notFoundMessage = "no IR";
  call.body = Json{{"code", "A1"}};
  EXPECT_EQ(orbisane::testing::await(link.adminCall(call))["sent"], 1);
  orbisane::testing::await(link.checkHealth());
  int reports = 0;
  orbisane::testing::await(
      link.deploy(Json{{"pages", Json::array()}}, [&](const DeployProgress&) { ++reports; }));
  EXPECT_EQ(reports, 4);

  const auto seen = gateway.requests();
  ASSERT_EQ(seen.size(), 4u);
  // The deploy makes a health check of its own before it uploads, so /health stands here twice;
  // nullptr means that the token header must be missing.
  const std::pair<const char*, const char*> expected[] = {{"/api/gateway/ir/emit", "link-token"},
                                                          {"/health", nullptr},
                                                          {"/health", nullptr},
                                                          {"/api/project", "link-token"}};
  for (std::size_t i = 0; i < seen.size(); ++i) {
    const auto& [path, token] = expected[i];
    EXPECT_EQ(seen[i].path, path);
    const auto header = seen[i].headers.find("x-orbisane-deploy-token");
    if (token == nullptr)
      EXPECT_EQ(header, seen[i].headers.end()) << path;
    else
      EXPECT_EQ(header->second, token) << path;
  }
}

}  // namespace gateway_link_test
