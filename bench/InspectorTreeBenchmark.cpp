// The inspector's project tree on the small project and on one of 25,000 objects in 40 pages (5 panels
// of 8 pages) with 20,000 imported group addresses (argument 0 and 1): building its rows, the tree
// taking a changed object list, and the highlight following a selection made on the canvas. Targets:
// building under 50 ms, following under 5 ms.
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

using orbisane::bench::ProjectSize;

// An editor with the project of the benchmark's size open.
struct OpenProject {
  EditorShellPageState editor{false};
  explicit OpenProject(const benchmark::State& state) {
    static const orbisane::Json small = orbisane::bench::makeProjectMap(ProjectSize::small);
    static const orbisane::Json large = orbisane::bench::makeProjectMap(ProjectSize::large);
    editor.openProjectMap(state.range(0) == 0 ? small : large, "/projects/benchmark-tower.orbix");
  }
  ProjectTreeInputs inputs() const {
    return {editor.project->name(), &editor.panels, &editor.pages, &editor.objects};
  }
};

void BM_ProjectTreeRows(benchmark::State& state) {
  const OpenProject open(state);
  std::size_t rows = 0;
  for (auto _ : state) {
    const TreeRows built = buildProjectTreeRows(open.inputs(), {});
    rows = built.size();
    benchmark::DoNotOptimize(built.data());
  }
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_ProjectTreeRows)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The shown tree after an edit of one object: it sees the change and builds its rows again.
void BM_ProjectTreeTakesAnEditedProject(benchmark::State& state) {
  OpenProject open(state);
  ProjectTree tree(nullptr);
  tree.resize(550, 400);
  tree.show();
  tree.setInputs(open.inputs(), std::nullopt);
  auto& objects = open.editor.objects;
  for (auto _ : state) {
    auto edited = std::make_shared<SmartObject>(*objects[objects.size() / 2]);
    edited->label += "!";
    objects.replace(objects.size() / 2, std::move(edited));
    tree.setInputs(open.inputs(), std::nullopt);
  }
  state.counters["rows"] = static_cast<double>(tree.rows().size());
}
BENCHMARK(BM_ProjectTreeTakesAnEditedProject)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Objects on two different pages selected in turn on the canvas: the whole column refreshes (the
// shell's selection synced, the highlight moved, the row scrolled to after the frame).
void BM_HighlightFollowsCanvasSelection(benchmark::State& state) {
  OpenProject open(state);
  RightPanel column(open.editor, nullptr);
  column.resize(550, 800);
  column.show();
  column.refresh();
  const std::string first = open.editor.objects[open.editor.objects.size() / 4]->id;
  const std::string second = open.editor.objects[open.editor.objects.size() * 99 / 100]->id;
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
BENCHMARK(BM_HighlightFollowsCanvasSelection)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
