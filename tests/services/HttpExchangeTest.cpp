#include <gtest/gtest.h>

#include "services/HttpExchange.h"
#include "support/AwaitFuture.h"
#include "support/FakeGateway.h"

namespace http_exchange_test {

using namespace orbisane;
using orbisane::testing::await;
using orbisane::testing::closedLocalPort;
using orbisane::testing::FakeGateway;

namespace {

constexpr int kLimitMs = 10000;

QNetworkRequest requestTo(const FakeGateway& gateway, const QString& path, const QByteArray& token = {}) {
  QNetworkRequest request(QUrl(gateway.baseUri().toString() + path));
  if (!token.isEmpty()) request.setRawHeader("X-Orbisane-Deploy-Token", token);
  return request;
}

HttpResult get(const QNetworkRequest& request, int limitMs = kLimitMs) {
  return await(HttpExchange::send(request, "GET", {}, limitMs));
}

bool hasHeader(const FakeGateway::Request& request, const std::string& name) {
  return request.headers.count(name) != 0;
}

}  // namespace

// Requests in turn to two gateways: each goes to its own address with only its own headers, and no
// cookie a gateway set, no token of an earlier request, comes back with a later one.
TEST(HttpExchange, EachRequestCarriesOnlyItsOwnHeaders) {
  FakeGateway first;
  FakeGateway second;
  const FakeGateway::Reply withCookie{
      .status = 200, .body = "{}", .headers = {{"Set-Cookie", "session=s1; Path=/"}}};
  first.on("GET", "/login", withCookie);
  first.on("GET", "/x", {200, "{}"});
  second.on("GET", "/login", withCookie);
  second.on("GET", "/x", {200, "{}"});

  struct Step {
    FakeGateway* gateway;
    const char* path;
    QByteArray token;
  };
  const std::vector<Step> steps = {
      {&first, "/login", "first-token"},   {&second, "/x", {}}, {&first, "/x", {}},
      {&second, "/login", "second-token"}, {&first, "/x", {}},  {&second, "/x", {}},
  };
  for (const Step& step : steps) EXPECT_EQ(get(requestTo(*step.gateway, step.path, step.token)).status, 200);

  const auto seenByFirst = first.requests();
  const auto seenBySecond = second.requests();
  ASSERT_EQ(seenByFirst.size(), 3u);
  ASSERT_EQ(seenBySecond.size(), 3u);
  const std::vector<std::pair<FakeGateway::Request, const char*>> expected = {
      {seenByFirst[0], "first-token"},   {seenByFirst[1], ""},  {seenByFirst[2], ""}, {seenBySecond[0], ""},
      {seenBySecond[1], "second-token"}, {seenBySecond[2], ""},
  };
  for (const auto& [request, token] : expected) {
    SCOPED_TRACE(request.path);
    EXPECT_FALSE(hasHeader(request, "cookie"));
    EXPECT_FALSE(hasHeader(request, "authorization"));
    if (*token == '\0')
      EXPECT_FALSE(hasHeader(request, "x-orbisane-deploy-token"));
    else
      EXPECT_EQ(request.headers.at("x-orbisane-deploy-token"), token);
    // Each request's connection ends with it.
    EXPECT_EQ(request.headers.at("connection"), "close");
  }
}

// A request that failed, timed out or broke off leaves nothing behind for the next one.
TEST(HttpExchange, AFailedRequestLeavesTheNextOneWhole) {
  FakeGateway gateway;
  gateway.on("GET", "/x", {200, R"({"ok":true})"});
  gateway.on("GET", "/slow", {.status = 200, .body = "{}", .delay = std::chrono::seconds(30)});
  gateway.on("GET", "/closing", {.conduct = FakeGateway::Conduct::closeBeforeHeaders});
  const QUrl closed(QStringLiteral("http://127.0.0.1:%1/x").arg(closedLocalPort()));

  struct Case {
    const char* name;
    QNetworkRequest failing;
    int limitMs;
  };
  const std::vector<Case> cases = {
      {"unreachable", QNetworkRequest(closed), kLimitMs},
      {"time limit", requestTo(gateway, "/slow"), 150},
      {"closed before answering", requestTo(gateway, "/closing"), kLimitMs},
  };
  for (const Case& failing : cases) {
    SCOPED_TRACE(failing.name);
    const HttpResult failed = get(failing.failing, failing.limitMs);
    EXPECT_FALSE(failed.responded());
    const HttpResult next = get(requestTo(gateway, "/x"));
    EXPECT_EQ(next.status, 200);
    EXPECT_EQ(next.body, R"({"ok":true})");
    EXPECT_FALSE(next.timedOut || next.socketFailure || !next.transportError.isEmpty());
  }
}

}  // namespace http_exchange_test
