/*
 * Checks that the state's gateway link uses the address and deploy token the editor currently
 * holds: a default without a project, the project's saved values next, and the gateway form's
 * values once it is edited. Two fake gateways stand for the saved and the typed address, so the
 * one that receives a call shows where the link pointed.
 */
#include <gtest/gtest.h>

#include "document/EditorShellPageState.h"
#include "services/GatewayLink.h"
#include "support/AwaitFuture.h"
#include "support/FakeGateway.h"

namespace editor_gateway_link_test {

using namespace orbisane;
using orbisane::document::EditorShellPageState;
using orbisane::testing::FakeGateway;

namespace {

// The token the gateway received with an admin call made through the state's gateway link.
std::string tokenSeenThroughTheLink(const EditorShellPageState& state, const FakeGateway& gateway) {
  GatewayAdminRequest call;
  call.path = "/api/gateway/hue/discover";
  // The call must have finished before the request list is read; back() on an empty list is
  // undefined.
  orbisane::testing::await(state.gatewayLink().adminCall(call));
  const auto headers = gateway.requests().back().headers;
  const auto token = headers.find("x-orbisane-deploy-token");
  // A missing header gives an empty text, so the caller's comparison fails with a readable value.
  return token == headers.end() ? "" : token->second;
}

}  // namespace

TEST(EditorGatewayLink, WithoutAProjectTheDefaultGateway) {
  const EditorShellPageState state(false);
  EXPECT_EQ(state.gatewayLink().address(), "192.168.1.15:3127");
}

TEST(EditorGatewayLink, FollowsWhatTheGatewayFormHolds) {
  FakeGateway saved;
  FakeGateway typed;
  saved.on("GET", "/api/gateway/hue/discover", {200, "{}"});
  typed.on("GET", "/api/gateway/hue/discover", {200, "{}"});
  EditorShellPageState state(false);
  ActiveProject header;
  header = header.with(&ActiveProject::name, "Villa Rosa");
  header = header.with(&ActiveProject::gateway,
                       header.gateway().with(&GatewaySeed::localIp, saved.address().toStdString()));
  header =
      header.with(&ActiveProject::gateway, header.gateway().with(&GatewaySeed::deployToken, "saved-token"));
  state.project = header;
  EXPECT_EQ(state.gatewayLink().address(), saved.address());
  EXPECT_EQ(tokenSeenThroughTheLink(state, saved), "saved-token");

  GatewaySeed seed;
  // The form's text is used in cleaned form: the scheme and the closing slash drop off the
  // address, and the blanks around the token are trimmed.
  seed = seed.with(&GatewaySeed::localIp, "http://" + typed.address().toStdString() + "/");
  seed = seed.with(&GatewaySeed::deployToken, " typed-token ");
  state.gatewayFormEdited(seed);
  EXPECT_EQ(state.gatewayLink().address(), typed.address());
  EXPECT_EQ(tokenSeenThroughTheLink(state, typed), "typed-token");
  // Still the one call made before the form was edited, so the second went to the typed gateway
  // alone.
  EXPECT_EQ(saved.requests().size(), 1u);
}

}  // namespace editor_gateway_link_test
