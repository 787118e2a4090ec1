#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include <QFuture>
#include <QHostAddress>
#include <QList>
#include <QNetworkInterface>
#include <QObject>

#include "models/KnxGroupAddress.h"
#include "models/KnxTelegram.h"
#include "utils/KnxTelegramDecoder.h"

class QUdpSocket;

namespace orbisane {

// A start of the routing monitor that could not bind its port or join the multicast group. Its text
// is the message for the user.
class KnxRoutingMonitorException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Listens passively for KNXnet/IP routing indications on this PC's networks and hands on every group
// telegram in them, decoded by the datapoint types of the project's group addresses as they were when
// the monitor was made. It never sends.
class KnxRoutingMonitor : public QObject {
  Q_OBJECT
 public:
  static constexpr const char* kMulticastGroup = "224.0.23.12";
  static constexpr quint16 kPort = 3671;
  // The most datagrams read in one turn of the event loop; the rest wait for the next turn, so that a
  // flood leaves the window free to paint and answer input.
  static constexpr int kDatagramsPerTurn = 64;

  // The interfaces to join the group on; the default lists this machine's (multicastInterfaces).
  using InterfaceLister = std::function<QList<QNetworkInterface>()>;

  // Listens on the routing port unless another port is given.
  explicit KnxRoutingMonitor(std::vector<KnxGroupAddress> groupAddresses, QObject* parent = nullptr,
                             InterfaceLister listInterfaces = multicastInterfaces, quint16 port = kPort);
  ~KnxRoutingMonitor() override;

  static QHostAddress multicastGroup() { return QHostAddress(QString::fromLatin1(kMulticastGroup)); }

  // The interfaces that are up, can multicast and have an IPv4 address that is neither loopback nor
  // link-local.
  static QList<QNetworkInterface> multicastInterfaces();

  // Binds its UDP port (3671) on every local IPv4 address, sharing it with other listeners, and joins the
  // group on every listed interface (passing over those that refuse), or once on the system's default
  // interface when none joined. Fails with KnxRoutingMonitorException when the port cannot be bound
  // or no membership obtained. Does nothing when started.
  QFuture<void> start();
  // Closes the socket; the monitor can be started again and keeps its listeners.
  QFuture<void> stop();
  bool isStarted() const { return socket_ != nullptr; }

 signals:
  // One decoded group telegram; datagrams that are no group telegram are dropped silently.
  void telegramReceived(const orbisane::KnxTelegram& telegram);

 private:
  std::unique_ptr<QUdpSocket> openSocket() const;
  bool joinListedInterfaces(QUdpSocket& socket) const;
  void readDatagrams();
  void handleDatagram(const QByteArray& bytes);

  std::vector<KnxGroupAddress> groupAddresses_;
  InterfaceLister listInterfaces_;
  quint16 port_;
  KnxTypeMap types_;
  std::unique_ptr<QUdpSocket> socket_;
};

}  // namespace orbisane
