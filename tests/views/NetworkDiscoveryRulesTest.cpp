// The rules of the network monitor's Discover tab: the status line in each of its forms, the name and
// port texts of a device, its type, the automatic parent, and the nodes that adding ticked devices
// makes.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <QRegularExpression>

#include "views/network/NetworkDiscoveryRules.h"

namespace network_discovery_rules_test {

using namespace orbisane;
using namespace orbisane::views::network;
using P = std::optional<std::string>;

namespace {

// The address comes last and may be left out, since the rules for parents look only at type and
// order. The id serves as the name too.
NetworkNode node(const std::string& id, const std::string& type, P parent = std::nullopt,
                 const std::string& ip = "") {
  return NetworkNode{}
      .with(&NetworkNode::id, id)
      .with(&NetworkNode::name, id)
      .with(&NetworkNode::type, type)
      .with(&NetworkNode::parentId, std::move(parent))
      .with(&NetworkNode::ip, ip);
}

// The MAC address and the gateway flag keep their defaults; the test of the name order sets them
// itself.
NetworkScanDevice device(const std::string& ip, const std::string& type, const std::string& hostname = "",
                         std::vector<NetworkOpenPort> ports = {}, const std::string& via = "ping") {
  NetworkScanDevice d;
  d.ip = ip;
  d.type = type;
  d.hostname = hostname;
  d.ports = std::move(ports);
  d.via = via;
  return d;
}

NetworkScan scanOf(std::vector<NetworkScanDevice> devices) {
  NetworkScan scan;
  scan.devices = std::move(devices);
  return scan;
}

// A total of 0 means that no count is known. Error, ranges and finishing time are filled in by the
// tests that need them.
NetworkScan scanState(bool running, const std::string& phase, int done = 0, int total = 0) {
  NetworkScan scan;
  scan.running = running;
  scan.phase = phase;
  scan.done = done;
  scan.total = total;
  return scan;
}

// What a made node is, without its fresh id.
struct Made {
  std::string name, type, ip;
  P parent;
  int port;
  // Compares the fields listed above. The id and the enabled flag are not among them, so the test
  // that uses summaries checks those two separately.
  bool operator==(const Made&) const = default;
};
// Keeps the order of the nodes, so comparing two summaries also checks the order in which nodes
// were made.
std::vector<Made> summary(const std::vector<NetworkNode>& nodes) {
  std::vector<Made> out;
  for (const NetworkNode& n : nodes) out.push_back({n.name(), n.type(), n.ip(), n.parentId(), n.port()});
  return out;
}

// A default-made parent means the automatic choice by type; the other two kinds have to be asked
// for.
const DiscoveredParent kAutomatic{};
const DiscoveredParent kTopLevel{DiscoveredParent::Kind::TopLevel, {}};

}  // namespace

TEST(NetworkDiscoveryRules, StatusLineInEachForm) {
  NetworkScan finished = scanOf({device("192.168.1.1", "router"), device("192.168.1.9", "tv")});
  finished.phase = "done";
  finished.ranges = {"192.168.1.0/24", "10.0.0.0/24"};
  NetworkScan cancelled = finished;
  cancelled.phase = "cancelled";
  // One of the two devices is dropped so that the line must use the singular, "1 device found".
  cancelled.devices.pop_back();
  NetworkScan failed = scanState(false, "failed");
  failed.error = "No network interface is up";
  // Whether the scan runs is decided before its phase is looked at, so a running scan in the phase
  // "failed" still reads "Scanning: failed". The total alone brings in the count: 0 of 1 is shown,
  // 3 of 0 is not. A stopped scan with an empty phase reads as finished, and without ranges its
  // line ends in "in .".
  const std::vector<std::pair<std::optional<NetworkScan>, QString>> cases = {
      {std::nullopt,
       "No scan yet. The scan runs on the gateway and only looks at the networks the gateway itself is "
       "connected to."},
      {scanState(true, "pinging"), "Scanning: pinging"},
      {scanState(true, "probing ports", 12, 254), "Scanning: probing ports  12 / 254"},
      {scanState(true, "starting", 0, 1), "Scanning: starting  0 / 1"},
      {scanState(true, "failed", 3, 0), "Scanning: failed"},  // a running scan shows its phase as it comes
      {failed, "The scan failed: No network interface is up"},
      {finished, "Scan finished: 2 devices found in 192.168.1.0/24, 10.0.0.0/24."},
      {cancelled, "Scan cancelled: 1 device found in 192.168.1.0/24, 10.0.0.0/24."},
      {scanState(false, ""), "Scan finished: 0 devices found in ."},
  };
  for (const auto& [scan, line] : cases) EXPECT_EQ(scanStatusLine(scan), line);
}

// The finishing time is shown as the local hour and minute, whatever the machine's time zone.
TEST(NetworkDiscoveryRules, StatusLineShowsTheLocalFinishingTime) {
  for (const QTime utcTime : {QTime(3, 4, 5), QTime(23, 59, 0), QTime(12, 0, 0)}) {
    NetworkScan scan = scanState(false, "done");
    scan.ranges = {"192.168.1.0/24"};
    scan.finishedAt = QDateTime(QDate(2026, 1, 2), utcTime, Qt::UTC).toLocalTime();
    const QDateTime local = QDateTime(QDate(2026, 1, 2), utcTime, Qt::UTC).toLocalTime();
    // The expected text is put together from the local hour and minute, padded to two digits, so a
    // local 3:04 gives "03:04". Because the same conversion feeds the scan, the test passes in any
    // time zone.
    const QString expected = QStringLiteral("%1:%2")
                                 .arg(local.time().hour(), 2, 10, QLatin1Char('0'))
                                 .arg(local.time().minute(), 2, 10, QLatin1Char('0'));
    EXPECT_EQ(scanStatusLine(scan), "Scan finished at " + expected + ": 0 devices found in 192.168.1.0/24.");
    // A second check that does not use the text built above: both numbers must have two digits.
    EXPECT_TRUE(
        QRegularExpression("^Scan finished at \\d\\d:\\d\\d: ").match(scanStatusLine(scan)).hasMatch());
  }
}

TEST(NetworkDiscoveryRules, DeviceNameFallsBackInOrder) {
  struct Case {
    std::string hostname, mac;
    bool isGateway;
    std::string name;
  };
  // Going down the cases, one source of a name falls away at a time: the host name, then the
  // gateway flag, then the MAC address, until only "-" is left.
  const std::vector<Case> cases = {
      {"nas.local", "aa:bb", true, "nas.local"},
      {"", "aa:bb", true, "default gateway"},
      {"", "aa:bb", false, "aa:bb"},
      {"", "", false, "-"},
  };
  for (const Case& c : cases) {
    NetworkScanDevice d = device("10.0.0.1", "other", c.hostname);
    d.mac = c.mac;
    d.isGateway = c.isGateway;
    EXPECT_EQ(discoveredDeviceName(d), c.name);
  }
}

TEST(NetworkDiscoveryRules, OpenPortsText) {
  // The way a device was found matters only when it has no open ports: the camera found by "tcp"
  // still reads "554 rtsp". A port without a service shows its number alone, and two spaces follow
  // the comma between ports.
  const std::vector<std::pair<NetworkScanDevice, std::string>> cases = {
      {device("a", "nas", "", {{80, "http"}, {443, ""}}), "80 http,  443"},
      {device("a", "camera", "", {{554, "rtsp"}}, "tcp"), "554 rtsp"},
      {device("a", "other"), "none of the common ports"},
      {device("a", "other", "", {}, "tcp"), "answers on TCP only"},
      {device("a", "other", "", {}, "arp"), "answers on ARP only"},
  };
  for (const auto& [d, text] : cases) EXPECT_EQ(openPortsText(d), text);
}

TEST(NetworkDiscoveryRules, TypeIsTheOverrideElseTheGuessAndOtherWhenUnknown) {
  // The second override is a type that does not exist. It gives "other" and does not fall back to
  // the gateway's guess, "computer".
  const TypeOverrides overrides = {{"10.0.0.2", "nas"}, {"10.0.0.3", "toaster"}};
  const std::vector<std::pair<NetworkScanDevice, std::string>> cases = {
      {device("10.0.0.1", "camera"), "camera"},
      {device("10.0.0.1", "fridge"), "other"},
      {device("10.0.0.2", "computer"), "nas"},
      {device("10.0.0.3", "computer"), "other"},
  };
  for (const auto& [d, type] : cases) EXPECT_EQ(discoveredDeviceType(d, overrides), type);
}

TEST(NetworkDiscoveryRules, InTreeMeansExactlyTheSameAddress) {
  // The second address begins with a space and so does not match, because nothing is trimmed. The
  // last check asks for .50, which merely begins like .5.
  const std::vector<NetworkNode> nodes = {node("a", "nas", std::nullopt, "192.168.1.5"),
                                          node("b", "nas", std::nullopt, " 192.168.1.6")};
  EXPECT_TRUE(isInTree(nodes, "192.168.1.5"));
  EXPECT_FALSE(isInTree(nodes, "192.168.1.6"));
  EXPECT_FALSE(isInTree(nodes, "192.168.1.50"));
}

TEST(NetworkDiscoveryRules, AutomaticParentByType) {
  // The order is mixed on purpose to set type against position. The access point stands before the
  // switch, yet a camera goes under the switch; among nodes of one type the first wins, so "r1" is
  // taken and not "r2". Without a switch the access point is next, and then the router. Switches
  // and access points themselves look only for a router, and a router goes to the top level.
  const std::vector<NetworkNode> full = {node("cam", "camera"), node("ap", "access-point"),
                                         node("r1", "router"),  node("sw", "switch"),
                                         node("r2", "router"),  node("sw2", "switch")};
  const std::vector<NetworkNode> noSwitch = {node("ap", "access-point"), node("r1", "router")};
  const std::vector<NetworkNode> onlyRouter = {node("cam", "camera"), node("r1", "router")};
  struct Case {
    const std::vector<NetworkNode>* nodes;
    std::string type;
    P parent;
  };
  const std::vector<NetworkNode> none;
  const std::vector<Case> cases = {
      {&full, "router", std::nullopt}, {&full, "switch", "r1"},         {&full, "access-point", "r1"},
      {&full, "camera", "sw"},         {&noSwitch, "nas", "ap"},        {&onlyRouter, "tv", "r1"},
      {&none, "tv", std::nullopt},     {&none, "switch", std::nullopt}, {&noSwitch, "switch", "r1"},
  };
  for (const Case& c : cases) EXPECT_EQ(automaticParentFor(*c.nodes, c.type), c.parent) << c.type;
}

TEST(NetworkDiscoveryRules, AddingTickedDevicesMakesNodes) {
  const NetworkScan scan = scanOf({
      device("192.168.1.1", "router", "fritz.box"),
      device("192.168.1.2", "switch"),
      device("192.168.1.23", "camera", "", {{554, "rtsp"}, {80, "http"}}, "tcp"),
      device("192.168.1.40", "nas", "", {{445, "smb"}}),
      device("192.168.1.50", "fridge", "", {}, "tcp"),
  });
  const TickedDevices all = {"192.168.1.1", "192.168.1.2", "192.168.1.23", "192.168.1.40", "192.168.1.50"};
  const std::vector<NetworkNode> tree = {node("cam", "camera"), node("sw", "switch", "r", "192.168.1.2"),
                                         node("r", "router")};
  struct Case {
    const char* why;
    std::vector<NetworkNode> nodes;
    TickedDevices ticked;
    TypeOverrides overrides;
    DiscoveredParent parent;
    std::vector<Made> made;
  };
  // Parents are looked up in the list as it was before the add, so a camera added together with a
  // switch does not go under it. In the second case five devices are ticked and four are made. The
  // port is the first open one when the device was found by TCP: the camera gets 554 and not 80,
  // the NAS found by ping gets 0, and so does the TCP device without ports. A changed type does
  // not affect this, so the printer keeps 554.
  const std::vector<Case> cases = {
      {"router, switch and camera into an empty tree: all at the top level, by the list before the add",
       {},
       {"192.168.1.23", "192.168.1.2", "192.168.1.1"},
       {},
       kAutomatic,
       {{"fritz.box", "router", "192.168.1.1", std::nullopt, 0},
        {"Network switch 2", "switch", "192.168.1.2", std::nullopt, 0},
        {"IP camera 23", "camera", "192.168.1.23", std::nullopt, 554}}},
      {"a device already in the tree is skipped; the others go under the automatic parents",
       tree,
       all,
       {},
       kAutomatic,
       {{"fritz.box", "router", "192.168.1.1", std::nullopt, 0},
        {"IP camera 23", "camera", "192.168.1.23", "sw", 554},
        {"NAS storage 40", "nas", "192.168.1.40", "sw", 0},
        {"Other device 50", "other", "192.168.1.50", "sw", 0}}},
      {"the chosen type wins, also for the parent",
       tree,
       {"192.168.1.40", "192.168.1.23"},
       {{"192.168.1.40", "access-point"}, {"192.168.1.23", "printer"}},
       kAutomatic,
       {{"Printer 23", "printer", "192.168.1.23", "sw", 554},
        {"Wi-Fi access point 40", "access-point", "192.168.1.40", "r", 0}}},
      {"the top level",
       tree,
       {"192.168.1.23"},
       {},
       kTopLevel,
       {{"IP camera 23", "camera", "192.168.1.23", std::nullopt, 554}}},
      {"a node of the tree",
       tree,
       {"192.168.1.23", "192.168.1.1"},
       {},
       {DiscoveredParent::Kind::Node, "cam"},
       {{"fritz.box", "router", "192.168.1.1", "cam", 0},
        {"IP camera 23", "camera", "192.168.1.23", "cam", 554}}},
      {"a node no longer in the tree: the top level",
       tree,
       {"192.168.1.23"},
       {},
       {DiscoveredParent::Kind::Node, "gone"},
       {{"IP camera 23", "camera", "192.168.1.23", std::nullopt, 554}}},
      {"nothing ticked", tree, {}, {}, kAutomatic, {}},
      {"a ticked address the scan does not hold", tree, {"10.9.9.9"}, {}, kAutomatic, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const std::vector<NetworkNode> made =
        nodesForTickedDevices(scan, c.ticked, c.overrides, c.parent, c.nodes);
    EXPECT_EQ(summary(made), c.made);
    // The list of ticked new devices must be as long as the list of nodes made from it, also when
    // a ticked address is already in the tree or is not in the scan.
    EXPECT_EQ(tickedNewDevices(scan, c.ticked, c.nodes).size(), c.made.size());
    for (const NetworkNode& n : made) {
      EXPECT_TRUE(n.enabled());
      // Searching backwards from position 0 can match only at the start, so this tests for the
      // prefix.
      EXPECT_EQ(n.id().rfind("net-node-", 0), 0u);
    }
  }
}

// A camera added after the router and the switch goes under the switch.
TEST(NetworkDiscoveryRules, ALaterAddUsesTheNodesAddedBefore) {
  const NetworkScan scan = scanOf(
      {device("192.168.1.1", "router"), device("192.168.1.2", "switch"), device("192.168.1.23", "camera")});
  // The first add starts from an empty list, so the router and the switch both end up at the top
  // level, in the order of the scan.
  std::vector<NetworkNode> nodes =
      nodesForTickedDevices(scan, {"192.168.1.1", "192.168.1.2"}, {}, kAutomatic, {});
  ASSERT_EQ(nodes.size(), 2u);
  // The same scan is used again, but now with the nodes of the first add as the tree, which is
  // what lets the switch be found.
  const std::vector<NetworkNode> camera =
      nodesForTickedDevices(scan, {"192.168.1.23"}, {}, kAutomatic, nodes);
  ASSERT_EQ(camera.size(), 1u);
  // Index 1 is the switch because the scan lists it after the router. The parent must be its fresh
  // id, not its address or name.
  EXPECT_EQ(camera[0].parentId(), nodes[1].id());
  EXPECT_NE(camera[0].id(), nodes[0].id());
}

}  // namespace network_discovery_rules_test
