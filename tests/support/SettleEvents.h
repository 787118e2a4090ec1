#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QThreadPool>

namespace orbisane::testing {

// Lets the event loop and the worker threads finish what they already hold (posted events, deferred
// deletions, data that has arrived, the work it starts on the thread pool and the results it posts
// back) until nothing more is left, without waiting for anything still to come. A test that checks that
// something does not happen first makes sure that whatever could make it happen has already come (a
// connection closed, an answer sent, a timer stopped), then settles: it waits for no period of time.
inline void settleEvents() {
  for (int pass = 0; pass < 8; ++pass) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QThreadPool::globalInstance()->waitForDone(60000);  // a bound only: the work is short
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace orbisane::testing
