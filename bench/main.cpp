// Benchmarks of the operations that run on the UI thread. Run: build/bench/orbisane_bench
#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdlib>

namespace {

QtMessageHandler passOn = nullptr;

// The offscreen platform warns of what it cannot do each time a window is shown; written to the
// terminal, those lines would be part of what the opening benchmarks measure.
void dropPlatformNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtWarningMsg && message.startsWith("This plugin does not support")) return;
  passOn(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
  // The canvas benchmarks paint widgets: without a display they draw offscreen.
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  passOn = qInstallMessageHandler(dropPlatformNotes);
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
