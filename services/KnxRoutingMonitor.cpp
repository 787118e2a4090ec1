#include "services/KnxRoutingMonitor.h"

#include <algorithm>
#include <exception>

#include <QNetworkDatagram>
#include <QPromise>
#include <QUdpSocket>

namespace orbisane {

namespace {

QFuture<void> finishedFuture(std::exception_ptr failure = nullptr) {
  QPromise<void> promise;
  promise.start();
  if (failure) promise.setException(failure);
  promise.finish();
  return promise.future();
}

bool isUsableIpv4(const QNetworkAddressEntry& entry) {
  const QHostAddress address = entry.ip();
  return address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback() &&
         !address.isLinkLocal();
}

}  // namespace

KnxRoutingMonitor::KnxRoutingMonitor(std::vector<KnxGroupAddress> groupAddresses, QObject* parent,
                                     InterfaceLister listInterfaces, quint16 port)
    : QObject(parent),
      groupAddresses_(std::move(groupAddresses)),
      listInterfaces_(std::move(listInterfaces)),
      port_(port) {}

KnxRoutingMonitor::~KnxRoutingMonitor() = default;

QList<QNetworkInterface> KnxRoutingMonitor::multicastInterfaces() {
  QList<QNetworkInterface> usable;
  for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
    const auto flags = interface.flags();
    if (!flags.testFlag(QNetworkInterface::IsUp) || !flags.testFlag(QNetworkInterface::CanMulticast) ||
        flags.testFlag(QNetworkInterface::IsLoopBack))
      continue;
    const QList<QNetworkAddressEntry> entries = interface.addressEntries();
    if (std::any_of(entries.begin(), entries.end(), isUsableIpv4)) usable.append(interface);
  }
  return usable;
}

QFuture<void> KnxRoutingMonitor::start() {
  if (socket_) return finishedFuture();
  try {
    types_ = KnxTelegramDecoder::typeMapOf(groupAddresses_);
    socket_ = openSocket();
  } catch (const KnxRoutingMonitorException&) {
    return finishedFuture(std::current_exception());
  }
  connect(socket_.get(), &QUdpSocket::readyRead, this, &KnxRoutingMonitor::readDatagrams);
  return finishedFuture();
}

QFuture<void> KnxRoutingMonitor::stop() {
  if (socket_) {
    socket_->disconnect(this);
    socket_->close();
    // Deleted once the event loop turns again: a listener may stop the monitor from inside the socket's
    // own signal, which must not delete the socket under its feet.
    socket_.release()->deleteLater();
  }
  return finishedFuture();
}

std::unique_ptr<QUdpSocket> KnxRoutingMonitor::openSocket() const {
  auto socket = std::make_unique<QUdpSocket>();
  if (!socket->bind(QHostAddress::AnyIPv4, port_, QAbstractSocket::ShareAddress)) {
    throw KnxRoutingMonitorException("Could not bind UDP port " + std::to_string(port_) + ": " +
                                     socket->errorString().toStdString());
  }
  socket->setSocketOption(QAbstractSocket::MulticastTtlOption, 1);
  if (!joinListedInterfaces(*socket) && !socket->joinMulticastGroup(multicastGroup())) {
    const std::string error = socket->errorString().toStdString();
    socket->close();
    throw KnxRoutingMonitorException(std::string("Could not join the KNX multicast group ") +
                                     kMulticastGroup + ": " + error);
  }
  return socket;
}

// Joins on each listed interface; a refusal passes over that interface. True when any joined.
bool KnxRoutingMonitor::joinListedInterfaces(QUdpSocket& socket) const {
  bool joined = false;
  for (const QNetworkInterface& interface : listInterfaces_ ? listInterfaces_() : QList<QNetworkInterface>())
    joined = socket.joinMulticastGroup(multicastGroup(), interface) || joined;
  return joined;
}

// Reads a bounded batch and returns to the event loop. The socket signals the datagrams still waiting
// at the loop's next turn again, as long as every signal was answered by reading at least one: nothing
// else reads from it.
void KnxRoutingMonitor::readDatagrams() {
  // A listener may stop the monitor while it is told of a telegram.
  for (int taken = 0; taken < kDatagramsPerTurn; ++taken) {
    if (!socket_ || !socket_->hasPendingDatagrams()) return;
    const QNetworkDatagram datagram = socket_->receiveDatagram();
    if (!datagram.isValid()) return;
    handleDatagram(datagram.data());
  }
}

void KnxRoutingMonitor::handleDatagram(const QByteArray& bytes) {
  std::optional<KnxTelegram> telegram;
  try {
    telegram = KnxTelegramDecoder::parse(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                                   static_cast<std::size_t>(bytes.size())),
                                         types_);
  } catch (const std::exception&) {
    return;  // out of memory at worst: this datagram is dropped, the monitor goes on
  }
  if (telegram) emit telegramReceived(*telegram);
}

}  // namespace orbisane
