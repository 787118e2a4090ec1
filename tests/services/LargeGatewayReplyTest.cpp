// A large reply of the gateway (250,000 keys, close to the cap of a status reply) is parsed off the
// thread that received it: the reply is read on another thread, the event loop answers while that
// thread works, and the call ends as it did with the reply parsed in place. (How long the window
// stands still is a figure of bench/GatewayReplyStallBenchmark.cpp.)
#include <gtest/gtest.h>

#include <QTest>
#include <QThread>

#include "services/CameraPreviewService.h"
#include "services/GatewayAdminCall.h"
#include "services/GatewayDeployService.h"
#include "services/GatewayJson.h"
#include "services/GatewayProjectSourceService.h"
#include "services/ProjectFileService.h"
#include "services/ZigbeeDiscoveryService.h"
#include "support/AwaitFuture.h"
#include "support/FakeGateway.h"
#include "support/LargeProjectFixture.h"
#include "support/OffThreadProbe.h"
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

// Runs the event loop until the call is done (it may succeed or fail), and checks that its reply was
// read on another thread while the window's thread answered.
template <typename T>
void expectReadOffTheWindowsThread(QFuture<T> call, const std::string& name) {
  orbisane::testing::OffThreadProbe probe;
  QFuture<T> probed = probe.probed(std::move(call));
  EXPECT_TRUE(QTest::qWaitFor([&] { return probed.isFinished(); }, kWaitMs)) << name;
  EXPECT_TRUE(probe.ranOffTheWindowsThread()) << name;
  EXPECT_TRUE(probe.windowAnswered()) << name;
}

}  // namespace

TEST(LargeGatewayReply, IsParsedWhileTheEventLoopTurns) {
  FakeGateway gateway;
  gateway.on("GET", "/api/large", {200, largeReply()});
  gateway.on("GET", "/api/gateway/zigbee/status", {200, largeReply()});
  gateway.on("POST", "/api/cameras/preview-session", {200, largeReply()});
  gateway.on("GET", "/health", {204, ""});
  gateway.on("POST", "/api/project", {200, largeReply()});

  GatewayAdminRequest admin;
  admin.baseUri = gateway.baseUri();
  admin.path = "/api/large";
  expectReadOffTheWindowsThread(gatewayAdminCall(admin), "admin call");
  expectReadOffTheWindowsThread(ZigbeeDiscoveryService::getStatus(gateway.baseUri(), ""), "zigbee status");
  expectReadOffTheWindowsThread(CameraPreviewService::startPreview(gateway.baseUri(), Json::object(), ""),
                                "camera preview");
  // The calls still give the whole reply, and the deploy reports its stages on this thread. (The
  // deploy reads its reply on a worker too, but ends on this thread, where it verifies the upload: the
  // probe at its end cannot see the worker.)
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
  orbisane::testing::OffThreadProbe probe;
  QFuture<GatewayProject> download = probe.probed(GatewayProjectSourceService::fetch(gateway.baseUri(), ""));
  ASSERT_TRUE(QTest::qWaitFor([&] { return download.isFinished(); }, kWaitMs));
  EXPECT_TRUE(probe.ranOffTheWindowsThread());
  EXPECT_TRUE(probe.windowAnswered());
  const GatewayProject downloaded = download.result();
  EXPECT_TRUE(downloaded.text() == text);
  EXPECT_TRUE(downloaded.project() == ProjectFileService::parse(text));
  EXPECT_EQ(downloaded.characterCount(), text::characterCount(text));
}

}  // namespace large_gateway_reply_test
