#pragma once

#include <QCoreApplication>
#include <QFuture>
#include <QSemaphore>
#include <QThread>

#include <atomic>
#include <memory>
#include <type_traits>

namespace orbisane::testing {

// Tells where the last step of a call ran and whether the window's thread was free meanwhile, without
// a clock. probed(call) adds one step at the end of the call, which runs on the thread that ran the
// call's last step (the one that read the reply), before the caller sees the result: it notes that
// thread and sends the window's thread a probe, and goes on only once the probe was answered. A window
// held by the work (or waiting for it) cannot answer, and the step gives up after the bound.
class OffThreadProbe {
 public:
  // A bound on the wait for the answer only: a window that turns answers at once.
  static constexpr int kAnswerBoundMs = 120000;

  template <typename T>
  QFuture<T> probed(QFuture<T> call) {
    return call.then(QtFuture::Launch::Sync, [this](QFuture<T> done) {
      probe();
      if constexpr (std::is_void_v<T>) {
        done.waitForFinished();  // passes the call's failure on
      } else {
        return done.result();  // passes the call's failure on
      }
    });
  }

  // The call's last step ran on a thread other than the window's.
  bool ranOffTheWindowsThread() const {
    const QThread* thread = thread_.load();
    return thread != nullptr && thread != QCoreApplication::instance()->thread();
  }
  // The window's thread answered the probe while the call's last step waited for it.
  bool windowAnswered() const { return answered_.load(); }

 private:
  void probe() {
    thread_ = QThread::currentThread();
    if (thread_.load() == QCoreApplication::instance()->thread()) return;  // it cannot answer itself
    const auto answer = std::make_shared<QSemaphore>();
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [answer] { answer->release(); }, Qt::QueuedConnection);
    answered_ = answer->tryAcquire(1, kAnswerBoundMs);
  }

  std::atomic<QThread*> thread_{nullptr};
  std::atomic<bool> answered_{false};
};

}  // namespace orbisane::testing
