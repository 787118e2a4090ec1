// The Discover tab of the network monitor's dialog against a real HTTP server on 127.0.0.1: the
// status line, button and bar in each state of a scan, the failure texts, the device table, ticking
// and adding under the right parents, the type chosen per address, the poll and its ends, starting
// and stopping, and replies that come after the dialog closed.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFutureWatcher>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>

#include "services/GatewayLink.h"
#include "services/NetworkScanService.h"
#include "support/FakeGateway.h"
#include "support/WaitUntil.h"
#include "views/WidgetLookup.h"
#include "views/network/NetworkDiscoverTab.h"
#include "views/network/NetworkMonitorDialog.h"

namespace network_discover_tab_test {

using namespace orbisane;
using orbisane::testing::childNamed;
using orbisane::testing::FakeGateway;
using orbisane::testing::typeOver;
using views::network::NetworkDiscoverTab;
using views::network::NetworkMonitorDialog;
using P = std::optional<std::string>;
using Reply = FakeGateway::Reply;

namespace {

// One path carries two calls, a GET that reads the scan and a POST that starts one, so requests
// are counted by method as well as by path.
constexpr const char* kScanPath = "/api/gateway/network/scan";
constexpr const char* kCancelPath = "/api/gateway/network/scan/cancel";
// Expected while the tab holds no scan: after a "{}" reply, after a first fetch that failed, and
// when the reply came only after the dialog had closed.
constexpr const char* kNoScanYet =
    "No scan yet. The scan runs on the gateway and only looks at the networks the gateway itself is "
    "connected to.";
// A 401 gives this text whatever its body says: {"error":"bad token"} is not shown, while the
// error of a 500 is.
constexpr const char* kRefused =
    "The gateway refused the request. Check the Deploy Token in the Gateway properties.";

// The id doubles as the name, so a node "r" of type router appears in the add-under box as "r
// (Router)" and parents compare as short ids.
NetworkNode node(const std::string& id, const std::string& type, const std::string& ip,
                 P parent = std::nullopt) {
  return NetworkNode{}
      .with(&NetworkNode::id, id)
      .with(&NetworkNode::name, id)
      .with(&NetworkNode::type, type)
      .with(&NetworkNode::ip, ip)
      .with(&NetworkNode::parentId, std::move(parent));
}

// The keys "mac" and "isGateway" are left out; a test that needs them sets them on the result. The
// value of via decides more than a text: a camera with port 554 found by "tcp" becomes a node with
// port 554, while the NAS found by "ping" with port 445 becomes a node with port 0.
Json device(const std::string& ip, const std::string& type, const std::string& hostname = "",
            Json ports = Json::array(), const std::string& via = "ping") {
  return Json{{"ip", ip}, {"hostname", hostname}, {"ports", std::move(ports)}, {"via", via}, {"type", type}};
}

Json finished(Json devices, const std::string& phase = "done") {
  return Json{{"running", false},
              {"phase", phase},
              {"ranges", Json::array({"192.168.1.0/24"})},
              {"devices", std::move(devices)}};
}

// A total of 0 stands for progress that is not known yet: the bar stays hidden and the status line
// leaves the numbers out.
Json running(int done, int total, const std::string& phase = "pinging") {
  return Json{{"running", true}, {"phase", phase}, {"progress", Json{{"done", done}, {"total", total}}}};
}

// The pingMissing flag sits beside the scan, not inside it, so the amber note can be tested with
// the same scan either way.
Reply reply(const Json& scan, bool pingMissing = false) {
  return {200, Json{{"success", true}, {"scan", scan}, {"pingMissing", pingMissing}}.dump()};
}

// A scan that found the router and the switch of the tree, a camera that answered only on its RTSP
// port, a NAS and a TV.
Json homeScan() {
  return finished(Json::array({
      device("192.168.1.1", "router", "fritz.box"),
      device("192.168.1.2", "switch"),
      device("192.168.1.23", "camera", "", Json::array({Json{{"port", 554}, {"service", "rtsp"}}}), "tcp"),
      device("192.168.1.40", "nas", "nas.local", Json::array({Json{{"port", 445}, {"service", "smb"}}})),
      device("192.168.1.50", "tv"),
  }));
}

// These addresses equal the first two of homeScan(), so with both in use two devices count as
// being in the tree and three are new. Changing an address here changes the tick counts and
// parents that the tests expect.
std::vector<NetworkNode> homeTree() {
  return {node("r", "router", "192.168.1.1"), node("sw", "switch", "192.168.1.2", "r")};
}

class NetworkDiscoverTabTest : public ::testing::Test {
 protected:
  // May be called several times in one test. The old dialog is destroyed before handed is emptied,
  // so whatever the list holds afterwards came from the new dialog. Without a link of its own a
  // test talks to the fixture's gateway with the token "tok-1".
  void open(std::vector<NetworkNode> nodes = {}, std::optional<GatewayLink> link = std::nullopt) {
    dialog.reset();
    handed.clear();
    dialog = std::make_unique<NetworkMonitorDialog>(
        std::move(nodes), link.value_or(GatewayLink(gateway.address(), "tok-1")),
        [this](const std::vector<NetworkNode>& list) { handed.push_back(list); });
    dialog->show();
    // A child widget reports isVisible() only when its window is shown too, so the visibility
    // checks of the tests depend on this wait.
    ORBISANE_WAIT_UNTIL(dialog->isVisible());
    childNamed<QPushButton>(*dialog, "network-monitor-dialog-tab-discover")->click();
  }
  NetworkDiscoverTab& tab() {
    return *childNamed<NetworkDiscoverTab>(*dialog, "network-monitor-dialog-discover-tab");
  }
  template <class T = QWidget>
  T* named(const std::string& field) {
    return childNamed<T>(*dialog, QString::fromStdString("network-monitor-dialog-discover-" + field));
  }
  // Waits until every scan call made so far has been handed to the tab.
  void waitCalls() {
    // A call under way keeps a future watcher among the dialog's children, so none left means the
    // replies were handed over. It says nothing about a poll that is still to come, so tests with
    // a running scan wait for a condition instead. The assertion ends only this helper, and the
    // test goes on after a failure.
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return dialog->findChildren<QFutureWatcherBase*>().isEmpty(); }, 30'000));
  }
  // Waiting runs the event loop, without which no reply or timer would reach the tab. As in
  // waitCalls(), a timeout marks the test as failed but does not leave its body.
  void waitFor(const std::function<bool()>& condition) { ASSERT_TRUE(QTest::qWaitFor(condition, 30'000)); }
  QString status() { return named<QLabel>("status")->text(); }
  // A hidden line counts as no message, whatever text its label may still hold, so comparing with
  // "" means that nothing is shown to the user.
  QString message() {
    QLabel* line = named<QLabel>("message");
    return line->isVisible() ? line->text() : QString();
  }
  QString button(const std::string& field) { return named<QPushButton>(field)->text(); }
  std::size_t requestsOf(const std::string& method, const std::string& path) {
    std::size_t count = 0;
    // The comparison adds 0 or 1 per request. Paths must be equal, not just start alike, or a
    // cancel would count as a call to the scan path it extends.
    for (const FakeGateway::Request& r : gateway.requests()) count += r.method == method && r.path == path;
    return count;
  }
  std::size_t fetches() { return requestsOf("GET", kScanPath); }
  QTableWidget* table() { return named<QTableWidget>("devices"); }
  QString cell(int row, int column) { return table()->item(row, column)->text(); }
  // A click toggles the box, so a second call for the same address takes the tick away again.
  void tick(const std::string& ip) { named<QCheckBox>("tick-" + ip)->click(); }
  void choose(const std::string& field, const QString& entry) {
    auto* box = named<QComboBox>(field);
    // A missing entry gives -1, and setting that index would silently clear the box; the check
    // stops before it. The text must match exactly, including the two spaces in "r  (Router)".
    ASSERT_NE(box->findText(entry), -1) << entry.toStdString();
    box->setCurrentIndex(box->findText(entry));
    // Qt emits activated only when a user picks an entry, not when code sets the index, so the
    // helper sends it by hand to act like a real choice.
    emit box->activated(box->currentIndex());
  }

  // Declared before the dialog, so it is destroyed after it and the dialog never outlives the
  // server it talks to.
  FakeGateway gateway;
  std::unique_ptr<NetworkMonitorDialog> dialog;
  // Gets the whole node list once per call of the dialog's callback, so its size counts the
  // changes handed on and its last entry is the newest tree.
  std::vector<std::vector<NetworkNode>> handed;
};

TEST_F(NetworkDiscoverTabTest, StatusButtonAndBarInEachStateOfAScan) {
  struct Case {
    const char* why;
    Reply fetch;
    QString status;
    QString scanButton;
    bool rangeEnabled;
    std::optional<std::pair<int, int>> bar;  // value and maximum, when shown
    QString emptyText;                       // "" when the device table shows
  };
  // The total decides about the progress display: with 0 of 0 there is neither a bar nor a count,
  // with 12 of 254 there are both. A cancelled scan without devices does have a status line of its
  // own, yet the table gives way to the same empty text as when there was no scan.
  const std::vector<Case> cases = {
      {"no scan yet",
       {200, "{}"},
       kNoScanYet,
       "Scan the network",
       true,
       std::nullopt,
       "Nothing to show yet."},
      {"running without a total", reply(running(0, 0)), "Scanning: pinging", "Stop", false, std::nullopt,
       "Looking for devices..."},
      {"running with a total", reply(running(12, 254, "probing ports")), "Scanning: probing ports  12 / 254",
       "Stop", false, std::pair(12, 254), "Looking for devices..."},
      {"finished", reply(homeScan()), "Scan finished: 5 devices found in 192.168.1.0/24.", "Scan again", true,
       std::nullopt, ""},
      {"failed",
       reply(Json{{"running", false}, {"phase", "failed"}, {"error", "No network interface is up"}}),
       "The scan failed: No network interface is up", "Scan again", true, std::nullopt,
       "Nothing to show yet."},
      {"cancelled", reply(finished(Json::array(), "cancelled")),
       "Scan cancelled: 0 devices found in 192.168.1.0/24.", "Scan again", true, std::nullopt,
       "Nothing to show yet."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    gateway.on("GET", kScanPath, c.fetch);
    open();
    // Waits for the text rather than for the calls to end, because a running scan keeps polling.
    // Its later polls get the same reply, so the checks below see a steady state.
    waitFor([&] { return status() == c.status; });
    EXPECT_EQ(button("scan"), c.scanButton);
    // The same button starts and stops a scan, so it stays enabled in both roles; only the range
    // field is locked while a scan runs.
    EXPECT_TRUE(named<QPushButton>("scan")->isEnabled());
    EXPECT_EQ(named<QLineEdit>("range")->isEnabled(), c.rangeEnabled);
    EXPECT_EQ(named<QLineEdit>("range")->placeholderText(), "Whole network, or e.g. 192.168.1.0/24");
    auto* bar = named<QProgressBar>("progress");
    EXPECT_EQ(bar->isVisible(), c.bar.has_value());
    if (c.bar) EXPECT_EQ(std::pair(bar->value(), bar->maximum()), *c.bar);
    EXPECT_EQ(message(), "");
    if (c.emptyText.isEmpty()) {
      EXPECT_TRUE(table()->isVisible());
    } else {
      EXPECT_EQ(named<QLabel>("empty")->text(), c.emptyText);
      EXPECT_TRUE(named<QLabel>("empty")->isVisible());
    }
    EXPECT_TRUE(handed.empty());  // showing a scan changes nothing
  }
}

TEST_F(NetworkDiscoverTabTest, FailuresOfTheFirstFetchShowTheirTextAndTheTreeWorks) {
  // A port on which nothing listens makes the connection itself fail, which no reply of the fake
  // gateway could do.
  const GatewayLink refused(QStringLiteral("127.0.0.1:%1").arg(orbisane::testing::closedLocalPort()),
                            "tok-1");
  struct Case {
    std::optional<Reply> fetch;  // none: nothing listens at the gateway's port
    QString message;
  };
  // The status comes first for 401 and 404, which have fixed texts. A 500 shows its "error" when
  // there is one and the bare status when there is not. A 200 can fail as well: an explicit
  // "success":false counts as a refusal, and a "running" that is a string makes the reply invalid,
  // whereas "{}" is a valid answer that means no scan yet.
  const std::vector<Case> cases = {
      {std::nullopt, "Could not reach the gateway. Check that it is online and the address is correct."},
      {Reply{401, R"({"error":"bad token"})"}, kRefused},
      {Reply{404, "<html>no</html>", "text/html"},
       "This gateway does not have the Network Monitor yet. Update its runtime first."},
      {Reply{500, R"({"error":"Scanner crashed"})"}, "Scanner crashed"},
      {Reply{500, "{}"}, "Gateway returned 500."},
      {Reply{200, R"({"success":false})"}, "Gateway returned 200."},
      {Reply{200, R"({"scan":{"running":"yes"}})"}, "Gateway did not return a valid response."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message.toStdString());
    if (c.fetch) gateway.on("GET", kScanPath, *c.fetch);
    open({}, c.fetch ? std::nullopt : std::optional(refused));
    // Waiting for the calls is enough here, since a failed first fetch starts no poll that would
    // send more.
    waitCalls();
    EXPECT_EQ(message(), c.message);
    EXPECT_EQ(status(), kNoScanYet);
    EXPECT_EQ(button("scan"), "Scan the network");
    EXPECT_FALSE(tab().polling());
    // The tree tab works as usual.
    dialog->findChild<QAction*>("network-monitor-dialog-add-router")->trigger();
    // The list was emptied by open(), so its one entry comes from the click on the router action
    // and shows that a failed fetch does not block editing.
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0].size(), 1u);
  }
}

TEST_F(NetworkDiscoverTabTest, TheAmberNoteShowsWhenTheGatewayHasNoPing) {
  for (const bool missing : {true, false}) {
    gateway.on("GET", kScanPath, reply(homeScan(), missing));
    open();
    waitCalls();
    EXPECT_EQ(named<QLabel>("ping-missing")->isVisible(), missing);
    // The text is compared in both passes because the label keeps it while hidden; only its
    // visibility follows the flag.
    EXPECT_EQ(named<QLabel>("ping-missing")->text(),
              "The gateway has no ping program, so it uses TCP connections instead. Devices that block them "
              "may be missing.");
  }
}

TEST_F(NetworkDiscoverTabTest, TheDeviceTableShowsEachDevice) {
  // Two devices are added to the five of homeScan(), which gives seven rows. The first has an
  // unknown type and a host name in markup. The second has no host name but is the gateway and has
  // a MAC address, so its name shows that "default gateway" goes before the MAC.
  Json scan = homeScan();
  scan["devices"].push_back(device("192.168.1.60", "fridge", "<b>Kitchen</b>"));
  Json gatewayDevice = device("192.168.1.254", "router");
  gatewayDevice["isGateway"] = true;
  gatewayDevice["mac"] = "aa:bb:cc:00:11:22";
  scan["devices"].push_back(gatewayDevice);
  gateway.on("GET", kScanPath, reply(scan));
  open(homeTree());
  waitCalls();
  ASSERT_EQ(table()->rowCount(), 7);
  const QStringList header = {"", "IP address", "Name", "Looks like", "Open ports"};
  for (int column = 0; column < 5; ++column)
    EXPECT_EQ(table()->horizontalHeaderItem(column)->text(), header[column]);
  struct Row {
    QString ip, name;
    bool greyName;
    QString ports;
    bool greyPorts;
  };
  // Grey marks a text that stands in place of a missing value, such as "-" or "none of the common
  // ports". A host name or a port sent by the gateway keeps the normal colour.
  const std::vector<Row> rows = {
      {"192.168.1.1", "fritz.box", false, "none of the common ports", true},
      {"192.168.1.2", "-", true, "none of the common ports", true},
      {"192.168.1.23", "-", true, "554 rtsp", false},
      {"192.168.1.40", "nas.local", false, "445 smb", false},
      {"192.168.1.50", "-", true, "none of the common ports", true},
      {"192.168.1.60", "<b>Kitchen</b>", false, "none of the common ports", true},  // plain text
      {"192.168.1.254", "default gateway", true, "none of the common ports", true},
  };
  for (int row = 0; row < 7; ++row) {
    const Row& r = rows[row];
    SCOPED_TRACE(r.ip.toStdString());
    EXPECT_EQ(cell(row, 1), r.ip);
    EXPECT_EQ(cell(row, 2), r.name);
    // Grey is recognised by comparing with the address cell of the same row, so the check holds
    // under any colour theme.
    EXPECT_EQ(table()->item(row, 2)->foreground().color() != table()->item(row, 1)->foreground().color(),
              r.greyName);
    EXPECT_EQ(cell(row, 4), r.ports);
    EXPECT_EQ(table()->item(row, 4)->foreground().color() != table()->item(row, 1)->foreground().color(),
              r.greyPorts);
  }
  // In the tree: a green check mark and the type, read-only; otherwise a tick box and the type's menu.
  for (const char* ip : {"192.168.1.1", "192.168.1.2"}) {
    EXPECT_EQ(named<QLabel>(std::string("in-tree-") + ip)->toolTip(), "Already in the tree");
    // The full object name goes to findChild directly because a null result is the expected
    // outcome for a device that is already in the tree.
    EXPECT_EQ(dialog->findChild<QCheckBox*>(QString("network-monitor-dialog-discover-tick-") + ip), nullptr);
    EXPECT_EQ(dialog->findChild<QComboBox*>(QString("network-monitor-dialog-discover-type-") + ip), nullptr);
  }
  EXPECT_EQ(cell(0, 3), "Router");
  EXPECT_EQ(cell(1, 3), "Network switch");
  EXPECT_EQ(named<QComboBox>("type-192.168.1.23")->currentText(), "IP camera");
  // This is the number of types in the menu, so it has to change together with the list of types.
  EXPECT_EQ(named<QComboBox>("type-192.168.1.23")->count(), 16);
  EXPECT_EQ(named<QComboBox>("type-192.168.1.60")->currentText(), "Other device");  // unknown type
  EXPECT_FALSE(named<QCheckBox>("tick-192.168.1.23")->isChecked());
}

// Ticks are state of the tab alone. "Add ticked" and "Untick all" are enabled only while something
// is ticked, and no list is handed on until an add.
TEST_F(NetworkDiscoverTabTest, TickAllNewUntickAllAndTheCount) {
  gateway.on("GET", kScanPath, reply(homeScan()));
  open(homeTree());
  waitCalls();
  EXPECT_EQ(button("add-ticked"), "Add ticked (0)");
  EXPECT_FALSE(named<QPushButton>("add-ticked")->isEnabled());
  EXPECT_FALSE(named<QPushButton>("untick-all")->isEnabled());
  EXPECT_TRUE(named<QPushButton>("tick-all-new")->isEnabled());
  named<QPushButton>("tick-all-new")->click();
  EXPECT_EQ(button("add-ticked"), "Add ticked (3)");  // the router and the switch are in the tree
  for (const char* ip : {"192.168.1.23", "192.168.1.40", "192.168.1.50"})
    EXPECT_TRUE(named<QCheckBox>(std::string("tick-") + ip)->isChecked()) << ip;
  EXPECT_TRUE(named<QPushButton>("untick-all")->isEnabled());
  named<QPushButton>("untick-all")->click();
  EXPECT_EQ(button("add-ticked"), "Add ticked (0)");
  EXPECT_FALSE(named<QCheckBox>("tick-192.168.1.40")->isChecked());
  EXPECT_FALSE(named<QPushButton>("untick-all")->isEnabled());
  tick("192.168.1.40");
  EXPECT_EQ(button("add-ticked"), "Add ticked (1)");
  EXPECT_TRUE(named<QPushButton>("add-ticked")->isEnabled());
  EXPECT_TRUE(handed.empty());
}

TEST_F(NetworkDiscoverTabTest, AddTickedPutsTheDevicesUnderTheirParents) {
  struct Case {
    const char* why;
    QString addUnder;  // "" keeps the automatic choice
    std::vector<std::string> ticked;
    std::vector<std::tuple<std::string, std::string, P, int>> made;  // name, ip, parent, port
  };
  const std::vector<Case> cases = {
      {"automatic: under the switch; the port of a device found by TCP",
       "",
       {"192.168.1.40", "192.168.1.23"},
       {{"IP camera 23", "192.168.1.23", "sw", 554}, {"nas.local", "192.168.1.40", "sw", 0}}},
      {"the top level", "Top level", {"192.168.1.50"}, {{"TV 50", "192.168.1.50", std::nullopt, 0}}},
      {"a node of the tree", "r  (Router)", {"192.168.1.50"}, {{"TV 50", "192.168.1.50", "r", 0}}},
  };
  gateway.on("GET", kScanPath, reply(homeScan()));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    open(homeTree());
    waitCalls();
    EXPECT_EQ(named<QComboBox>("add-under")->currentText(), "Automatic (by type)");
    if (!c.addUnder.isEmpty()) choose("add-under", c.addUnder);
    for (const std::string& ip : c.ticked) tick(ip);
    named<QPushButton>("add-ticked")->click();
    ASSERT_EQ(handed.size(), 1u);
    const std::vector<NetworkNode>& list = handed[0];
    // The two nodes of homeTree() stay in front and the new ones follow, which is why the loop
    // reads from index 2 on.
    ASSERT_EQ(list.size(), 2 + c.made.size());
    for (std::size_t i = 0; i < c.made.size(); ++i) {
      const NetworkNode& n = list[2 + i];
      // The id is left out of the comparison because it is made fresh for the new node.
      EXPECT_EQ(std::tuple(n.name(), n.ip(), n.parentId(), n.port()), c.made[i]);
      EXPECT_TRUE(n.enabled());
    }
    // The first new node is selected and the tree shows; the devices are now in the tree.
    EXPECT_EQ(dialog->selectedId(), P(list[2].id()));
    EXPECT_TRUE(childNamed<QPushButton>(*dialog, "network-monitor-dialog-tab-tree")->isChecked());
    // The dialog's own list must equal the one handed on, or the next edit would start from a
    // different tree than the owner has.
    EXPECT_EQ(dialog->nodes(), list);
    EXPECT_TRUE(tab().ticked().empty());
    EXPECT_EQ(button("add-ticked"), "Add ticked (0)");
    for (const std::string& ip : c.ticked)
      EXPECT_NE(
          dialog->findChild<QLabel*>(QString::fromStdString("network-monitor-dialog-discover-in-tree-" + ip)),
          nullptr);
  }
}

TEST_F(NetworkDiscoverTabTest, AddUnderOffersTheNodesOfTheTree) {
  gateway.on("GET", kScanPath, reply(homeScan()));
  open(homeTree());
  waitCalls();
  auto* box = named<QComboBox>("add-under");
  QStringList entries;
  for (int i = 0; i < box->count(); ++i) entries << box->itemText(i);
  EXPECT_EQ(entries,
            QStringList({"Automatic (by type)", "Top level", "r  (Router)", "sw  (Network switch)"}));
  // A chosen node that leaves the tree shows as the first entry, and an add then goes to the top level.
  choose("add-under", "r  (Router)");
  childNamed<QPushButton>(*dialog, "network-monitor-dialog-tab-tree")->click();
  // Remove works on the selected node, so the test first makes sure that this is "r" and not the
  // switch.
  ASSERT_EQ(dialog->selectedId(), P("r"));
  childNamed<QPushButton>(*dialog, "network-monitor-dialog-remove")->click();
  childNamed<QPushButton>(*dialog, "network-monitor-dialog-tab-discover")->click();
  // Four entries become three: the two fixed ones and the switch, which stays in the tree although
  // its parent was removed.
  EXPECT_EQ(box->count(), 3);
  EXPECT_EQ(box->currentText(), "Automatic (by type)");
  tick("192.168.1.50");
  named<QPushButton>("add-ticked")->click();
  // The removal was the first change handed on and the add is the second, so the added device is
  // looked up in handed[1].
  ASSERT_EQ(handed.size(), 2u);
  EXPECT_EQ(handed[1].back().ip(), "192.168.1.50");
  EXPECT_EQ(handed[1].back().parentId(), std::nullopt);  // not under the switch
}

TEST_F(NetworkDiscoverTabTest, AChosenTypeIsKeptAcrossScansAndUsedWhenAdding) {
  Json later = homeScan();
  later["devices"].push_back(device("192.168.1.70", "phone"));
  // The first fetch gets five devices and the next one six, so the "6 devices" in the status line
  // tells when the second scan has arrived.
  gateway.onEach("GET", kScanPath, {reply(homeScan()), reply(later)});
  gateway.on("POST", kScanPath, {200, R"({"success":true})"});
  open(homeTree());
  waitCalls();
  choose("type-192.168.1.23", "Printer");
  tick("192.168.1.50");
  named<QPushButton>("scan")->click();  // "Scan again"
  waitFor([this] { return status() == "Scan finished: 6 devices found in 192.168.1.0/24."; });
  waitCalls();
  // The choice belongs to the address and not to the table row, so it outlives the new rows of the
  // second scan, unlike the ticks.
  EXPECT_EQ(named<QComboBox>("type-192.168.1.23")->currentText(), "Printer");
  EXPECT_TRUE(tab().ticked().empty());  // a scan that started clears the ticks
  EXPECT_EQ(button("add-ticked"), "Add ticked (0)");
  tick("192.168.1.23");
  named<QPushButton>("add-ticked")->click();
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_EQ(handed[0].back().type(), "printer");
  // The name follows the chosen type too; by the gateway's guess the node would have been called
  // "IP camera 23".
  EXPECT_EQ(handed[0].back().name(), "Printer 23");
}

TEST_F(NetworkDiscoverTabTest, StartSendsTheRangeAndTheButtonWaitsForIt) {
  // The range is trimmed before it is sent. What is blank after that leaves the key out
  // altogether, so "   " gives "{}" and not an empty range.
  const std::vector<std::pair<QString, std::string>> cases = {
      {"", "{}"}, {"   ", "{}"}, {" 10.0.0.0/24 ", R"({"range":"10.0.0.0/24"})"}};
  Reply slowStart{200, R"({"success":true})"};
  // The delay keeps the start under way long enough for the checks that follow the click.
  slowStart.delay = std::chrono::milliseconds(300);
  gateway.on("POST", kScanPath, slowStart);
  gateway.on("GET", kScanPath, {200, "{}"});
  for (const auto& [typed, body] : cases) {
    SCOPED_TRACE(typed.toStdString());
    open();
    waitCalls();
    if (!typed.isEmpty()) typeOver(*dialog, "network-monitor-dialog-discover-range", typed);
    const std::size_t fetchesBefore = fetches();
    named<QPushButton>("scan")->click();
    EXPECT_TRUE(tab().starting());
    EXPECT_FALSE(named<QPushButton>("scan")->isEnabled());  // disabled while the start is under way
    waitFor([this] { return !tab().starting(); });
    EXPECT_TRUE(named<QPushButton>("scan")->isEnabled());
    // The newest request is taken to be the start, so this has to be read before the test waits
    // for the fetch that follows it.
    const FakeGateway::Request start = gateway.requests()[gateway.requests().size() - 1];
    EXPECT_EQ(start.method, "POST");
    EXPECT_EQ(start.body, body);
    EXPECT_EQ(start.headers.at("x-orbisane-deploy-token"), "tok-1");
    // With "{}" as the reply neither the status line nor the button text changes, so the number of
    // fetches is the only sign that the tab has read the scan again.
    waitFor([&] { return fetches() > fetchesBefore; });  // the fetch after the start
    EXPECT_TRUE(tab().polling());                        // a start always polls ...
    waitFor([this] { return !tab().polling(); });        // ... until a poll sees no running scan
    // One fetch follows the start and at least one poll comes after it, since the poll has to see
    // for itself that nothing is running.
    EXPECT_GE(fetches(), fetchesBefore + 2);
  }
}

TEST_F(NetworkDiscoverTabTest, AFailedStartShowsItsTextAndChangesNothing) {
  gateway.on("GET", kScanPath, reply(homeScan()));
  gateway.on("POST", kScanPath, {401, "{}"});
  open(homeTree());
  waitCalls();
  tick("192.168.1.50");
  named<QPushButton>("scan")->click();
  waitCalls();
  EXPECT_EQ(message(), kRefused);
  EXPECT_FALSE(tab().starting());
  EXPECT_TRUE(named<QPushButton>("scan")->isEnabled());
  EXPECT_FALSE(tab().polling());
  // Only a scan that really started clears the ticks. A refused start leaves them, so the user can
  // still add the devices of the scan on show.
  EXPECT_EQ(tab().ticked(), views::network::TickedDevices({"192.168.1.50"}));
  EXPECT_TRUE(handed.empty());
}

TEST_F(NetworkDiscoverTabTest, TheTokenHeaderIsLeftOutWhenThereIsNoToken) {
  gateway.on("GET", kScanPath, {200, "{}"});
  open({}, GatewayLink(gateway.address(), ""));
  waitCalls();
  // Guards the index below and shows that opening the tab sends a single request when no scan is
  // running.
  ASSERT_EQ(gateway.requests().size(), 1u);
  // The header must be absent, not present with an empty value.
  EXPECT_EQ(gateway.requests()[0].headers.count("x-orbisane-deploy-token"), 0u);
}

TEST_F(NetworkDiscoverTabTest, ThePollFollowsARunningScanUntilItEnds) {
  // Three replies report a running scan and the fourth a finished one, so the fetch on opening and
  // three polls make exactly four requests.
  gateway.onEach("GET", kScanPath,
                 {reply(running(1, 10)), reply(running(5, 10)), reply(running(9, 10)), reply(homeScan())});
  open(homeTree());
  waitFor([this] { return fetches() >= 2; });  // requests keep coming while the scan runs
  EXPECT_TRUE(tab().polling());
  EXPECT_EQ(button("scan"), "Stop");
  waitFor([this] { return !tab().polling(); });
  EXPECT_EQ(status(), "Scan finished: 5 devices found in 192.168.1.0/24.");
  EXPECT_EQ(fetches(), 4u);
  // The count is checked again once no call is left, so a fetch sent just as the scan ended would
  // show up as a fifth.
  waitCalls();
  EXPECT_EQ(fetches(), 4u);
  EXPECT_EQ(button("scan"), "Scan again");
  EXPECT_TRUE(handed.empty());  // a scan that ends leaves the tree as it was
}

TEST_F(NetworkDiscoverTabTest, AFailedPollStopsThePollAndKeepsTheScan) {
  // The third reply fails, so the scan of the second one, 2 of 10, stays on show. The tab does not
  // know that the scan has ended, and for that reason it keeps the Stop button and the locked
  // range although it no longer polls.
  gateway.onEach("GET", kScanPath,
                 {reply(running(1, 10)), reply(running(2, 10)), {500, R"({"error":"Scanner crashed"})"}});
  open();
  waitFor([this] { return message() == "Scanner crashed"; });
  EXPECT_FALSE(tab().polling());
  EXPECT_EQ(fetches(), 3u);
  EXPECT_EQ(status(), "Scanning: pinging  2 / 10");
  EXPECT_EQ(button("scan"), "Stop");
  EXPECT_FALSE(named<QLineEdit>("range")->isEnabled());
}

TEST_F(NetworkDiscoverTabTest, StopCancelsAndThePollGoesOn) {
  gateway.on("GET", kScanPath, reply(running(3, 10)));
  gateway.on("POST", kCancelPath, {500, R"({"error":"Cannot cancel now"})"});
  open();
  // The button becomes "Stop" only with the first reply; a click before that would start a scan
  // instead of cancelling one.
  waitFor([this] { return button("scan") == "Stop"; });
  named<QPushButton>("scan")->click();
  waitFor([this] { return message() == "Cannot cancel now"; });
  ASSERT_EQ(requestsOf("POST", kCancelPath), 1u);
  for (const FakeGateway::Request& r : gateway.requests()) {
    if (r.path == kCancelPath) EXPECT_EQ(r.body, "{}");
  }
  EXPECT_TRUE(tab().polling());
  // Counting starts after the refused cancel has been shown, so a further fetch proves that the
  // failure did not end the poll.
  const std::size_t before = fetches();
  waitFor([&] { return fetches() > before; });
  EXPECT_TRUE(handed.empty());
}

TEST_F(NetworkDiscoverTabTest, ClosingStopsThePoll) {
  gateway.on("GET", kScanPath, reply(running(3, 10)));
  open();
  waitFor([this] { return fetches() >= 2; });
  EXPECT_TRUE(tab().polling());
  childNamed<QPushButton>(*dialog, "network-monitor-dialog-cancel")->click();
  // Checked right after the click, before events run again, so the poll must be stopped by the
  // closing itself.
  EXPECT_FALSE(tab().polling());
  waitCalls();
  // Taken only after the calls under way have ended; a fetch sent before the close may still reach
  // the gateway and must not count as a new one.
  const std::size_t atClose = fetches();
  // A second dialog on a gateway of its own polls twice meanwhile; the closed one sends nothing more.
  FakeGateway other;
  other.on("GET", kScanPath, reply(running(3, 10)));
  // This dialog is never shown and still fetches and polls, so that does not depend on being
  // visible. It is declared after its gateway and is therefore destroyed first.
  NetworkMonitorDialog another({}, GatewayLink(other.address(), "tok-1"),
                               [](const std::vector<NetworkNode>&) {});
  // Three requests are the first fetch and two polls, which measures enough time for the closed
  // dialog to have polled without a fixed sleep.
  waitFor([&other] { return other.requests().size() >= 3; });
  EXPECT_EQ(fetches(), atClose);
  EXPECT_TRUE(handed.empty());
}

TEST_F(NetworkDiscoverTabTest, AReplyAfterClosingChangesNothing) {
  // The reply carries devices and the missing-ping flag, so the status line or the note would
  // change if the closed tab used it. The delay lets the dialog close first.
  Reply late = reply(homeScan(), true);
  late.delay = std::chrono::milliseconds(300);
  gateway.on("GET", kScanPath, late);
  open(homeTree());
  childNamed<QPushButton>(*dialog, "network-monitor-dialog-save")->click();
  waitCalls();  // the reply came and was handed over
  ASSERT_EQ(fetches(), 1u);
  // Closing leaves the dialog object alive, so the tab can still be asked for its state.
  EXPECT_EQ(tab().scan(), std::nullopt);
  EXPECT_EQ(status(), kNoScanYet);
  // Asks for the label's own hidden state, because isVisible() is false for any child of a closed
  // dialog and would prove nothing.
  EXPECT_TRUE(named<QLabel>("ping-missing")->isHidden());
  EXPECT_FALSE(tab().polling());
  EXPECT_TRUE(handed.empty());
}

// Since open() ends on the Discover tab, the test returns to the tree first; otherwise the button
// would have nothing to switch.
TEST_F(NetworkDiscoverTabTest, TheEmptyTreeOpensDiscover) {
  gateway.on("GET", kScanPath, {200, "{}"});
  open();
  childNamed<QPushButton>(*dialog, "network-monitor-dialog-tab-tree")->click();
  childNamed<QPushButton>(*dialog, "network-monitor-dialog-discover-network")->click();
  EXPECT_TRUE(childNamed<QPushButton>(*dialog, "network-monitor-dialog-tab-discover")->isChecked());
  EXPECT_TRUE(tab().isVisible());
}

// A read of the scan that is still on its way when the dialog goes is cut there: its connection is
// closed at once instead of staying open until the gateway answers.
TEST_F(NetworkDiscoverTabTest, AReadUnderWayEndsWithTheDialog) {
  Reply held = reply(homeScan());
  held.held = true;
  gateway.on("GET", kScanPath, held);
  open(homeTree());
  // The request must have reached the gateway before the dialog goes, or there would be no open
  // connection whose end could be seen.
  waitFor([this] { return fetches() == 1; });
  dialog.reset();
  // Well inside the call's own time limit, which would also close it.
  ASSERT_TRUE(QTest::qWaitFor([this] { return gateway.requests().front().closedByClient; },
                              NetworkScanService::kTimeLimitMs / 2));
  EXPECT_EQ(fetches(), 1u);
  EXPECT_TRUE(handed.empty());
}

// Texts of the gateway (its errors, phases and host names) show as they are, never as rich text.
TEST_F(NetworkDiscoverTabTest, GatewayTextsArePlainText) {
  gateway.on("GET", kScanPath, {500, R"({"error":"<a href='x'>click</a>"})"});
  open();
  waitCalls();
  EXPECT_EQ(message(), "<a href='x'>click</a>");
  // The text alone proves little, since a label returns the same string in any format. Qt's
  // default format guesses from the content and would render markup, so the format is checked on
  // the labels themselves.
  for (const char* field : {"message", "status", "empty", "ping-missing"})
    EXPECT_EQ(named<QLabel>(field)->textFormat(), Qt::PlainText) << field;
}

// A device named in markup keeps its name as it is in the tree's hint and in the add button's tooltip.
TEST_F(NetworkDiscoverTabTest, AHostNameInMarkupStaysPlainInTheTree) {
  gateway.on("GET", kScanPath, reply(finished(Json::array({device("10.0.0.9", "tv", "<b>Kitchen</b>")}))));
  open();
  waitCalls();
  tick("10.0.0.9");
  named<QPushButton>("add-ticked")->click();
  // The new node is selected after the add, so the tree's hint and the add button now speak of it
  // as the parent.
  ASSERT_EQ(handed.size(), 1u);
  auto* hint = childNamed<QLabel>(*dialog, "network-monitor-dialog-add-hint");
  EXPECT_EQ(hint->text(), "New nodes go under <b>Kitchen</b>.");
  EXPECT_EQ(hint->textFormat(), Qt::PlainText);
  auto* add = childNamed<QWidget>(*dialog, "network-monitor-dialog-add");
  EXPECT_EQ(add->toolTip(), "Add a node under <b>Kitchen</b>");
  // A tooltip normally needs the mouse to rest on the widget; sending the help event directly
  // makes it appear without a pointer.
  QHelpEvent help(QEvent::ToolTip, add->rect().center(), add->mapToGlobal(add->rect().center()));
  QApplication::sendEvent(add, &help);
  EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 5'000));
  // QToolTip has no plain-text setting and renders whatever looks like rich text. The text it gets
  // must therefore be the escaped form, while the button's toolTip property keeps the raw one.
  EXPECT_EQ(QToolTip::text(),
            Qt::convertFromPlainText("Add a node under <b>Kitchen</b>", Qt::WhiteSpaceNormal));
  // The tooltip belongs to the whole application, so it is hidden here and cannot be mistaken for
  // that of a later test.
  QToolTip::hideText();
}

}  // namespace

}  // namespace network_discover_tab_test
