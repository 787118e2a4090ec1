#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QThread>
#include <QUdpSocket>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

namespace orbisane::testing {

// Sends datagrams to a port of 127.0.0.1 from a thread of its own at a steady rate, as a busy or
// hostile host on the network would, until it has sent its limit or is stopped. Nothing leaves this
// machine. The datagram maker runs on the sending thread.
class DatagramFlood {
 public:
  using DatagramMaker = std::function<QByteArray(std::uint64_t index)>;

  DatagramFlood(quint16 port, int perSecond, DatagramMaker datagram, std::uint64_t limit = UINT64_MAX)
      : port_(port), perSecond_(perSecond), limit_(limit), datagram_(std::move(datagram)) {
    thread_.reset(QThread::create([this] { run(); }));
    thread_->start();
  }
  ~DatagramFlood() { stop(); }
  DatagramFlood(const DatagramFlood&) = delete;
  DatagramFlood& operator=(const DatagramFlood&) = delete;

  void stop() {
    stopping_ = true;
    if (thread_) thread_->wait();
  }
  std::uint64_t sent() const { return sent_; }
  bool finished() const { return thread_->isFinished(); }

 private:
  // Every millisecond, sends what the rate asks for by then.
  void run() {
    QUdpSocket socket;
    const QHostAddress loopback(QHostAddress::LocalHost);
    const auto start = std::chrono::steady_clock::now();
    auto tick = start;
    while (!stopping_ && sent_ < limit_) {
      const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
      const auto due = std::min(limit_, static_cast<std::uint64_t>(elapsed.count() * perSecond_));
      for (std::uint64_t index = sent_; index < due && !stopping_; index = ++sent_)
        socket.writeDatagram(datagram_(index), loopback, port_);
      tick += std::chrono::milliseconds(1);
      std::this_thread::sleep_until(tick);  // the pace of the flood, not a wait for a result
    }
  }

  const quint16 port_;
  const int perSecond_;
  const std::uint64_t limit_;
  const DatagramMaker datagram_;
  std::atomic<bool> stopping_{false};
  std::atomic<std::uint64_t> sent_{0};
  std::unique_ptr<QThread> thread_;
};

// A UDP port of this machine that was free a moment ago, for a listener of a test's own.
inline quint16 freeUdpPort() {
  QUdpSocket probe;
  probe.bind(QHostAddress::AnyIPv4, 0, QAbstractSocket::DontShareAddress);
  return probe.localPort();
}

}  // namespace orbisane::testing
