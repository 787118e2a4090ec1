#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include "app/EditorShellPage.h"
#include "screens/DiagnosticsScreen.h"
#include "services/GatewayStatusCall.h"
#include "support/TempHome.h"
#include "support/WaitUntil.h"
#include "views/DiagnosticsTestSupport.h"
#include "views/WidgetLookup.h"
#include "views/diagnostics/CanTab.h"

namespace diagnostics_screen_test {

using namespace orbisane;
using orbisane::screens::DiagnosticsScreen;
using orbisane::screens::DiagTab;
using orbisane::testing::childNamed;
using orbisane::testing::DiagnosticsInputsHolder;
using orbisane::testing::FakeGateway;
using orbisane::testing::requestsTo;
using views::diagnostics::DiagnosticsInputs;

namespace {

constexpr const char* kFramesPath = "/api/gateway/can/frames";
constexpr const char* kFramesReply =
    R"({"success":true,"status":{"enabled":true,"running":true},"frames":[]})";

void tapTab(DiagnosticsScreen& screen, const char* name) {
  QTest::mouseClick(childNamed<QPushButton>(screen, QString("diagnostics-tab-") + name), Qt::LeftButton);
}

QString badgeOf(DiagnosticsScreen& screen, const char* card) {
  return childNamed<QWidget>(screen, card)->findChild<QLabel*>("diagnostics-card-badge")->text();
}

QString cardTextOf(DiagnosticsScreen& screen, const char* card) {
  return childNamed<QWidget>(screen, card)->findChild<QLabel*>("diagnostics-card-text")->text();
}

}  // namespace

TEST(DiagnosticsScreen, OpensOnTheKnxTabWithItsFiveTabs) {
  FakeGateway gateway;
  DiagnosticsInputsHolder holder(gateway);
  int backs = 0;
  DiagnosticsScreen screen([&] { ++backs; }, holder.source());
  screen.resize(1400, 900);
  screen.show();
  EXPECT_EQ(screen.currentTab(), DiagTab::knx);
  const std::pair<const char*, const char*> tabs[] = {{"knx", "KNX Telegrams"},
                                                      {"zigbee", "Zigbee"},
                                                      {"modbus", "Modbus"},
                                                      {"can", "CAN"},
                                                      {"other", "Other Engines"}};
  for (const auto& [name, label] : tabs) {
    auto* tab = childNamed<QPushButton>(screen, QString("diagnostics-tab-") + name);
    EXPECT_EQ(tab->text(), label);
    EXPECT_EQ(tab->property("current").toBool(), std::string(name) == "knx") << name;
  }
  EXPECT_TRUE(childNamed<QWidget>(screen, "diagnostics-knx-body")->isVisible());
  EXPECT_FALSE(childNamed<QWidget>(screen, "diagnostics-other-placeholder")->isVisible());
  tapTab(screen, "other");
  EXPECT_TRUE(childNamed<QWidget>(screen, "diagnostics-other-placeholder")->isVisible());
  EXPECT_FALSE(childNamed<QWidget>(screen, "diagnostics-knx-body")->isVisible());
  EXPECT_TRUE(childNamed<QPushButton>(screen, "diagnostics-tab-other")->property("current").toBool());

  auto* back = childNamed<QWidget>(screen, "diagnostics-screen-close");
  EXPECT_EQ(back->toolTip(), "Back to canvas");
  QTest::mouseClick(back, Qt::LeftButton);
  EXPECT_EQ(backs, 1);
  EXPECT_TRUE(gateway.requests().empty());  // neither the KNX nor the other tab asks the gateway
}

// Each card is READY while its engine is on and PLANNED otherwise, following the inputs as they
// change; KNX/IP is always ready.
TEST(DiagnosticsScreen, CardsFollowTheInputs) {
  FakeGateway gateway;
  DiagnosticsInputsHolder holder(gateway);
  DiagnosticsScreen screen([] {}, holder.source());
  const std::pair<const char*, bool DiagnosticsInputs::*> cards[] = {
      {"diagnostics-card-rs485", &DiagnosticsInputs::rs485Enabled},
      {"diagnostics-card-rs232", &DiagnosticsInputs::rs232Enabled},
      {"diagnostics-card-modbus-tcp", &DiagnosticsInputs::modbusTcpEnabled},
      {"diagnostics-card-sun-engine", &DiagnosticsInputs::solarEngineEnabled},
      {"diagnostics-card-can", &DiagnosticsInputs::canEnabled},
      {"diagnostics-card-mqtt-broker", &DiagnosticsInputs::mqttBrokerEnabled},
      {"diagnostics-card-mqtt-client", &DiagnosticsInputs::mqttClientEnabled},
  };
  for (const auto& [key, flag] : cards) {
    SCOPED_TRACE(key);
    EXPECT_EQ(badgeOf(screen, key), "PLANNED");
    EXPECT_TRUE(cardTextOf(screen, key).startsWith("Not enabled. "));
    holder.inputs.*flag = true;
    screen.inputsChanged();
    EXPECT_EQ(badgeOf(screen, key), "READY");
    EXPECT_TRUE(cardTextOf(screen, key).startsWith("Enabled - "));
    for (const auto& [otherKey, otherFlag] : cards)
      if (otherFlag != flag) EXPECT_EQ(badgeOf(screen, otherKey), "PLANNED") << otherKey;
    holder.inputs.*flag = false;
    screen.inputsChanged();
    EXPECT_EQ(badgeOf(screen, key), "PLANNED");
  }
  EXPECT_EQ(badgeOf(screen, "diagnostics-card-knx-ip"), "READY");
  // Ready, as its telegram monitor is: only the testing it does not have yet is said to be missing.
  EXPECT_EQ(cardTextOf(screen, "diagnostics-card-knx-ip"),
            "Local telegram monitor in the KNX Telegrams tab below; write/read testing is not available in "
            "this version.");
  EXPECT_EQ(
      cardTextOf(screen, "diagnostics-card-can"),
      "Not enabled. Turn on CAN under Server > Interfaces > CAN to read and send frames on the gateway's "
      "CAN port.");
}

// A tap on the CAN tab reads it at once, and so does a tap on it while it is current; leaving it stops
// the poll.
TEST(DiagnosticsScreen, TappingTheCanTabRefreshesIt) {
  FakeGateway gateway;
  gateway.on("GET", kFramesPath, {200, kFramesReply});
  DiagnosticsInputsHolder holder(gateway);
  DiagnosticsScreen screen([] {}, holder.source(), {}, nullptr, 60'000);  // no poll tick in this test
  screen.show();
  auto* canTab = screen.findChild<views::diagnostics::CanTab*>();
  for (std::size_t tap = 1; tap <= 3; ++tap) {
    tapTab(screen, "can");
    EXPECT_TRUE(screen.canPollRunning());
    ORBISANE_WAIT_UNTIL(!canTab->loading());
    EXPECT_EQ(requestsTo(gateway, kFramesPath), tap);
    if (tap == 2) {
      tapTab(screen, "modbus");
      EXPECT_FALSE(screen.canPollRunning());
    }
  }
  EXPECT_EQ(gateway.requests().back().headers.at("x-orbisane-deploy-token"), "diag-token");
}

TEST(DiagnosticsScreen, PollsTheCanTabOnlyWhileItShows) {
  FakeGateway gateway;
  gateway.on("GET", kFramesPath, {200, kFramesReply});
  DiagnosticsInputsHolder holder(gateway);
  DiagnosticsScreen screen([] {}, holder.source(), {}, nullptr, 50);
  screen.show();
  letTimePass(gateway, std::chrono::milliseconds(300));
  EXPECT_EQ(requestsTo(gateway, kFramesPath), 0u);  // not before the tab is tapped

  tapTab(screen, "can");
  ORBISANE_WAIT_UNTIL(requestsTo(gateway, kFramesPath) >= 5);
  tapTab(screen, "zigbee");
  EXPECT_FALSE(screen.canPollRunning());
  auto* canTab = screen.findChild<views::diagnostics::CanTab*>();
  ORBISANE_WAIT_UNTIL(!canTab->loading());
  const std::size_t seen = requestsTo(gateway, kFramesPath);
  letTimePass(gateway, std::chrono::milliseconds(400));  // eight periods of the poll
  EXPECT_EQ(requestsTo(gateway, kFramesPath), seen);
}

// A quiet poll leaves the Refresh button as it is; pressing it while that read runs sends nothing.
TEST(DiagnosticsScreen, RefreshDuringAQuietReadDoesNothing) {
  FakeGateway gateway;
  gateway.on("GET", kFramesPath,
             {.status = 200, .body = kFramesReply, .delay = std::chrono::milliseconds(150)});
  DiagnosticsInputsHolder holder(gateway);
  DiagnosticsScreen screen([] {}, holder.source(), {}, nullptr, 20);
  screen.show();
  auto* canTab = screen.findChild<views::diagnostics::CanTab*>();
  auto* refresh = childNamed<QPushButton>(screen, "diagnostics-can-refresh");
  tapTab(screen, "can");
  EXPECT_EQ(refresh->text(), "Reading...");
  EXPECT_FALSE(refresh->isEnabled());
  ORBISANE_WAIT_UNTIL_EQ(refresh->text(), QString("Refresh"));  // the tap's read is done; the poll goes on
  ORBISANE_WAIT_UNTIL(canTab->loading());                       // a quiet read
  EXPECT_EQ(refresh->text(), "Refresh");
  EXPECT_TRUE(refresh->isEnabled());
  const int reads = holder.reads;
  QTest::mouseClick(refresh, Qt::LeftButton);
  EXPECT_EQ(holder.reads, reads);  // no read started
  EXPECT_EQ(refresh->text(), "Refresh");
}

TEST(DiagnosticsScreen, ClosingWhileAReadIsOnItsWayChangesNothing) {
  FakeGateway gateway;
  gateway.on("GET", kFramesPath,
             {.status = 200, .body = kFramesReply, .delay = std::chrono::milliseconds(150)});
  DiagnosticsInputsHolder holder(gateway);
  int backs = 0;
  auto* screen = new DiagnosticsScreen([&] { ++backs; }, holder.source(), {}, nullptr, 20);
  screen->show();
  tapTab(*screen, "can");
  ORBISANE_WAIT_UNTIL_EQ(requestsTo(gateway, kFramesPath), 1u);
  const int reads = holder.reads;
  screen->close();
  delete screen;
  letTimePass(gateway, std::chrono::milliseconds(300));  // the reply has come and gone
  EXPECT_EQ(requestsTo(gateway, kFramesPath), 1u);
  EXPECT_EQ(holder.reads, reads);
  EXPECT_EQ(backs, 0);
}

// The CAN tab's read that is still on its way when the screen goes is cut there: its connection is
// closed at once instead of staying open until the gateway answers.
TEST(DiagnosticsScreen, ClosingEndsTheReadOnItsWay) {
  FakeGateway gateway;
  gateway.on("GET", kFramesPath, {.status = 200, .body = kFramesReply, .held = true});
  DiagnosticsInputsHolder holder(gateway);
  auto* screen = new DiagnosticsScreen([] {}, holder.source(), {}, nullptr, 20);
  screen->show();
  tapTab(*screen, "can");
  ORBISANE_WAIT_UNTIL_EQ(requestsTo(gateway, kFramesPath), 1u);
  screen->close();
  delete screen;
  const auto readCut = [&gateway] {
    for (const FakeGateway::Request& request : gateway.requests())
      if (request.path == kFramesPath) return request.closedByClient;
    return false;
  };
  // Well inside the call's own time limit, which would also close it.
  EXPECT_TRUE(QTest::qWaitFor(readCut, gateway_status::kTimeLimitMs / 2));
  EXPECT_EQ(requestsTo(gateway, kFramesPath), 1u);
}

// With no project the screen opens on the default gateway without a token; each opening makes a new
// screen, which starts on the KNX tab again.
TEST(DiagnosticsScreen, ShellOpensAFreshScreenEachTime) {
  orbisane::testing::TempHome home;
  app::EditorShellPage page(std::nullopt);
  page.handleToolbarAction("Diagnostics");
  auto* body = page.findChild<QStackedWidget*>("editor-body");
  QPointer<DiagnosticsScreen> first = qobject_cast<DiagnosticsScreen*>(body->currentWidget());
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->inputs().gatewayAddress, "192.168.1.15:3127");
  EXPECT_EQ(first->inputs().deployToken, "");
  first->selectTab(DiagTab::other);

  QTest::mouseClick(childNamed<QWidget>(*first, "diagnostics-screen-close"), Qt::LeftButton);
  EXPECT_EQ(body->currentWidget()->objectName(), "editing-area");
  EXPECT_FALSE(page.state().showDiagnostics);
  ORBISANE_WAIT_UNTIL(first.isNull());

  page.handleToolbarAction("Diagnostics");
  auto* second = qobject_cast<DiagnosticsScreen*>(body->currentWidget());
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->currentTab(), DiagTab::knx);
}

}  // namespace diagnostics_screen_test
