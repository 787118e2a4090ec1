/*
 * Checks how the CAN tab of the diagnostics turns gateway data into text and colours, and how it
 * sends a frame. Two tests call the tab's static helpers with entries made by hand; the others
 * give a fake gateway canned replies by method and path, build the tab on it and read its widgets
 * by object name. Reads and sends finish later, so a reply must be registered before the refresh
 * or click that needs it, and the test waits before it checks. A new reply for the same path takes
 * the place of the old one.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "support/WaitUntil.h"
#include "views/DiagnosticsTestSupport.h"
#include "views/WidgetLookup.h"
#include "views/diagnostics/CanTab.h"

namespace can_tab_test {

using namespace orbisane;
using orbisane::testing::childNamed;
using orbisane::testing::DiagnosticsInputsHolder;
using orbisane::testing::FakeGateway;
using orbisane::testing::requestsTo;
using orbisane::testing::typeOver;
namespace status_colour = orbisane::testing::status_colour;
using views::diagnostics::CanTab;

namespace {

constexpr const char* kFramesPath = "/api/gateway/can/frames";
constexpr const char* kSendPath = "/api/gateway/can/send";

const QColor kReady(status_colour::kReady);
const QColor kError(status_colour::kError);
const QColor kPlanned(status_colour::kPlanned);

// Reads the colour from the palette, so the tab has to set it there for these checks to see it.
QColor colourOf(QLabel* label) { return label->palette().color(QPalette::WindowText); }

// Leaves the time unset and the data empty, which the line shows as dashes and as nothing after
// the id column.
CanFrameEntry frame(std::int64_t id, bool extended, const char* direction = "rx") {
  CanFrameEntry entry;
  entry.canId = id;
  entry.extended = extended;
  entry.direction = direction;
  return entry;
}

QStringList frameLines(CanTab& tab) {
  QStringList lines;
  auto* list = tab.findChild<QListWidget*>("diagnostics-can-frames");
  for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
  return lines;
}

}  // namespace

TEST(CanTab, FrameLines) {
  CanFrameEntry timed = frame(0x123, false, "tx");
  // The 800 milliseconds are cut off and not rounded: the line reads 09:05:07, not 09:05:08.
  timed.time = QDateTime(QDate(2026, 12, 1), QTime(9, 5, 7, 800));  // local time
  timed.data = "010AFF";
  CanFrameEntry remote = frame(0x18FEF100, true);
  remote.rtr = true;
  // A remote frame shows its note instead of data, even if data came with it.
  remote.data = "0102";
  // An empty direction leaves its two columns blank, so the id stays in line. Of the three digits
  // "ABC" only the whole byte AB is shown.
  CanFrameEntry odd = frame(0x7FF, false, "");
  odd.data = "ABC";
  // A standard id has three digits and an extended one eight; both fill a column of eight,
  // followed by two blanks. So 01A is followed by 5 + 2 = 7 blanks and 0000001A by two.
  const std::pair<CanFrameEntry, QString> cases[] = {
      {frame(0x1A, false), "--:--:--  RX  01A       "},
      {frame(0x1A, true), "--:--:--  RX  0000001A  "},
      {timed, "09:05:07  TX  123       01 0A FF"},
      {remote, "--:--:--  RX  18FEF100  remote request"},
      {odd, "--:--:--      7FF       AB"},
  };
  for (const auto& [entry, line] : cases) EXPECT_EQ(CanTab::frameLine(entry), line);
}

TEST(CanTab, PortStates) {
  struct Case {
    bool enabled;
    bool running;
    const char* lastError;
    const char* text;
    QColor colour;
  };
  // A port that is not enabled keeps the planned colour throughout; it reads "Not set up" unless
  // there is an error text, in which case running decides the words. For an enabled port running
  // alone decides words and colour, and an error text changes neither.
  const Case cases[] = {
      {false, false, "", "Not set up", kPlanned},    {false, true, "", "Not set up", kPlanned},
      {false, true, "bus off", "Running", kPlanned}, {false, false, "bus off", "Not running", kPlanned},
      {true, true, "", "Running", kReady},           {true, true, "bus off", "Running", kReady},
      {true, false, "", "Not running", kError},
  };
  for (const Case& c : cases) {
    CanBusStatus port;
    port.enabled = c.enabled;
    port.running = c.running;
    port.lastError = c.lastError;
    const CanTab::PortState state = CanTab::portStateOf(port);
    EXPECT_EQ(state.text, c.text);
    EXPECT_EQ(state.colour, c.colour) << c.text;
  }
}

TEST(CanTab, ShowsThePortAndKeepsTheFramesWhenAReadFails) {
  FakeGateway gateway;
  // The ids are decimal here: 291 is 0x123 and 26 is 0x1A. The second frame names no direction and
  // is shown as received. The error text contains tags, to prove that the label shows them as
  // plain characters.
  gateway.on("GET", kFramesPath, {200, R"({"success":true,
    "status": {"enabled": true, "running": true, "device": "can0", "bitrate": 250000, "listenOnly": true,
               "framesRx": 12, "framesTx": 3, "lastError": "<b>error passive</b>"},
    "frames": [{"direction": "tx", "canId": 291, "data": "01"}, {"canId": 26, "extended": true}]})"});
  DiagnosticsInputsHolder holder(gateway);
  CanTab tab(holder.source());
  tab.show();
  EXPECT_TRUE(childNamed<QLabel>(tab, "diagnostics-can-empty")->isVisible());  // before the first read
  tab.refresh();
  ORBISANE_WAIT_UNTIL(!tab.loading());

  auto* state = childNamed<QLabel>(tab, "diagnostics-can-state");
  EXPECT_EQ(state->text(), "Running");
  EXPECT_EQ(colourOf(state), kReady);
  EXPECT_EQ(childNamed<QLabel>(tab, "diagnostics-can-port")->text(), "can0 at 250000 bit/s (listen only)");
  // The reply has no time of a last frame, which reads as "never".
  EXPECT_EQ(childNamed<QLabel>(tab, "diagnostics-can-counters")->text(),
            "Received 12, sent 3, last frame never");
  auto* lastError = childNamed<QLabel>(tab, "diagnostics-can-last-error");
  EXPECT_EQ(lastError->text(), "<b>error passive</b>");
  EXPECT_EQ(lastError->textFormat(), Qt::PlainText);
  EXPECT_EQ(colourOf(lastError), kError);
  EXPECT_EQ(frameLines(tab), QStringList({"--:--:--  TX  123       01", "--:--:--  RX  0000001A  "}));
  auto* list = tab.findChild<QListWidget*>("diagnostics-can-frames");
  // Only the sent frame has the accent colour; the received one keeps another.
  EXPECT_EQ(list->item(0)->foreground().color(), QColor(status_colour::kAccent));
  EXPECT_NE(list->item(1)->foreground().color(), QColor(status_colour::kAccent));
  EXPECT_LE(list->height(), 260);
  EXPECT_FALSE(childNamed<QLabel>(tab, "diagnostics-can-empty")->isVisible());
  EXPECT_FALSE(childNamed<QLabel>(tab, "diagnostics-can-error")->isVisible());

  // From here on the same tab gets a refusal, so what it still shows comes from the read before.
  gateway.on("GET", kFramesPath, {500, R"({"error":"CAN service stopped"})"});
  tab.refresh();
  ORBISANE_WAIT_UNTIL(!tab.loading());
  auto* error = childNamed<QLabel>(tab, "diagnostics-can-error");
  EXPECT_TRUE(error->isVisible());
  EXPECT_EQ(error->text(), "CAN service stopped");
  // The port's state is hidden after a failed read, as it may no longer hold, while the frames
  // already read stay in the list.
  EXPECT_FALSE(state->isVisible());
  EXPECT_EQ(frameLines(tab).size(), 2);
  EXPECT_TRUE(list->isVisible());
}

TEST(CanTab, PortNotSetUpShowsOnlyItsStateAndError) {
  FakeGateway gateway;
  // "enabled" is left out and counts as false. With an error text the state then reads "Running"
  // in the planned colour, as in the table of port states, and the device is not shown although it
  // was sent.
  gateway.on("GET", kFramesPath,
             {200, R"({"status": {"running": true, "device": "can0", "lastError": "no driver"}})"});
  DiagnosticsInputsHolder holder(gateway);
  CanTab tab(holder.source());
  tab.show();
  tab.refresh();
  ORBISANE_WAIT_UNTIL(!tab.loading());
  auto* state = childNamed<QLabel>(tab, "diagnostics-can-state");
  EXPECT_EQ(state->text(), "Running");
  EXPECT_EQ(colourOf(state), kPlanned);
  EXPECT_FALSE(childNamed<QLabel>(tab, "diagnostics-can-port")->isVisible());
  EXPECT_FALSE(childNamed<QLabel>(tab, "diagnostics-can-counters")->isVisible());
  EXPECT_TRUE(childNamed<QLabel>(tab, "diagnostics-can-last-error")->isVisible());
  EXPECT_TRUE(childNamed<QLabel>(tab, "diagnostics-can-empty")->isVisible());
  EXPECT_EQ(childNamed<QLabel>(tab, "diagnostics-can-empty")->text(), "No frames yet.");
  // A reply without frames hides the list and shows the empty note in its place.
  EXPECT_FALSE(tab.findChild<QListWidget*>("diagnostics-can-frames")->isVisible());
}

// The gateway's name of the port is shown as it sends it, even when it looks like a placeholder.
TEST(CanTab, ThePortLineShowsTheDeviceAsTheGatewayNamesIt) {
  FakeGateway gateway;
  // %1 and %2 are the markers of QString::arg. If the name were filled in first and the bitrate by
  // a further arg() call, the bitrate would land inside the name.
  gateway.on("GET", kFramesPath, {200, R"({"status": {"enabled": true, "running": true, "device": "vcan%1%2",
                                  "bitrate": 500000}})"});
  DiagnosticsInputsHolder holder(gateway);
  CanTab tab(holder.source());
  tab.show();
  tab.refresh();
  ORBISANE_WAIT_UNTIL(!tab.loading());
  EXPECT_EQ(childNamed<QLabel>(tab, "diagnostics-can-port")->text(), "vcan%1%2 at 500000 bit/s");
}

// A send goes out with the id trimmed and the data as typed; its result shows in green and a quiet
// read follows, or the gateway's refusal shows in red. The fields keep their text.
TEST(CanTab, SendsAFrameAndShowsTheResult) {
  FakeGateway gateway;
  // An empty object is enough for the read that follows a send; this test looks only at whether
  // that read happens.
  gateway.on("GET", kFramesPath, {200, R"({})"});
  gateway.on("POST", kSendPath, {200, R"({"success":true,"frame":"0000001A#010A"})"});
  DiagnosticsInputsHolder holder(gateway);
  CanTab tab(holder.source());
  tab.show();
  typeOver(tab, "diagnostics-can-send-id", " 1A ");
  typeOver(tab, "diagnostics-can-send-data", "01 0A ");
  childNamed<QCheckBox>(tab, "diagnostics-can-send-extended")->setChecked(true);
  auto* result = childNamed<QLabel>(tab, "diagnostics-can-send-result");
  EXPECT_FALSE(result->isVisible());
  QTest::mouseClick(childNamed<QPushButton>(tab, "diagnostics-can-send"), Qt::LeftButton);
  ORBISANE_WAIT_UNTIL_EQ(result->text(), QString("Sent 0000001A#010A"));
  EXPECT_TRUE(result->isVisible());
  EXPECT_EQ(colourOf(result), kReady);
  // Exactly one read: the test never calls refresh(), so neither showing the tab nor typing may
  // have caused one.
  ORBISANE_WAIT_UNTIL_EQ(requestsTo(gateway, kFramesPath), 1u);  // the quiet read after the send
  // The send is the first request the gateway saw, with the read after it.
  const auto sent = gateway.requests().at(0);
  // Compared as text, so the order of the keys counts. The id has lost its blanks, while the data
  // keeps its trailing one.
  EXPECT_EQ(sent.body, R"({"canId":"1A","extended":true,"data":"01 0A "})");
  EXPECT_EQ(sent.headers.at("x-orbisane-deploy-token"), "diag-token");
  EXPECT_EQ(childNamed<QLineEdit>(tab, "diagnostics-can-send-id")->text(), " 1A ");

  // An empty id still goes out; the gateway's answer is the red result.
  gateway.on("POST", kSendPath, {400, R"({"success":false,"error":"<b>Invalid CAN id</b>"})"});
  typeOver(tab, "diagnostics-can-send-id", "");
  QTest::mouseClick(childNamed<QPushButton>(tab, "diagnostics-can-send"), Qt::LeftButton);
  ORBISANE_WAIT_UNTIL_EQ(result->text(), QString("<b>Invalid CAN id</b>"));
  // The gateway's message is shown with its tags as characters, not as formatted text.
  EXPECT_EQ(result->textFormat(), Qt::PlainText);
  EXPECT_EQ(colourOf(result), kError);
  // The last request is still the send itself, so no read has followed the refusal by this point.
  EXPECT_EQ(gateway.requests().back().body, R"({"canId":"","extended":true,"data":"01 0A "})");
}

}  // namespace can_tab_test
