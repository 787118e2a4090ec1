// The editing operations on a page of 1,000 objects in a project of 25,000: adding, moving, pasting
// 50 objects, undo and redo. Autosave is off, so the save an operation asks for only marks the project
// dirty: what is timed is the operation's own work, its undo snapshot included.
#include <benchmark/benchmark.h>

#include "ProjectFixture.h"
#include "document/EditorShellPageState.h"

namespace {

using orbisane::Json;
using orbisane::SmartObjectList;
using orbisane::document::EditorShellPageState;

constexpr const char* kPanelId = "panel-1734180000000000-3";
constexpr const char* kPageId = "page-1734180000000000-13";  // the third page of the third panel

const Json& largeProject() {
  static const Json project = orbisane::bench::makeProjectMap(5, 5, 1000);
  return project;
}

// An editor with the project open and the page of 1,000 objects shown.
struct OpenEditor {
  EditorShellPageState editor{false};
  SmartObjectList pageObjects;  // in drawing order

  OpenEditor() {
    editor.openProjectMap(largeProject(), "/projects/benchmark-tower.orbix");
    editor.selectPanel(kPanelId);
    editor.selectPage(kPageId);
    pageObjects = editor.canvasPage()->objects;
  }

  // The first count objects of the page as the selection.
  void selectFirst(std::size_t count) {
    editor.selection.primary = pageObjects[count - 1]->id;
    editor.selection.further.clear();
    for (std::size_t i = 0; i + 1 < count; ++i) editor.selection.further.push_back(pageObjects[i]->id);
  }
};

void setCounters(benchmark::State& state, const EditorShellPageState& editor) {
  state.counters["objects"] = static_cast<double>(editor.objects.size());
  state.counters["undo"] = static_cast<double>(editor.undoStack.size());
}

void BM_AddObject(benchmark::State& state) {
  OpenEditor open;
  const SmartObjectList original = open.editor.objects;
  for (auto _ : state) {
    state.PauseTiming();
    open.editor.objects = original;  // the project keeps its size
    state.ResumeTiming();
    open.editor.addObject("switch", QPointF());
  }
  setCounters(state, open.editor);
}

// Moves the last of the first N selected objects back and forth; the others of the selection follow.
void BM_MoveSelection(benchmark::State& state) {
  const auto selected = static_cast<std::size_t>(state.range(0));
  OpenEditor open;
  open.selectFirst(selected);
  const std::string id = open.pageObjects[selected - 1]->id;
  double x = 0;
  for (auto _ : state) {
    x = x == 320 ? 336 : 320;
    open.editor.moveObject(id, x, 200);
  }
  setCounters(state, open.editor);
}

void BM_Paste50Objects(benchmark::State& state) {
  OpenEditor open;
  open.selectFirst(50);
  open.editor.copySelectedObject();
  const SmartObjectList original = open.editor.objects;
  for (auto _ : state) {
    state.PauseTiming();
    open.editor.objects = original;
    state.ResumeTiming();
    open.editor.pasteObject(std::nullopt, true);  // the toolbar's paste, with new labels
  }
  setCounters(state, open.editor);
}

// The same paste where every label of the project is numbered ("Object_1" ...), so that every label
// may clash with a pasted one and has to be compared.
void BM_Paste50ObjectsAmongNumberedLabels(benchmark::State& state) {
  OpenEditor open;
  for (std::size_t i = 0; i < open.editor.objects.size(); ++i) {
    auto renamed = std::make_shared<orbisane::SmartObject>(*open.editor.objects[i]);
    renamed->label = "Object_" + std::to_string(i + 1);
    open.editor.objects.replace(i, std::move(renamed));
  }
  open.pageObjects = open.editor.canvasPage()->objects;
  open.selectFirst(50);
  open.editor.copySelectedObject();
  const SmartObjectList original = open.editor.objects;
  for (auto _ : state) {
    state.PauseTiming();
    open.editor.objects = original;
    state.ResumeTiming();
    open.editor.pasteObject(std::nullopt, true);
  }
  setCounters(state, open.editor);
}

void BM_Undo(benchmark::State& state) {
  OpenEditor open;
  open.selectFirst(1);
  for (auto _ : state) {
    state.PauseTiming();
    open.editor.nudgeSelectedObject(1, 0);
    state.ResumeTiming();
    open.editor.undo();
  }
  setCounters(state, open.editor);
}

void BM_Redo(benchmark::State& state) {
  OpenEditor open;
  open.selectFirst(1);
  for (auto _ : state) {
    state.PauseTiming();
    open.editor.nudgeSelectedObject(1, 0);
    open.editor.undo();
    state.ResumeTiming();
    open.editor.redo();
  }
  setCounters(state, open.editor);
}

}  // namespace

BENCHMARK(BM_AddObject)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MoveSelection)->Arg(1)->Arg(50)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Paste50Objects)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Paste50ObjectsAmongNumberedLabels)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Undo)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Redo)->Unit(benchmark::kMicrosecond);
