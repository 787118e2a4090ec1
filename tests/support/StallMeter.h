#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <algorithm>

namespace orbisane::testing {

// The longest time the event loop of this thread went without turning while the meter lived: a timer
// of interval 0 fires at every turn, and the meter keeps the longest gap between two of its firings.
class StallMeter {
 public:
  StallMeter() {
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
    clock_.start();
    timer_.start();
  }

  // In milliseconds.
  double longestMs() const { return static_cast<double>(longestNs_) / 1e6; }

 private:
  void tick() {
    const qint64 now = clock_.nsecsElapsed();
    longestNs_ = std::max(longestNs_, now - lastNs_);
    lastNs_ = now;
  }

  QTimer timer_;
  QElapsedTimer clock_;
  qint64 lastNs_ = 0;
  qint64 longestNs_ = 0;
};

}  // namespace orbisane::testing
