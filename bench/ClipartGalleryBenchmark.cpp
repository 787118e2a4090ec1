// Opening the clip-art gallery in pick mode over the editor window: the dialog with its 193 built-in
// images made, shown, laid out and painted once, with the application's look applied. The floor,
// measured in the same iterations, is a bare dialog with as many plain child widgets, shown and
// painted the same way; "ratio" is the gallery's time over it.
#include <benchmark/benchmark.h>

#include <QDialog>

#include <optional>
#include <string>

#include "WidgetOpening.h"
#include "views/clipart/ClipartGalleryDialog.h"

namespace {

using orbisane::views::ClipartGalleryDialog;
using namespace orbisane::bench;

QDialog* bareDialogWith(int children, QWidget* parent) {
  auto* dialog = new QDialog(parent);
  dialog->setFixedSize(800, 640);
  bareWidgetWith(children, dialog)->resize(800, 640);
  return dialog;
}

void BM_ClipartGalleryOpen(benchmark::State& state) {
  ApplicationLook look;
  BodyWindow window;
  const auto gallery = [&window]() -> QWidget* {
    return new ClipartGalleryDialog(std::string("Bulb - On"), false, window.window());
  };
  int widgets = 0;
  openDialog([&] {
    QWidget* dialog = gallery();
    widgets = widgetsIn(*dialog);
    return dialog;
  });
  double seconds = 0;
  double floorSeconds = 0;
  for (auto _ : state) {
    const double once = openDialog(gallery);
    state.SetIterationTime(once);
    seconds += once;
    floorSeconds += openDialog([&] { return bareDialogWith(widgets, window.window()); });
  }
  reportRatio(state, seconds, floorSeconds, widgets);
}
BENCHMARK(BM_ClipartGalleryOpen)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
