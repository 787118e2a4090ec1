#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <QByteArray>
#include <QFile>
#include <QNetworkInterface>
#include <QTest>
#include <QUdpSocket>

#include "services/KnxRoutingMonitor.h"

namespace orbisane::testing {

// The source address of every telegram the tests send (15.15.250), so that a telegram of a real
// KNX network that happens to reach this machine is told apart.
constexpr quint16 kTestSource = 0xFFFA;
constexpr const char* kTestSourceText = "15.15.250";

// A routing indication of one group telegram: a write (apci 0x80), response (0x40) or read (0x00)
// from the test source to the destination, with a six-bit value when data is empty.
inline QByteArray routingFrame(quint16 destination, const QByteArray& data, quint8 apci = 0x80,
                               quint8 smallValue = 0) {
  QByteArray frame = QByteArray::fromHex("0610053000002900BCE0");
  frame.append(char(kTestSource >> 8)).append(char(kTestSource & 0xFF));
  frame.append(char(destination >> 8)).append(char(destination & 0xFF));
  frame.append(char(data.size() + 1)).append(char(0)).append(char(apci | (data.isEmpty() ? smallValue : 0)));
  frame.append(data);
  frame[4] = char(frame.size() >> 8);
  frame[5] = char(frame.size() & 0xFF);
  return frame;
}

inline std::optional<QNetworkInterface> loopbackInterface() {
  for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
    if (interface.flags().testFlag(QNetworkInterface::IsLoopBack)) return interface;
  }
  return std::nullopt;
}

// Sends datagrams to the routing group through the loopback interface, with multicast loopback on,
// so that nothing leaves this machine. It makes the loopback interface a member of the group, which
// lets every socket bound to the routing port on this machine receive them there.
class LoopbackMulticastSender {
 public:
  LoopbackMulticastSender() {
    const auto loopback = loopbackInterface();
    if (!loopback) {
      problem_ = "this machine has no loopback interface";
      return;
    }
    if (!socket_.bind(QHostAddress(QHostAddress::LocalHost), 0) ||
        !socket_.joinMulticastGroup(KnxRoutingMonitor::multicastGroup(), *loopback)) {
      problem_ = "joining the routing group on the loopback interface failed: " +
                 socket_.errorString().toStdString();
      return;
    }
    socket_.setMulticastInterface(*loopback);
    socket_.setSocketOption(QAbstractSocket::MulticastLoopbackOption, 1);
  }

  // Why this machine cannot carry multicast on loopback; empty when it can.
  const std::string& problem() const { return problem_; }

  void send(const QByteArray& datagram, quint16 port = KnxRoutingMonitor::kPort) {
    ASSERT_EQ(socket_.writeDatagram(datagram, KnxRoutingMonitor::multicastGroup(), port), datagram.size())
        << socket_.errorString().toStdString();
  }

  // Whether a datagram sent to the group reaches a socket on this machine at all: a plain socket
  // listens on a port of its own while one datagram is sent there.
  std::string probe() {
    if (!problem_.empty()) return problem_;
    QUdpSocket listener;
    if (!listener.bind(QHostAddress::AnyIPv4, 0)) return "no UDP port to probe with";
    send("probe", listener.localPort());
    if (!QTest::qWaitFor([&] { return listener.hasPendingDatagrams(); }, 5000))
      return "multicast sent on the loopback interface never arrived (the sandbox drops it)";
    return "";
  }

 private:
  QUdpSocket socket_;
  std::string problem_;
};

inline void sendUnicast(const QByteArray& datagram) {
  QUdpSocket socket;
  ASSERT_EQ(socket.writeDatagram(datagram, QHostAddress(QHostAddress::LocalHost), KnxRoutingMonitor::kPort),
            datagram.size());
}

}  // namespace orbisane::testing
