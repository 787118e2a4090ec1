#pragma once

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace orbisane::bench {

// Runs the event loop while a timer that fires whenever the loop is free notes the longest time it
// had to wait: the longest stretch in which the window could not answer input or paint.
class EventLoopStallMeter {
 public:
  // Runs the loop until the condition holds (checked at each free turn) or the time is up; true
  // when the condition came to hold.
  bool runUntil(const std::function<bool()>& done, int timeoutMs) {
    QEventLoop loop;
    QTimer turn;
    turn.setInterval(0);
    const QDeadlineTimer deadline(timeoutMs);
    bool held = false;
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    QObject::connect(&turn, &QTimer::timeout, &loop, [&] {
      const qint64 now = clock.nsecsElapsed();
      longestNs_ = std::max(longestNs_, now - last);
      last = now;
      held = done();
      if (held || deadline.hasExpired()) loop.quit();
    });
    turn.start();
    loop.exec();
    return held;
  }

  double longestMs() const { return static_cast<double>(longestNs_) / 1e6; }
  void reset() { longestNs_ = 0; }

 private:
  qint64 longestNs_ = 0;
};

}  // namespace orbisane::bench
