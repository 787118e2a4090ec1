// The inspector's project tree on a project of 25,000 objects in 40 pages (5 panels of 8 pages):
// building its rows, the tree taking a changed object list, and the highlight following a selection
// made on the canvas. Targets: building under 50 ms, following under 5 ms.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "ProjectFixture.h"
#include "document/EditorShellPageState.h"
#include "views/inspector/ProjectTree.h"
#include "views/inspector/RightPanel.h"

namespace {

using orbisane::SmartObject;
using orbisane::document::EditorShellPageState;
using namespace orbisane::views::inspector;

// An editor with the project of 25,000 objects open.
struct OpenProject {
  EditorShellPageState editor{false};
  OpenProject() {
    static const orbisane::Json project = orbisane::bench::makeProjectMap(5, 8, 625);
    editor.openProjectMap(project, "/projects/benchmark-tower.orbix");
  }
  ProjectTreeInputs inputs() const {
    return {editor.project->name(), &editor.panels, &editor.pages, &editor.objects};
  }
};

void BM_ProjectTreeRows(benchmark::State& state) {
  const OpenProject open;
  std::size_t rows = 0;
  for (auto _ : state) {
    const TreeRows built = buildProjectTreeRows(open.inputs(), {});
    rows = built.size();
    benchmark::DoNotOptimize(built.data());
  }
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_ProjectTreeRows)->Unit(benchmark::kMillisecond);

// The shown tree after an edit of one object: it sees the change and builds its rows again.
void BM_ProjectTreeTakesAnEditedProject(benchmark::State& state) {
  OpenProject open;
  ProjectTree tree(nullptr);
  tree.resize(550, 400);
  tree.show();
  tree.setInputs(open.inputs(), std::nullopt);
  auto& objects = open.editor.objects;
  for (auto _ : state) {
    auto edited = std::make_shared<SmartObject>(*objects[12345]);
    edited->label += "!";
    objects[12345] = std::move(edited);
    tree.setInputs(open.inputs(), std::nullopt);
  }
  state.counters["rows"] = static_cast<double>(tree.rows().size());
}
BENCHMARK(BM_ProjectTreeTakesAnEditedProject)->Unit(benchmark::kMillisecond);

// Objects on two different pages selected in turn on the canvas: the whole column refreshes (the
// shell's selection synced, the highlight moved, the row scrolled to after the frame).
void BM_HighlightFollowsCanvasSelection(benchmark::State& state) {
  OpenProject open;
  RightPanel column(open.editor, nullptr);
  column.resize(550, 800);
  column.show();
  column.refresh();
  const std::string first = open.editor.objects[100]->id;
  const std::string second = open.editor.objects[24900]->id;
  bool flip = false;
  for (auto _ : state) {
    flip = !flip;
    open.editor.selection.only(flip ? first : second);
    column.refresh();
    state.PauseTiming();
    QApplication::processEvents();  // the scroll of the last selection starts
    state.ResumeTiming();
  }
}
BENCHMARK(BM_HighlightFollowsCanvasSelection)->Unit(benchmark::kMillisecond);

}  // namespace
