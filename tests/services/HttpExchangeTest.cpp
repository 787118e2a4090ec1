#include <gtest/gtest.h>

#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QTest>

#include <memory>

#include "services/GatewayDeployService.h"
#include "services/GatewayExceptions.h"
#include "services/HttpExchange.h"
#include "support/AwaitFuture.h"
#include "support/FakeGateway.h"
#include "support/HeldNameLookup.h"

namespace http_exchange_test {

using namespace orbisane;
using orbisane::testing::await;
using orbisane::testing::closedLocalPort;
using orbisane::testing::FakeGateway;
using orbisane::testing::HeldNameLookup;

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

constexpr const char* kTimedOut = "(timed out)";
constexpr const char* kOversize = "(over the cap)";
constexpr const char* kBadLength = "The gateway sent a reply whose length cannot be read.";
constexpr const char* kHeadTooLarge = "The gateway sent reply headers too large to read.";
constexpr const char* kClosedBefore = "The gateway closed the connection before it answered.";

// What an exchange came to, in one line of a table: the status, the body and how it failed ("" when
// it did not).
struct Seen {
  int status = 0;
  std::string body;
  std::string failure;
  bool operator==(const Seen&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Seen& seen) {
  return out << seen.status << " \"" << seen.body << "\" " << seen.failure;
}

Seen seenOf(const HttpResult& result) {
  std::string failure = result.transportError.toStdString();
  if (result.timedOut) failure = kTimedOut;
  if (result.oversize) failure = kOversize;
  if (result.socketFailure) failure = "(unreachable)";
  return {result.status, result.body.toStdString(), failure};
}

// A self-signed certificate for 127.0.0.1 with its key, made for these tests alone.
constexpr const char* kSelfSignedCertificate = R"(-----BEGIN CERTIFICATE-----
MIIBjzCCATagAwIBAgIUYxVAuos9Wt32v4UtJvyBAs6dBmgwCgYIKoZIzj0EAwIw
FDESMBAGA1UEAwwJMTI3LjAuMC4xMCAXDTI2MTIxNjIxMjkwMVoYDzIxMjYxMTIy
MjEyOTAxWjAUMRIwEAYDVQQDDAkxMjcuMC4wLjEwWTATBgcqhkjOPQIBBggqhkjO
PQMBBwNCAAQyBkFXSKMoQcvbo8k3ogXmskqrXVdRWfhQa55xye3uDake3iwgL1k/
6FBmlZBwQz6b8dqSkPepnjUrAGQ+1RVUo2QwYjAdBgNVHQ4EFgQU18g+/ntACIB6
Mahosq+EnQkYWZswHwYDVR0jBBgwFoAU18g+/ntACIB6Mahosq+EnQkYWZswDwYD
VR0TAQH/BAUwAwEB/zAPBgNVHREECDAGhwR/AAABMAoGCCqGSM49BAMCA0cAMEQC
IEpk3PNLJi28hJEbUDAWi4yLdmqJPcU75vWEgUOqDatzAiApzAOjO9x0VRqhCcAv
gM+GjMxq2jM1ucuo8HesAV4lHg==
-----END CERTIFICATE-----
)";
constexpr const char* kSelfSignedKey = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgD+NQs5kUhRSXcbl3
q8ltHgzHOzRZTsbTbZ80fTVqqIihRANCAAQyBkFXSKMoQcvbo8k3ogXmskqrXVdR
WfhQa55xye3uDake3iwgL1k/6FBmlZBwQz6b8dqSkPepnjUrAGQ+1RVU
-----END PRIVATE KEY-----
)";

}  // namespace

// Every framing of a reply, sent at once, in pieces of seven bytes and byte by byte, read with a cap
// of 64 bytes. A reply that is not complete while its connection stays open ends at the time limit.
TEST(HttpExchange, ReadsEveryFramingWholeOrInPieces) {
  constexpr qint64 kCap = 64;
  constexpr int kShortLimitMs = 400;
  constexpr int kLimitForTheRestMs = 120'000;
  const std::string chunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
  const std::string headBeyondLimit = "HTTP/1.1 200 OK\r\nX-Pad: " + std::string(64 * 1024, 'a') + "\r\n\r\n";
  struct Case {
    const char* name;
    std::string reply;
    bool closed;  // the connection ends after the bytes
    Seen seen;
    const char* method = "GET";
  };
  const std::vector<Case> cases = {
      {"length", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello", false, {200, "hello", ""}},
      {"length, bytes after it not read",
       "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nhello",
       false,
       {200, "he", ""}},
      {"length at the cap",
       "HTTP/1.0 201 Created\r\nContent-Length: 64\r\n\r\n" + std::string(64, 'x'),
       false,
       {201, std::string(64, 'x'), ""}},
      {"length beyond the cap", "HTTP/1.1 200 OK\r\nContent-Length: 65\r\n\r\n", false, {200, "", kOversize}},
      {"no length: until the end",
       "HTTP/1.1 500 Oops\r\n\r\n{\"error\":1}",
       true,
       {500, "{\"error\":1}", ""}},
      {"no length: still reading", "HTTP/1.1 500 Oops\r\n\r\n{\"error\":1}", false, {500, "", kTimedOut}},
      {"no length beyond the cap",
       "HTTP/1.1 200 OK\r\n\r\n" + std::string(65, 'x'),
       true,
       {200, "", kOversize}},
      {"chunks with extensions and trailers",
       chunked + "3;x=1\r\nabc\r\nA\r\n0123456789\r\n0\r\nX-Sum: 1\r\n\r\n",
       false,
       {200, "abc0123456789", ""}},
      // A chunk's size is not handed on: a chunk beyond the cap is refused once its bytes arrive.
      {"chunks beyond the cap",
       chunked + "40\r\n" + std::string(64, 'x') + "\r\n1\r\nx",
       false,
       {200, "", kOversize}},
      {"chunks beyond the cap, its bytes withheld",
       chunked + "40\r\n" + std::string(64, 'x') + "\r\n1\r\n",
       false,
       {200, "", kTimedOut}},
      {"chunked wins over a length",
       "HTTP/1.1 200 OK\r\nContent-Length: 1\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nok\r\n0\r\n\r\n",
       false,
       {200, "ok", ""}},
      {"chunk size not hex", chunked + "zz\r\n", false, {200, "", kBadLength}},
      {"chunk size with a minus", chunked + "-0\r\n\r\n", false, {200, "", kBadLength}},
      {"chunk size with a plus",
       chunked + "+10\r\n0123456789abcdef\r\n0\r\n\r\n",
       false,
       {200, "", kBadLength}},
      {"chunk size with 0x", chunked + "0x10\r\n0123456789abcdef\r\n0\r\n\r\n", false, {200, "", kBadLength}},
      {"chunk without its line end", chunked + "2\r\nokXX\r\n", false, {200, "", kBadLength}},
      // What follows a chunk size up to the line end is taken for its extensions, however long.
      {"chunk size line without end", chunked + "1" + std::string(2000, ' '), false, {200, "", kTimedOut}},
      // The digits of a length count; of two lengths the last.
      {"length not a number",
       "HTTP/1.1 200 OK\r\nContent-Length: 5x\r\n\r\nhello",
       false,
       {200, "hello", ""}},
      {"two different lengths",
       "HTTP/1.1 200 OK\r\nContent-Length: 5\r\ncontent-length: 6\r\n\r\nhello",
       false,
       {200, "", kTimedOut}},
      // A length too long to be a number announces more than any body: the body cut off by the close
      // is not the whole one.
      {"length beyond any number, then closed",
       "HTTP/1.1 200 OK\r\nContent-Length: 99999999999999999999\r\n\r\nhello",
       true,
       {0, "", kBadLength}},
      {"line ends without carriage returns",
       "HTTP/1.1 200 OK\nContent-Length: 2\n\nok",
       false,
       {200, "ok", ""}},
      {"an interim reply first",
       "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok",
       false,
       {200, "ok", ""}},
      {"no body with 204", "HTTP/1.1 204 No Content\r\nContent-Length: 10\r\n\r\n", false, {204, "", ""}},
      {"no body for HEAD", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n", false, {200, "", ""}, "HEAD"},
      {"headers beyond their limit", headBeyondLimit, false, {0, "", kHeadTooLarge}},
      {"a head cut short", "HTTP/1.1 200 OK\r\nContent-Le", true, {0, "", kClosedBefore}},
      {"not HTTP", "SSH-2.0-OpenSSH_9.6\r\n", true, {0, "", "not HTTP"}},
      {"not HTTP at the first byte", std::string(1, '\0'), false, {0, "", "not HTTP"}},
      {"HTTP of another version", "HTTP/2 200\r\n\r\n", false, {0, "", "not HTTP"}},
      {"a status of two digits", "HTTP/1.1 20 OK\r\n\r\n", false, {0, "", "not HTTP"}},
      {"a status out of range", "HTTP/1.1 999 OK\r\n\r\n", false, {0, "", "not HTTP"}},
  };
  for (const Case& c : cases) {
    for (const std::size_t piece : {std::size_t{0}, std::size_t{7}, std::size_t{1}}) {
      SCOPED_TRACE(std::string(c.name) + ", pieces of " + std::to_string(piece));
      FakeGateway gateway;
      gateway.on(c.method, "/r",
                 {.body = c.reply,
                  .conduct = c.closed ? FakeGateway::Conduct::notHttp : FakeGateway::Conduct::raw,
                  .rawPieceBytes = piece});
      Seen expected = c.seen;
      if (expected.failure == "not HTTP")
        expected.failure = "The gateway at " + gateway.address().toStdString() + " did not answer in HTTP.";
      // Only a reply that ends at the time limit is given a short one; every other reply ends by its
      // own bytes, however slowly a loaded machine sends them.
      const int limitMs = expected.failure == kTimedOut ? kShortLimitMs : kLimitForTheRestMs;
      EXPECT_EQ(seenOf(await(HttpExchange::send(requestTo(gateway, "/r"), c.method, {}, limitMs, kCap))),
                expected);
    }
  }
}

// A redirect is a status like any other: its target is never asked for.
TEST(HttpExchange, ARedirectIsNotFollowed) {
  FakeGateway gateway;
  FakeGateway::Reply moved{302, R"({"moved":true})"};
  moved.headers["Location"] = gateway.baseUri().toString().toStdString() + "/other";
  gateway.on("GET", "/x", moved);
  gateway.on("GET", "/other", {200, "{}"});
  const HttpResult result = get(requestTo(gateway, "/x", "token"));
  EXPECT_EQ(result.status, 302);
  EXPECT_EQ(result.body, R"({"moved":true})");
  const auto seen = gateway.requests();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].path, "/x");
}

// An https gateway whose certificate no authority of the system vouches for is not talked to: the
// call fails on the peer check, with the message that names the gateway.
TEST(HttpExchange, AnHttpsGatewayWithAnUntrustedCertificateFailsThePeerCheck) {
  QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
  tls.setLocalCertificate(QSslCertificate(QByteArray(kSelfSignedCertificate)));
  tls.setPrivateKey(QSslKey(QByteArray(kSelfSignedKey), QSsl::Ec));
  QSslServer server;
  server.setSslConfiguration(tls);
  ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
  const QUrl base(QStringLiteral("https://127.0.0.1:%1").arg(server.serverPort()));
  const std::string refused =
      "The gateway at 127.0.0.1:" + std::to_string(server.serverPort()) + " could not prove who it is (";

  const HttpResult result = get(QNetworkRequest(QUrl(base.toString() + "/health")));
  EXPECT_FALSE(result.responded());
  EXPECT_FALSE(result.socketFailure);
  EXPECT_EQ(result.transportError.toStdString().rfind(refused, 0), 0u) << result.transportError.toStdString();
  const std::string health =
      orbisane::testing::failureOf<GatewayDeployException>(GatewayDeployService::checkHealth(base));
  EXPECT_EQ(health.rfind(refused, 0), 0u) << health;
}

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

// A request whose gateway's host name is still being looked up (a name server slow to answer) ends as
// soon as its owner goes (the dialog that closed) or its time limit passes: the window's thread never
// waits for the lookup, which takes as long as the name servers do. Nothing reaches the gateway.
TEST(HttpExchange, ARequestEndsAtOnceWhileItsHostIsStillLookedUp) {
  struct Case {
    const char* name;
    int limitMs;
    bool ownerGoes;
    std::string failure;
  };
  const std::vector<Case> cases = {
      {"owner gone", 0, true, "The request was cancelled."},
      {"time limit", 1500, false, kTimedOut},
  };
  FakeGateway gateway;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeldNameLookup lookup;
    auto owner = std::make_unique<QObject>();
    QFuture<HttpResult> future =
        HttpExchange::send(QNetworkRequest(HeldNameLookup::url(gateway.port(), "/x")), "GET", {}, c.limitMs,
                           HttpExchange::kMaxStatusReplyBytes, owner.get());
    ASSERT_TRUE(QTest::qWaitFor([&lookup] { return lookup.held(); }, kLimitMs));
    if (c.ownerGoes) owner.reset();
    const HttpResult result = await(future);
    EXPECT_TRUE(lookup.held()) << "the request waited for the lookup to end";
    EXPECT_EQ(seenOf(result).failure, c.failure);
  }
  EXPECT_TRUE(gateway.requests().empty());
}

}  // namespace http_exchange_test
