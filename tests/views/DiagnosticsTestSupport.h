#pragma once

#include <QTest>

#include <algorithm>
#include <chrono>
#include <string>

#include "services/HttpExchange.h"
#include "support/AwaitFuture.h"
#include "support/FakeGateway.h"
#include "views/diagnostics/DiagnosticsInputs.h"

namespace orbisane::testing {

// The status colours of the diagnostics screen as its users know them, written out here rather than
// read from the screen's code, so that a changed colour fails the tests.
namespace status_colour {
inline constexpr const char* kReady = "#52C41A";    // ready, running, online, success
inline constexpr const char* kError = "#CF1322";    // errors, offline, failed sends
inline constexpr const char* kPlanned = "#D48806";  // not set up, stopped, planned
inline constexpr const char* kAccent = "#5A3FF0";   // transmitted CAN frames
}  // namespace status_colour

// The inputs of a diagnostics screen or tab pointed at the fake gateway; the test may change them
// while the screen is open, and the screen reads them afresh at each use.
struct DiagnosticsInputsHolder {
  views::diagnostics::DiagnosticsInputs inputs;
  int reads = 0;  // how often the screen asked for them

  explicit DiagnosticsInputsHolder(const FakeGateway& gateway) {
    inputs.gatewayAddress = gateway.address();
    inputs.deployToken = "diag-token";
  }
  views::diagnostics::DiagnosticsInputsSource source() {
    return [this] {
      ++reads;
      return inputs;
    };
  }
};

// How many requests the gateway has seen at the path.
inline std::size_t requestsTo(const FakeGateway& gateway, const std::string& path) {
  const auto seen = gateway.requests();
  return static_cast<std::size_t>(
      std::count_if(seen.begin(), seen.end(), [&](const auto& request) { return request.path == path; }));
}

// Waits, through the event loop, for a request to the gateway's "/barrier" path that the gateway
// answers after the delay: whatever the code under test would do within that time has happened.
inline void letTimePass(FakeGateway& gateway, std::chrono::milliseconds delay) {
  gateway.on("GET", "/barrier", {.status = 200, .body = "{}", .delay = delay});
  await(
      HttpExchange::send(QNetworkRequest(QUrl(gateway.baseUri().toString() + "/barrier")), "GET", {}, 30000));
}

}  // namespace orbisane::testing
