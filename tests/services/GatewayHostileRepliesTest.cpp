// Every gateway call against a gateway that never stops answering (a body or a head without end) or
// that answers with something that is not HTTP at all. Each test is a process of its own, so a crash
// takes no other test down.
#include <gtest/gtest.h>

#include <functional>
#include <iostream>

#include "services/GatewayAdminCall.h"
#include "services/GatewayDeployService.h"
#include "services/GatewayExceptions.h"
#include "services/GatewayProjectSourceService.h"
#include "support/AwaitFuture.h"
#include "support/FakeGateway.h"
#include "support/PeakMemory.h"

namespace gateway_hostile_replies_test {

using namespace orbisane;
using orbisane::testing::FakeGateway;
using orbisane::testing::peakMemoryBytes;
using orbisane::testing::resetPeakMemory;
using orbisane::testing::withSanitizerMemory;
using Conduct = FakeGateway::Conduct;

namespace {

constexpr qint64 kMebibyte = 1024 * 1024;
constexpr qint64 kStatusReplyCap = 4 * kMebibyte;
constexpr qint64 kSlackBytes = 48 * kMebibyte;  // the program's own growth, the connection's buffers
// Never reached by a call that ends at its cap, however slowly a loaded machine or a sanitizer build
// carries the hundreds of mebibytes of an endless body to it.
constexpr int kLongLimitMs = 240'000;
constexpr int kAwaitMs = 2 * kLongLimitMs;  // what the test waits for a call: beyond all its limits
constexpr int kShortLimitMs = 400;          // the injected limit of a call that cannot end otherwise
constexpr const char* kSourcePath = "/api/project/source";
constexpr const char* kHeadersTooLarge = "The gateway sent reply headers too large to read.";

// One gateway call as the user starts it, with its time limit and reply cap injected where the
// call has them; it ends with the user's message ("" when it succeeds).
struct GatewayCall {
  const char* name;
  const char* method;
  const char* path;  // where the hostile reply is scripted; the health check answers well elsewhere
  std::function<std::string(const QUrl& base, int limitMs)> run;
  std::string timeLimitMessage;  // "{base}" stands for the gateway's base address
};

// The message the call failed with, of whatever kind ("" when it succeeded): failures below HTTP
// pass through the admin call unchanged.
template <typename E, typename T>
std::string messageOf(QFuture<T> future) {
  return orbisane::testing::failureKindOf<E>(std::move(future), kAwaitMs).second;
}

GatewayCall healthCheck() {
  return {"health check", "GET", "/health",
          [](const QUrl& base, int limitMs) {
            return messageOf<GatewayDeployException>(GatewayDeployService::checkHealth(base, limitMs));
          },
          "Could not reach {base}. Check the gateway IP, Wi-Fi/network, and runtime service."};
}

GatewayCall upload() {
  return {"deploy upload", "POST", "/api/project",
          [](const QUrl& base, int limitMs) {
            return messageOf<GatewayDeployException>(GatewayDeployService::deploy(
                base, "t", {}, Json{{"project", "p"}}, DeployTimeLimits{kLongLimitMs, limitMs}));
          },
          "Gateway did not respond within 60 seconds during upload."};
}

GatewayCall adminCall() {
  return {"admin call", "GET", "/api/gateway/hue/discover",
          [](const QUrl& base, int limitMs) {
            GatewayAdminRequest request;
            request.baseUri = base;
            request.path = "/api/gateway/hue/discover";
            request.notFoundMessage = "This gateway does not have Philips Hue yet. Update its runtime first.";
            request.timeoutMs = limitMs;
            return messageOf<GatewayAdminException>(gatewayAdminCall(request));
          },
          "Gateway did not respond in time."};
}

GatewayCall sourceDownload(qint64 maxBytes = ProjectSourceLimits{}.maxBytes) {
  return {"project source download", "GET", kSourcePath,
          [maxBytes](const QUrl& base, int limitMs) {
            ProjectSourceLimits limits;
            limits.healthMs = kLongLimitMs;
            limits.downloadMs = limitMs;
            limits.maxBytes = maxBytes;
            return messageOf<GatewayDeployException>(GatewayProjectSourceService::fetch(base, "t", limits));
          },
          "The gateway did not send the project within 90 seconds."};
}

// What one call against one hostile reply came to.
struct Outcome {
  QUrl base;  // of the gateway it ran against
  std::string message;
  qint64 peakGrowthBytes = 0;
  std::uint64_t bytesSent = 0;  // of the endless reply, before the client went away
};

std::string withBase(std::string text, const QUrl& base) {
  const auto at = text.find("{base}");
  if (at != std::string::npos) text.replace(at, 6, base.toString().toStdString());
  return text;
}

// Runs the call against a gateway that answers the call's path with the reply (and its health check
// well). The figures go to the test's output. Which limit ended a call shows in its message, not in
// how long it took.
Outcome runAgainst(const GatewayCall& call, const FakeGateway::Reply& reply, int limitMs) {
  FakeGateway gateway;
  gateway.on("GET", "/health", {204, ""});
  gateway.on(call.method, call.path, reply);
  resetPeakMemory();
  const qint64 before = peakMemoryBytes();
  Outcome outcome;
  outcome.base = gateway.baseUri();
  outcome.message = call.run(gateway.baseUri(), limitMs);
  outcome.peakGrowthBytes = peakMemoryBytes() - before;
  outcome.bytesSent = gateway.endlessBytesSent();
  std::cout << call.name << ": \"" << outcome.message << "\" (limit " << limitMs << " ms), peak memory +"
            << outcome.peakGrowthBytes / kMebibyte << " MiB, " << outcome.bytesSent / kMebibyte
            << " MiB sent\n";
  return outcome;
}

std::string gatewayAt(const QUrl& base) {
  return QStringLiteral("%1:%2").arg(base.host()).arg(base.port()).toStdString();
}

}  // namespace

// The body never ends: each call stops reading once the body passes its cap, with the message it gives
// for an over-large reply (the health check reads no body: the status alone counts).
TEST(GatewayHostileReplies, AnEndlessBodyEndsEachCallAtItsCap) {
  struct Case {
    GatewayCall call;
    std::string message;
    qint64 cap;
  };
  const std::vector<Case> cases = {
      {healthCheck(), "", kStatusReplyCap},
      {upload(), "Gateway did not return a deploy response. Restart the gateway runtime and try again.",
       kStatusReplyCap},
      {adminCall(), "Gateway did not return a valid response.", kStatusReplyCap},
      {sourceDownload(16 * kMebibyte), "The gateway sent something that is not a Orbisane project file.",
       16 * kMebibyte},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call.name);
    const Outcome outcome = runAgainst(c.call, {.conduct = Conduct::endlessChunks}, kLongLimitMs);
    EXPECT_EQ(outcome.message, c.message);
    EXPECT_LT(outcome.peakGrowthBytes, withSanitizerMemory(c.cap + kSlackBytes));
    EXPECT_LT(static_cast<qint64>(outcome.bytesSent), c.cap + kSlackBytes);
  }
}

TEST(GatewayHostileReplies, AnEndlessBodyEndsTheDownloadAtItsDefaultCap) {
  const qint64 cap = ProjectSourceLimits{}.maxBytes;
  const Outcome outcome = runAgainst(sourceDownload(), {.conduct = Conduct::endlessChunks}, kLongLimitMs);
  EXPECT_EQ(outcome.message, "The gateway sent something that is not a Orbisane project file.");
  EXPECT_LT(outcome.peakGrowthBytes, withSanitizerMemory(cap + kSlackBytes));
  EXPECT_LT(static_cast<qint64>(outcome.bytesSent), cap + kSlackBytes);
}

// A head that never ends: fast, it passes the headers' size limit at once; trickled, the time limit
// ends it, as it ends a body that trickles without end. Either way the call ends by its limit.
TEST(GatewayHostileReplies, AnEndlessHeadEndsEachCallByItsTimeLimit) {
  using namespace std::chrono_literals;
  struct Reply {
    const char* name;
    FakeGateway::Reply reply;
    bool trickled;
  };
  const std::vector<Reply> replies = {
      {"header line", {.conduct = Conduct::endlessHeaderLine}, false},
      {"header lines", {.conduct = Conduct::endlessHeaders}, false},
      {"trickled header line",
       {.conduct = Conduct::endlessHeaderLine, .endlessPieceBytes = 16, .endlessGap = 10ms},
       true},
      {"trickled header lines",
       {.conduct = Conduct::endlessHeaders, .endlessPieceBytes = 16, .endlessGap = 10ms},
       true},
      {"trickled body",
       {.conduct = Conduct::endlessChunks, .endlessPieceBytes = 16, .endlessGap = 10ms},
       true},
  };
  for (const GatewayCall& call : {healthCheck(), upload(), adminCall(), sourceDownload()}) {
    for (const Reply& r : replies) {
      SCOPED_TRACE(std::string(call.name) + " / " + r.name);
      const Outcome outcome = runAgainst(call, r.reply, r.trickled ? kShortLimitMs : kLongLimitMs);
      EXPECT_EQ(outcome.message,
                r.trickled ? withBase(call.timeLimitMessage, outcome.base) : kHeadersTooLarge);
      EXPECT_LT(outcome.peakGrowthBytes, withSanitizerMemory(kSlackBytes));
    }
  }
}

// Something else than an HTTP server listens at the address: the call says so.
TEST(GatewayHostileReplies, AReplyThatIsNotHttpSaysSo) {
  const std::vector<std::pair<const char*, std::string>> replies = {
      {"a secure shell", "SSH-2.0-OpenSSH_9.6\r\n"},
      {"a secure shell refusing", "Protocol mismatch.\n"},
      {"a mail server", "220 mail.example ESMTP ready\r\n"},
      {"a TLS record", std::string("\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03", 11)},
      {"random bytes", std::string("\x00\xff\x13\x37\x80\x81\x82\n\n\r\n\r\n", 13)},
      {"an HTTP version that is not 1.x", "HTTP/9.9 200 OK\r\n\r\n{}"},
      {"a status that is not a number", "HTTP/1.1 2x0 OK\r\n\r\n{}"},
      {"a status line alone without a status", "HTTP/1.1\r\n\r\n"},
  };
  for (const GatewayCall& call : {healthCheck(), upload(), adminCall(), sourceDownload()}) {
    for (const auto& [name, bytes] : replies) {
      SCOPED_TRACE(std::string(call.name) + " / " + name);
      FakeGateway gateway;
      gateway.on("GET", "/health", {204, ""});
      gateway.on(call.method, call.path, {.body = bytes, .conduct = Conduct::notHttp});
      EXPECT_EQ(call.run(gateway.baseUri(), kLongLimitMs),
                "The gateway at " + gatewayAt(gateway.baseUri()) + " did not answer in HTTP.");
    }
  }
}

// A call that a hostile gateway kept busy leaves nothing behind for the next call to another gateway,
// though the hostile one goes on sending.
TEST(GatewayHostileReplies, AnEndlessHeadLeavesTheNextCallWhole) {
  using namespace std::chrono_literals;
  const std::vector<std::pair<const char*, FakeGateway::Reply>> replies = {
      {"fast", {.conduct = Conduct::endlessHeaderLine}},
      {"trickled", {.conduct = Conduct::endlessHeaderLine, .endlessPieceBytes = 16, .endlessGap = 10ms}},
  };
  for (const auto& [name, reply] : replies) {
    SCOPED_TRACE(name);
    FakeGateway hostile;
    hostile.on("GET", "/api/gateway/hue/discover", reply);
    EXPECT_NE(adminCall().run(hostile.baseUri(), kShortLimitMs), "");
    FakeGateway healthy;
    healthy.on("GET", "/api/gateway/hue/discover", {200, R"({"success":true})"});
    EXPECT_EQ(adminCall().run(healthy.baseUri(), 5000), "");
  }
}

}  // namespace gateway_hostile_replies_test
