#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "services/CameraPreviewService.h"
#include "support/AwaitFuture.h"
#include "support/FakeGateway.h"
#include "support/HostileJson.h"
#include "support/SettleEvents.h"

namespace camera_preview_service_test {

using namespace orbisane;
using orbisane::testing::FakeGateway;

namespace {

const Json kCamera = Json::parse(R"({"cameraPassword":"pw","cameraType":"generic","cameraUseRtsp":true,
  "cameraLocalPort":"554","zoom":3,"cameraImagePath":"Streaming/Channels/101"})");

std::string startFailure(const QUrl& base, int timeLimitMs = CameraPreviewService::kTimeLimitMs) {
  return orbisane::testing::failureOf<CameraPreviewException>(
      CameraPreviewService::startPreview(base, kCamera, "Front door", timeLimitMs));
}

std::string part(const std::string& jpeg, const char* lengthHeader = "Content-Length: ") {
  return "--frame\r\nContent-Type: image/jpeg\r\n" + std::string(lengthHeader) + std::to_string(jpeg.size()) +
         "\r\n\r\n" + jpeg + "\r\n";
}

struct Collected {
  std::vector<QByteArray> frames;
  QStringList failures;
  bool ended = false;
};

Collected collect(MjpegStream& stream, int waitMs = 10'000) {
  Collected out;
  QObject::connect(&stream, &MjpegStream::frame, [&](const QByteArray& f) { out.frames.push_back(f); });
  QObject::connect(&stream, &MjpegStream::failed, [&](const QString& m) { out.failures << m; });
  QObject::connect(&stream, &MjpegStream::ended, [&] { out.ended = true; });
  stream.start();
  EXPECT_TRUE(QTest::qWaitFor([&] { return out.ended; }, waitMs)) << "the stream did not end";
  return out;
}

}  // namespace

TEST(CameraPreviewService, SessionRequestBodyOrderAndNulls) {
  EXPECT_EQ(
      CameraPreviewService::sessionRequestBody(kCamera, "Front door").dump(),
      R"({"label":"Front door","cameraType":"generic","cameraUseRtsp":true,"cameraStreamTransport":null,)"
      R"("cameraImagePath":"Streaming/Channels/101","cameraUseLocalConnection":null,"cameraLocalAddress":null,)"
      R"("cameraLocalPort":"554","cameraExternalAddress":null,"cameraExternalPort":null,"cameraUsername":null,)"
      R"("cameraPassword":"pw"})");
}

TEST(CameraPreviewService, StartsASessionWithoutTheToken) {
  FakeGateway gateway;
  gateway.on("POST", "/api/cameras/preview-session",
             {200, R"({"success":true,"mjpegUrl":"http://127.0.0.1/stream/1","id":"s1"})"});
  const CameraPreviewSession session =
      orbisane::testing::await(CameraPreviewService::startPreview(gateway.baseUri(), kCamera, "Front door"));
  EXPECT_EQ(session.mjpegUrl, "http://127.0.0.1/stream/1");
  const auto seen = gateway.requests().at(0);
  EXPECT_EQ(seen.headers.at("content-type"), "application/json; charset=utf-8");
  EXPECT_EQ(seen.headers.count("x-orbisane-deploy-token"), 0u);
  EXPECT_EQ(Json::parse(seen.body)["label"], "Front door");
}

TEST(CameraPreviewService, StartFailures) {
  struct Case {
    FakeGateway::Reply reply;
    std::string message;
  };
  const std::vector<Case> cases = {
      {{200, R"({"success":"true","mjpegUrl":"http://x/s"})"}, "Gateway returned 200."},
      {{500, R"({"success":false,"error":"Camera offline"})"}, "Camera offline"},
      // The gateway's message that repeats the camera's password shows it masked.
      {{502, R"x({"success":false,"error":"rtsp://admin:pw@10.0.0.9:554/live: 401 Unauthorized (pw)"})x"},
       "rtsp://admin:***@10.0.0.9:554/live: 401 Unauthorized (***)"},
      {{503, R"({"success":false})"}, "Gateway returned 503."},
      {{200, "not json"}, "Gateway did not return a preview response."},
      {{200, "[1]"}, "Gateway did not return a preview response."},
      {{200, R"({"success":true,"mjpegUrl":null})"}, "Gateway returned 200."},
      {{200,
        R"({"success":true,"mjpegUrl":"http://x/s","id":)" + orbisane::testing::nestedArrays(60'000) + "}"},
       "Gateway did not return a preview response."},
      {{200, R"({"success":true,"mjpegUrl":"http://x/s","id":1e400})"},
       "Gateway did not return a preview response."},
  };
  for (const Case& c : cases) {
    FakeGateway gateway;
    gateway.on("POST", "/api/cameras/preview-session", c.reply);
    EXPECT_EQ(startFailure(gateway.baseUri()), c.message) << c.reply.body;
  }
  const QUrl closed(QStringLiteral("http://127.0.0.1:%1").arg(orbisane::testing::closedLocalPort()));
  EXPECT_EQ(startFailure(closed), "Could not reach the gateway at " + closed.toString().toStdString() +
                                      ". Check the gateway IP and that the runtime service is online.");
}

// Not a failure to reach the gateway: the transport's own failure passes through.
TEST(CameraPreviewService, ConnectionClosedBeforeTheHeaders) {
  FakeGateway gateway;
  gateway.on("POST", "/api/cameras/preview-session", {.conduct = FakeGateway::Conduct::closeBeforeHeaders});
  const auto [previewFailure, message] = orbisane::testing::failureKindOf<CameraPreviewException>(
      CameraPreviewService::startPreview(gateway.baseUri(), kCamera, "Front door"));
  EXPECT_FALSE(previewFailure);
  EXPECT_EQ(message, "The gateway closed the connection before it answered.");
}

// The time limit is 8 seconds; a short one, handed in, is waited out instead.
TEST(CameraPreviewService, SilentGatewayTimesOutAfterEightSeconds) {
  EXPECT_EQ(CameraPreviewService::kTimeLimitMs, 8000);
  FakeGateway gateway;
  gateway.on("POST", "/api/cameras/preview-session",
             {200, "{}", "application/json", std::chrono::milliseconds(9500)});
  EXPECT_EQ(startFailure(gateway.baseUri(), 150), "Gateway did not respond within 8 seconds.");
}

// The time limit covers the whole exchange: a gateway that sends the reply's head and then nothing,
// or drips its body without end, ends the start at the limit, and the connection is closed.
TEST(CameraPreviewService, AReplyThatStallsAfterItsHeadEndsAtTheLimit) {
  using namespace std::chrono_literals;
  const std::vector<std::pair<const char*, FakeGateway::Reply>> cases = {
      {"the head, then nothing", {.status = 200, .chunks = {R"({"success":true})"}, .chunkGap = 60s}},
      {"a body that drips",
       {.conduct = FakeGateway::Conduct::endlessChunks, .endlessPieceBytes = 1, .endlessGap = 10ms}},
      {"header lines that drip",
       {.conduct = FakeGateway::Conduct::endlessHeaders, .endlessPieceBytes = 16, .endlessGap = 10ms}},
  };
  for (const auto& [name, reply] : cases) {
    SCOPED_TRACE(name);
    FakeGateway gateway;
    gateway.on("POST", "/api/cameras/preview-session", reply);
    EXPECT_EQ(startFailure(gateway.baseUri(), 300), "Gateway did not respond within 8 seconds.");
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
          const auto seen = gateway.requests();
          return seen.size() == 1 && seen[0].closedByClient;
        },
        10'000));
  }
}

TEST(CameraPreviewService, StreamOfThreeFramesSplitAcrossChunks) {
  FakeGateway gateway;
  const std::string all = part("AAAA") + part("BB", "content-length:\r\n ") + part("");
  gateway.on("GET", "/stream",
             {200,
              "",
              "multipart/x-mixed-replace; boundary=frame",
              {},
              {all.substr(0, 10), all.substr(10, 37), all.substr(47)}});
  QUrl uri = gateway.baseUri();
  uri.setPath("/stream");
  auto stream = CameraPreviewService::connectMjpegStream(uri);
  const Collected got = collect(*stream);
  EXPECT_TRUE(got.failures.isEmpty());
  EXPECT_EQ(got.frames, (std::vector<QByteArray>{"AAAA", "BB", ""}));
  EXPECT_TRUE(got.ended);
}

TEST(CameraPreviewService, StreamErrors) {
  FakeGateway gateway;
  gateway.on("GET", "/missing", {404, "no"});
  gateway.on(
      "GET", "/broken",
      {200, "", "multipart/x-mixed-replace", {}, {part("ok"), "--frame\r\nContent-Length: 10\r\n\r\nabc"}});
  gateway.on("GET", "/huge",
             {200, "", "multipart/x-mixed-replace", {}, {"--f\r\nContent-Length: 999999999\r\n\r\nxx"}});
  auto at = [&](const char* path) {
    QUrl uri = gateway.baseUri();
    uri.setPath(path);
    return CameraPreviewService::connectMjpegStream(uri);
  };
  auto missing = at("/missing");
  Collected got = collect(*missing);
  EXPECT_EQ(got.failures, QStringList{"Gateway returned 404 for the live stream."});
  EXPECT_TRUE(got.frames.empty());

  auto broken = at("/broken");  // closed in the middle of a part: no error, no frame for it
  got = collect(*broken);
  EXPECT_TRUE(got.failures.isEmpty());
  EXPECT_EQ(got.frames, std::vector<QByteArray>{"ok"});

  auto huge = at("/huge");  // a part beyond the bound ends the stream
  got = collect(*huge);
  EXPECT_EQ(got.failures, QStringList{"Live preview stopped. Check gateway, camera address, and codec."});

  auto local = CameraPreviewService::connectMjpegStream(QUrl("file:///etc/hostname"));
  got = collect(*local);
  EXPECT_EQ(got.failures, QStringList{"Live preview stopped. Check gateway, camera address, and codec."});

  auto refused = CameraPreviewService::connectMjpegStream(
      QUrl(QStringLiteral("http://127.0.0.1:%1/s").arg(orbisane::testing::closedLocalPort())));
  got = collect(*refused);
  EXPECT_EQ(got.failures, QStringList{"Live preview stopped. Check gateway, camera address, and codec."});
}

// A stream that never brings the end of a part's head, trickled in small pieces, stops with the message
// once the buffer reaches its bound: each piece costs its own bytes, not the whole buffer again.
TEST(CameraPreviewService, AStreamWithoutAPartHeadStopsAtTheBufferBound) {
  FakeGateway gateway;
  gateway.on("GET", "/stream",
             {.contentType = "multipart/x-mixed-replace",
              .conduct = FakeGateway::Conduct::endlessChunks,
              .endlessPieceBytes = 1024});
  QUrl uri = gateway.baseUri();
  uri.setPath("/stream");
  auto stream = CameraPreviewService::connectMjpegStream(uri);
  const Collected got = collect(*stream, 60'000);
  EXPECT_TRUE(got.frames.empty());
  EXPECT_EQ(got.failures, QStringList{"Live preview stopped. Check gateway, camera address, and codec."});
  EXPECT_GT(gateway.endlessBytesSent(), static_cast<std::uint64_t>(MjpegStream::kMaxBufferedBytes));
}

TEST(CameraPreviewService, StreamThatBreaksOffFailsAfterItsFrames) {
  FakeGateway gateway;
  FakeGateway::Reply reply{200, "", "multipart/x-mixed-replace", {}, {part("one"), part("two")}};
  reply.breakOffAfterChunks = true;
  gateway.on("GET", "/stream", reply);
  QUrl uri = gateway.baseUri();
  uri.setPath("/stream");
  auto stream = CameraPreviewService::connectMjpegStream(uri);
  const Collected got = collect(*stream);
  EXPECT_EQ(got.frames, (std::vector<QByteArray>{"one", "two"}));
  EXPECT_EQ(got.failures, QStringList{"Live preview stopped. Check gateway, camera address, and codec."});
}

TEST(CameraPreviewService, StreamSendsNothingBeforeStartAndReportsOnlyFromTheEventLoop) {
  FakeGateway gateway;
  gateway.on("GET", "/stream", {200, "", "multipart/x-mixed-replace", {}, {part("x")}});
  QUrl uri = gateway.baseUri();
  uri.setPath("/stream");
  auto idle = CameraPreviewService::connectMjpegStream(uri);
  // A stream made after it and started is the first and only one the gateway hears from.
  auto started = CameraPreviewService::connectMjpegStream(uri);
  started->start();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !gateway.requests().empty(); }, 10'000));
  started->cancel();
  orbisane::testing::settleEvents();
  EXPECT_EQ(gateway.requests().size(), 1u);

  auto local = CameraPreviewService::connectMjpegStream(QUrl("file:///etc/hostname"));
  bool failedInsideStart = false;
  QObject::connect(local.get(), &MjpegStream::failed, [&] { failedInsideStart = true; });
  local->start();
  EXPECT_FALSE(failedInsideStart);  // a listener may still be setting up when start() returns
  EXPECT_TRUE(QTest::qWaitFor([&] { return failedInsideStart; }, 10'000));
}

TEST(CameraPreviewService, CancelStopsTheFramesAndEndsNothing) {
  FakeGateway gateway;
  FakeGateway::Reply reply{200, "", "multipart/x-mixed-replace", {}, {}};
  for (int i = 0; i < 30; ++i) reply.chunks.push_back(part("frame" + std::to_string(i)));
  reply.chunkGap = std::chrono::milliseconds(30);
  gateway.on("GET", "/stream", reply);
  QUrl uri = gateway.baseUri();
  uri.setPath("/stream");
  auto stream = CameraPreviewService::connectMjpegStream(uri);
  int frames = 0;
  bool ended = false;
  QObject::connect(stream.get(), &MjpegStream::frame, [&] {
    if (++frames == 2) stream->cancel();  // from inside the frame's own signal
  });
  QObject::connect(stream.get(), &MjpegStream::ended, [&] { ended = true; });
  stream->start();
  ASSERT_TRUE(QTest::qWaitFor([&] { return frames >= 2; }, 10'000));
  // Once the stream's connection is closed, nothing more can come: what was on its way is settled.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return gateway.requests().size() == 1 && gateway.requests()[0].closedByClient; }, 10'000));
  orbisane::testing::settleEvents();
  EXPECT_EQ(frames, 2);
  EXPECT_FALSE(ended);
}

TEST(CameraPreviewService, CutterTable) {
  struct Case {
    const char* name;
    QByteArray buffer;
    std::vector<QByteArray> frames;
    QByteArray rest;
    bool healthy = true;
  };
  const std::vector<Case> cases = {
      {"two parts at once",
       "--b\r\nContent-Length: 2\r\n\r\nAB\r\n--b\r\nContent-Length: 1\r\n\r\nC",
       {"AB", "C"},
       ""},
      {"body incomplete", "--b\r\nContent-Length: 5\r\n\r\nAB", {}, "--b\r\nContent-Length: 5\r\n\r\nAB"},
      {"header incomplete", "--b\r\nContent-Len", {}, "--b\r\nContent-Len"},
      {"lower case, line break after the colon", "content-length:\r\n 3\r\n\r\nxyz", {"xyz"}, ""},
      {"empty body", "--b\r\nContent-Length: 0\r\n\r\n\r\n", {""}, ""},
      {"preamble belongs to the first head", "junk\r\n--b\r\nContent-Length: 1\r\n\r\nZ", {"Z"}, ""},
      {"trailing CR LF not yet there", "Content-Length: 1\r\n\r\nC\r", {"C"}, "\r"},
      {"no length: waits",
       "--b\r\nContent-Type: image/jpeg\r\n\r\nABC",
       {},
       "--b\r\nContent-Type: image/jpeg\r\n\r\nABC"},
      {"length beyond the bound",
       "Content-Length: 99999999999999999999\r\n\r\n",
       {},
       "Content-Length: 99999999999999999999\r\n\r\n",
       false},
  };
  for (const Case& c : cases) {
    QByteArray buffer = c.buffer;
    std::vector<QByteArray> frames;
    EXPECT_EQ(MjpegStream::drainFrames(buffer, [&](QByteArray f) { frames.push_back(f); }), c.healthy)
        << c.name;
    EXPECT_EQ(frames, c.frames) << c.name;
    EXPECT_EQ(buffer, c.rest) << c.name;
  }
}

// Fed one byte at a time, going on from where it stopped, the cutter gives what it gives the whole at once.
TEST(CameraPreviewService, CutterGoingOnByteByByte) {
  const std::string all = "junk\r\n" + part("AB") + part("", "content-length:\r\n ") + part("xyz") +
                          "--f\r\nContent-Type: image/jpeg\r\n\r\nno length";
  QByteArray whole = QByteArray::fromStdString(all);
  std::vector<QByteArray> atOnce;
  EXPECT_TRUE(MjpegStream::drainFrames(whole, [&](QByteArray f) { atOnce.push_back(f); }));
  QByteArray buffer;
  MjpegStream::Cut cut;
  std::vector<QByteArray> byByte;
  for (const char byte : all) {
    buffer.append(byte);
    EXPECT_TRUE(MjpegStream::drainFrames(buffer, cut, [&](QByteArray f) { byByte.push_back(f); }));
  }
  EXPECT_EQ(atOnce, (std::vector<QByteArray>{"AB", "", "xyz"}));
  EXPECT_EQ(byByte, atOnce);
  // The last part's CR LF came after its frame was cut, so it heads the part that waits.
  EXPECT_EQ(buffer, "\r\n" + whole);
}

}  // namespace camera_preview_service_test
