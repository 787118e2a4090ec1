#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFuture>
#include <QThread>

#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

namespace orbisane::testing {

// Runs the event loop until the future is done and gives its result (or throws its failure).
template <typename T>
T await(QFuture<T> future, int timeoutMs = 30000) {
  QDeadlineTimer deadline(timeoutMs);
  while (!future.isFinished()) {
    if (deadline.hasExpired()) throw std::runtime_error("the future did not finish in time");
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(1);
  }
  if constexpr (std::is_void_v<T>)
    future.waitForFinished();  // throws the failure
  else
    return future.result();
}

// The failure message of a future that is expected to fail with E ("" when it did not fail that way).
template <typename E, typename T>
std::string failureOf(QFuture<T> future) {
  try {
    await(future);
  } catch (const E& error) {
    return error.what();
  }
  return "";
}

// How a future failed: whether the failure was an E, and its message ("" when it did not fail).
template <typename E, typename T>
std::pair<bool, std::string> failureKindOf(QFuture<T> future, int timeoutMs = 30000) {
  try {
    await(future, timeoutMs);
  } catch (const E& error) {
    return {true, error.what()};
  } catch (const std::exception& error) {
    return {false, error.what()};
  }
  return {false, ""};
}

}  // namespace orbisane::testing
