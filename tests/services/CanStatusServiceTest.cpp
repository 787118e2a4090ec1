#include <gtest/gtest.h>


#include "services/CanStatusService.h"
#include "support/AwaitFuture.h"
#include "support/FakeGateway.h"

namespace can_status_service_test {

using namespace orbisane;
using orbisane::testing::FakeGateway;

namespace {

constexpr const char* kFramesPath = "/api/gateway/can/frames";
constexpr const char* kSendPath = "/api/gateway/can/send";

CanSnapshot snapshotOf(const std::string& reply) {
  FakeGateway gateway;
  gateway.on("GET", kFramesPath, {200, reply});
  return orbisane::testing::await(CanStatusService::fetch(gateway.baseUri(), ""));
}

}  // namespace

TEST(CanStatusService, ReadsThePortAndTheFramesInTheGatewaysOrder) {
  const CanSnapshot snapshot = snapshotOf(R"({"success":true,
    "status": {"enabled": true, "running": true, "device": "can0", "bitrate": 250000.7, "listenOnly": true,
               "framesRx": 12, "framesTx": 3, "lastFrameAt": "2026-12-01T10:00:05Z", "lastError": ""},
    "frames": [
      {"time": "2026-12-01T10:00:05.5Z", "direction": "tx", "canId": 291, "extended": true, "data": "010AFF"},
      {"canId": 26, "rtr": true, "data": "01", "time": 12}
    ]})");
  const CanBusStatus& port = snapshot.status;
  EXPECT_TRUE(port.enabled && port.running && port.listenOnly);
  EXPECT_EQ(port.device, "can0");
  EXPECT_EQ(port.bitrate, 250000);
  EXPECT_EQ(port.framesRx, 12);
  EXPECT_EQ(port.framesTx, 3);
  ASSERT_TRUE(port.lastFrameAt);
  EXPECT_EQ(*port.lastFrameAt, QDateTime(QDate(2026, 12, 1), QTime(10, 0, 5), Qt::UTC));
  EXPECT_EQ(port.lastFrameAt->timeSpec(), Qt::LocalTime);

  ASSERT_EQ(snapshot.frames.size(), 2u);
  EXPECT_EQ(snapshot.frames[0].direction, "tx");
  EXPECT_EQ(snapshot.frames[0].canId, 291);
  EXPECT_TRUE(snapshot.frames[0].extended);
  EXPECT_EQ(snapshot.frames[0].dataText(), "01 0A FF");
  ASSERT_TRUE(snapshot.frames[0].time);
  EXPECT_EQ(snapshot.frames[0].time->time().msec(), 500);
  // Defaults: received, standard id, no time for a time that is not text.
  EXPECT_EQ(snapshot.frames[1].direction, "rx");
  EXPECT_FALSE(snapshot.frames[1].extended);
  EXPECT_EQ(snapshot.frames[1].time, std::nullopt);
  EXPECT_EQ(snapshot.frames[1].dataText(), "remote request");
}

TEST(CanStatusService, ReplyWithoutStatusOrFramesIsAPortNotSetUp) {
  const CanSnapshot snapshot = snapshotOf(R"({"success":true,"status":null})");
  EXPECT_EQ(snapshot, CanSnapshot{});
  EXPECT_FALSE(snapshot.status.enabled);
}

TEST(CanFrameEntry, DataTextPairsTheDigits) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""}, {"0", ""}, {"01", "01"}, {"010AF", "01 0A"}, {"010AFF", "01 0A FF"}, {"abcde", "ab cd"}};
  for (const auto& [data, text] : cases) {
    CanFrameEntry frame;
    frame.data = data;
    EXPECT_EQ(frame.dataText(), text) << data;
  }
}

// Values of the wrong kind fail the read with the reader's reason; the request and its query are as
// the gateway expects them.
TEST(CanStatusService, WrongKindsFailTheRead) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"status": {"enabled": "yes"}})", R"(The value of "enabled" must be true or false, not a text.)"},
      {R"({"status": [1]})", R"(The value of "status" must be an object, not a list.)"},
      {R"({"frames": {"a": 1}})", R"(The value of "frames" must be a list, not an object.)"},
      {R"({"frames": [1]})", R"(Every entry of "frames" must be an object, not a number.)"},
      {R"({"frames": [{"canId": "0x1A"}]})", R"(The value of "canId" must be a number, not a text.)"},
      {R"({"frames": [{"data": 10}]})", R"(The value of "data" must be a text, not a number.)"},
  };
  for (const auto& [reply, message] : cases) {
    FakeGateway gateway;
    gateway.on("GET", kFramesPath, {200, reply});
    EXPECT_EQ(
        orbisane::testing::failureOf<CanStatusException>(CanStatusService::fetch(gateway.baseUri(), "t")),
        message)
        << reply;
    const auto seen = gateway.requests().at(0);
    EXPECT_EQ(seen.method, "GET");
    EXPECT_EQ(seen.query, "limit=100");
    EXPECT_EQ(seen.headers.at("x-orbisane-deploy-token"), "t");
  }
}

TEST(CanStatusService, SendPostsTheTextsAsTypedAndGivesTheFrame) {
  const std::pair<const char*, const char*> replies[] = {
      {R"({"success":true,"frame":"123#010AFF"})", "123#010AFF"},
      {R"({"success":true})", ""},
      {R"({"frame":7})", ""},
  };
  for (const auto& [reply, frame] : replies) {
    FakeGateway gateway;
    gateway.on("POST", kSendPath, {200, reply});
    EXPECT_EQ(orbisane::testing::await(CanStatusService::send(gateway.baseUri(), "", " 01 0A ", "tok", true)),
              frame);
    const auto seen = gateway.requests().at(0);
    EXPECT_EQ(seen.body, R"({"canId":"","extended":true,"data":" 01 0A "})");
    EXPECT_EQ(seen.headers.at("content-type"), "application/json; charset=utf-8");
    EXPECT_EQ(seen.headers.at("x-orbisane-deploy-token"), "tok");
  }
}

TEST(CanStatusService, SendShowsTheGatewaysRefusal) {
  FakeGateway gateway;
  gateway.on("POST", kSendPath, {400, R"({"success":false,"error":"Invalid CAN id"})"});
  EXPECT_EQ(orbisane::testing::failureOf<CanStatusException>(
                CanStatusService::send(gateway.baseUri(), "XYZ", "", "", false)),
            "Invalid CAN id");
  EXPECT_EQ(gateway.requests().at(0).headers.count("x-orbisane-deploy-token"), 0u);
  EXPECT_EQ(gateway.requests().at(0).body, R"({"canId":"XYZ","extended":false,"data":""})");
}

}  // namespace can_status_service_test
