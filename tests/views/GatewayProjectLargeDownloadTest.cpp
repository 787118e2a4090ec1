// A large project downloaded from a gateway is read and parsed off the window's thread: the window
// answers meanwhile, the project arrives as it was sent, and a dialog closed before it arrives drops it
// without a trace. (How long the window stands still is a figure of bench/GatewayReplyStallBenchmark.cpp.)
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPushButton>
#include <QTest>

#include "WidgetLookup.h"
#include "services/GatewayProjectSourceService.h"
#include "services/ProjectFileService.h"
#include "support/AwaitFuture.h"
#include "support/FakeGateway.h"
#include "support/LargeProjectFixture.h"
#include "support/OffThreadProbe.h"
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

// What the dialog was asked to do beyond the download, and the download itself, probed at its end.
struct Calls {
  std::vector<QString> remembered;
  std::vector<Json> opened;
  std::vector<std::string> saved;
  QFuture<GatewayProject> download;
  orbisane::testing::OffThreadProbe probe;
};

GatewayProjectDialogInputs inputsFor(const FakeGateway& gateway, Calls& calls) {
  GatewayProjectDialogInputs in;
  in.initialAddress = gateway.address();
  in.open = [&calls](const Json& project) { calls.opened.push_back(project); };
  in.remember = [&calls](const QString& address) { calls.remembered.push_back(address); };
  in.fetch = [&calls](const QUrl& base, const QString& token) {
    calls.download = calls.probe.probed(GatewayProjectSourceService::fetch(base, token));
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

}  // namespace

TEST(GatewayProjectLargeDownload, TheWindowKeepsTurningWhileTheProjectIsRead) {
  const std::string& text = largeProjectText();
  FakeGateway gateway;
  serve(gateway, text);
  Calls calls;
  auto dialog = std::make_unique<GatewayProjectDialog>(inputsFor(gateway, calls));
  dialog->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
  click(*dialog, "gateway-project-download");
  EXPECT_TRUE(shown(*dialog, "gateway-project-progress"));

  ASSERT_TRUE(QTest::qWaitFor([&] { return shown(*dialog, "gateway-project-found"); }, kWaitMs));
  // The reply was read on another thread, and the window answered while it was.
  EXPECT_TRUE(calls.probe.ranOffTheWindowsThread());
  EXPECT_TRUE(calls.probe.windowAnswered());

  // The same project as the download gave before.
  click(*dialog, "gateway-project-save");
  ASSERT_EQ(calls.saved.size(), 1u);
  EXPECT_TRUE(calls.saved[0] == text);
  EXPECT_EQ(calls.remembered, std::vector<QString>{gateway.address()});
  click(*dialog, "gateway-project-open");
  ASSERT_EQ(calls.opened.size(), 1u);
  EXPECT_TRUE(calls.opened[0] == ProjectFileService::parse(text));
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
