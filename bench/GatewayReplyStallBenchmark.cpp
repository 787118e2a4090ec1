// How long the window's thread stands still while a large gateway reply comes in and is read: the
// project-source download of a project of about 90 MB, and an admin call answered with 250,000 keys,
// from a gateway on 127.0.0.1. A timer of interval 0 runs meanwhile; "longest_stall_ms" is the longest
// gap between two of its turns (the worst of the rounds), "parse_ms" what parsing the reply alone
// takes, which is the least the window stood still while replies were parsed on its thread.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>

#include <algorithm>
#include <functional>

#include "EventLoopStallMeter.h"
#include "ProjectFixture.h"
#include "services/GatewayAdminCall.h"
#include "services/GatewayJson.h"
#include "services/GatewayProjectSourceService.h"
#include "services/ProjectFileService.h"
#include "support/FakeGateway.h"

namespace {

using orbisane::testing::FakeGateway;

constexpr int kRounds = 3;
constexpr int kWaitLimitMs = 300000;
constexpr int kLargeProjectObjectsPerPage = 860;  // 86,000 objects: about 90 MB of project file
constexpr int kReplyKeys = 250000;

double millisecondsOf(const std::function<void()>& work) {
  QElapsedTimer clock;
  clock.start();
  work();
  return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

// Turns the event loop until the future is done; the longest stall meanwhile, or -1 when it never was.
template <typename T>
double longestStallUntilDone(const std::function<QFuture<T>()>& start) {
  orbisane::bench::EventLoopStallMeter meter;
  QFuture<T> future = start();
  if (!meter.runUntil([&] { return future.isFinished(); }, kWaitLimitMs)) return -1;
  return meter.longestMs();
}

template <typename T>
void measureStalls(benchmark::State& state, const std::function<QFuture<T>()>& start, double parseMs,
                   std::size_t bytes) {
  double worst = 0;
  for (auto _ : state) {
    const double stall = longestStallUntilDone(start);
    if (stall < 0) {
      state.SkipWithError("the gateway did not answer in time");
      return;
    }
    worst = std::max(worst, stall);
  }
  state.counters["longest_stall_ms"] = worst;
  state.counters["parse_ms"] = parseMs;
  state.counters["reply_mb"] = static_cast<double>(bytes) / 1e6;
}

void BM_ProjectSourceDownloadStall(benchmark::State& state) {
  static const std::string text = orbisane::ProjectFileService::encode(
      orbisane::bench::makeProjectMap(10, 10, kLargeProjectObjectsPerPage));
  FakeGateway gateway;
  gateway.on("GET", "/health", {204, ""});
  gateway.on("GET", "/api/project/source", {200, text});
  const double parseMs = millisecondsOf([] { (void)orbisane::ProjectFileService::parse(text); });
  measureStalls<orbisane::GatewayProject>(
      state, [&] { return orbisane::GatewayProjectSourceService::fetch(gateway.baseUri(), ""); }, parseMs,
      text.size());
}
BENCHMARK(BM_ProjectSourceDownloadStall)->Iterations(kRounds)->Unit(benchmark::kMillisecond);

void BM_AdminReplyStall(benchmark::State& state) {
  static const std::string reply = [] {
    std::string body = "{";
    for (int n = 0; n < kReplyKeys; ++n) body += (n ? ",\"k" : "\"k") + std::to_string(n) + "\":1";
    return body + "}";
  }();
  FakeGateway gateway;
  gateway.on("GET", "/api/large", {200, reply});
  const double parseMs = millisecondsOf([] {
    (void)orbisane::gatewayReplyObject(QByteArray::fromRawData(reply.data(), qsizetype(reply.size())));
  });
  orbisane::GatewayAdminRequest request;
  request.baseUri = gateway.baseUri();
  request.path = "/api/large";
  measureStalls<orbisane::Json>(
      state, [&] { return orbisane::gatewayAdminCall(request); }, parseMs, reply.size());
}
BENCHMARK(BM_AdminReplyStall)->Iterations(kRounds)->Unit(benchmark::kMillisecond);

}  // namespace
