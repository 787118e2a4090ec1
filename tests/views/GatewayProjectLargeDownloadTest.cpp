// A large project downloaded from a gateway is read and parsed off the window's thread: the window
// keeps turning meanwhile, the project arrives as it was sent, and a dialog closed before it arrives
// drops it without a trace.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>

#include "WidgetLookup.h"
#include "services/GatewayProjectSourceService.h"
#include "services/ProjectFileService.h"
#include "support/AwaitFuture.h"
#include "support/EventLoopStallMeter.h"
#include "support/FakeGateway.h"
#include "support/LargeProjectFixture.h"
#include "support/TempHome.h"
#include "views/export/GatewayProjectDialog.h"

namespace gateway_project_large_download_test {

using namespace orbisane;
using namespace orbisane::views;
using orbisane::testing::childNamed;
using orbisane::testing::FakeGateway;

namespace {

constexpr const char* kSourcePath = "/api/project/source";
constexpr int kWaitMs = 120000;

// The objects of the large project: about 13 MB of project file.
constexpr int kLargeObjectCount = 30000;

const std::string& largeProjectText() {
  static const std::string text =
      ProjectFileService::encode(orbisane::testing::largeProjectMap(kLargeObjectCount));
  return text;
}

// What the dialog was asked to do beyond the download, and the download itself.
struct Calls {
  std::vector<QString> remembered;
  std::vector<Json> opened;
  std::vector<std::string> saved;
  QFuture<GatewayProject> download;
};

GatewayProjectDialogInputs inputsFor(const FakeGateway& gateway, Calls& calls) {
  GatewayProjectDialogInputs in;
  in.initialAddress = gateway.address();
  in.open = [&calls](const Json& project) { calls.opened.push_back(project); };
  in.remember = [&calls](const QString& address) { calls.remembered.push_back(address); };
  in.fetch = [&calls](const QUrl& base, const QString& token) {
    calls.download = GatewayProjectSourceService::fetch(base, token);
    return calls.download;
  };
  in.saveText = [&calls](std::string_view text, const std::string&) {
    calls.saved.emplace_back(text);
    return std::optional<std::filesystem::path>("/tmp/large.orbix");
  };
  return in;
}

void serve(FakeGateway& gateway, const std::string& text) {
  gateway.on("GET", "/health", {204, ""});
  gateway.on("GET", kSourcePath, {200, text});
}

bool shown(GatewayProjectDialog& dialog, const QString& key) {
  return childNamed<QWidget>(dialog, key)->isVisible();
}

void click(GatewayProjectDialog& dialog, const QString& key) {
  QTest::mouseClick(childNamed<QPushButton>(dialog, key), Qt::LeftButton);
}

// The milliseconds the project file takes to parse on this machine, the work that used to hold the
// window.
double parseMilliseconds(const std::string& text) {
  QElapsedTimer clock;
  clock.start();
  (void)ProjectFileService::parse(text);
  return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

}  // namespace

TEST(GatewayProjectLargeDownload, TheWindowKeepsTurningWhileTheProjectIsRead) {
  const std::string& text = largeProjectText();
  const double parseMs = parseMilliseconds(text);
  FakeGateway gateway;
  serve(gateway, text);
  Calls calls;
  auto dialog = std::make_unique<GatewayProjectDialog>(inputsFor(gateway, calls));
  dialog->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
  click(*dialog, "gateway-project-download");
  EXPECT_TRUE(shown(*dialog, "gateway-project-progress"));

  orbisane::testing::EventLoopStallMeter meter;
  ASSERT_TRUE(meter.runUntil([&] { return shown(*dialog, "gateway-project-found"); }, kWaitMs));
  const double longestMs = meter.longestMs();
  RecordProperty("parse_ms", std::to_string(parseMs));
  RecordProperty("longest_stall_ms", std::to_string(longestMs));
  std::printf("project file %zu bytes: parse %.1f ms, longest stall of the window %.1f ms\n", text.size(),
              parseMs, longestMs);
  // Parsed on the window's thread the stall was the whole parse and more; what is left is handing
  // the reply over, a small part of it (the bound leaves room for a busy machine).
  EXPECT_LT(longestMs, parseMs * 3 / 4);

  // The same project as the download gave before.
  click(*dialog, "gateway-project-save");
  ASSERT_EQ(calls.saved.size(), 1u);
  EXPECT_TRUE(calls.saved[0] == text);
  EXPECT_EQ(calls.remembered, std::vector<QString>{gateway.address()});
  click(*dialog, "gateway-project-open");
  ASSERT_EQ(calls.opened.size(), 1u);
  EXPECT_TRUE(calls.opened[0] == ProjectFileService::parse(text));

  // Closed, the dialog lets go of the project without freeing it on the window's thread.
  QElapsedTimer closing;
  closing.start();
  dialog.reset();
  const double closingMs = static_cast<double>(closing.nsecsElapsed()) / 1e6;
  std::printf("closing the dialog: %.1f ms\n", closingMs);
  EXPECT_LT(closingMs, parseMs / 4);
}

TEST(GatewayProjectLargeDownload, ClosingTheDialogWhileTheProjectIsReadDropsIt) {
  orbisane::testing::TempHome home;
  FakeGateway gateway;
  serve(gateway, largeProjectText());
  Calls calls;
  auto dialog = std::make_unique<GatewayProjectDialog>(inputsFor(gateway, calls));
  dialog->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
  click(*dialog, "gateway-project-download");
  // The reply is on its way once the gateway has the request; Escape closes the busy dialog.
  ASSERT_TRUE(QTest::qWaitFor([&] { return gateway.requests().size() == 2; }, kWaitMs));
  QTest::keyClick(dialog.get(), Qt::Key_Escape);
  EXPECT_FALSE(dialog->isVisible());
  dialog.reset();

  EXPECT_NO_THROW(orbisane::testing::await(calls.download, kWaitMs));
  QCoreApplication::processEvents();
  EXPECT_TRUE(calls.remembered.empty());
  EXPECT_TRUE(calls.opened.empty());
  EXPECT_TRUE(calls.saved.empty());
  EXPECT_TRUE(std::filesystem::is_empty(home.path()));
}

}  // namespace gateway_project_large_download_test
