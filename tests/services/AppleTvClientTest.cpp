// The Apple TV client against a real HTTP server on 127.0.0.1: the bodies of its three calls (the
// PIN trimmed), the replies it reads, the Apple TV text for a gateway without the endpoint, a wrong
// PIN and replies of the wrong shape.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/AppleTvClient.h"
#include "services/GatewayExceptions.h"
#include "support/AwaitFuture.h"
#include "support/FakeGateway.h"
#include "utils/JsonRead.h"

namespace apple_tv_client_test {

using namespace orbisane;
using orbisane::testing::await;
using orbisane::testing::failureKindOf;
using orbisane::testing::FakeGateway;

namespace {

// One endpoint for each call of the client; the failure test also uses the path to choose which
// call to make.
constexpr const char* kDiscover = "/api/gateway/appletv/discover";
constexpr const char* kStart = "/api/gateway/appletv/pair/start";
constexpr const char* kFinish = "/api/gateway/appletv/pair/finish";

// The token given here is the one looked for in the request headers below.
GatewayLink linkTo(const FakeGateway& gateway) { return GatewayLink(gateway.address(), "tok-9"); }

}  // namespace

TEST(AppleTvClient, EachCallPostsItsBody) {
  FakeGateway gateway;
  gateway.on("POST", kDiscover, {200, R"({"devices":[{"id":"AA","name":"Den"}]})"});
  gateway.on("POST", kStart, {200, R"({"pairingId":"p-7","deviceId":"AA","kind":"airplay"})"});
  gateway.on("POST", kFinish, {200, R"({"success":true})"});
  const std::vector<AppleTvFound> found = await(AppleTvClient::discover(linkTo(gateway)));
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].name, "Den");
  const AppleTvPairing pairing = await(AppleTvClient::startPairing(linkTo(gateway), "AA", "companion"));
  EXPECT_EQ(pairing.pairingId, "p-7");
  // The blank and the tab around the PIN must be gone from the body, which leaves 1234.
  await(AppleTvClient::finishPairing(linkTo(gateway), "p-7", " 1234\t"));
  const auto seen = gateway.requests();
  // Each call was awaited before the next one, so the requests stand in the order of the calls.
  ASSERT_EQ(seen.size(), 3u);
  // A search has no parameters but still posts an empty JSON object.
  EXPECT_EQ(seen[0].body, "{}");
  // Parsing and dumping again evens out the spacing, so that the content is what is compared.
  EXPECT_EQ(Json::parse(seen[1].body).dump(), R"({"deviceId":"AA","kind":"companion"})");
  EXPECT_EQ(Json::parse(seen[2].body).dump(), R"({"pairingId":"p-7","pin":"1234"})");
  for (const auto& request : seen) {
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.headers.at("x-orbisane-deploy-token"), "tok-9");
  }
}

TEST(AppleTvClient, AStartWithoutPairingIdFinishesWithTheEmptyId) {
  FakeGateway gateway;
  gateway.on("POST", kStart, {200, R"({"success":true})"});
  gateway.on("POST", kFinish, {200, R"({"success":true})"});
  // A reply without pairingId is no failure: the pairing carries an empty id, and finishPairing
  // must still send the key instead of leaving it out.
  const AppleTvPairing pairing = await(AppleTvClient::startPairing(linkTo(gateway), "AA", "airplay"));
  await(AppleTvClient::finishPairing(linkTo(gateway), QString::fromStdString(pairing.pairingId), "42"));
  EXPECT_EQ(Json::parse(gateway.requests().back().body).dump(), R"({"pairingId":"","pin":"42"})");
}

TEST(AppleTvClient, FailuresCarryTheTextForTheUser) {
  // The label why shows up when a case fails, path selects the call, and text is the exact message
  // expected from it.
  struct Case {
    const char* why;
    const char* path;
    FakeGateway::Reply reply;
    std::string text;
  };
  // The first two replies have no body, so their text follows from the status alone, while a wrong
  // PIN is reported in the gateway's own words. The last three come with status 200 and fail on
  // the type of a value, with a message that names the key, the type found and the type wanted.
  const std::vector<Case> cases = {
      {"no endpoint", kDiscover, {404, ""}, AppleTvClient::kNotFound},
      {"refused token", kDiscover, {403, ""}, admin_messages::kRefused},
      {"a wrong PIN", kFinish, {400, R"({"error":"Wrong PIN."})"}, "Wrong PIN."},
      {"devices of the wrong kind",
       kDiscover,
       {200, R"({"devices":"none"})"},
       "The gateway's Apple TV reply has \"devices\" as a text instead of a list."},
      {"an address of the wrong kind",
       kDiscover,
       {200, R"({"devices":[{"address":1}]})"},
       "The gateway's Apple TV reply has \"address\" as a number instead of a text."},
      {"a kind of the wrong kind",
       kStart,
       {200, R"({"pairingId":"p","kind":2})"},
       "The gateway's Apple TV reply has \"kind\" as a number instead of a text."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // A new gateway for each case, so that no reply or request carries over into the next.
    FakeGateway gateway;
    gateway.on("POST", c.path, c.reply);
    std::string text;
    // Wrapped in std::string because == on two const char pointers compares addresses, not text.
    if (std::string(c.path) == kDiscover)
      text = failureKindOf<GatewayAdminException>(AppleTvClient::discover(linkTo(gateway))).second;
    else if (std::string(c.path) == kStart)
      text =
          failureKindOf<GatewayAdminException>(AppleTvClient::startPairing(linkTo(gateway), "A", "airplay"))
              .second;
    else
      text = failureKindOf<GatewayAdminException>(AppleTvClient::finishPairing(linkTo(gateway), "p", "1"))
                 .second;
    EXPECT_EQ(text, c.text);
  }
}

}  // namespace apple_tv_client_test
