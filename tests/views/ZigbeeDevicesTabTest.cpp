// The Zigbee tab of the Local Diagnostics screen, offscreen, against a real HTTP server on 127.0.0.1:
// refresh, pairing, topology, the texts of its table, and replies that arrive after it is gone.
#include <gtest/gtest.h>

#include <memory>

#include <QDateTime>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "WidgetLookup.h"
#include "services/GatewayTokenHelp.h"
#include "services/ZigbeeDiscoveryService.h"
#include "services/ZigbeeNotFound.h"
#include "support/AwaitFuture.h"
#include "support/FakeGateway.h"
#include "views/DiagnosticsTestSupport.h"
#include "views/controls/MessageBar.h"
#include "views/diagnostics/DiagnosticsBlocks.h"
#include "views/diagnostics/ZigbeeDevicesTab.h"
#include "views/diagnostics/ZigbeeDevicesTabTexts.h"

namespace zigbee_devices_tab_test {

using namespace orbisane;
using namespace orbisane::views::diagnostics;
using orbisane::testing::childNamed;
using orbisane::testing::FakeGateway;
namespace status_colour = orbisane::testing::status_colour;

namespace {

// Checks the tab by the requests it sends as well as by what its widgets show. Replies are set per
// method and path on the fake gateway before the step that asks for them, because making a tab
// with Zigbee enabled already starts the first refresh: the status, then the devices. A test then
// waits in the event loop for a widget to change, may replace a reply, and clicks a button for the
// next round. The tests at the end call the functions that make the texts directly, with a fixed
// time where one is needed.
constexpr const char* kStatusPath = "/api/gateway/zigbee/status";
constexpr const char* kDevicesPath = "/api/gateway/zigbee/devices";
constexpr const char* kJoinPath = "/api/gateway/zigbee/permit-join";
constexpr const char* kTopologyPath = "/api/gateway/zigbee/topology";

// Kept in 64 bits, like the millisecond times since the epoch that it is added to and taken from.
constexpr std::int64_t kHourMs = 3600 * 1000;

// Three devices with ever different gaps: a coordinator without maker, model or time, a router
// with all fields, and one with nothing but its address. The router was last seen two hours before
// nowMs, so the caller's clock decides the age shown.
std::string devicesReply(std::int64_t nowMs) {
  return Json{
      {"success", true},
      {"devices", Json::array({
                      {{"ieeeAddr", "0x00124b0000000001"}, {"type", "Coordinator"}, {"linkquality", 255}},
                      {{"ieeeAddr", "0x00124b00000000a2"},
                       {"type", "Router"},
                       {"manufacturerName", "<b>Maker</b>"},
                       {"modelID", "TS0012"},
                       {"linkquality", 150},
                       {"lastSeen", nowMs - 2 * kHourMs}},
                      {{"ieeeAddr", "0x00124b00000000b3"}},
                  })}}
      .dump();
}

class ZigbeeDevicesTabTest : public ::testing::Test {
 protected:
  // The replies of a gateway where all goes well. A test that needs another answer sets the same
  // route again, before making the tab or before the click that asks.
  void SetUp() override {
    gateway.on("GET", kStatusPath,
               {200, R"({"success":true,"running":true,"permitJoin":true,"deviceCount":3})"});
    gateway.on("GET", kDevicesPath, {200, devicesReply(QDateTime::currentMSecsSinceEpoch())});
  }

  // Gives the tab a function and not a fixed value, so a change to zigbeeEnabled counts from the
  // next read on. Each read is counted, which lets a test see whether the tab has drawn itself
  // again.
  DiagnosticsInputsSource inputs() {
    return [this] {
      ++inputReads;
      DiagnosticsInputs in;
      in.zigbee = ZigbeeSettings{}.with(&ZigbeeSettings::enabled, zigbeeEnabled);
      in.gatewayAddress = gateway.address();
      in.deployToken = "tok-7";
      return in;
    };
  }

  // The tab is made first because the bar becomes its child. The message function reads the member
  // bar when it is called, not when it is created, so it finds the bar set just afterwards.
  std::unique_ptr<ZigbeeDevicesTab> makeTab() {
    // The tab tells the user on a bar of its own window, as the editor's window does.
    auto tab = std::make_unique<ZigbeeDevicesTab>(
        inputs(), [this](const QString& text, int milliseconds) { bar->showMessage(text, milliseconds); });
    bar = new views::MessageBar(tab.get());
    tab->resize(1100, 600);
    return tab;
  }

  // Method and path of the requests in the order the gateway lists them, so one comparison covers
  // which were sent, how many and in what order.
  std::vector<std::string> paths() const {
    std::vector<std::string> seen;
    for (const auto& request : gateway.requests()) seen.push_back(request.method + " " + request.path);
    return seen;
  }

  // The lookup is for a plain QWidget and the cast is not checked at run time, so the name has to
  // be that of a TableShell.
  static TableShell& table(ZigbeeDevicesTab& tab) {
    return *static_cast<TableShell*>(childNamed<QWidget>(tab, "diagnostics-zigbee-devices"));
  }
  // As with table(), the key must name an InfoBanner; the tab has several, for the refresh, the
  // topology check and the note when Zigbee is off.
  static InfoBanner& banner(ZigbeeDevicesTab& tab, const char* key) {
    return *static_cast<InfoBanner*>(childNamed<QWidget>(tab, key));
  }
  static QPushButton& button(ZigbeeDevicesTab& tab, const char* key) {
    return *childNamed<QPushButton>(tab, key);
  }
  static QLabel& statusLine(ZigbeeDevicesTab& tab) {
    return *childNamed<QLabel>(tab, "diagnostics-zigbee-status");
  }

  // Waits until the tab's refresh has ended (its button is idle again).
  static bool refreshEnded(ZigbeeDevicesTab& tab) {
    // Runs the event loop for up to ten seconds and gives false if the button is still busy. It
    // may be called right after makeTab() because the button is already disabled by then.
    return QTest::qWaitFor([&] { return button(tab, "diagnostics-zigbee-refresh").isEnabled(); }, 10000);
  }

  FakeGateway gateway;
  bool zigbeeEnabled = true;
  // Goes up with each read of the inputs; a count that stays the same means the tab asked for
  // nothing new.
  int inputReads = 0;
  // The tab owns the bar as its child, so the pointer is good only while that tab lives.
  views::MessageBar* bar = nullptr;  // on the latest tab
};

}  // namespace

TEST_F(ZigbeeDevicesTabTest, ARefreshAsksForTheStatusThenTheDevicesAndFillsTheTable) {
  auto tab = makeTab();
  // Read before the event loop has run: the refresh begins while the tab is being made, not when
  // it is first shown.
  EXPECT_EQ(button(*tab, "diagnostics-zigbee-refresh").text(), "Refreshing...");
  // The rows may arrive before the refresh is over, so the end is awaited separately before the
  // texts and the button are read.
  ASSERT_TRUE(QTest::qWaitFor([&] { return table(*tab).rowCount() == 3; }, 10000));
  ASSERT_TRUE(refreshEnded(*tab));
  // The whole list is compared, so a repeated or additional request would fail here too.
  EXPECT_EQ(paths(),
            (std::vector<std::string>{"GET /api/gateway/zigbee/status", "GET /api/gateway/zigbee/devices"}));
  for (const auto& request : gateway.requests())
    EXPECT_EQ(request.headers.at("x-orbisane-deploy-token"), "tok-7");

  const TableShell& rows = table(*tab);
  // Missing texts read "--", a missing signal "Unknown" and a missing time "never". With no
  // topology yet, the last column asks for a check, except for the coordinator, which has no
  // parent. The router's two hours grow by the running time of the test, but rounding keeps them
  // at "2h ago".
  const std::vector<std::vector<QString>> expected = {
      {"0x00124b0000000001", "Coordinator", "--", "--", "Excellent (255)", "never", "--"},
      {"0x00124b00000000a2", "Router", "<b>Maker</b>", "TS0012", "Good (150)", "2h ago",
       "Unknown - Check Topology"},
      {"0x00124b00000000b3", "--", "--", "--", "Unknown", "never", "Unknown - Check Topology"},
  };
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 7; ++column) {
      EXPECT_EQ(rows.cellText(row, column), expected[row][column]) << row << "," << column;
    }
  }
  // The text for an empty table must be gone once there are rows.
  EXPECT_EQ(rows.shownEmptyText(), "");
  EXPECT_EQ(statusLine(*tab).text(), "Running - 3 device(s) - pairing open");
  EXPECT_TRUE(statusLine(*tab).styleSheet().contains(status_colour::kReady));
  // The scripted status reply holds neither the PAN ID nor the channel, so this line cannot have
  // been filled from it.
  EXPECT_EQ(childNamed<QLabel>(*tab, "diagnostics-zigbee-coordinator-info")->text(),
            "PAN ID 0x1a62 - Channel 11");
  EXPECT_TRUE(banner(*tab, "diagnostics-zigbee-error").isHidden());
  EXPECT_EQ(button(*tab, "diagnostics-zigbee-refresh").text(), "Refresh");
}

TEST_F(ZigbeeDevicesTabTest, AFailedStatusShowsTheErrorAndAsksForNoDevices) {
  // Replaces the good status set in SetUp() before the tab asks for it. The tags in the error are
  // there to show whether the text is taken as markup.
  gateway.on("GET", kStatusPath, {500, R"({"success":false,"error":"<i>Adapter</i> not found"})"});
  auto tab = makeTab();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !banner(*tab, "diagnostics-zigbee-error").isHidden(); }, 10000));
  ASSERT_TRUE(refreshEnded(*tab));
  EXPECT_EQ(banner(*tab, "diagnostics-zigbee-error").text(),
            "Could not reach the gateway: <i>Adapter</i> not found");
  // The gateway's text is shown as it came, never as rich text.
  int textLabels = 0;
  for (const QLabel* label : banner(*tab, "diagnostics-zigbee-error").findChildren<QLabel*>()) {
    // The banner may hold other labels, so only those with the message itself are checked.
    if (label->text() != banner(*tab, "diagnostics-zigbee-error").text()) continue;
    ++textLabels;
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
  }
  // Without this count the loop would pass even if no label held the message.
  EXPECT_EQ(textLabels, 1);
  // A failed status ends the refresh: the devices are not asked for.
  EXPECT_EQ(paths(), (std::vector<std::string>{"GET /api/gateway/zigbee/status"}));
  // No status has ever arrived: no status line, and the table shows its empty text.
  EXPECT_TRUE(statusLine(*tab).isHidden());
  // Nothing has been received yet, so there are no rows to keep; a failure after a good refresh
  // does keep them.
  EXPECT_EQ(table(*tab).shownEmptyText(), "No Zigbee devices paired yet");
}

// A gateway that answers with its own 404 was reached: it does not have the coordinator.
TEST_F(ZigbeeDevicesTabTest, AGatewayWithoutTheCoordinatorSaysSoAndNotThatItWasUnreachable) {
  // The body is the gateway's own JSON error, and that sets this case apart from a 404 with an
  // HTML page, which reads as an answer that is not valid.
  gateway.on("GET", kStatusPath, {404, R"({"success":false,"error":"Not found"})"});
  auto tab = makeTab();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !banner(*tab, "diagnostics-zigbee-error").isHidden(); }, 10000));
  ASSERT_TRUE(refreshEnded(*tab));
  EXPECT_EQ(banner(*tab, "diagnostics-zigbee-error").text(), zigbee_messages::kNotFound);
}

// A gateway that refuses the token: the tab keeps the gateway's message and says what to fix and where.
TEST_F(ZigbeeDevicesTabTest, ARefusedTokenSaysWhatToFixAndWhere) {
  gateway.on("GET", kStatusPath, {401, R"({"success":false,"error":"Unauthorized"})"});
  auto tab = makeTab();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !banner(*tab, "diagnostics-zigbee-error").isHidden(); }, 10000));
  ASSERT_TRUE(refreshEnded(*tab));
  // The gateway's message stays on the first line and the advice follows on a second one, taken
  // from the shared constant so that the wording has one source.
  EXPECT_EQ(banner(*tab, "diagnostics-zigbee-error").text(),
            QStringLiteral("Could not reach the gateway: Unauthorized\n") + token_help::kWrongToken);
}

TEST_F(ZigbeeDevicesTabTest, ALaterFailureKeepsTheRowsAndReadsUnreachableUntilARefreshSucceeds) {
  auto tab = makeTab();
  ASSERT_TRUE(QTest::qWaitFor([&] { return table(*tab).rowCount() == 3; }, 10000));
  ASSERT_TRUE(refreshEnded(*tab));

  // The status arrives, the devices do not: neither is kept.
  gateway.on("GET", kStatusPath, {200, R"({"success":true,"running":false})"});
  // An HTML page does not come from the gateway's own interface, so the status code 404 does not
  // lead to the text for a missing coordinator here.
  gateway.on("GET", kDevicesPath, {404, "<html>Not Found</html>", "text/html"});
  QTest::mouseClick(&button(*tab, "diagnostics-zigbee-refresh"), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !banner(*tab, "diagnostics-zigbee-error").isHidden(); }, 10000));
  ASSERT_TRUE(refreshEnded(*tab));
  EXPECT_EQ(banner(*tab, "diagnostics-zigbee-error").text(),
            "Could not reach the gateway: Gateway did not return a valid response.");
  // The rows of the last good refresh stay on screen, and the status line alone tells that they
  // are no longer current.
  EXPECT_EQ(table(*tab).rowCount(), 3);
  EXPECT_EQ(statusLine(*tab).text(), "Unreachable");
  EXPECT_TRUE(statusLine(*tab).styleSheet().contains(status_colour::kError));

  // Only the devices route is set again; the status still says stopped. An empty list is a success
  // as well, so the three old rows must go.
  gateway.on("GET", kDevicesPath, {200, R"({"success":true,"devices":[]})"});
  QTest::mouseClick(&button(*tab, "diagnostics-zigbee-refresh"), Qt::LeftButton);
  // The banner has to stay until the refresh has succeeded, since the rows and the status line are
  // read directly after it goes.
  ASSERT_TRUE(QTest::qWaitFor([&] { return banner(*tab, "diagnostics-zigbee-error").isHidden(); }, 10000));
  EXPECT_EQ(table(*tab).rowCount(), 0);
  EXPECT_EQ(statusLine(*tab).text(), "Stopped");
  EXPECT_TRUE(statusLine(*tab).styleSheet().contains(status_colour::kPlanned));
}

TEST_F(ZigbeeDevicesTabTest, PermitJoinOpensPairingForAMinuteThenRefreshes) {
  auto tab = makeTab();
  // The first refresh has to be over, so that its two requests come first in the list checked
  // below.
  ASSERT_TRUE(refreshEnded(*tab));
  gateway.on("POST", kJoinPath,
             {.status = 200, .body = R"({"success":true})", .delay = std::chrono::milliseconds(200)});
  QPushButton& join = button(*tab, "diagnostics-zigbee-permit-join");
  EXPECT_EQ(join.text(), "Permit Join (60s)");
  QTest::mouseClick(&join, Qt::LeftButton);
  EXPECT_EQ(join.text(), "Opening...");
  EXPECT_FALSE(join.isEnabled());
  // Opening pairing must not block a refresh.
  EXPECT_TRUE(button(*tab, "diagnostics-zigbee-refresh").isEnabled());  // each button has its own flag

  // The count of requests is read as soon as this button is idle, so it may come back only after
  // the refresh that follows has sent both of its requests.
  ASSERT_TRUE(QTest::qWaitFor([&] { return join.isEnabled(); }, 10000));
  EXPECT_EQ(join.text(), "Permit Join (60s)");
  const auto requests = gateway.requests();
  // Two from the first refresh, one to open pairing and two from the refresh after it make five;
  // the new ones start at index 2.
  ASSERT_EQ(requests.size(), 5u);
  EXPECT_EQ(requests[2].path, kJoinPath);
  EXPECT_EQ(requests[2].body, R"({"seconds":60})");
  EXPECT_EQ(requests[2].headers.at("content-type"), "application/json; charset=utf-8");
  EXPECT_EQ(requests[3].path, kStatusPath);
  EXPECT_EQ(requests[4].path, kDevicesPath);
  auto* bar = tab->findChild<views::MessageBar*>("message-bar");
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->text(), "Pairing open for 60 seconds - put the device into join mode now.");
  // Success stays for two seconds; a failure, in the next test, stays for three.
  EXPECT_EQ(bar->durationMs(), 2000);
}

TEST_F(ZigbeeDevicesTabTest, AFailedPermitJoinIsShownInTheMessageBarAsPlainText) {
  auto tab = makeTab();
  ASSERT_TRUE(refreshEnded(*tab));
  gateway.on("POST", kJoinPath, {503, R"({"success":false,"error":"<b>Busy</b>"})"});
  QTest::mouseClick(&button(*tab, "diagnostics-zigbee-permit-join"), Qt::LeftButton);
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return button(*tab, "diagnostics-zigbee-permit-join").isEnabled(); }, 10000));
  auto* bar = tab->findChild<views::MessageBar*>("message-bar");
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->text(), "Could not open pairing: <b>Busy</b>");
  // The error comes from the gateway, so the bar must show its tags as characters.
  EXPECT_EQ(bar->textFormat(), Qt::PlainText);
  EXPECT_EQ(bar->durationMs(), 3000);
  // The two requests of the first refresh and the failed one make three.
  EXPECT_EQ(gateway.requests().size(), 3u);  // no refresh after a failure
  // The error banner belongs to the refresh; a failure to open pairing is told on the message bar
  // alone.
  EXPECT_TRUE(banner(*tab, "diagnostics-zigbee-error").isHidden());
}

TEST_F(ZigbeeDevicesTabTest, TopologyFillsTheViaColumnAndAFailureKeepsThePreviousMap) {
  auto tab = makeTab();
  ASSERT_TRUE(QTest::qWaitFor([&] { return table(*tab).rowCount() == 3; }, 10000));
  // The map is keyed by the device's address. It names a parent for the router, has none for the
  // third device, and holds an entry for the coordinator to show that such an entry is not
  // displayed.
  gateway.on("POST", kTopologyPath,
             {200, R"({"success":true,"parents":{"0x00124b00000000a2":{"viaLabel":"Coordinator","lqi":201},
                                                   "0x00124b0000000001":{"viaLabel":"Self","lqi":1}}})"});
  QTest::mouseClick(&button(*tab, "diagnostics-zigbee-topology"), Qt::LeftButton);
  EXPECT_EQ(button(*tab, "diagnostics-zigbee-topology").text(), "Checking...");
  // Waits for the cell itself, since the reply fills the column without a new refresh.
  ASSERT_TRUE(QTest::qWaitFor([&] { return table(*tab).cellText(1, 6) == "Coordinator (LQI 201)"; }, 10000));
  EXPECT_EQ(table(*tab).cellText(0, 6), "--");  // the coordinator itself
  EXPECT_EQ(table(*tab).cellText(2, 6), "Unknown - Check Topology");
  // The last request is still the topology check, so no refresh was sent after it. Its body is an
  // empty JSON object and not an empty text.
  EXPECT_EQ(gateway.requests().back().body, "{}");

  // The connection closes before an answer begins, so there is no message from the gateway and the
  // tab has to use its own.
  gateway.on("POST", kTopologyPath, {.conduct = FakeGateway::Conduct::closeBeforeHeaders});
  QTest::mouseClick(&button(*tab, "diagnostics-zigbee-topology"), Qt::LeftButton);
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return button(*tab, "diagnostics-zigbee-topology").isEnabled(); }, 10000));
  EXPECT_EQ(banner(*tab, "diagnostics-zigbee-topology-error").text(),
            "Topology check failed: Could not reach the gateway. Check that it is online and the address is "
            "correct.");
  EXPECT_FALSE(banner(*tab, "diagnostics-zigbee-topology-error").isHidden());
  // The failure changes the banner only; the parent found by the earlier check is still in the
  // column.
  EXPECT_EQ(table(*tab).cellText(1, 6), "Coordinator (LQI 201)");
  // A refresh keeps the map, and the next check clears the old failure as it starts.
  QTest::mouseClick(&button(*tab, "diagnostics-zigbee-refresh"), Qt::LeftButton);
  ASSERT_TRUE(refreshEnded(*tab));
  EXPECT_EQ(table(*tab).cellText(1, 6), "Coordinator (LQI 201)");
  // The route still fails, so the banner being hidden directly after the click shows that it is
  // cleared at the start of a check and not by a good reply.
  QTest::mouseClick(&button(*tab, "diagnostics-zigbee-topology"), Qt::LeftButton);
  EXPECT_TRUE(banner(*tab, "diagnostics-zigbee-topology-error").isHidden());
  // Lets the check started above finish before the test ends.
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return button(*tab, "diagnostics-zigbee-topology").isEnabled(); }, 10000));
}

TEST_F(ZigbeeDevicesTabTest, WithZigbeeDisabledOnlyTheNoteShowsAndNothingIsSent) {
  // Set before the tab is made, because the tab reads its inputs while it is being made and would
  // otherwise start a refresh.
  zigbeeEnabled = false;
  auto tab = makeTab();
  // isVisible() is true only when the parents are shown too, so this test has to show the tab. The
  // tests that use isHidden() do not need to.
  tab->show();
  // Let the event loop run a request out, had one been made: a call of our own completes after it.
  orbisane::testing::await(ZigbeeDiscoveryService::getStatus(gateway.baseUri(), ""));
  // The one request is the test's own from the line before; a request from the tab would make it
  // two.
  EXPECT_EQ(gateway.requests().size(), 1u);
  EXPECT_TRUE(banner(*tab, "diagnostics-zigbee-not-enabled").isVisible());
  EXPECT_EQ(banner(*tab, "diagnostics-zigbee-not-enabled").text(),
            "Zigbee coordinator not enabled. Enable it from the Zigbee interface system function (Server > "
            "Interfaces > Zigbee) to see devices here.");
  EXPECT_FALSE(button(*tab, "diagnostics-zigbee-refresh").isVisible());
  EXPECT_FALSE(table(*tab).isVisible());
}

TEST_F(ZigbeeDevicesTabTest, AReplyArrivingAfterTheTabIsGoneChangesNothing) {
  const auto slowDevices =
      FakeGateway::Reply{.status = 200, .body = devicesReply(0), .delay = std::chrono::milliseconds(100)};
  gateway.on("GET", kDevicesPath, slowDevices);
  auto tab = makeTab();
  // The status has arrived and the devices are on their way when the tab goes.
  ASSERT_TRUE(QTest::qWaitFor([&] { return gateway.requests().size() == 2; }, 10000));
  // Taken after the status was handled, so that reads made for it are not counted against the
  // closed tab.
  const int readsBeforeClosing = inputReads;
  tab.reset();
  // A request of our own to the same route, sent later, is answered later: once it is back, the
  // tab's reply has arrived too. Had the tab still handled it, it would have redrawn from its inputs.
  const auto late = orbisane::testing::await(ZigbeeDiscoveryService::getDevices(gateway.baseUri(), ""));
  // Three devices prove that the test's own call really got its answer, so the wait did cover the
  // time in which the tab's reply came in.
  EXPECT_EQ(late.size(), 3u);
  EXPECT_EQ(inputReads, readsBeforeClosing);
  // Two requests from the tab and one from the test: the closed tab sent nothing more.
  EXPECT_EQ(paths(),
            (std::vector<std::string>{"GET /api/gateway/zigbee/status", "GET /api/gateway/zigbee/devices",
                                      "GET /api/gateway/zigbee/devices"}));
}

// Tests both sides of each limit. The lower limits 200, 150, 100 and 50 belong to the better band,
// so 200 is "Excellent" and 199 is "Good"; a signal of 0 is a value and not the same as none.
TEST(ZigbeeDevicesTabTexts, SignalBands) {
  const std::vector<std::pair<std::optional<std::int64_t>, const char*>> cases = {
      {std::nullopt, "Unknown"}, {255, "Excellent (255)"}, {200, "Excellent (200)"}, {199, "Good (199)"},
      {150, "Good (150)"},       {149, "Fair (149)"},      {100, "Fair (100)"},      {99, "Poor (99)"},
      {50, "Poor (50)"},         {49, "Very poor (49)"},   {0, "Very poor (0)"},
  };
  for (const auto& [quality, text] : cases) EXPECT_EQ(describeSignal(quality), text);
}

TEST(ZigbeeDevicesTabTexts, LastSeenRoundsEachStep) {
  // A fixed time makes the ages exact to the millisecond, which the limits tested here need.
  const std::int64_t now = 1'800'000'000'000;
  // Each unit is rounded from the one below it, halves upwards. 59,500 ms round to 60 s and so to
  // 1 min, where 59,499 ms stay at 59 s. 3,570,000 ms are 59.5 min, which round to 60 and so to 1
  // h. 36 h are 1.5 days and give 2. An age below zero, from a clock that runs ahead, reads "just
  // now".
  const std::vector<std::pair<std::optional<std::int64_t>, const char*>> ages = {
      {std::nullopt, "never"},   {-60'000, "just now"},
      {0, "just now"},           {59'499, "just now"},
      {59'500, "1m ago"},        {89'499, "1m ago"},
      {90'000, "2m ago"},        {3'540'000, "59m ago"},
      {3'569'000, "59m ago"},    {3'570'000, "1h ago"},
      {5'369'000, "1h ago"},     {5'400'000, "2h ago"},
      {23 * kHourMs, "23h ago"}, {23 * kHourMs + 1'800'000, "1d ago"},
      {35 * kHourMs, "1d ago"},  {36 * kHourMs, "2d ago"},
  };
  for (const auto& [age, text] : ages) {
    // The table holds ages, but the function takes the time of the last contact, so each age is
    // taken from now; no age stays no time.
    const std::optional<std::int64_t> lastSeen = age ? std::optional(now - *age) : std::nullopt;
    EXPECT_EQ(formatLastSeen(lastSeen, now), text) << (age ? *age : -1);
  }
  // A time of 0 counts as no contact at all, and not as one in 1970.
  EXPECT_EQ(formatLastSeen(0, now), "never");
}

// The parent's label is shown as the gateway names it, even when it looks like a placeholder.
TEST(ZigbeeDevicesTabTexts, ViaNamesTheParentAsTheGatewayLabelsIt) {
  ScannedZigbeeDevice device;
  device.ieeeAddr = "0x00124b00000000a2";
  // With QString::arg() called once for the label and again for the number, the second call would
  // fill the %1 inside the label and give "Hall 87". The label therefore has to go in without
  // being read as a pattern.
  const ZigbeeTopology topology = {{device.ieeeAddr, ZigbeeTopologyParent{.viaLabel = "Hall %1", .lqi = 87}}};
  EXPECT_EQ(viaText(device, topology), "Hall %1 (LQI 87)");
}

TEST(ZigbeeDevicesTabTexts, StatusAndCoordinatorLines) {
  // The three values are running, pairing open and the number of devices; the last argument says
  // whether the gateway could not be reached.
  EXPECT_EQ(coordinatorStatusText({true, false, 1}, false), "Running - 1 device(s)");
  EXPECT_EQ(coordinatorStatusText({true, true, 4}, false), "Running - 4 device(s) - pairing open");
  // A stopped coordinator shows neither its devices nor open pairing, even when the status holds
  // both.
  EXPECT_EQ(coordinatorStatusText({false, true, 4}, false), "Stopped");
  // Being out of reach goes before all the status says, as that status may be old.
  EXPECT_EQ(coordinatorStatusText({true, true, 4}, true), "Unreachable");
  // The PAN ID is written in hexadecimal: 6754 = 1 * 4096 + 10 * 256 + 6 * 16 + 2, which is
  // 0x1a62.
  EXPECT_EQ(coordinatorInfoText(6754, 11), "PAN ID 0x1a62 - Channel 11");
  // Short values are not filled up with zeros: 255 gives 0xff and not 0x00ff.
  EXPECT_EQ(coordinatorInfoText(255, 25), "PAN ID 0xff - Channel 25");
}

}  // namespace zigbee_devices_tab_test
