#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QPointF>
#include <QWidget>

#include <string>

#include "ProjectFixture.h"
#include "document/EditorShellPageState.h"
#include "views/inspector/RightPanel.h"

namespace {

// A project of 30 objects with one HVAC unit among them, in the inspector column of a shown window
// that the editing state refreshes after every change, as the editor window does.
struct InspectedHvac {
  orbisane::document::EditorShellPageState editor{false};
  orbisane::views::inspector::RightPanel column;
  std::string hvac;
  std::string other;

  InspectedHvac() : column(editor, nullptr) {
    editor.openProjectMap(orbisane::bench::makeProjectMap(1, 1, 30), "/projects/benchmark-hvac.orbix");
    editor.onChanged = [this] { column.refresh(); };
    column.resize(550, 900);
    column.show();
    editor.selectPanel(editor.pages.front().panelId());
    editor.selectPage(editor.pages.front().id());
    editor.addObject("hvac", QPointF(200, 200));
    hvac = editor.selectedObject()->id;
    other = editor.objects.front()->id;
    QApplication::processEvents();
  }
};

// Selecting the HVAC unit: the inspector builds its form (the largest device form) and shows it. The
// selection of another object in between is not timed.
void BM_SelectingAnHvacShowsItsForm(benchmark::State& state) {
  InspectedHvac inspected;
  for (auto _ : state) {
    state.PauseTiming();
    inspected.editor.selectObject(inspected.other);
    QApplication::processEvents();
    // The forms the pane let go of, which no event loop deletes here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.ResumeTiming();
    inspected.editor.selectObject(inspected.hvac);
    QApplication::processEvents();
  }
  bool shown = false;
  for (const QWidget* form :
       inspected.column.findChildren<QWidget*>(QString::fromStdString("hvac-properties-" + inspected.hvac))) {
    shown |= form->isVisible();
  }
  if (!shown) state.SkipWithError("the HVAC form was not shown");
}
BENCHMARK(BM_SelectingAnHvacShowsItsForm)->Unit(benchmark::kMillisecond);

}  // namespace
