// Opening the Panel Studio screen: built into the editor window's body, laid out and painted once,
// with the application's look applied and a project of twelve panels (a third of them with a
// picture). The floor, measured in the same iterations, is a bare widget with as many plain child
// widgets, put in the same place and painted the same way; "ratio" is the screen's time over it.
#include <benchmark/benchmark.h>

#include <vector>

#include <QApplication>

#include "EditorWindowFixture.h"
#include "ProjectFixture.h"
#include "WidgetOpening.h"
#include "app/EditorShellPage.h"
#include "screens/PanelStudioScreen.h"

namespace {

using orbisane::PanelSpec;
using orbisane::screens::PanelStudioScreen;
using namespace orbisane::bench;

constexpr int kPanels = 12;

std::vector<PanelSpec> twelvePanels() {
  std::vector<PanelSpec> panels;
  for (int i = 0; i < kPanels; ++i) {
    PanelSpec panel;
    panel = panel.with(&PanelSpec::id, "panel-" + std::to_string(i));
    panel = panel.with(&PanelSpec::name, "Floor " + std::to_string(i + 1));
    if (i % 3 == 0) {
      panel = panel.with(&PanelSpec::pictureLabel, "Bulb - On");
      panel = panel.with(&PanelSpec::pictureAssetPath, "assets/clipart/inline-bulb-on.png");
    }
    panels.push_back(panel);
  }
  return panels;
}

void BM_PanelStudioOpen(benchmark::State& state) {
  ApplicationLook look;
  BodyWindow window;
  std::vector<PanelSpec> panels = twelvePanels();
  const auto studio = [&panels](QWidget* parent) -> QWidget* {
    return new PanelStudioScreen([] {}, panels, [](const std::string&) {}, [](const std::string&) {}, [] {},
                                 orbisane::views::ShowMessage{}, parent);
  };
  int widgets = 0;
  window.open([&](QWidget* parent) {
    QWidget* screen = studio(parent);
    widgets = widgetsIn(*screen);
    return screen;
  });
  double seconds = 0;
  double floorSeconds = 0;
  for (auto _ : state) {
    const double once = window.open(studio);
    state.SetIterationTime(once);
    seconds += once;
    floorSeconds += window.open([widgets](QWidget* parent) { return bareWidgetWith(widgets, parent); });
  }
  reportRatio(state, seconds, floorSeconds, widgets);
}
BENCHMARK(BM_PanelStudioOpen)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

namespace {

// The top bar's "Panel Studio" in the editor window with a project of 20 panels holding 25,000
// objects and 20,000 imported group addresses, until the screen is shown and painted; going back to
// the canvas in between is not timed. Target: under 30 ms.
void BM_PanelStudioOpensInTheEditor(benchmark::State& state) {
  orbisane::Json project = orbisane::bench::makeProjectMap(20, 2, 625);
  project["knxGroupAddresses"] = largeKnxImportMap();
  orbisane::app::EditorShellPage& page = openEditorWindow(project, "panel-studio");
  for (auto _ : state) {
    state.PauseTiming();
    page.state().showPanelStudio = false;
    page.compose();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.ResumeTiming();
    page.handleToolbarAction("Panel Studio");
    QApplication::processEvents();
  }
  if (page.findChild<PanelStudioScreen*>() == nullptr) state.SkipWithError("the Panel Studio was not shown");
}
BENCHMARK(BM_PanelStudioOpensInTheEditor)->Unit(benchmark::kMillisecond);

}  // namespace
