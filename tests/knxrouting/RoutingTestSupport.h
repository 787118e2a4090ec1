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
#include "support/KnxRoutingFrame.h"

namespace orbisane::testing {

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

inline void sendUnicast(const QByteArray& datagram, quint16 port = KnxRoutingMonitor::kPort) {
  QUdpSocket socket;
  ASSERT_EQ(socket.writeDatagram(datagram, QHostAddress(QHostAddress::LocalHost), port), datagram.size());
}

// Whether a socket can hold the port without sharing it, that is whether no one else holds it.
inline bool portIsFree(quint16 port) {
  QUdpSocket exclusive;
  return exclusive.bind(QHostAddress::AnyIPv4, port, QAbstractSocket::DontShareAddress);
}

}  // namespace orbisane::testing
