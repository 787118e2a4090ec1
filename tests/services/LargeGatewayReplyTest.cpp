// A large reply of the gateway (250,000 keys, close to the cap of a status reply) is parsed off the
// thread that received it: the event loop keeps turning while it is read, and the call ends as it
// did with the reply parsed in place.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QThread>

#include <functional>

#include "services/CameraPreviewService.h"
#include "services/GatewayAdminCall.h"
#include "services/GatewayDeployService.h"
#include "services/GatewayJson.h"
#include "services/GatewayProjectSourceService.h"
#include "services/ProjectFileService.h"
#include "services/ZigbeeDiscoveryService.h"
#include "support/AwaitFuture.h"
#include "support/EventLoopStallMeter.h"
#include "support/FakeGateway.h"
#include "support/LargeProjectFixture.h"
#include "utils/Text.h"

namespace large_gateway_reply_test {

using namespace orbisane;
using orbisane::testing::FakeGateway;

namespace {

constexpr int kReplyKeys = 250000;
constexpr int kWaitMs = 120000;

// {"success":true,"k0":1,"k1":1,...}
const std::string& largeReply() {
  static const std::string reply = [] {
    std::string body = R"({"success":true)";
    for (int n = 0; n < kReplyKeys; ++n) body += ",\"k" + std::to_string(n) + "\":1";
    return body + "}";
  }();
  return reply;
}

double parseMilliseconds(const std::function<void()>& parse) {
  QElapsedTimer clock;
  clock.start();
  parse();
  return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

// The longest stall of the event loop until the call is done; the call may succeed or fail.
template <typename T>
double longestStallOf(QFuture<T> call) {
  orbisane::testing::EventLoopStallMeter meter;
  EXPECT_TRUE(meter.runUntil([&] { return call.isFinished(); }, kWaitMs));
  return meter.longestMs();
}

}  // namespace

TEST(LargeGatewayReply, IsParsedWhileTheEventLoopTurns) {
  FakeGateway gateway;
  gateway.on("GET", "/api/large", {200, largeReply()});
  gateway.on("GET", "/api/gateway/zigbee/status", {200, largeReply()});
  gateway.on("POST", "/api/cameras/preview-session", {200, largeReply()});
  gateway.on("GET", "/health", {204, ""});
  gateway.on("POST", "/api/project", {200, largeReply()});
  const QByteArray body = QByteArray::fromStdString(largeReply());
  const double parseMs = parseMilliseconds([&] { (void)gatewayReplyObject(body); });

  GatewayAdminRequest admin;
  admin.baseUri = gateway.baseUri();
  admin.path = "/api/large";
  struct Case {
    const char* name;
    std::function<double()> stall;
  };
  const std::vector<Case> cases = {
      {"admin call", [&] { return longestStallOf(gatewayAdminCall(admin)); }},
      {"zigbee status",
       [&] { return longestStallOf(ZigbeeDiscoveryService::getStatus(gateway.baseUri(), "")); }},
      {"camera preview",
       [&] {
         return longestStallOf(CameraPreviewService::startPreview(gateway.baseUri(), Json::object(), ""));
       }},
      {"deploy upload",
       [&] {
         return longestStallOf(GatewayDeployService::deploy(gateway.baseUri(), "", {}, Json::object()));
       }},
  };
  for (const Case& c : cases) {
    const double longestMs = c.stall();
    std::printf("%s: parse %.1f ms, longest stall %.1f ms\n", c.name, parseMs, longestMs);
    // Parsed in place the stall was the whole parse and more; the bound leaves room for a busy machine.
    EXPECT_LT(longestMs, parseMs * 3 / 4) << c.name;
  }
  // The calls still give the whole reply, and the deploy reports its stages on this thread.
  EXPECT_EQ(orbisane::testing::await(gatewayAdminCall(admin), kWaitMs).size(), std::size_t{kReplyKeys + 1});
  std::vector<DeployStage> stages;
  const auto onProgress = [&stages, thread = QThread::currentThread()](const DeployProgress& progress) {
    EXPECT_EQ(QThread::currentThread(), thread);
    stages.push_back(progress.stage);
  };
  EXPECT_EQ(orbisane::testing::await(
                GatewayDeployService::deploy(gateway.baseUri(), "", onProgress, Json::object()), kWaitMs)
                .size(),
            std::size_t{kReplyKeys + 1});
  EXPECT_EQ(stages, (std::vector<DeployStage>{DeployStage::checking, DeployStage::uploading,
                                              DeployStage::verifying, DeployStage::success}));
}

TEST(LargeGatewayReply, AProjectSourceIsParsedWhileTheEventLoopTurns) {
  const std::string text = ProjectFileService::encode(orbisane::testing::largeProjectMap(30000));
  FakeGateway gateway;
  gateway.on("GET", "/health", {204, ""});
  gateway.on("GET", "/api/project/source", {200, text});
  const double parseMs = parseMilliseconds([&] { (void)ProjectFileService::parse(text); });
  QFuture<GatewayProject> download = GatewayProjectSourceService::fetch(gateway.baseUri(), "");
  const double longestMs = longestStallOf(download);
  std::printf("project source of %zu bytes: parse %.1f ms, longest stall %.1f ms\n", text.size(), parseMs,
              longestMs);
  EXPECT_LT(longestMs, parseMs * 3 / 4);
  const GatewayProject downloaded = download.result();
  EXPECT_TRUE(downloaded.text() == text);
  EXPECT_TRUE(downloaded.project() == ProjectFileService::parse(text));
  EXPECT_EQ(downloaded.characterCount(), text::characterCount(text));
}

}  // namespace large_gateway_reply_test
