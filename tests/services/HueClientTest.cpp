// The Hue client against a real HTTP server on 127.0.0.1: what each call sends (the host of the
// bridge percent-encoded in the query), the replies it reads, the Hue text for a gateway without the
// endpoint, a refused token, and replies of the wrong shape.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/GatewayExceptions.h"
#include "services/HueClient.h"
#include "support/AwaitFuture.h"
#include "support/FakeGateway.h"
#include "utils/JsonRead.h"

namespace hue_client_test {

using namespace orbisane;
using orbisane::testing::await;
using orbisane::testing::failureKindOf;
using orbisane::testing::FakeGateway;

namespace {

// The paths are written out here instead of being taken from the client, so a changed path in the
// client meets a gateway with no reply for it and the tests fail.
constexpr const char* kDiscover = "/api/gateway/hue/discover";
constexpr const char* kPair = "/api/gateway/hue/pair";
constexpr const char* kResources = "/api/gateway/hue/resources";

// The token given here is the one expected back in the deploy token header.
GatewayLink linkTo(const FakeGateway& gateway) { return GatewayLink(gateway.address(), "tok-9"); }

}  // namespace

// The list in the reply holds a bare text beside the one real bridge. The client is expected to
// skip that entry, not to fail on it, which is why one bridge comes back.
TEST(HueClient, DiscoverPostsAnEmptyObjectAndReadsTheBridges) {
  FakeGateway gateway;
  gateway.on(
      "POST", kDiscover,
      {200, R"({"success":true,"bridges":[{"host":"192.168.1.50","name":"Hall","paired":true},"x"]})"});
  const std::vector<HueFoundBridge> bridges = await(HueClient::discover(linkTo(gateway)));
  ASSERT_EQ(bridges.size(), 1u);
  EXPECT_EQ(bridges[0].host, "192.168.1.50");
  EXPECT_TRUE(bridges[0].paired);
  const auto seen = gateway.requests();
  // Asserted rather than expected, since the lines below index the first request and would read
  // past the end of an empty list.
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].method, "POST");
  EXPECT_EQ(seen[0].body, "{}");
  EXPECT_EQ(seen[0].headers.at("x-orbisane-deploy-token"), "tok-9");
}

TEST(HueClient, PairPostsTheHost) {
  FakeGateway gateway;
  gateway.on("POST", kPair, {200, R"({"success":true})"});
  await(HueClient::pair(linkTo(gateway), "192.168.1.50"));
  const auto seen = gateway.requests();
  ASSERT_EQ(seen.size(), 1u);
  // Compared as parsed JSON, so spacing does not matter, but any further key in the body would
  // fail.
  EXPECT_EQ(Json::parse(seen[0].body), (Json{{"host", "192.168.1.50"}}));
}

// Each host holds characters that mean something else in a query: an unescaped & or # would cut
// the host short, and a plus can be read as a space. The percent sign of an IPv6 zone must become
// %25, or "%et" would stand there as a broken escape.
TEST(HueClient, ResourcesSendsTheHostPercentEncodedInTheQuery) {
  struct Case {
    QString host;
    std::string query;
  };
  const std::vector<Case> cases = {
      {"192.168.1.50", "host=192.168.1.50"},
      {"hue bridge+1.local", "host=hue%20bridge%2B1.local"},
      {"a&b=c#d", "host=a%26b%3Dc%23d"},
      {"fe80::1%eth0", "host=fe80%3A%3A1%25eth0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.host.toStdString());
    // A new gateway for each case keeps its list of requests at exactly one.
    FakeGateway gateway;
    gateway.on("GET", kResources, {200, R"({"lights":[{"id":"1","name":"Desk"}]})"});
    const HueCatalog catalog = await(HueClient::resources(linkTo(gateway), c.host));
    ASSERT_EQ(catalog.offers.size(), 1u);
    const auto seen = gateway.requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "GET");
    // The query is compared as it was sent, still encoded. After decoding, different encodings
    // would look alike.
    EXPECT_EQ(seen[0].query, c.query);
    EXPECT_EQ(seen[0].body, "");
  }
}

TEST(HueClient, FailuresCarryTheTextForTheUser) {
  struct Case {
    const char* why;
    FakeGateway::Reply reply;
    // Whether the failure is a GatewayAdminException. Replies that are valid JSON of the wrong
    // shape fail with another exception, yet must still carry a text that names the field.
    bool adminFailure;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"no endpoint", {404, ""}, true, HueClient::kNotFound},
      {"refused token", {401, R"({"error":"no"})"}, true, admin_messages::kRefused},
      {"error reply", {500, R"({"error":"Bridge busy"})"}, true, "Bridge busy"},
      {"not JSON", {200, "<html>"}, true, admin_messages::kInvalidResponse},
      {"bridges of the wrong kind",
       {200, R"({"bridges":{}})"},
       false,
       "The gateway's Hue reply has \"bridges\" as an object instead of a list."},
      {"a name of the wrong kind",
       {200, R"({"bridges":[{"name":3}]})"},
       false,
       "The gateway's Hue reply has \"name\" as a number instead of a text."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    FakeGateway gateway;
    gateway.on("POST", kDiscover, c.reply);
    // The helper gives a pair: whether the exception was of the named type, and its text. Both are
    // checked, so the right text in the wrong type fails too.
    const auto [admin, text] = failureKindOf<GatewayAdminException>(HueClient::discover(linkTo(gateway)));
    EXPECT_EQ(admin, c.adminFailure);
    EXPECT_EQ(text, c.text);
  }
  // The resources call reads another reply, so it gets its own check: "buttons" lies inside an
  // entry of the switches list, and the error must name that inner field. Here the type asked for
  // is the reading error, so the flag is true.
  FakeGateway gateway;
  gateway.on("GET", kResources, {200, R"({"switches":[{"buttons":"2"}]})"});
  const auto [admin, text] = failureKindOf<JsonTypeError>(HueClient::resources(linkTo(gateway), "h"));
  EXPECT_TRUE(admin);
  EXPECT_EQ(text, "The gateway's Hue reply has \"buttons\" as a text instead of a number.");
}

}  // namespace hue_client_test
