// The Zigbee devices dialog's scan against a real HTTP server on 127.0.0.1 playing the coordinator:
// start, join window, countdown and polls (their real periods too), Stop, failures, held calls, replies
// after the dialog closed, the rows of found devices (kept across the countdown and the polls) and
// pairing a found device, also from replies no device could send.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "ZigbeeDialogFixture.h"
#include "services/ZigbeeDiscoveryService.h"
#include "services/ZigbeeNotFound.h"
#include "support/MalformedGatewayAddresses.h"
#include "support/SettleEvents.h"

namespace zigbee_scan_test {

using namespace orbisane;
using orbisane::testing::FakeGateway;
using orbisane::testing::zigbeeDevice;
using namespace std::chrono_literals;

namespace {

constexpr const char* kStart = "/api/gateway/zigbee/start";
constexpr const char* kJoin = "/api/gateway/zigbee/permit-join";
constexpr const char* kDevices = "/api/gateway/zigbee/devices";

// The success field is what makes a reply count, not the status alone: a 200 with only {"ok":true}
// is treated as a failure by the scan.
FakeGateway::Reply ok(Json body = Json::object()) {
  body["success"] = true;
  return {200, body.dump()};
}

FakeGateway::Reply devicesReply(std::vector<Json> devices) { return ok(Json{{"devices", devices}}); }

// The entries of more win over the defaults, so passing interviewCompleted as false gives a device
// still being interviewed.
Json found(const std::string& ieee, Json more = Json::object()) {
  Json device = Json{{"ieeeAddr", ieee}, {"interviewCompleted", true}};
  device.update(more);
  return device;
}

class ZigbeeScanTest : public orbisane::testing::ZigbeeDialogFixture {
 protected:
  // The plain case: each call succeeds and no device is found. A test changes one route by
  // registering it again, and may call SetUp again to return to these replies.
  void SetUp() override {
    gateway.on("POST", kStart, ok());
    gateway.on("POST", kJoin, ok());
    gateway.on("GET", kDevices, devicesReply({}));
    // A join window that does not run out during a test, polls that come quickly.
    Section::timing() = {600'000, 20, 60};
  }
  void startScan() { click("zigbee-devices-scan"); }
  // Counts the reads the gateway has received, answered or not, since the test began. Reads from a
  // dialog opened earlier in the same test count too.
  void waitForPolls(std::size_t count) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return requestsTo(kDevices).size() >= count; }, 30'000));
  }
  void waitForRow(const std::string& ieee) {
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return dialog->findChild<QWidget*>(QString::fromStdString("zigbee-devices-scanned-" + ieee)); },
        30'000));
  }
  QPushButton* addButton(const std::string& ieee) {
    return named<QPushButton>(QString::fromStdString("zigbee-devices-scan-add-" + ieee));
  }
  // A hidden error label reads as no error, whatever text it may still hold.
  QString errorText() { return shown("zigbee-devices-scan-error") ? text("zigbee-devices-scan-error") : ""; }
  // The seconds of the join calls in the order they arrived: 60 opens the window, 0 is the closing
  // call that Stop sends.
  std::vector<int> joinSeconds() {
    std::vector<int> seconds;
    for (const auto& request : requestsTo(kJoin))
      seconds.push_back(Json::parse(request.body)["seconds"].get<int>());
    return seconds;
  }
  // Stop is pressed only while a scan runs, as its button is hidden otherwise. Waiting afterwards
  // lets the closing call get its answer before the test ends.
  void stopAndSettle() {
    if (scan().scanning()) click("zigbee-devices-stop");
    settleCalls();
  }
};

TEST_F(ZigbeeScanTest, AScanStartsJoinsPollsAndCountsDown) {
  gateway.on("GET", kDevices, devicesReply({found("0xaa")}));
  open({});
  startScan();
  EXPECT_TRUE(shown("zigbee-devices-stop"));
  EXPECT_FALSE(shown("zigbee-devices-scan"));
  // Checked before any reply is waited for: the countdown shows its full length as soon as the
  // button is pressed.
  EXPECT_EQ(text("zigbee-devices-scan-seconds"), "60s");
  waitForRow("0xaa");
  waitForPolls(3);
  // The order is fixed because each step waits for the one before: start, then join, then the
  // first read of the devices.
  const auto seen = gateway.requests();
  ASSERT_GE(seen.size(), 4u);
  EXPECT_EQ(seen[0].method + " " + seen[0].path, std::string("POST ") + kStart);
  EXPECT_EQ(seen[0].body, "{}");
  EXPECT_EQ(seen[1].method + " " + seen[1].path, std::string("POST ") + kJoin);
  EXPECT_EQ(Json::parse(seen[1].body), Json({{"seconds", 60}}));
  EXPECT_EQ(seen[2].method + " " + seen[2].path, std::string("GET ") + kDevices);
  for (const auto& request : seen) {
    EXPECT_EQ(request.headers.at("x-orbisane-deploy-token"), "tok-1");
    EXPECT_EQ(request.headers.at("content-type"), "application/json; charset=utf-8");
  }
  EXPECT_TRUE(scan().countdownRunning());
  EXPECT_TRUE(scan().pollRunning());
  stopAndSettle();
  EXPECT_TRUE(handed.empty());  // scanning hands nothing
}

TEST_F(ZigbeeScanTest, TheRealPeriodsAreASecondAndTwoSeconds) {
  // An empty timing takes the defaults, undoing the quick values from SetUp.
  Section::timing() = {};
  open({});
  startScan();
  EXPECT_EQ(text("zigbee-devices-scan-seconds"), "60s");
  ASSERT_TRUE(QTest::qWaitFor([this] { return text("zigbee-devices-scan-seconds") == "59s"; }, 10'000));
  waitForPolls(3);
  // The countdown ticks every second and the poll repeats every two: the timers' periods, read rather
  // than timed.
  ASSERT_TRUE(scan().countdownRunning());
  ASSERT_TRUE(scan().pollRunning());
  std::vector<int> periods;
  // Only running timers count, and the periods are sorted because the order of the child objects
  // does not matter. An additional running timer would fail the comparison as well.
  for (const QTimer* timer : scan().findChildren<QTimer*>(Qt::FindDirectChildrenOnly)) {
    if (timer->isActive()) periods.push_back(timer->interval());
  }
  std::sort(periods.begin(), periods.end());
  EXPECT_EQ(periods, (std::vector<int>{1000, 2000}));
  stopAndSettle();
}

TEST_F(ZigbeeScanTest, TheCountdownEndsTheScanWithoutClosingTheWindow) {
  // Sixty ticks of 5 ms run the window out in about 0.3 seconds, with polls every 10 ms in
  // between.
  Section::timing() = {5, 10, 60};
  gateway.on("GET", kDevices, devicesReply({found("0xbb")}));
  open({});
  startScan();
  // A poll may still be on its way when the countdown reaches its end, so the calls are waited for
  // separately before the counts are taken.
  ASSERT_TRUE(QTest::qWaitFor([this] { return !scan().scanning(); }, 30'000));
  settleCalls();
  EXPECT_TRUE(shown("zigbee-devices-scan"));
  EXPECT_FALSE(scan().countdownRunning());
  EXPECT_FALSE(scan().pollRunning());
  EXPECT_EQ(joinSeconds(), std::vector<int>{60});  // no closing call
  EXPECT_TRUE(exists("zigbee-devices-scanned-0xbb"));
  // With both timers stopped and no call on its way, no poll can come.
  EXPECT_EQ(scan().callsInFlight(), 0);
  const std::size_t polls = requestsTo(kDevices).size();
  orbisane::testing::settleEvents();
  EXPECT_EQ(requestsTo(kDevices).size(), polls);
}

// Stop, unlike a window that runs out, tells the gateway to close it, hence the second join call
// with 0 seconds. The buttons and timers are checked straight after the click, so they must not
// depend on that call's reply.
TEST_F(ZigbeeScanTest, StopClosesTheWindowAndKeepsTheFoundDevices) {
  gateway.on("GET", kDevices, devicesReply({found("0xcc")}));
  open({});
  startScan();
  waitForRow("0xcc");
  click("zigbee-devices-stop");
  EXPECT_TRUE(shown("zigbee-devices-scan"));
  EXPECT_FALSE(scan().countdownRunning());
  EXPECT_FALSE(scan().pollRunning());
  ASSERT_TRUE(QTest::qWaitFor([this] { return joinSeconds().size() == 2; }, 30'000));
  EXPECT_EQ(joinSeconds(), (std::vector<int>{60, 0}));
  settleCalls();
  EXPECT_TRUE(exists("zigbee-devices-scanned-0xcc"));
}

TEST_F(ZigbeeScanTest, FailuresShowTheirTextAndLeaveThePairedListAsItWas) {
  struct Case {
    const char* why;
    std::string route;
    FakeGateway::Reply reply;
    QString address;
    QString error;
  };
  // A local port with nothing listening gives a refused connection rather than a slow timeout.
  const QString offline = QStringLiteral("127.0.0.1:%1").arg(orbisane::testing::closedLocalPort());
  // Three sources of error text: a fixed message when the gateway cannot be reached or its reply
  // is not JSON, the gateway's own error text when it sends one, and otherwise a message made from
  // the status, as in "Gateway returned 200."
  const std::vector<Case> cases = {
      {"an offline gateway", kStart, ok(), offline,
       "Could not reach the gateway. Check that it is online and the address is correct."},
      {"a start refused with its text",
       kStart,
       {500, R"({"success":false,"error":"<b>Radio</b> missing"})"},
       {},
       "<b>Radio</b> missing"},
      {"a join without success", kJoin, {200, R"({"ok":true})"}, {}, "Gateway returned 200."},
      {"a join page that is no JSON",
       kJoin,
       {404, "<html>nope</html>", "text/html"},
       {},
       "Gateway did not return a valid response."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // Both routes are set back to success before the case's own reply goes in; otherwise the
    // failure of the case before would still be answering.
    gateway.on("POST", kStart, ok());
    gateway.on("POST", kJoin, ok());
    gateway.on("POST", c.route, c.reply);
    const ZigbeeDevice kept = zigbeeDevice("Kept");
    open({kept}, {}, c.address);
    startScan();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !scan().scanning(); }, 30'000));
    settleCalls();
    EXPECT_EQ(errorText(), c.error);
    // The text can come from the gateway, so markup in it, such as "<b>Radio</b>", has to appear
    // as written and not be rendered.
    EXPECT_EQ(named<QLabel>("zigbee-devices-scan-error")->textFormat(), Qt::PlainText);
    EXPECT_TRUE(shown("zigbee-devices-scan"));
    EXPECT_FALSE(scan().countdownRunning());
    EXPECT_FALSE(scan().pollRunning());
    EXPECT_EQ(devices(), std::vector<ZigbeeDevice>{kept});
    EXPECT_TRUE(handed.empty());
  }
}

TEST_F(ZigbeeScanTest, AGatewayAddressThatIsNoAddressFailsTheStartAndSendsNothing) {
  // The addresses are made with the fake gateway's real port, so one that was accepted after all
  // could show up among its requests, which must stay empty to the end.
  for (const auto& [address, message] : orbisane::testing::malformedGatewayAddresses(gateway.port())) {
    SCOPED_TRACE(address.toStdString());
    open({}, {}, address);
    startScan();
    settleCalls();
    EXPECT_FALSE(scan().scanning());
    EXPECT_EQ(errorText(), message);
    EXPECT_FALSE(scan().countdownRunning());
  }
  EXPECT_TRUE(gateway.requests().empty());
}

TEST_F(ZigbeeScanTest, APollFailureShowsUntilTheNextStartAndTheScanGoesOn) {
  // The replies are given in turn: the first poll fails, the second brings the device. Unlike a
  // failed start or join, a failed poll does not end the scan.
  gateway.onEach("GET", kDevices,
                 {{500, R"({"success":false,"error":"Coordinator busy"})"}, devicesReply({found("0xdd")})});
  open({});
  startScan();
  waitForRow("0xdd");
  EXPECT_EQ(errorText(), "Coordinator busy");  // a later success does not clear it
  EXPECT_TRUE(scan().scanning());
  stopAndSettle();
  startScan();
  // Read right after the click, without waiting for a reply: starting is what clears the old error
  // and the old rows, not the first successful poll.
  EXPECT_EQ(errorText(), "");
  EXPECT_FALSE(shown("zigbee-devices-scanned-0xdd"));  // a new scan starts with an empty list
  stopAndSettle();
}

// A gateway that answers a call of the scan with its own 404 has no coordinator to scan with: the scan
// ends at once and says so, whichever call it was.
TEST_F(ZigbeeScanTest, AGatewayWithoutTheCoordinatorEndsTheScanAndSaysSo) {
  for (const char* path : {kStart, kJoin, kDevices}) {
    SCOPED_TRACE(path);
    // Puts the three routes back to success, so only the one under test answers 404 in this round.
    SetUp();
    gateway.on(std::string(path) == kDevices ? "GET" : "POST", path,
               {404, R"({"success":false,"error":"Not found"})"});
    open({});
    startScan();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !scan().scanning(); }, 30'000));
    settleCalls();
    // The 404 must carry the gateway's JSON to get this message; a 404 with an HTML page is
    // reported as an invalid response instead.
    EXPECT_EQ(errorText(), zigbee_messages::kNotFound);
    EXPECT_TRUE(shown("zigbee-devices-scan"));
    EXPECT_FALSE(shown("zigbee-devices-stop"));
    EXPECT_FALSE(scan().countdownRunning());
    EXPECT_FALSE(scan().pollRunning());
    // The count runs over the three rounds together. A 404 to start or join ends the scan before
    // any poll, and a 404 to the read ends it at the first, so the total stays at one or less.
    const std::size_t polls = requestsTo(kDevices).size();
    EXPECT_LE(polls, 1u);
    dialog.reset();
  }
}

TEST_F(ZigbeeScanTest, PollsFollowTheCoordinatorsListAndLateInterviews) {
  // Three successive lists: one device in its interview, then a second one beside it, then the
  // first with its interview done. The Add button of the first must become usable from a poll
  // alone, with no new scan.
  gateway.onEach("GET", kDevices,
                 {devicesReply({found("0x01", {{"interviewCompleted", false}})}),
                  devicesReply({found("0x01", {{"interviewCompleted", false}}), found("0x02")}),
                  devicesReply({found("0x01"), found("0x02")})});
  open({});
  startScan();
  waitForRow("0x01");
  EXPECT_FALSE(addButton("0x01")->isEnabled());
  waitForRow("0x02");
  ASSERT_TRUE(
      QTest::qWaitFor([this] { return addButton("0x01") && addButton("0x01")->isEnabled(); }, 30'000));
  stopAndSettle();
}

TEST_F(ZigbeeScanTest, TheRowsSayWhatEachDeviceReports) {
  struct Case {
    const char* why;
    Json device;
    QString title;
    std::vector<QString> lines;  // the texts of the row, in order, after the title and address
    bool addEnabled;
  };
  // In the clusters case 0 and 6 have names, 999 is shown by its number and the second 6 is
  // dropped. A learned function is listed by its name, or by its property when it has none; one
  // with neither still counts, which gives "Learned (3)" and an empty last entry.
  const std::vector<Case> cases = {
      {"an interview still running",
       found("0x10", {{"interviewCompleted", false}, {"modelID", "TS0001"}}),
       "TS0001",
       {"Interviewing…"},
       false},
      {"nothing learned",
       found("0x11", {{"modelID", "TS0002"}}),
       "TS0002",
       {"Not recognized - run Learn Device on the gateway to map its functions"},
       true},
      {"no model: the address as title",
       found("0x12", {{"modelID", ""}}),
       "0x12",
       {"Not recognized - run Learn Device on the gateway to map its functions"},
       true},
      {"clusters and learned functions",
       found("0x13", {{"modelID", "<i>Lamp</i>"},
                      {"endpoints", Json::array({Json{{"ID", 1}, {"inputClusters", {0, 6, 999, 6}}}})},
                      {"capabilities", Json::array({Json{{"name", "state"}}, Json{{"property", "brightness"}},
                                                    Json::object()})}}),
       "<i>Lamp</i>",
       {"Basic, On/Off, Cluster 999", "Learned (3): state, brightness, "},
       true},
      {"learned while interviewing",
       found("0x14",
             {{"interviewCompleted", false}, {"capabilities", Json::array({Json{{"name", "power"}}})}}),
       "0x14",
       {"Learned (1): power", "Interviewing…"},
       false},
  };
  std::vector<Json> all;
  for (const Case& c : cases) all.push_back(c.device);
  gateway.on("GET", kDevices, devicesReply(all));
  open({});
  startScan();
  // The rows come from one reply, so once the last device has its row the others have theirs. The
  // scan is then stopped, so no poll changes the rows while they are read.
  waitForRow("0x14");
  stopAndSettle();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const std::string ieee = c.device["ieeeAddr"];
    QWidget* row = named(QString::fromStdString("zigbee-devices-scanned-" + ieee));
    const QList<QLabel*> labels = row->findChildren<QLabel*>();
    // The first two labels are the title and the address; the case's own lines follow in order.
    ASSERT_EQ(labels.size(), static_cast<qsizetype>(2 + c.lines.size()));
    EXPECT_EQ(labels[0]->text(), c.title);
    EXPECT_EQ(labels[1]->text(), QString::fromStdString(ieee));
    // The lines are compared by tooltip, unlike the title and the address, which are compared by
    // their visible text.
    for (std::size_t i = 0; i < c.lines.size(); ++i) EXPECT_EQ(labels[2 + i]->toolTip(), c.lines[i]);
    for (QLabel* label : labels) EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(addButton(ieee)->text(), "Add");
    EXPECT_EQ(addButton(ieee)->isEnabled(), c.addEnabled);
  }
}

TEST_F(ZigbeeScanTest, AddingAFoundDeviceGuessesItAndMarksItsRow) {
  const Json light = found(
      "0x21", {{"modelID", "RGB bulb"}, {"endpoints", Json::array({Json{{"inputClusters", {0, 6, 768}}}})}});
  // Three datapoints mean three gangs. The first two are covered by the device itself through
  // twoGang, and the third is the only extra gang, with a value id ending in ".onOff3".
  const Json switch3 = found("0x22", {{"tuyaDatapoints", {1, 2, 3}}});
  // Of four learned functions two remain: the entry with an empty name is skipped although it has
  // a property, and the second "occupancy" is a repeat. "battery" has no name at all and is taken
  // from its property.
  const Json learned = found(
      "0x23", {{"modelID", "Sensor"},
               {"capabilities", Json::array({Json{{"name", "occupancy"}, {"type", "binary"}},
                                             Json{{"name", ""}, {"property", "x"}},
                                             Json{{"property", "battery"}}, Json{{"name", "occupancy"}}})}});
  gateway.on("GET", kDevices, devicesReply({light, switch3, learned}));
  // With two devices already there, the next default names are "Device 3" and "Device 4", which
  // the checks below rely on.
  open({zigbeeDevice("One"), zigbeeDevice("Two")});
  startScan();
  waitForRow("0x23");
  QTest::mouseClick(addButton("0x21"), Qt::LeftButton);
  ASSERT_EQ(devices().size(), 3u);
  // Refers into the dialog's own list, so it is used only up to the next successful add, which may
  // move or replace the elements.
  const ZigbeeDevice& lamp = devices().back();
  EXPECT_EQ(lamp.name(), "RGB bulb");
  EXPECT_EQ(lamp.kind(), ZigbeeDeviceKind::rgbLight);
  EXPECT_EQ(lamp.ieeeAddr(), "0x21");
  EXPECT_TRUE(lamp.enabled());
  // The value id still carries the default name "Device 3" although the device is already called
  // "RGB bulb": taking the model as name does not rename the ids, as typing a name does.
  EXPECT_EQ(lamp.onOffValueId(), "zigbee:" + deviceValueSlug("Device 3", lamp.id()) + ".onOff");
  EXPECT_EQ(dialog->selectedId(), lamp.id());
  EXPECT_EQ(handed.back(), devices());
  EXPECT_EQ(addButton("0x21")->text(), "Added");
  EXPECT_FALSE(addButton("0x21")->isEnabled());
  // Called directly because the row's button is disabled by now. The address is already in the
  // list, so nothing is added.
  dialog->addFromScan(scan().scanned()[0]);  // a second add of the same address
  EXPECT_EQ(devices().size(), 3u);

  QTest::mouseClick(addButton("0x22"), Qt::LeftButton);
  const ZigbeeDevice& gangs = devices().back();
  // Without a model ID the device keeps its default name.
  EXPECT_EQ(gangs.name(), "Device 4");
  EXPECT_EQ(gangs.kind(), ZigbeeDeviceKind::switchKind);
  EXPECT_TRUE(gangs.twoGang());
  ASSERT_EQ(gangs.extraGangs().size(), 1u);
  EXPECT_TRUE(gangs.extraGangs()[0].valueId().ends_with(".onOff3"));

  QTest::mouseClick(addButton("0x23"), Qt::LeftButton);
  const ZigbeeDevice& sensor = devices().back();
  ASSERT_EQ(sensor.functionBindings().size(), 2u);  // the empty name skipped, the repeated one once
  EXPECT_EQ(sensor.functionBindings()[0].function(), "occupancy");
  EXPECT_EQ(sensor.functionBindings()[0].type(), "binary");
  EXPECT_EQ(sensor.functionBindings()[1].function(), "battery");
  EXPECT_EQ(named<QLineEdit>("zigbee-device-name")->text(), "Sensor");
  stopAndSettle();
}

TEST_F(ZigbeeScanTest, StopWhileTheJoinCallWaitsLeavesTheScanStopped) {
  FakeGateway::Reply held = ok();
  // A held reply is kept back until release is called, which lets the test act while the call is
  // still open.
  held.held = true;
  gateway.on("POST", kJoin, held);
  open({});
  startScan();
  // Stop must fall between the join request and its reply, so the request has to have reached the
  // gateway first.
  ASSERT_TRUE(QTest::qWaitFor([this] { return joinSeconds().size() == 1; }, 30'000));
  click("zigbee-devices-stop");
  gateway.release();
  settleCalls();
  EXPECT_FALSE(scan().scanning());
  EXPECT_FALSE(scan().countdownRunning());
  EXPECT_FALSE(scan().pollRunning());
  // The late join reply finds the scan stopped and must start neither the timers nor a poll.
  EXPECT_TRUE(requestsTo(kDevices).empty());
  EXPECT_EQ(joinSeconds(), (std::vector<int>{60, 0}));
}

TEST_F(ZigbeeScanTest, ScanningAgainWhileAStartWaitsRunsOneCountdownAndOnePollChain) {
  FakeGateway::Reply held = ok();
  held.held = true;
  gateway.on("POST", kStart, held);
  // With a poll period this long, a second read could come only from a second chain of polls, so a
  // count of exactly one shows that just one chain was started.
  Section::timing() = {600'000, 600'000, 60};  // one poll per start, then only the timer's
  open({});
  startScan();
  ASSERT_TRUE(QTest::qWaitFor([this] { return requestsTo(kStart).size() == 1; }, 30'000));
  click("zigbee-devices-stop");
  startScan();
  ASSERT_TRUE(QTest::qWaitFor([this] { return requestsTo(kStart).size() == 2; }, 30'000));
  gateway.release();
  settleCalls();
  EXPECT_TRUE(scan().scanning());
  EXPECT_TRUE(scan().countdownRunning());
  EXPECT_EQ(requestsTo(kDevices).size(), 1u);  // the older start's continuation started nothing
  // The 0 comes first: Stop sends its closing call although the first start was still waiting.
  // When both starts are answered, only the newer scan goes on to ask for 60 seconds.
  EXPECT_EQ(joinSeconds(), (std::vector<int>{0, 60}));
  stopAndSettle();
}

TEST_F(ZigbeeScanTest, ClosingTheDialogStopsTheScanAndDropsLateReplies) {
  open({});
  startScan();
  waitForPolls(2);
  // Closing the dialog stops the timers but, unlike Stop, sends no closing call, so the only join
  // call stays the one with 60 seconds.
  dialog->reject();
  EXPECT_FALSE(scan().countdownRunning());
  EXPECT_FALSE(scan().pollRunning());
  settleCalls();
  // The timers stopped and no call is on its way: nothing more is sent, no closing call either.
  EXPECT_EQ(scan().callsInFlight(), 0);
  const std::size_t before = gateway.requests().size();
  orbisane::testing::settleEvents();
  EXPECT_EQ(gateway.requests().size(), before);
  EXPECT_EQ(joinSeconds(), std::vector<int>{60});

  // A reply that arrives after the dialog is gone changes nothing.
  FakeGateway::Reply held = devicesReply({found("0xee")});
  held.held = true;
  gateway.on("GET", kDevices, held);
  open({});
  startScan();
  ASSERT_TRUE(QTest::qWaitFor(
      [this] { return !requestsTo(kDevices).empty() && requestsTo(kDevices).size() > 2; }, 30'000));
  // Destroyed with reads still held at the gateway, so a reply now has no dialog to go to.
  dialog.reset();
  gateway.release();
  // Each read must have come to an end, by an answer or by the client closing the connection. Only
  // then are the remaining events run, so that a reply handled late would have had its chance to
  // do harm.
  ASSERT_TRUE(QTest::qWaitFor(
      [this] {
        for (const auto& request : requestsTo(kDevices)) {
          if (!request.answered && !request.closedByClient) return false;
        }
        return true;
      },
      30'000));
  orbisane::testing::settleEvents();
  EXPECT_TRUE(handed.empty());
}

// A read of the scan that is still on its way when the dialog goes is cut there: its connection is
// closed at once instead of staying open until the gateway answers.
TEST_F(ZigbeeScanTest, ADeviceReadUnderWayEndsWithTheDialog) {
  FakeGateway::Reply held = devicesReply({found("0xee")});
  held.held = true;
  gateway.on("GET", kDevices, held);
  open({});
  startScan();
  // The read has arrived and is held, so it is certain to be open when the dialog is destroyed.
  waitForPolls(1);
  dialog.reset();
  // Well inside the call's own time limit, which would also close it.
  ASSERT_TRUE(QTest::qWaitFor([this] { return requestsTo(kDevices).front().closedByClient; },
                              ZigbeeDiscoveryService::kTimeLimitMs / 2));
  // The read that was cut is not sent again.
  EXPECT_EQ(requestsTo(kDevices).size(), 1u);
  EXPECT_TRUE(handed.empty());
}

// A press held on a row's Add button while the countdown ticks and the polls refresh the list is not
// lost: the row and its button stay, and the release adds the device.
TEST_F(ZigbeeScanTest, APressHeldAcrossTheCountdownAndThePollsAddsTheDevice) {
  // Quick ticks and polls, but a window of 600 ticks of 20 ms, about 12 seconds, so it does not
  // run out while the button is held down.
  Section::timing() = {20, 20, 600};
  gateway.on("GET", kDevices, devicesReply({found("0x51"), found("0x52", {{"modelID", "Plug"}})}));
  open({});
  startScan();
  waitForRow("0x52");
  // Becomes null if the button is deleted, so the test can tell a rebuilt row from a kept one; a
  // plain pointer would dangle.
  const QPointer<QPushButton> add = addButton("0x52");
  QTest::mousePress(add, Qt::LeftButton);
  const int secondsAtPress = scan().joinSecondsLeft();
  const std::size_t pollsAtPress = requestsTo(kDevices).size();
  // At least three ticks and three polls pass with the mouse button down, so both kinds of update
  // have met the pressed row.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        return scan().joinSecondsLeft() <= secondsAtPress - 3 &&
               requestsTo(kDevices).size() >= pollsAtPress + 3;
      },
      30'000));
  ASSERT_FALSE(add.isNull()) << "the row was made anew under the pointer";
  EXPECT_TRUE(add->isDown());
  QTest::mouseRelease(add, Qt::LeftButton);
  ASSERT_EQ(devices().size(), 1u);
  EXPECT_EQ(devices().back().name(), "Plug");
  // Read through the same pointer: the row is updated in place after the add too.
  EXPECT_EQ(add->text(), "Added");
  stopAndSettle();
}

// A reply no device could send, one case a process, so that one that runs away ends only its own
// process: the found device is listed and added, held to what a device can have (240 gangs, each of the
// datapoints 1 to 255, 255 learned functions), within a bounded growth of the process's peak memory.
// The device form of 238 extra gangs takes some 70 MB; a device of every gang or function reported
// would take gigabytes.
TEST_F(ZigbeeScanTest, RepliesNoDeviceCouldSendAreHeldToWhatADeviceCanHave) {
  // This style starts the test program anew for each case and runs the test up to that case's
  // EXPECT_EXIT, instead of going on in a fork of a process that may have threads running.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
#if defined(__SANITIZE_ADDRESS__)
  constexpr long kMostGrowthKb = 1024 * 1024;  // the sanitizer keeps freed memory and guards each block
#else
  constexpr long kMostGrowthKb = 256 * 1024;
#endif
  struct Case {
    const char* why;
    // A function rather than the value, so a large reply is built only when its case comes up.
    std::function<Json()> reported;
    std::size_t gangs;
    std::size_t bindings;
  };
  // A device covers two gangs itself, so the limit of 240 leaves 238 extra ones, for a bare count
  // as well as for a list of datapoints.
  const std::vector<Case> cases = {
      {"a gang count of a hundred million",
       [] {
         return Json{{"switchGangCount", 100'000'000}};
       },
       238, 0},
      {"fifty thousand datapoints in a row",
       [] {
         Json datapoints = Json::array();
         // Counts down, so the usable datapoints 1 to 255 come last. Cutting the list off after
         // its first entries would find none of them.
         for (int id = 50'000; id >= 1; --id) datapoints.push_back(id);
         return Json{{"tuyaDatapoints", datapoints}};
       },
       238, 0},
      {"twenty thousand learned functions",
       [] {
         Json capabilities = Json::array();
         // The names all differ, so dropping repeats cannot bring the number down; only the limit
         // of 255 can.
         for (int i = 0; i < 20'000; ++i) capabilities.push_back(Json{{"name", "f" + std::to_string(i)}});
         return Json{{"capabilities", capabilities}};
       },
       0, 255},
  };
  // On Linux ru_maxrss is the highest memory use so far, in kilobytes. It does not fall when
  // memory is freed, so the difference of two readings shows how far a step pushed the peak.
  const auto peakKb = [] {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    gateway.on("GET", kDevices, devicesReply({found("0x61", c.reported())}));
    const auto pairHostileDevice = [&] {
      // Read after the reply has been built, so the test's own large JSON is not counted as
      // growth.
      const long before = peakKb();
      open({});
      startScan();
      waitForRow("0x61");
      QTest::mouseClick(addButton("0x61"), Qt::LeftButton);
      // Lets work queued by the click, such as laying out the new device's form, run before the
      // peak is read again.
      QCoreApplication::processEvents();
      const bool held = devices().size() == 1 && devices()[0].extraGangs().size() == c.gangs &&
                        devices()[0].functionBindings().size() == c.bindings;
      const long grownKb = peakKb() - before;
      std::fprintf(stderr, "grew by %ld kB\n", grownKb);
      // The exit code tells the failures apart: 2 for a device with the wrong number of gangs or
      // functions, 3 for too much memory. _Exit ends the process on the spot, without running
      // destructors or exit handlers.
      std::_Exit(!held ? 2 : grownKb > kMostGrowthKb ? 3 : 0);
    };
    EXPECT_EXIT(pairHostileDevice(), ::testing::ExitedWithCode(0), "");
  }
}

}  // namespace

}  // namespace zigbee_scan_test
