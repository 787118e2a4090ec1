/*
 * Exercises the camera tile at three depths: the pure rules for labels, addresses and geometry,
 * the painting of the idle tile, and the live widget against a scripted gateway. A live run goes
 * from a tap on the play button to a POST for a preview session, then to a GET of the multipart
 * stream named in the reply, whose frames end up in the tile's body. Replies have to be scripted
 * on the gateway before the tap that asks for them. Most results arrive through the event loop, so
 * the tests wait on a condition first and then let remaining events settle before claiming that
 * nothing more happened. Pictures are checked by sampled colours, received frames by their exact
 * bytes.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTest>

#include "core/SmartObject.h"
#include "models/EngineBlockHolders.h"
#include "support/DrawingNamingAFile.h"
#include "support/FakeGateway.h"
#include "support/MalformedGatewayAddresses.h"
#include "support/SettleEvents.h"
#include "views/RecordedPreview.h"
#include "views/SingleObjectStage.h"
#include "views/canvas/CanvasRules.h"
#include "views/canvas/CanvasStage.h"
#include "views/canvas/ObjectPreview.h"
#include "views/controls/MessageBar.h"
#include "views/previews/CameraObjectBox.h"
#include "views/previews/CameraPlayButton.h"
#include "views/previews/CameraPreviewRules.h"
#include "views/previews/CameraTilePainter.h"

namespace camera_preview_test {

using namespace orbisane;
using namespace orbisane::views::previews;
using orbisane::testing::FakeGateway;

namespace {

constexpr const char* kSessionPath = "/api/cameras/preview-session";
// The text contains the label, so it only fits tiles built with the label "Front door".
constexpr const char* kStreamStopped =
    "Front door: live preview stopped. Check gateway, camera address, and codec.";

// The fixed id "camera-1" is what the canvas test later uses to find the frame and to check the
// selection. Size and position are fixed too; only label and properties vary between tests.
SmartObject cameraObject(const std::string& label, Json properties = Json::object()) {
  SmartObject object;
  object.id = "camera-1";
  object.pageId = "page-1";
  object.type = "camera";
  object.label = label;
  object.x = 100;
  object.y = 100;
  object.objectWidth = 320;
  object.objectHeight = 200;
  object.properties = std::make_shared<const Json>(std::move(properties));
  return object;
}

// Encoding the same colour twice gives the same bytes, which lets tests compare lastFrame() with a
// fresh jpegOf() call instead of keeping the sent frame. JPEG is lossy, so decoded colours are
// compared with thresholds and not for equality.
QByteArray jpegOf(const QColor& color) {
  QImage image(64, 48, QImage::Format_RGB32);
  image.fill(color);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPEG", 95);
  return bytes;
}

// Content-Length counts the picture alone, not the line break that closes the part. The picture
// goes through toStdString(), which copies by length, so zero bytes inside the JPEG don't cut it
// short.
std::string part(const QByteArray& jpeg) {
  return "--frame\r\nContent-Type: image/jpeg\r\nContent-Length: " + std::to_string(jpeg.size()) +
         "\r\n\r\n" + jpeg.toStdString() + "\r\n";
}

// Sends each frame as a chunk of its own, gapMs apart, so 60 frames at 40 ms keep the stream open
// for well over two seconds. With breakOff false the answer ends in the normal way; with true the
// connection is broken after the last chunk, and the tile is expected to treat the two endings
// differently.
FakeGateway::Reply streamOf(const std::vector<QByteArray>& frames, int gapMs = 20, bool breakOff = false) {
  FakeGateway::Reply reply{200, "", "multipart/x-mixed-replace; boundary=frame", {}, {}};
  for (const QByteArray& frame : frames) reply.chunks.push_back(part(frame));
  reply.chunkGap = std::chrono::milliseconds(gapMs);
  reply.breakOffAfterChunks = breakOff;
  return reply;
}

// A session whose stream address carries a query of its own, which the tile replaces.
FakeGateway::Reply sessionFor(const FakeGateway& gateway) {
  const std::string url = gateway.baseUri().toString().toStdString() + "/stream/1?token=abc";
  return {200, R"({"success":true,"mjpegUrl":")" + url + R"(","id":"session-1"})"};
}

// A window-like host with the message bar, holding one live camera tile.
struct CameraHost {
  // Declared first because bar and box take it as their parent while the members are initialised.
  // As the parent it also deletes both, so the raw pointers need no cleanup.
  QWidget window;
  views::MessageBar* bar = new views::MessageBar(&window);
  CameraObjectBox* box = new CameraObjectBox(&window);
  std::vector<CameraPreviewStatus> statuses;
  QStringList messages;

  // The signals are connected after setObject(), so statuses and messages record only what follows
  // the setup. A run that is started and stopped therefore reads connecting, playing, idle, with
  // no idle in front.
  CameraHost(const SmartObject& object, const QString& gatewayAddress) {
    window.resize(400, 300);
    box->setGeometry(10, 10, 320, 200);
    box->setObject(object, 1, gatewayAddress);
    QObject::connect(box, &CameraObjectBox::statusChanged,
                     [this](CameraPreviewStatus s) { statuses.push_back(s); });
    QObject::connect(box, &CameraObjectBox::messageShown, [this](const QString& m) { messages << m; });
    window.show();
  }
  // The same tap starts or stops depending on the tile's status: it starts from idle and error,
  // and stops from connecting and playing. A failed ASSERT here leaves only this helper, not the
  // test that called it.
  void tapPlay() {
    CameraPlayButton* button = window.findChild<CameraPlayButton*>("camera-play-button");
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
  }
  // Runs the event loop until the status matches and returns false when the time is up. It looks
  // at the current status only; a status that was passed through quickly has to be looked up in
  // statuses.
  bool waitFor(CameraPreviewStatus status, int ms = 5000) {
    return QTest::qWaitFor([&] { return box->status() == status; }, ms);
  }
  // The colour in the middle of the tile's body.
  QColor bodyColour() {
    // Grabbing renders the widget anew, so the colour reflects the tile's present state and not
    // what the screen last showed. The sample lies 40 to the right of and 30 below the exact
    // centre of the body.
    const QImage shot = box->grab().toImage();
    const QRectF body = cameraBodyRect(QRectF(box->rect()), 1);
    return shot.pixelColor(QPoint(int(body.center().x()) + 40, int(body.center().y()) + 30));
  }
};

// The limits leave room for JPEG loss, yet keep the idle tile out: its grey has a red of about 93,
// far below 200.
bool isReddish(const QColor& c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; }

// The gateway is done with the request: its whole answer went out, or the client closed the connection.
bool done(const orbisane::testing::FakeGateway::Request& request) {
  // Either end counts, because a stop may cut the stream short or come just after its last chunk
  // went out.
  return request.answered || request.closedByClient;
}

}  // namespace

// An empty label falls back to "Camera". The playing status shares its text with idle, so the
// status text alone doesn't tell these two apart.
TEST(CameraPreviewRules, LabelsBadgesAndStatusTexts) {
  EXPECT_EQ(cameraLabel(cameraObject("")), "Camera");
  EXPECT_EQ(cameraLabel(cameraObject("Front door")), "Front door");
  struct BadgeCase {
    Json properties;
    const char* badge;
  };
  // Only a real boolean false yields "R". A missing key, null and the string "false" all fall back
  // to the local badge.
  const std::vector<BadgeCase> badges = {
      {Json::object(), "L"},
      {{{"cameraUseLocalConnection", true}}, "L"},
      {{{"cameraUseLocalConnection", false}}, "R"},
      {{{"cameraUseLocalConnection", nullptr}}, "L"},
      {{{"cameraUseLocalConnection", "false"}}, "L"},  // not a boolean: the default
  };
  for (const BadgeCase& c : badges)
    EXPECT_EQ(cameraBadgeText(cameraObject("x", c.properties)), c.badge) << c.properties;
  EXPECT_EQ(cameraStatusText(CameraPreviewStatus::idle), "NO SIGNAL");
  EXPECT_EQ(cameraStatusText(CameraPreviewStatus::connecting), "CONNECTING...");
  EXPECT_EQ(cameraStatusText(CameraPreviewStatus::playing), "NO SIGNAL");
  EXPECT_EQ(cameraStatusText(CameraPreviewStatus::error), "PREVIEW FAILED");
}

// Whatever query the session reply carried is dropped and replaced by v with the given time, even
// when the query is an empty "?". An absolute address keeps its own scheme, host and port; a bare
// path such as /api/cameras/stream/7 is resolved against the gateway's base.
TEST(CameraPreviewRules, StreamAddressKeepsOnlyTheTimeParameter) {
  const QUrl base("http://10.0.0.7:3127");
  struct Case {
    const char* mjpegUrl;
    const char* address;
  };
  const std::vector<Case> cases = {
      {"http://10.0.0.7:3127/stream/1?token=abc&x=1", "http://10.0.0.7:3127/stream/1?v=1700000000123"},
      {"http://cam.local/live", "http://cam.local/live?v=1700000000123"},
      {"https://10.0.0.9:8443/a/b?", "https://10.0.0.9:8443/a/b?v=1700000000123"},
      {"/api/cameras/stream/7?k=1", "http://10.0.0.7:3127/api/cameras/stream/7?v=1700000000123"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cameraStreamAddress(c.mjpegUrl, base, 1700000000123).toString(), c.address) << c.mjpegUrl;
  }
}

// A failed start names the gateway address and passes on the reason, while a stream that fails
// later gets a fixed text with only the label filled in.
TEST(CameraPreviewRules, FailureMessages) {
  EXPECT_EQ(cameraStartFailureMessage("Camera", QUrl("http://192.168.1.15:3127"), "Camera offline"),
            "Camera: camera preview failed via http://192.168.1.15:3127. Camera offline");
  EXPECT_EQ(cameraStreamFailureMessage("Gate"),
            "Gate: live preview stopped. Check gateway, camera address, and codec.");
}

TEST(CameraPreview, PaintsTheIdleTile) {
  const SmartObject object = cameraObject("Front door");
  const EngineBlockHolders engines;
  const QString address = "192.168.1.15:3127";
  const views::canvas::PreviewContext context{object, 1, false, engines, address};
  QImage image(320, 200, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::black);
  QPainter painter(&image);
  views::canvas::previewFor("camera").paint(painter, QRectF(0, 0, 320, 200), context);
  // The painter has to be finished before the image's pixels are read below.
  painter.end();
  // The body is the tile's grey (or its faint grid); the header is darker, translucent over it.
  const QColor body = image.pixelColor(20, 150);
  // A tolerance of 6 around 0x5D accepts 87 to 99, enough for the plain grey as well as a faint
  // grid line under the sample.
  EXPECT_NEAR(body.red(), 0x5D, 6);
  EXPECT_NEAR(body.green(), 0x5F, 6);
  const QColor header = image.pixelColor(100, 3);
  EXPECT_LT(header.red(), body.red() - 15);
  // A height of 56 at scale 2 is 28 units. The button's 20 units with 4 above them leave 4 below,
  // so it sits centred in the header, and its right edge at 312 stays 8 short of the tile's edge.
  EXPECT_EQ(cameraHeaderRect(QRectF(0, 0, 320, 200), 2).height(), 56);
  EXPECT_EQ(cameraPlayButtonRect(QRectF(0, 0, 320, 200), 1), QRectF(292, 4, 20, 20));
}

// A camera stored far wider than the page (a hand-edited project) must not draw its no-signal grid
// line by line across millions of pixels that never show: only the lines over the device are drawn,
// the same lines a body as large as the device gets.
TEST(CameraPreview, NoSignalGridOfAHugeBodyDrawsOnlyTheLinesThatShow) {
  // Paints the grid on a recording device and returns the start of each line in drawing order. The
  // inner block ends the painter before the recorded shapes are read.
  const auto linesDrawn = [](const QRectF& body) {
    orbisane::testing::RecordingDevice device(QSize(400, 300));
    {
      QPainter painter(&device);
      painter.translate(-0.5, -0.5);  // a body that does not start on the device's first pixel
      paintCameraNoSignal(painter, body, 10);
    }
    std::vector<QPointF> starts;  // where each line starts on the device
    for (const orbisane::testing::RecordedShape& shape : device.engine().shapes) {
      starts.push_back(shape.bounds.topLeft());
    }
    return starts;
  };
  const std::vector<QPointF> huge = linesDrawn(QRectF(0, 0, 4e6, 3e6));
  const std::vector<QPointF> deviceSized = linesDrawn(QRectF(0, 0, 400, 300));
  // With a step of 10, a width of 400 takes 41 upright lines, counting both edges, and a height of
  // 300 takes 31 level ones. Unlimited, the huge body would need 400001 and 300001.
  EXPECT_EQ(deviceSized.size(), 41u + 31u);
  ASSERT_EQ(huge.size(), deviceSized.size());
  // Equal counts alone could hide shifted lines, so the start points are compared one by one,
  // order included.
  EXPECT_TRUE(huge == deviceSized);
}

// A body that starts so far off the device that one grid step no longer changes the count of steps
// in a double (a hand-edited position) draws its grid and returns instead of stepping on the spot.
TEST(CameraPreview, NoSignalGridOfABodyFarOffTheDeviceEnds) {
  // At 1e18 neighbouring doubles lie 128 apart, so adding a step of 10 gives the same number
  // again, and a loop that advances by adding would never reach its end.
  orbisane::testing::RecordingDevice device(QSize(400, 300));
  {
    QPainter painter(&device);
    paintCameraNoSignal(painter, QRectF(-1e18, -1e18, 2e18, 2e18), 10);
  }
  EXPECT_FALSE(device.engine().shapes.empty());
  // The limit is the count for a body of the device's size plus two, which leaves some slack for
  // rounding at such distances while still ruling out a runaway grid.
  EXPECT_LE(device.engine().shapes.size(), 41u + 31u + 2u);
}

// Follows one whole run: start, playing, and a stop while the stream may still be sending.
TEST(CameraObjectBox, PlaysFramesFromTheGatewayAndStopsOnTap) {
  FakeGateway gateway;
  gateway.on("POST", kSessionPath, sessionFor(gateway));
  std::vector<QByteArray> frames(60, jpegOf(Qt::red));
  // The first frame differs from the rest, so seeing red later proves that new frames replace the
  // one before and that the tile doesn't stay on its first picture.
  frames.front() = jpegOf(Qt::blue);
  gateway.on("GET", "/stream/1", streamOf(frames, 40));
  CameraHost host(cameraObject("Front door", {{"cameraType", "generic"}, {"cameraPassword", "pw"}}),
                  gateway.address());
  EXPECT_FALSE(isReddish(host.bodyColour()));

  host.tapPlay();
  // The status changes within the tap itself; no gateway reply is needed for it.
  EXPECT_EQ(host.box->status(), CameraPreviewStatus::connecting);
  ASSERT_TRUE(host.waitFor(CameraPreviewStatus::playing));
  ASSERT_TRUE(QTest::qWaitFor([&] { return host.box->lastFrame() == jpegOf(Qt::red); }, 10'000));
  EXPECT_TRUE(isReddish(host.bodyColour()));
  EXPECT_EQ(host.box->playButton()->status(), CameraPreviewStatus::playing);

  const auto requests = gateway.requests();
  // The session request has to come first, since its reply holds the stream address. Indexes 0 and
  // 1 below rely on that order.
  ASSERT_GE(requests.size(), 2u);
  EXPECT_EQ(requests[0].path, kSessionPath);
  EXPECT_EQ(Json::parse(requests[0].body)["label"], "Front door");
  EXPECT_EQ(Json::parse(requests[0].body)["cameraPassword"], "pw");
  EXPECT_EQ(requests[1].path, "/stream/1");
  // The token from the session's address must be gone, with only v left. Milliseconds since 1970
  // have 13 digits, as in 1700000000123.
  EXPECT_TRUE(QRegularExpression("^v=\\d{13}$").match(QString::fromStdString(requests[1].query)).hasMatch())
      << requests[1].query;

  host.tapPlay();  // stop
  EXPECT_EQ(host.box->status(), CameraPreviewStatus::idle);
  // Taken right after the stop as the reference: once the gateway is done and pending events have
  // run, a frame that slipped through would change lastFrame().
  const QByteArray kept = host.box->lastFrame();
  ASSERT_TRUE(QTest::qWaitFor([&] { return done(gateway.requests()[1]); }, 10'000));
  orbisane::testing::settleEvents();
  EXPECT_EQ(host.box->status(), CameraPreviewStatus::idle);  // nothing more arrives
  EXPECT_EQ(host.box->lastFrame(), kept);
  // Stopping clears the picture from view although lastFrame() still holds the bytes.
  EXPECT_FALSE(isReddish(host.bodyColour()));
  // The exact list also catches a status that is announced twice or a late return to playing.
  EXPECT_EQ(host.statuses,
            (std::vector<CameraPreviewStatus>{CameraPreviewStatus::connecting, CameraPreviewStatus::playing,
                                              CameraPreviewStatus::idle}));
  EXPECT_TRUE(host.messages.isEmpty());
}

// A stream that ends in the normal way isn't a failure: the tile stays in playing with its last
// picture, unlike a broken connection, which leads to error.
TEST(CameraObjectBox, StreamThatEndsKeepsItsLastFrameUntilTapped) {
  FakeGateway gateway;
  gateway.on("POST", kSessionPath, sessionFor(gateway));
  gateway.on("GET", "/stream/1", streamOf({jpegOf(Qt::blue), jpegOf(Qt::red)}));
  CameraHost host(cameraObject("Front door"), gateway.address());
  host.tapPlay();
  ASSERT_TRUE(QTest::qWaitFor([&] { return host.box->lastFrame() == jpegOf(Qt::red); }, 5000));
  // The size is tested first so that index 1 is read only once the stream request exists.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return gateway.requests().size() == 2 && gateway.requests()[1].answered; }, 10'000));
  orbisane::testing::settleEvents();  // the stream has ended
  EXPECT_EQ(host.box->status(), CameraPreviewStatus::playing);
  EXPECT_EQ(host.box->playButton()->status(), CameraPreviewStatus::playing);
  EXPECT_TRUE(isReddish(host.bodyColour()));
  // Since the status is still playing, this tap stops the tile and clears the picture; it doesn't
  // open a new stream.
  host.tapPlay();
  EXPECT_EQ(host.box->status(), CameraPreviewStatus::idle);
  EXPECT_FALSE(isReddish(host.bodyColour()));
}

TEST(CameraObjectBox, AFrameThatIsNoJpegLeavesThePreviousPictureAndReadsNoFile) {
  // Has to live until the end of the test, as drawing below is only a reference into it.
  const orbisane::testing::DrawingNamingAFile outside;
  ASSERT_TRUE(outside.ready);
  const QByteArray& drawing = outside.svg;
  FakeGateway gateway;
  gateway.on("POST", kSessionPath, sessionFor(gateway));
  gateway.on("GET", "/stream/1", streamOf({jpegOf(Qt::blue), drawing}));
  CameraHost host(cameraObject("Front door"), gateway.address());
  host.tapPlay();
  // lastFrame() holds the bytes last received, whether or not they could be shown. Waiting for the
  // drawing here makes sure it has reached the tile before the body is sampled.
  ASSERT_TRUE(QTest::qWaitFor([&] { return host.box->lastFrame() == drawing; }, 5000));
  EXPECT_EQ(host.box->status(), CameraPreviewStatus::playing);
  const QColor shown = host.bodyColour();
  EXPECT_FALSE(isReddish(shown)) << shown.name().toStdString();
  // Blue means the first frame is still on show: the undecodable one neither replaced it nor
  // blanked the body.
  EXPECT_GT(shown.blue(), 200) << shown.name().toStdString();
}

TEST(CameraObjectBox, FailuresEndInErrorWithOneMessage) {
  // Each case scripts its own gateway. The expected message is a function because it may contain
  // the gateway's address, which is known only once that gateway exists.
  struct Case {
    const char* name;
    std::function<void(FakeGateway&)> script;
    std::function<QString(const FakeGateway&)> message;
    bool playsFirst = false;
  };
  // The inner function keeps only the pointer to reason, which is fine for the string literals
  // passed here because they last for the whole program.
  const auto startFailure = [](const char* reason) {
    return [reason](const FakeGateway& g) {
      return QStringLiteral("Front door: camera preview failed via %1. %2")
          .arg(g.baseUri().toString(), reason);
    };
  };
  const auto streamFailure = [](const FakeGateway&) { return QString(kStreamStopped); };
  const std::vector<Case> cases = {
      {"gateway refuses the session",
       [](FakeGateway& g) {
         // The error text inside the refused reply is what the user gets to read after the
         // address.
         g.on("POST", kSessionPath, {500, R"({"success":false,"error":"Camera offline"})"});
       },
       startFailure("Camera offline")},
      {"reply is not a preview response",
       [](FakeGateway& g) {
         // A 200 status isn't enough: a body that can't be read as a preview response fails the
         // start with a fixed reason.
         g.on("POST", kSessionPath, {200, "<html>"});
       },
       startFailure("Gateway did not return a preview response.")},
      {"stream refused",
       [](FakeGateway& g) {
         g.on("POST", kSessionPath, sessionFor(g));
         // The session itself succeeds here, so the failure counts as one of the stream and the
         // message doesn't mention the 404.
         g.on("GET", "/stream/1", {404, "gone"});
       },
       streamFailure},
      {"stream breaks off after a frame",
       [](FakeGateway& g) {
         g.on("POST", kSessionPath, sessionFor(g));
         // Two frames 100 ms apart give the tile time to reach playing before the connection
         // breaks, which playsFirst then expects.
         g.on("GET", "/stream/1", streamOf({jpegOf(Qt::red), jpegOf(Qt::red)}, 100, true));
       },
       streamFailure, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new gateway and host for each case keep requests, statuses and messages of one case out of
    // the next.
    FakeGateway gateway;
    c.script(gateway);
    CameraHost host(cameraObject("Front door"), gateway.address());
    host.tapPlay();
    ASSERT_TRUE(host.waitFor(CameraPreviewStatus::error));
    // Comparing the whole list checks the text and also that the failure was reported just once.
    EXPECT_EQ(host.messages, QStringList{c.message(gateway)});
    // The host never passes messages on to the bar, so the text must have got there from the
    // tile's side.
    EXPECT_EQ(host.bar->text(), c.message(gateway));
    EXPECT_EQ(host.box->playButton()->status(), CameraPreviewStatus::error);
    EXPECT_FALSE(isReddish(host.bodyColour()));
    // By now the status is error, so whether the tile played on the way can only be read from the
    // recorded history.
    const bool played = std::find(host.statuses.begin(), host.statuses.end(), CameraPreviewStatus::playing) !=
                        host.statuses.end();
    EXPECT_EQ(played, c.playsFirst);
  }
}

TEST(CameraObjectBox, UnreachableGatewayNamesTheBaseAddressAndATapStartsAgain) {
  const int port = orbisane::testing::closedLocalPort();
  CameraHost host(cameraObject(""), QStringLiteral("127.0.0.1:%1").arg(port));
  host.tapPlay();
  ASSERT_TRUE(host.waitFor(CameraPreviewStatus::error));
  const QString base = QStringLiteral("http://127.0.0.1:%1").arg(port);
  EXPECT_EQ(host.messages,
            QStringList{"Camera: camera preview failed via " + base + ". Could not reach the gateway at " +
                        base + ". Check the gateway IP and that the runtime service is online."});
  // From error a tap starts again. Seeing connecting first matters: otherwise the wait below could
  // be satisfied by the error of the first attempt.
  host.tapPlay();
  EXPECT_EQ(host.box->status(), CameraPreviewStatus::connecting);
  ASSERT_TRUE(host.waitFor(CameraPreviewStatus::error));
  EXPECT_EQ(host.messages.size(), 2);
}

// A gateway address that cannot be used fails the start with the message that names it; nothing is sent.
TEST(CameraObjectBox, AnUnusableGatewayAddressIsNamedAndNothingIsSent) {
  // One gateway serves the whole loop, and the malformed addresses are made with its port, so a
  // request sent in spite of a bad address could be noticed here.
  FakeGateway gateway;
  for (const auto& [address, message] : orbisane::testing::malformedGatewayAddresses(gateway.port())) {
    SCOPED_TRACE(address.toStdString());
    CameraHost host(cameraObject("Front door"), address);
    host.tapPlay();
    ASSERT_TRUE(host.waitFor(CameraPreviewStatus::error));
    // Unlike other start failures this message has no "via" part, as there is no usable base
    // address to name.
    EXPECT_EQ(host.messages, QStringList{"Front door: camera preview failed. " + message});
  }
  // Gives a stray request the chance to arrive before the list is declared empty.
  orbisane::testing::settleEvents();
  EXPECT_TRUE(gateway.requests().empty());
}

TEST(CameraObjectBox, StopWhileConnectingDropsTheLateSession) {
  FakeGateway gateway;
  FakeGateway::Reply late = sessionFor(gateway);
  // The reply waits until release() is called, which keeps the tile in connecting for as long as
  // the test needs.
  late.held = true;
  gateway.on("POST", kSessionPath, late);
  gateway.on("GET", "/stream/1", streamOf({jpegOf(Qt::red)}));
  CameraHost host(cameraObject("Front door"), gateway.address());
  host.tapPlay();
  // Without this wait the stop could come before the request was sent, and there would be no late
  // session to drop.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !gateway.requests().empty(); }, 10'000));  // the start is out
  host.tapPlay();
  EXPECT_EQ(host.box->status(), CameraPreviewStatus::idle);
  // The session comes back late (or was let go) and whatever it would start has started.
  gateway.release();
  ASSERT_TRUE(QTest::qWaitFor([&] { return done(gateway.requests()[0]); }, 10'000));
  orbisane::testing::settleEvents();
  EXPECT_EQ(host.box->status(), CameraPreviewStatus::idle);
  // The stream is scripted and would have answered, so its absence from the requests shows that
  // the late session was ignored.
  for (const auto& seen : gateway.requests()) EXPECT_EQ(seen.path, kSessionPath);  // no stream was opened
}

// A stop closes the connection of the session start it drops, and a start anew opens one of its own.
TEST(CameraObjectBox, AStopClosesTheConnectionOfTheSessionStartItDrops) {
  FakeGateway gateway;
  FakeGateway::Reply held = sessionFor(gateway);
  // The held reply is never released in this test, so a connection can be counted as closed only
  // when the client closes it.
  held.held = true;
  gateway.on("POST", kSessionPath, held);
  CameraHost host(cameraObject("Front door"), gateway.address());
  // Waits until the number of requests and of those closed by the client both match. Both are
  // taken from one snapshot, so they belong to the same moment. The steps below go through 1 and
  // 0, 1 and 1, 2 and 1, 2 and 2.
  const auto requests = [&](std::size_t count, std::size_t closed) {
    return QTest::qWaitFor(
        [&] {
          const auto seen = gateway.requests();
          const auto closedCount =
              std::count_if(seen.begin(), seen.end(), [](const auto& r) { return r.closedByClient; });
          return seen.size() == count && static_cast<std::size_t>(closedCount) == closed;
        },
        10'000);
  };
  host.tapPlay();
  ASSERT_TRUE(requests(1, 0));
  host.tapPlay();  // stop
  EXPECT_TRUE(requests(1, 1));
  host.tapPlay();  // start anew
  EXPECT_EQ(host.box->status(), CameraPreviewStatus::connecting);
  EXPECT_TRUE(requests(2, 1));
  host.tapPlay();
  EXPECT_TRUE(requests(2, 2));
}

// Checks how pointer input is shared on the real canvas: the button keeps its own tap, while a
// click elsewhere on the tile reaches the stage.
TEST(CameraObjectBox, OnTheCanvasThePlayButtonTakesItsTapAndTheRestOfTheTileSelects) {
  FakeGateway gateway;
  gateway.on("POST", kSessionPath, sessionFor(gateway));
  gateway.on("GET", "/stream/1", streamOf(std::vector<QByteArray>(20, jpegOf(Qt::red)), 50));
  views::canvas::CanvasStage stage;
  stage.setAvailableSize(1312, 1312);
  std::vector<std::optional<std::string>> selected;
  views::canvas::CanvasInputs inputs;
  inputs.designSize = DesignSize{1280, 800};
  inputs.gatewayAddress = gateway.address();
  inputs.page.objects.push_back(std::make_shared<const SmartObject>(cameraObject("Front door")));
  inputs.operations.select = [&](const std::optional<std::string>& id) { selected.push_back(id); };
  stage.setInputs(inputs);
  stage.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&stage));

  const QRectF frame = stage.frameRect("camera-1").value();
  const QPoint onButton = cameraPlayButtonRect(frame, stage.scale()).center().toPoint();
  // QTest sends a click straight to the widget it is given, so childAt() is used to find the one a
  // real pointer would hit. The point is then converted to that widget's own coordinates.
  QWidget* target = stage.childAt(onButton);
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(target->objectName(), "camera-play-button");
  QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&stage, onButton));
  // The tap on the button must not select the object as well.
  EXPECT_TRUE(selected.empty());
  auto* box = stage.findChild<CameraObjectBox*>("camera-object-box");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->status(), CameraPreviewStatus::connecting);
  EXPECT_TRUE(QTest::qWaitFor([&] { return box->status() == CameraPreviewStatus::playing; }, 5000));

  const QPoint onBody = frame.center().toPoint();
  EXPECT_EQ(stage.childAt(onBody), nullptr);  // the tile lets the pointer through to the stage
  QTest::mouseClick(&stage, Qt::LeftButton, {}, onBody);
  EXPECT_EQ(selected, (std::vector<std::optional<std::string>>{std::string("camera-1")}));

  // Removing the object removes the tile and its button, and closes the stream.
  inputs.page.objects.clear();
  // The lookups follow with no event processing in between, so button and tile have to be gone by
  // the time setInputs() returns. The box pointer from above must not be used after this.
  stage.setInputs(inputs);
  EXPECT_EQ(stage.findChild<CameraPlayButton*>("camera-play-button"), nullptr);
  EXPECT_EQ(stage.findChild<CameraObjectBox*>("camera-object-box"), nullptr);
}

namespace {

// A frame whose left half is red and right half blue.
QByteArray halvesJpeg() {
  QImage image(64, 48, QImage::Format_RGB32);
  image.fill(Qt::blue);
  // The temporary painter ends with this statement, so the red half is complete before the image
  // is saved. It covers columns 0 to 31 of 64.
  QPainter(&image).fillRect(0, 0, 32, 48, Qt::red);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPEG", 95);
  return bytes;
}

bool isBluish(const QColor& c) { return c.blue() > 200 && c.red() < 60 && c.green() < 60; }

}  // namespace

// Two different halves make a mirrored picture distinguishable from an upright one, which a single
// colour couldn't do.
TEST(CameraObjectBox, OnATurnedFrameOneTileShowsItsPicturesTurned) {
  FakeGateway gateway;
  gateway.on("POST", kSessionPath, sessionFor(gateway));
  gateway.on("GET", "/stream/1", streamOf(std::vector<QByteArray>(40, halvesJpeg()), 50));
  orbisane::testing::SingleObjectStage on(
      orbisane::testing::placedObject("camera", 320, 200, {{"mirror", "Horizontal"}}), gateway.address());
  const QRectF frame = on.frame();
  auto* box = on.stage.findChild<CameraObjectBox*>("camera-object-box");
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(box->isVisible());

  // The play button sits where the mirror puts it: at the left end of the header.
  auto* button = on.stage.findChild<CameraPlayButton*>("camera-play-button");
  const QRectF upright = cameraPlayButtonRect(frame, 1);
  // Reflects the button's centre about the middle of the frame. For a frame from 0 to 320 the
  // upright centre of 302 becomes 2 * 160 - 302 = 18.
  const QPointF mirrored(2 * frame.center().x() - upright.center().x(), upright.center().y());
  // Widget geometry is in whole pixels, so a small rounding difference is allowed.
  EXPECT_LE((QRectF(button->geometry()).center() - mirrored).manhattanLength(), 1.5);
  QTest::mouseClick(button, Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return box->status() == CameraPreviewStatus::playing; }, 5000));
  QCoreApplication::processEvents();

  // Mirrored: the picture's red half shows on the right, its blue half on the left.
  const QRectF body = cameraBodyRect(frame, 1);
  const QImage shot = on.image();
  // The samples lie at a quarter of the width from either side, in the middle of each half and
  // well away from the blurred seam between the colours.
  EXPECT_TRUE(
      isBluish(shot.pixelColor(QPointF(body.left() + body.width() / 4, body.center().y()).toPoint())));
  EXPECT_TRUE(
      isReddish(shot.pixelColor(QPointF(body.right() - body.width() / 4, body.center().y()).toPoint())));

  // A quarter turn: the tile stands upright in the middle of the frame, and beside it, where the
  // unturned tile would be, only the stage shows.
  on.show(orbisane::testing::placedObject("camera", 320, 200, {{"rotation", 90}}));
  QCoreApplication::processEvents();
  const QImage turned = on.image();
  const QColor stage = turned.pixelColor(QPointF(frame.left() + 20, frame.center().y()).toPoint());
  EXPECT_TRUE(orbisane::testing::near(stage, QColor::fromRgba(views::canvas::kDarkStageColor), 3))
      << stage.name().toStdString();
  EXPECT_EQ(box->status(), CameraPreviewStatus::playing);  // the same tile goes on playing
  const QColor inside = turned.pixelColor(QPointF(frame.center().x(), frame.top() - 40).toPoint());
  // Either half may lie under this point; what counts is that the picture, and not the stage, is
  // drawn above the unturned frame.
  EXPECT_TRUE(isReddish(inside) || isBluish(inside)) << inside.name().toStdString();
}

}  // namespace camera_preview_test
