/*
 * Drives a KnxRoutingMonitor with real UDP datagrams and checks which telegrams come out, who can
 * share its port, which interfaces join the routing group and what start and stop leave behind.
 * Tests that look at telegrams connect a Received before start() is awaited, send, then turn the
 * event loop until enough have arrived. Some use port 3671 and the machine-wide list of group
 * memberships, so they disturb one another if run side by side.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QSet>

#include "knxrouting/RoutingTestSupport.h"
#include "support/AwaitFuture.h"
#include "support/DatagramFlood.h"

namespace knx_routing_monitor_test {

using namespace orbisane;
using namespace orbisane::testing;

namespace {

// Every telegram a monitor hands on that the tests sent.
struct Received {
  explicit Received(KnxRoutingMonitor& monitor) {
    QObject::connect(&monitor, &KnxRoutingMonitor::telegramReceived, &monitor, [this](const KnxTelegram& t) {
      // A real KNX network may be attached to the machine; telegrams from other sources are left
      // out, so that exact counts hold.
      if (t.source == kTestSourceText) telegrams.push_back(t);
    });
  }
  bool waitForCount(std::size_t count) {
    // Waiting turns the event loop, which the monitor needs to take datagrams. False means 10
    // seconds passed; true may come with more than count, hence the separate size checks.
    return QTest::qWaitFor([&] { return telegrams.size() >= count; }, 10'000);
  }
  std::vector<KnxTelegram> telegrams;
};

std::vector<KnxGroupAddress> imported() {
  return {{"1/1/1", "Temperature", "9.001"}, {"1/1/2", "Dimmer", "5.001"}, {"1/1/3", "Label", "16.000"}};
}

// The devices whose multicast memberships (as the kernel lists them) include the routing group.
std::optional<QSet<QString>> devicesJoinedToRoutingGroup() {
  QFile file("/proc/net/igmp");
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  QSet<QString> devices;
  QString device;
  for (const QByteArray& line : file.readAll().split('\n')) {
    const QList<QByteArray> words = line.simplified().split(' ');
    // A line without a leading tab names a device, and the indented group lines after it belong to
    // that device. The colon may be stuck to the name, so it is removed. The heading line passes
    // for a device too, until the next device line replaces it.
    if (!line.startsWith('\t') && words.size() > 1) device = QString::fromLatin1(words[1]).remove(':');
    if (line.startsWith('\t') && (words[0] == "0C1700E0" || words[0] == "E000170C")) devices.insert(device);
  }
  return devices;
}

QList<QString> namesOf(const QList<QNetworkInterface>& interfaces) {
  QList<QString> names;
  for (const auto& interface : interfaces) names.append(interface.name());
  return names;
}

}  // namespace

TEST(KnxRoutingMonitor, DecodesMulticastTelegramsAndDropsEverythingElse) {
  LoopbackMulticastSender sender;
  if (const std::string problem = sender.probe(); !problem.empty()) GTEST_SKIP() << problem;
  KnxRoutingMonitor monitor(imported());
  Received received(monitor);
  await(monitor.start());

  // The address 0x0901 splits into 5, 3 and 8 bits: 1/1/1. The data 0C1A has exponent 1 and
  // mantissa 0x41A = 1050, so 0.01 * 1050 * 2 = 21.
  sender.send(routingFrame(0x0901, QByteArray::fromHex("0C1A")));            // 1/1/1 as 9.001
  sender.send(QByteArray::fromHex("0610042000150400000029000000"));          // tunnelling request
  sender.send(QByteArray::fromHex("06100530FFFF2900BCE0FFFA0902020080FF"));  // huge total length
  sender.send(QByteArray(2000, '\x06'));                                     // noise
  sender.send(routingFrame(0x0903, "A\nB\x1b"));                             // 1/1/3 as text
  sender.send(routingFrame(0x0904, QByteArray::fromHex("7FC00000")));        // NaN, guessed 14.x
  sender.send(routingFrame(0x0902, {}, 0x00));                               // read of 1/1/2
  sender.send(routingFrame(0x0902, QByteArray::fromHex("80"), 0x40));        // response 1/1/2
  // Five of the eight datagrams are valid and the last one sent is among them, so once it is
  // counted the bad ones before it have been dealt with too.
  ASSERT_TRUE(received.waitForCount(5)) << received.telegrams.size();

  // Control characters in a text come out as U+FFFD (EF BF BD). The literal is split before B
  // because B is a hex digit and would join the escape in front of it. The response byte 80 is 128
  // / 255 = 50.2 %.
  const std::vector<std::tuple<std::string, std::string, std::optional<std::string>, std::string>> expected =
      {{"GroupValue_Write", "1/1/1", "9.001", "21"},
       {"GroupValue_Write", "1/1/3", "16.000",
        "A\xEF\xBF\xBD"
        "B\xEF\xBF\xBD"},
       {"GroupValue_Write", "1/1/4", "14.x", "NaN"},
       {"GroupValue_Read", "1/1/2", std::nullopt, ""},
       {"GroupValue_Response", "1/1/2", "5.001", "50.2 %"}};
  ASSERT_EQ(received.telegrams.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const KnxTelegram& t = received.telegrams[i];
    EXPECT_EQ(std::tie(t.service, t.destination, t.dpt, t.value), expected[i]) << i;
    EXPECT_EQ(t.direction, "inbound");
  }
}

TEST(KnxRoutingMonitor, SharesThePortWithAnotherListener) {
  LoopbackMulticastSender sender;
  if (const std::string problem = sender.probe(); !problem.empty()) GTEST_SKIP() << problem;
  QUdpSocket otherTool;
  // Bound before the monitor starts, so the start must succeed on a port already held. This socket
  // joins no group itself; the sender's membership on loopback lets it receive.
  ASSERT_TRUE(otherTool.bind(QHostAddress::AnyIPv4, KnxRoutingMonitor::kPort, QAbstractSocket::ShareAddress));
  KnxRoutingMonitor monitor({});
  Received received(monitor);
  await(monitor.start());

  sender.send(routingFrame(0x0901, {}, 0x80, 1));
  ASSERT_TRUE(received.waitForCount(1));
  EXPECT_EQ(received.telegrams[0].value, "ON");
  ASSERT_TRUE(QTest::qWaitFor([&] { return otherTool.hasPendingDatagrams(); }, 10'000));
}

TEST(KnxRoutingMonitor, JoinsEveryMulticastInterfaceAndLeavesOnStop) {
  // The kernel's list covers the whole machine, not just this process, so the later checks hold
  // only if nobody was in the group at the outset.
  const auto before = devicesJoinedToRoutingGroup();
  if (!before) GTEST_SKIP() << "this system does not list its multicast memberships in /proc/net/igmp";
  if (!before->isEmpty()) GTEST_SKIP() << "another program on this machine is in the routing group";
  const QList<QNetworkInterface> interfaces = KnxRoutingMonitor::multicastInterfaces();
  for (const auto& interface : interfaces) {
    EXPECT_FALSE(interface.flags().testFlag(QNetworkInterface::IsLoopBack));
    EXPECT_TRUE(interface.flags().testFlag(QNetworkInterface::CanMulticast));
  }
  KnxRoutingMonitor monitor({});
  const std::string failure = failureOf<KnxRoutingMonitorException>(monitor.start());
  if (interfaces.isEmpty() && !failure.empty())
    GTEST_SKIP() << "no network to join the group on: " << failure;
  ASSERT_EQ(failure, "");

  const QSet<QString> joined = devicesJoinedToRoutingGroup().value();
  for (const QString& name : namesOf(interfaces)) EXPECT_TRUE(joined.contains(name)) << name.toStdString();
  // Every name was found above, so equal sizes mean that no other device joined.
  if (!interfaces.isEmpty()) EXPECT_EQ(joined.size(), interfaces.size());
  await(monitor.stop());
  EXPECT_TRUE(devicesJoinedToRoutingGroup().value().isEmpty());
}

TEST(KnxRoutingMonitor, JoinsOnTheDefaultInterfaceWhenNoListedInterfaceJoins) {
  const auto before = devicesJoinedToRoutingGroup();
  if (!before) GTEST_SKIP() << "this system does not list its multicast memberships in /proc/net/igmp";
  if (!before->isEmpty()) GTEST_SKIP() << "another program on this machine is in the routing group";
  // The third argument supplies the interfaces to join on; an empty list leaves the default join,
  // where the system picks the device.
  KnxRoutingMonitor monitor({}, nullptr, [] { return QList<QNetworkInterface>(); });
  const std::string failure = failureOf<KnxRoutingMonitorException>(monitor.start());
  if (!failure.empty()) {
    // Only a machine without any route for the group refuses the default join.
    EXPECT_EQ(failure.rfind("Could not join the KNX multicast group 224.0.23.12: ", 0), 0u) << failure;
    EXPECT_FALSE(monitor.isStarted());
    GTEST_SKIP() << "no route for the group: " << failure;
  }
  EXPECT_EQ(devicesJoinedToRoutingGroup().value().size(), 1);
  await(monitor.stop());
  EXPECT_TRUE(devicesJoinedToRoutingGroup().value().isEmpty());
}

TEST(KnxRoutingMonitor, PortHeldWithoutSharingFailsTheStartUntilReleased) {
  auto blocker = std::make_unique<QUdpSocket>();
  ASSERT_TRUE(
      blocker->bind(QHostAddress::AnyIPv4, KnxRoutingMonitor::kPort, QAbstractSocket::DontShareAddress));
  KnxRoutingMonitor monitor({});
  const std::string failure = failureOf<KnxRoutingMonitorException>(monitor.start());
  EXPECT_EQ(failure, "Could not bind UDP port 3671: The bound address is already in use");
  EXPECT_FALSE(monitor.isStarted());

  // Destroying the socket frees the port. The same monitor is then started again, so a failed
  // start must leave it usable.
  blocker.reset();
  Received received(monitor);
  await(monitor.start());
  EXPECT_TRUE(monitor.isStarted());
  sendUnicast(routingFrame(0x0901, QByteArray::fromHex("0C1A")));
  ASSERT_TRUE(received.waitForCount(1));
}

// The datagram path without multicast: the monitor takes whatever reaches its port.
TEST(KnxRoutingMonitor, UnicastToItsPortIsDecodedToo) {
  KnxRoutingMonitor monitor(imported());
  Received received(monitor);
  await(monitor.start());
  sendUnicast(QByteArray::fromHex("06100530"));
  // The total length 0x0011 is right for these 17 bytes, but the npdu length 5 promises more than
  // the two bytes that follow it.
  sendUnicast(QByteArray::fromHex("061005300011290000E0FFFA0901050081"));  // npdu length beyond the end
  sendUnicast(routingFrame(0x0902, QByteArray::fromHex("FF")));
  ASSERT_TRUE(received.waitForCount(1));
  EXPECT_EQ(received.telegrams.size(), 1u);
  EXPECT_EQ(received.telegrams[0].dpt, "5.001");
  EXPECT_EQ(received.telegrams[0].value, "100 %");
}

// Telegrams waiting at the port are taken a bounded batch a turn of the event loop, so that a flood
// leaves the window its turns (counted here in turns, not timed), and every one of them arrives.
TEST(KnxRoutingMonitor, ABacklogIsTakenABoundedBatchATurn) {
  const quint16 port = freeUdpPort();
  KnxRoutingMonitor monitor({}, nullptr, KnxRoutingMonitor::multicastInterfaces, port);
  Received received(monitor);
  await(monitor.start());
  // Two full batches and two telegrams over, which cannot be taken in fewer than three turns.
  constexpr std::size_t kBacklog = 2 * KnxRoutingMonitor::kDatagramsPerTurn + 2;
  // The event loop does not turn while these are sent, so the backlog is waiting at the port
  // before the first batch is taken.
  for (std::size_t n = 0; n < kBacklog; ++n) sendUnicast(routingFrame(quint16(n), {}, 0x80, 1), port);
  std::size_t most = 0;
  int batches = 0;
  // The bound on turns makes a lost datagram end in a failed count instead of an endless loop.
  for (int turn = 0; turn < 100'000 && received.telegrams.size() < kBacklog; ++turn) {
    const std::size_t before = received.telegrams.size();
    QCoreApplication::processEvents();  // one turn
    const std::size_t taken = received.telegrams.size() - before;
    most = std::max(most, taken);
    if (taken > 0) ++batches;
  }
  EXPECT_EQ(received.telegrams.size(), kBacklog);
  // Equality checks both sides: no turn went over the limit, and at least one used it in full.
  EXPECT_EQ(most, std::size_t{KnxRoutingMonitor::kDatagramsPerTurn});
  EXPECT_GE(batches, 3);
  await(monitor.stop());
}

// A listener may stop the monitor while it is told of a telegram: the socket whose signal is being
// answered must outlive that answer (a memory checker sees the difference), and nothing more arrives.
TEST(KnxRoutingMonitor, AListenerStoppingTheMonitorOnATelegramEndsItCleanly) {
  const quint16 port = freeUdpPort();
  KnxRoutingMonitor monitor({}, nullptr, KnxRoutingMonitor::multicastInterfaces, port);
  Received received(monitor);
  // Slots run in the order they were connected, so Received has stored the telegram before this
  // one stops the monitor.
  QObject::connect(&monitor, &KnxRoutingMonitor::telegramReceived, &monitor, [&monitor] { monitor.stop(); });
  await(monitor.start());
  sendUnicast(routingFrame(0x0901, {}, 0x80, 1), port);
  // Both datagrams are sent before the event loop turns, so the second is already waiting when the
  // first one stops the monitor.
  sendUnicast(routingFrame(0x0902, {}, 0x80, 1), port);
  ASSERT_TRUE(received.waitForCount(1));
  QTest::qWait(0);  // the turn in which the stopped socket goes
  EXPECT_FALSE(monitor.isStarted());
  EXPECT_EQ(received.telegrams.size(), 1u);
}

TEST(KnxRoutingMonitor, StopClosesTheSocketAndAStartAgainKeepsTheListeners) {
  KnxRoutingMonitor monitor({});
  Received received(monitor);
  await(monitor.start());
  await(monitor.start());  // a started monitor stays as it is
  EXPECT_TRUE(monitor.isStarted());
  await(monitor.stop());
  EXPECT_FALSE(monitor.isStarted());

  // With the port closed, a second monitor can hold it without sharing: the first one let it go.
  {
    QUdpSocket exclusive;
    // The inner scope closes this socket again, since the monitor could not start while it holds
    // the port.
    ASSERT_TRUE(
        exclusive.bind(QHostAddress::AnyIPv4, KnxRoutingMonitor::kPort, QAbstractSocket::DontShareAddress));
  }
  await(monitor.start());
  // The listener was connected before the first start and must still be heard after the stop; a
  // count of exactly 1 also shows that restarting does not deliver telegrams twice.
  sendUnicast(routingFrame(0x0902, {}, 0x80, 1));
  ASSERT_TRUE(received.waitForCount(1));
  EXPECT_EQ(received.telegrams.size(), 1u);
  EXPECT_EQ(received.telegrams[0].destination, "1/1/2");
  await(monitor.stop());
  await(monitor.stop());
}

}  // namespace knx_routing_monitor_test
