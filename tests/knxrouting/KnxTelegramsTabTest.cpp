#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollArea>

#include "knxrouting/RoutingTestSupport.h"
#include "support/DatagramFlood.h"
#include "utils/KnxTelegramDecoder.h"
#include "views/WidgetLookup.h"
#include "views/diagnostics/DiagnosticsBlocks.h"
#include "views/diagnostics/KnxTelegramsTab.h"

namespace knx_telegrams_tab_test {

using namespace orbisane;
using namespace orbisane::testing;
using namespace orbisane::views::diagnostics;

namespace {

constexpr const char* kIdleEmptyText = "No KNX telegrams captured yet";
constexpr const char* kListeningEmptyText = "Listening... no KNX telegrams captured yet";

using Send = std::function<void(const QByteArray&)>;

// Each test's tab listens on a port of its own, so that other programs on this machine that listen on
// the routing port neither disturb it nor are disturbed.
class KnxTelegramsTabTest : public ::testing::Test {
 protected:
  KnxTelegramsTabTest() {
    inputs.knxGroupAddresses = {{"0/0/7", "Dimmer", "5.001"}};
    tab = makeTab();
    tab->resize(1200, 600);
    tab->show();
  }

  std::unique_ptr<KnxTelegramsTab> makeTab() {
    return std::make_unique<KnxTelegramsTab>([this] { return inputs; }, nullptr, port);
  }
  void send(const QByteArray& datagram) { sendUnicast(datagram, port); }

  template <typename T = QWidget>
  T* child(const char* key) {
    return childNamed<T>(*tab, key);
  }
  const TableShell* table() { return &tab->table(); }
  QString text(const char* key) { return child<QLabel>(key)->text(); }

  void click(const char* key) { QTest::mouseClick(child<QPushButton>(key), Qt::LeftButton); }

  // Presses Start Monitor and waits until the tab monitors or shows a failure.
  void start() {
    click("diagnostics-knx-start-monitor");
    ASSERT_TRUE(QTest::qWaitFor([&] { return tab->isMonitoring() || !tab->errorText().isEmpty(); }, 10'000));
  }

  // Sends write telegrams to the group addresses first .. last (their numbers), a batch at a time,
  // each batch waited for at the top of the list, so that no socket buffer overflows.
  void sendNumbered(const Send& send, int first, int last) {
    constexpr int kBatch = 50;
    for (int batchStart = first; batchStart <= last; batchStart += kBatch) {
      const int batchEnd = std::min(last, batchStart + kBatch - 1);
      for (int i = batchStart; i <= batchEnd; ++i)
        send(routingFrame(quint16(i), QByteArray::fromHex("0C1A")));
      const std::string newest = KnxTelegramDecoder::groupAddress(quint16(batchEnd));
      ASSERT_TRUE(QTest::qWaitFor(
          [&] { return !tab->telegrams().empty() && tab->telegrams().front().destination == newest; },
          10'000))
          << "telegram " << batchEnd << " did not arrive";
    }
  }

  void expectNewestFirstCapped(const Send& send) {
    start();
    ASSERT_TRUE(tab->isMonitoring()) << tab->errorText().toStdString();
    sendNumbered(send, 0, 500);
    ASSERT_EQ(table()->rowCount(), 500);
    EXPECT_EQ(tab->telegrams().size(), 500u);
    EXPECT_EQ(table()->cellText(0, 4), "0/1/244");  // telegram 500
    EXPECT_EQ(table()->cellText(499, 4), "0/0/1");  // telegram 1; telegram 0 went
    for (int row = 0; row < 500; ++row) {
      ASSERT_EQ(table()->cellText(row, 4).toStdString(),
                KnxTelegramDecoder::groupAddress(quint16(500 - row)));
    }
    EXPECT_TRUE(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d$").match(table()->cellText(0, 0)).hasMatch());
    EXPECT_EQ(table()->cellText(0, 1), "inbound");
    EXPECT_EQ(table()->cellText(0, 2), "GroupValue_Write");
    EXPECT_EQ(table()->cellText(0, 3), kTestSourceText);
    EXPECT_EQ(table()->cellText(0, 5), "9.x");
    EXPECT_EQ(table()->cellText(0, 6), "21");
    EXPECT_EQ(table()->cellText(493, 5), "9.x");  // 0/0/7 is imported as 5.001, but two bytes are guessed
  }

  const quint16 port = freeUdpPort();
  DiagnosticsInputs inputs;
  std::unique_ptr<KnxTelegramsTab> tab;
};

}  // namespace

TEST_F(KnxTelegramsTabTest, HeaderNoteAndEmptyTableBeforeStart) {
  EXPECT_EQ(text("diagnostics-knx-status"), "Stopped");
  const QList<QLabel*> engine = child("diagnostics-knx-engine-status")->findChildren<QLabel*>();
  ASSERT_EQ(engine.size(), 2);
  EXPECT_EQ(engine[0]->text() + engine[1]->text(), "KNX Engine: Disabled");
  EXPECT_EQ(text("diagnostics-knx-connection"),
            "Current connection: 224.0.23.12:3671, physical address not set, routing mode");
  EXPECT_FALSE(child<QLabel>("diagnostics-knx-error")->isVisible());
  EXPECT_TRUE(child<QPushButton>("diagnostics-knx-start-monitor")->isEnabled());
  EXPECT_FALSE(child<QPushButton>("diagnostics-knx-stop")->isEnabled());
  EXPECT_TRUE(child<QPushButton>("diagnostics-knx-clear")->isEnabled());
  EXPECT_EQ(table()->rowCount(), 0);
  EXPECT_EQ(table()->shownEmptyText(), kIdleEmptyText);
  EXPECT_EQ(text("diagnostics-knx-empty"), kIdleEmptyText);

  // The inputs are read afresh: a project with an address and the engine on, when shown again.
  inputs.knxEngineEnabled = true;
  inputs.gatewayKnxAddress = "1.1.250";
  tab->hide();
  tab->show();
  EXPECT_EQ(engine[1]->text(), "Enabled");
  EXPECT_EQ(text("diagnostics-knx-connection"),
            "Current connection: 224.0.23.12:3671, physical address 1.1.250, routing mode");
}

TEST_F(KnxTelegramsTabTest, TheNewestOf501MulticastTelegramsStandFirstAndTheOldestGoes) {
  LoopbackMulticastSender sender;
  if (const std::string problem = sender.probe(); !problem.empty()) GTEST_SKIP() << problem;
  expectNewestFirstCapped([&](const QByteArray& datagram) { sender.send(datagram, port); });
}

// Runs everywhere, multicast or not: the same through a unicast send to the monitor's port.
TEST_F(KnxTelegramsTabTest, TheNewestOf501UnicastTelegramsStandFirstAndTheOldestGoes) {
  expectNewestFirstCapped([&](const QByteArray& datagram) { send(datagram); });
}

TEST_F(KnxTelegramsTabTest, ClearWhileMonitoringKeepsMonitoringAndStopKeepsTheList) {
  start();
  ASSERT_TRUE(tab->isMonitoring()) << tab->errorText().toStdString();
  EXPECT_EQ(text("diagnostics-knx-status"), "Monitoring");
  EXPECT_FALSE(child<QPushButton>("diagnostics-knx-start-monitor")->isEnabled());
  EXPECT_TRUE(child<QPushButton>("diagnostics-knx-stop")->isEnabled());
  EXPECT_EQ(table()->shownEmptyText(), kListeningEmptyText);

  send(routingFrame(0x0007, QByteArray::fromHex("FF")));
  send(routingFrame(0x0008, QByteArray::fromHex("0A0B0C")));
  send(routingFrame(0x0009, {}, 0x00));
  ASSERT_TRUE(QTest::qWaitFor([&] { return table()->rowCount() == 3; }, 10'000));
  const QStringList read = {"GroupValue_Read", kTestSourceText, "0/0/9", "", ""};
  const QStringList hexValue = {"GroupValue_Write", kTestSourceText, "0/0/8", "", "0a0b0c"};
  const QStringList percent = {"GroupValue_Write", kTestSourceText, "0/0/7", "5.001", "100 %"};
  for (const auto& [row, cells] : {std::pair{0, read}, std::pair{1, hexValue}, std::pair{2, percent}}) {
    for (int column = 2; column < 7; ++column) EXPECT_EQ(table()->cellText(row, column), cells[column - 2]);
  }

  click("diagnostics-knx-clear");
  EXPECT_EQ(table()->rowCount(), 0);
  EXPECT_TRUE(tab->isMonitoring());
  EXPECT_EQ(table()->shownEmptyText(), kListeningEmptyText);
  send(routingFrame(0x000A, {}, 0x80, 1));
  ASSERT_TRUE(QTest::qWaitFor([&] { return table()->rowCount() == 1; }, 10'000));

  click("diagnostics-knx-stop");
  EXPECT_FALSE(tab->isMonitoring());
  EXPECT_EQ(text("diagnostics-knx-status"), "Stopped");
  EXPECT_TRUE(child<QPushButton>("diagnostics-knx-start-monitor")->isEnabled());
  EXPECT_FALSE(child<QPushButton>("diagnostics-knx-stop")->isEnabled());
  ASSERT_EQ(table()->rowCount(), 1);
  EXPECT_EQ(table()->cellText(0, 6), "ON");
  // The port is free again once the stopped monitor is gone.
  ASSERT_TRUE(QTest::qWaitFor([&] { return portIsFree(port); }, 10'000));
  click("diagnostics-knx-clear");
  EXPECT_EQ(table()->shownEmptyText(), kIdleEmptyText);
}

TEST_F(KnxTelegramsTabTest, AFailedStartShowsItsErrorUntilTheNextStart) {
  auto blocker = std::make_unique<QUdpSocket>();
  ASSERT_TRUE(blocker->bind(QHostAddress::AnyIPv4, port, QAbstractSocket::DontShareAddress));
  start();
  EXPECT_FALSE(tab->isMonitoring());
  EXPECT_EQ(text("diagnostics-knx-status"), "Stopped");
  const QLabel* error = child<QLabel>("diagnostics-knx-error");
  EXPECT_TRUE(error->isVisible());
  EXPECT_EQ(error->text(),
            QString("Could not listen for KNX telegrams: Could not bind UDP port %1: The bound address is "
                    "already in use. Check that this PC is on the KNX/IP router's network and that the "
                    "firewall allows the Configurator.")
                .arg(port));
  EXPECT_EQ(error->textFormat(), Qt::PlainText);

  blocker.reset();
  start();
  EXPECT_TRUE(tab->isMonitoring());
  EXPECT_FALSE(error->isVisible());
  EXPECT_EQ(tab->errorText(), "");
}

TEST_F(KnxTelegramsTabTest, ClosingWhileMonitoringOrStartingLetsThePortGo) {
  start();
  ASSERT_TRUE(tab->isMonitoring());
  ASSERT_FALSE(portIsFree(port));
  send(routingFrame(0x0001, {}, 0x80, 1));
  tab.reset();  // closing the screen; the telegram may still be on its way
  EXPECT_TRUE(portIsFree(port));

  // Closed in the middle of a start: the answer finds no tab and the port is let go.
  tab = makeTab();
  click("diagnostics-knx-start-monitor");
  tab.reset();
  QTest::qWait(0);
  EXPECT_TRUE(portIsFree(port));
}

// A host floods the monitor's port with group telegrams numbered by their destination: the table keeps
// taking the newest telegrams to the flood's end, and Stop ends the intake at once while the flood goes
// on. The tab stands in a scrolling page of the window's size, as on the diagnostics screen. (The monitor
// takes a bounded batch a turn, KnxRoutingMonitorTest; how long the window stands still in a flood is a
// figure of bench/KnxFloodBenchmark.cpp.)
TEST_F(KnxTelegramsTabTest, AFloodNeverHoldsTheWindowAndStopEndsTheIntakeAtOnce) {
  QScrollArea page;
  page.setWidgetResizable(true);
  page.resize(1200, 600);
  page.setWidget(tab.get());
  const auto handBack = qScopeGuard([&] { static_cast<void>(page.takeWidget()); });
  page.show();
  start();
  ASSERT_TRUE(tab->isMonitoring()) << tab->errorText().toStdString();
  constexpr std::uint64_t kFlood = 20'000;
  DatagramFlood flood(port, 20'000, [](std::uint64_t index) {
    return routingFrame(quint16(index), QByteArray::fromHex("0C1A"));
  });
  const auto newestNumber = [&] {
    if (tab->telegrams().empty()) return -1;
    const QStringList parts = QString::fromStdString(tab->telegrams().front().destination).split('/');
    return (parts[0].toInt() << 11) | (parts[1].toInt() << 8) | parts[2].toInt();
  };
  ASSERT_TRUE(QTest::qWaitFor([&] { return flood.sent() >= kFlood && newestNumber() >= int(kFlood * 3 / 4); },
                              60'000))
      << flood.sent() << " sent, the newest shown is number " << newestNumber();
  EXPECT_EQ(table()->rowCount(), 500);
  EXPECT_EQ(table()->cellText(0, 3), kTestSourceText);

  click("diagnostics-knx-stop");
  EXPECT_FALSE(tab->isMonitoring());
  EXPECT_EQ(text("diagnostics-knx-status"), "Stopped");
  EXPECT_TRUE(portIsFree(port));
  const std::deque<KnxTelegram> atStop = tab->telegrams();
  const std::uint64_t sentAtStop = flood.sent();
  ASSERT_TRUE(QTest::qWaitFor([&] { return flood.sent() >= sentAtStop + 10'000; }, 60'000));
  EXPECT_TRUE(tab->telegrams() == atStop);
  EXPECT_EQ(table()->rowCount(), 500);
}

}  // namespace knx_telegrams_tab_test
