// The KNX telegrams tab, in a window as on the diagnostics screen, monitoring while a host on the
// network floods its port with 10,000 group telegrams a second for two seconds. The time of an
// iteration is the longest the event loop was held in that time, when the window could neither answer
// input nor paint (target: under 50 ms); "longest_stall_ms" is the longest of all iterations and
// "shown_per_s" counts the telegrams that reached the table.
#include <benchmark/benchmark.h>

#include <QAbstractItemModel>
#include <QPushButton>
#include <QScrollArea>

#include "EventLoopStallMeter.h"
#include "support/DatagramFlood.h"
#include "support/KnxRoutingFrame.h"
#include "views/diagnostics/KnxTelegramModel.h"
#include "views/diagnostics/KnxTelegramsTab.h"

namespace {

using orbisane::bench::EventLoopStallMeter;
using orbisane::testing::DatagramFlood;
using orbisane::views::diagnostics::DiagnosticsInputs;
using orbisane::views::diagnostics::KnxTelegramsTab;

constexpr int kPerSecond = 10'000;
constexpr int kSeconds = 2;

QByteArray numberedTelegram(std::uint64_t index) {
  return orbisane::testing::routingFrame(static_cast<quint16>(index), QByteArray::fromHex("0C1A"));
}

void BM_KnxTabUnderFlood(benchmark::State& state) {
  const quint16 port = orbisane::testing::freeUdpPort();
  // As on the diagnostics screen: the tab in a scrolled column of a window of 1600 x 1000.
  QScrollArea window;
  window.setWidgetResizable(true);
  auto* tabInWindow = new KnxTelegramsTab([] { return DiagnosticsInputs{}; }, nullptr, port);
  window.setWidget(tabInWindow);
  window.resize(1600, 1000);
  window.show();
  KnxTelegramsTab& tab = *tabInWindow;
  tab.findChild<QPushButton*>("diagnostics-knx-start-monitor")->click();
  EventLoopStallMeter starting;
  if (!starting.runUntil([&] { return tab.isMonitoring(); }, 10'000)) {
    state.SkipWithError("the monitor did not start");
    return;
  }
  double shown = 0;
  QObject::connect(&tab.model(), &QAbstractItemModel::rowsInserted, &tab,
                   [&](const QModelIndex&, int first, int last) { shown += last - first + 1; });
  double longest = 0;
  for (auto _ : state) {
    EventLoopStallMeter meter;
    DatagramFlood flood(port, kPerSecond, numberedTelegram, std::uint64_t{kPerSecond} * kSeconds);
    meter.runUntil([&] { return flood.finished(); }, 60'000);
    state.SetIterationTime(meter.longestMs() / 1000);
    longest = std::max(longest, meter.longestMs());
  }
  state.counters["longest_stall_ms"] = longest;
  state.counters["shown_per_s"] = benchmark::Counter(shown / kSeconds / double(state.iterations()));
}
BENCHMARK(BM_KnxTabUnderFlood)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
