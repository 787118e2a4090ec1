/*
 * Covers the web browser object from its plain text rules up to the live view. The fallback text
 * and its wrapping are checked as functions, the painted form on an image, and WebBrowserObjectBox
 * inside a shown window, where it starts up asynchronously and ends either ready or with an error.
 * Tests of the box therefore wait first and then ask which of the two happened. Pages that really
 * load come from a local FakeGateway, so those loads need no outside network.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTest>

#include "core/SmartObject.h"
#include "models/EngineBlockHolders.h"
#include "support/FakeGateway.h"
#include "support/SettleEvents.h"
#include "theme/Fonts.h"
#include "views/SingleObjectStage.h"
#include "views/canvas/ObjectPreview.h"
#include "views/previews/WebBrowserFallback.h"
#include "views/previews/WebBrowserObjectBox.h"
#include "views/previews/WebBrowserPreview.h"

namespace web_browser_preview_test {

using namespace orbisane;
using namespace orbisane::views::previews;
using orbisane::testing::FakeGateway;

namespace {

// The first web view of a program starts the whole web engine, which takes seconds on a busy
// machine: the tests that wait for the view give it far more than the preview's own limit.
constexpr int kReadyMs = 60000;

// Builds the smallest object the previews need. The properties are moved into a shared constant
// map, so a test that wants other values builds another object.
SmartObject browserObject(Json properties) {
  SmartObject object;
  object.id = "web-1";
  object.type = "web-browser";
  object.objectWidth = 480;
  object.objectHeight = 320;
  object.properties = std::make_shared<const Json>(std::move(properties));
  return object;
}

// A shown window with one box in it. The window has to stay declared before the box, because the
// box is constructed with the window as its parent; that parent also deletes it. The URL is set
// before the window is shown, so the box never appears without it.
struct BrowserHost {
  QWidget window;
  WebBrowserObjectBox* box;

  explicit BrowserHost(const QString& url, int limitMs = kReadyMs)
      : box(new WebBrowserObjectBox(&window, limitMs)) {
    window.resize(500, 340);
    box->setGeometry(10, 10, 480, 320);
    box->setUrl(url);
    window.show();
  }
  // True means only that the start has ended, by success or by failure; a caller that needs one of
  // them has to check isReady or errorText afterwards.
  bool waitReadyOrFailed() {
    return QTest::qWaitFor([&] { return box->isReady() || box->errorText().has_value(); }, kReadyMs);
  }
};

std::string pageUrl(const FakeGateway& gateway, const char* path) {
  return gateway.baseUri().toString().toStdString() + path;
}

}  // namespace

// An error wins over the URL, even an empty one, and its own message is not shown: "boom" and
// "time-out" give the same sentence. Without an error only a truly empty URL counts as missing, so
// a single blank is returned as it is.
TEST(WebBrowserFallback, TextsByUrlAndError) {
  struct Case {
    QString url;
    std::optional<QString> error;
    QString text;
  };
  const std::vector<Case> cases = {
      {"", std::nullopt, "No URL configured"},
      {"https://example.org", std::nullopt, "https://example.org"},
      {" ", std::nullopt, " "},  // used exactly as stored
      {"", QString("boom"), "Could not load web page"},
      {"https://example.org", QString("time-out"), "Could not load web page"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(webBrowserFallbackText(c.url, c.error), c.text) << c.url.toStdString();
}

TEST(WebBrowserFallback, TextTakesAtMostTwoLinesWithAnEllipsis) {
  QFont font = theme::interfaceFont();
  font.setPixelSize(11);
  EXPECT_EQ(wrappedLines("short", font, 200, 2), QStringList{"short"});
  EXPECT_TRUE(wrappedLines("", font, 200, 2).isEmpty());
  // An address of 220 characters without a blank to break at, far too long for two lines of 120
  // pixels. It must break inside the word, with the first line an unchanged start of the address
  // and the cut marked at the end of the second.
  const QString longUrl = "https://example.org/" + QString(200, 'a');
  const QStringList lines = wrappedLines(longUrl, font, 120, 2);
  ASSERT_EQ(lines.size(), 2);
  EXPECT_TRUE(longUrl.startsWith(lines[0]));
  EXPECT_TRUE(lines[1].endsWith(QChar(0x2026)));
  const QFontMetricsF metrics(font);
  // One pixel of slack over the width of 120 allows for fractional text widths.
  for (const QString& line : lines) EXPECT_LE(metrics.horizontalAdvance(line), 121);
}

TEST(WebBrowserPreview, PaintsTheDarkFallbackWithTheAddress) {
  const SmartObject object = browserObject({{"browserUrl", "https://example.org"}});
  EXPECT_EQ(browserUrlOf(object), "https://example.org");
  EXPECT_EQ(browserUrlOf(browserObject(Json::object())), "");
  // A browserUrl that is not a string reads as empty, just like a missing one.
  EXPECT_EQ(browserUrlOf(browserObject({{"browserUrl", 5}})), "");
  const EngineBlockHolders engines;
  const QString address;
  const views::canvas::PreviewContext context{object, 1, false, engines, address};
  QImage image(480, 320, QImage::Format_ARGB32_Premultiplied);
  // Red first, so that the dark grey found near the corner can only come from the preview.
  image.fill(Qt::red);
  QPainter painter(&image);
  views::canvas::previewFor("web-browser").paint(painter, QRectF(0, 0, 480, 320), context);
  painter.end();
  EXPECT_EQ(image.pixelColor(3, 3), QColor(0x2A, 0x2A, 0x2A));
  // Something light (globe and text) is drawn in the middle.
  int light = 0;
  // Each pixel lighter than 120 adds one. The background has a lightness of 42 and adds nothing,
  // so more than 20 hits among the 14,400 pixels need something drawn over it.
  for (int y = 120; y < 200; ++y)
    for (int x = 150; x < 330; ++x) light += image.pixelColor(x, y).lightness() > 120;
  EXPECT_GT(light, 20);
}

// The box becomes ready even with nothing to show, but ready alone does not bring up the web view:
// the fallback stays and no load is requested.
TEST(WebBrowserObjectBox, WithoutUrlShowsNoUrlConfiguredBeforeAndAfterReady) {
  BrowserHost host("");
  EXPECT_EQ(host.box->fallbackText(), "No URL configured");
  ASSERT_TRUE(host.waitReadyOrFailed());
  EXPECT_TRUE(host.box->isReady());
  EXPECT_FALSE(host.box->showsWebView());
  EXPECT_EQ(host.box->fallbackText(), "No URL configured");
  EXPECT_EQ(host.box->loadRequests(), 0);
}

TEST(WebBrowserObjectBox, WhileStartingShowsTheUrl) {
  BrowserHost host("https://example.org/panel");
  // Read straight after the host is built, before the test waits for anything, so the box is still
  // starting.
  EXPECT_FALSE(host.box->isReady());
  EXPECT_EQ(host.box->fallbackText(), "https://example.org/panel");
}

TEST(WebBrowserObjectBox, OnlyWebAddressesAreLoaded) {
  for (const char* url :
       {"file:///etc/passwd", "javascript:alert(1)", "example.org", "ftp://example.org/x"}) {
    SCOPED_TRACE(url);
    BrowserHost host(url);
    ASSERT_TRUE(host.waitReadyOrFailed());
    // The first wait may end as soon as the box is ready, before the address has been turned down,
    // so the error gets a wait of its own.
    ASSERT_TRUE(QTest::qWaitFor([&] { return host.box->errorText().has_value(); }, 5000));
    EXPECT_FALSE(host.box->showsWebView());
    EXPECT_EQ(host.box->fallbackText(), "Could not load web page");
    EXPECT_EQ(host.box->lastLoadedUrl(), "");
  }
}

// A limit of one millisecond runs out before the engine can start. The failure is final for this
// box: neither the engine becoming ready later nor a new URL brings it back, and a new box is
// needed.
TEST(WebBrowserObjectBox, TimeOutIsAFailureThatStays) {
  BrowserHost host("https://example.org", 1);
  ASSERT_TRUE(QTest::qWaitFor([&] { return host.box->errorText().has_value(); }, 10'000));
  EXPECT_EQ(host.box->fallbackText(), "Could not load web page");
  // A box made after it, with the usual limit, is ready: the engine is, and what it told the first box
  // late is ignored.
  BrowserHost later("");
  ASSERT_TRUE(later.waitReadyOrFailed());
  ASSERT_TRUE(later.box->isReady());
  // Gives late engine events the chance to reach the first box; without this the checks below
  // could pass simply because nothing had arrived yet.
  orbisane::testing::settleEvents();
  EXPECT_FALSE(host.box->isReady());
  EXPECT_EQ(host.box->fallbackText(), "Could not load web page");
  host.box->setUrl("https://example.org/other");
  EXPECT_EQ(host.box->fallbackText(), "Could not load web page");
}

TEST(WebBrowserObjectBox, LoadsALocalPageAndOnlyAChangedUrl) {
  FakeGateway server;
  server.on("GET", "/one.html",
            {200, "<html><body style='background:#00ff00'>one</body></html>", "text/html"});
  server.on("GET", "/two.html", {200, "<html><body>two</body></html>", "text/html"});
  const QString one = QString::fromStdString(pageUrl(server, "/one.html"));
  const QString two = QString::fromStdString(pageUrl(server, "/two.html"));
  BrowserHost host(one);
  ASSERT_TRUE(host.waitReadyOrFailed());
  // Ready does not mean loaded: the page arrives later, and lastLoadedUrl tells when it has.
  ASSERT_TRUE(QTest::qWaitFor([&] { return host.box->lastLoadedUrl() == one; }, kReadyMs));
  EXPECT_TRUE(host.box->showsWebView());
  EXPECT_FALSE(host.box->fallbackText().has_value());
  EXPECT_FALSE(host.box->errorText().has_value());
  EXPECT_EQ(host.box->loadRequests(), 1);

  host.box->setUrl(one);  // the same URL stored again: nothing is loaded
  EXPECT_EQ(host.box->loadRequests(), 1);
  host.box->setUrl(two);
  // The request is counted within setUrl itself, so this can be read before the second page has
  // arrived.
  EXPECT_EQ(host.box->loadRequests(), 2);
  ASSERT_TRUE(QTest::qWaitFor([&] { return host.box->lastLoadedUrl() == two; }, kReadyMs));

  // Emptying the URL hides the view and returns to the fallback without counting as a load, so the
  // number stays at 2.
  host.box->setUrl("");
  EXPECT_FALSE(host.box->showsWebView());
  EXPECT_EQ(host.box->fallbackText(), "No URL configured");
  EXPECT_EQ(host.box->loadRequests(), 2);
}

TEST(WebBrowserPreview, OnATurnedOrMirroredFrameOnlyThePaintedFormShows) {
  const struct {
    Json properties;
    bool live;
  } cases[] = {
      {Json::object(), true},
      {{{"rotation", 30}}, false},
      {{{"mirror", "Vertical"}}, false},
      {{{"rotation", 360}}, true},  // a whole turn is upright again
  };
  orbisane::testing::SingleObjectStage on(
      orbisane::testing::placedObject("web-browser", 480, 320, {{"browserUrl", "about:blank"}}));
  // One stage serves all cases, and each pass shows a new object on it. The order matters: the
  // last case has to bring the live box back after two passes that hid it.
  for (const auto& c : cases) {
    Json properties = c.properties;
    properties["browserUrl"] = "about:blank";
    on.show(orbisane::testing::placedObject("web-browser", 480, 320, properties));
    // The box is found even while hidden, so a turned or mirrored frame must keep it and only make
    // it invisible.
    auto* box = on.stage.findChild<WebBrowserObjectBox*>("web-browser-object-box");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->isVisible(), c.live) << c.properties.dump();
    // The position is compared only for the live cases, where the box has to cover the frame
    // exactly.
    if (c.live) EXPECT_EQ(QRectF(box->geometry()), on.frame()) << c.properties.dump();
  }
}

}  // namespace web_browser_preview_test
