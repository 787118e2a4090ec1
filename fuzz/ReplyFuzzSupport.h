#pragma once

#include <QCoreApplication>

#include <exception>
#include <memory>

#include "FuzzSupport.h"
#include "support/AwaitFuture.h"
#include "support/FakeGateway.h"

namespace orbisane::fuzz {

// The event loop and a gateway on 127.0.0.1 that the replies come from, made once per run.
inline testing::FakeGateway& replyGateway() {
  static int argc = 1;
  static char name[] = "fuzz";
  static char* argv[] = {name, nullptr};
  static QCoreApplication application(argc, argv);
  static testing::FakeGateway gateway;
  return gateway;
}

// The input as a reply: its first byte picks the status, the rest is the body.
inline testing::FakeGateway::Reply replyOf(const std::uint8_t* data, std::size_t size) {
  static constexpr int kStatuses[] = {200, 204, 299, 400, 500};
  if (size == 0) return {};
  return {kStatuses[data[0] % std::size(kStatuses)], std::string(textOf(data + 1, size - 1))};
}

// Waits for the call: it may give a result or fail with an exception, and nothing else.
template <typename T>
void settle(QFuture<T> future) {
  try {
    (void)testing::await(future);
  } catch (const std::exception&) {
  }
}

}  // namespace orbisane::fuzz
