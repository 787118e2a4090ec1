// Selecting an object on the canvas of the editor window until its form is built and shown, for every
// object type with a form, in the small project and in one of the size users reach (25,000 objects,
// 20,000 imported group addresses). The window is the whole editor as the user sees it, composed from
// the editing state after the selection. Target: under 30 ms, the slowest tenth included. Counters:
// p90_ms and max_ms over the iterations.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "EditorWindowFixture.h"
#include "ProjectFixture.h"
#include "app/EditorShellPage.h"
#include "models/ObjectTypeDescriptor.h"
#include "views/inspector/PropertiesPane.h"

namespace {

using orbisane::Json;
using orbisane::bench::ProjectSize;
using Clock = std::chrono::steady_clock;

// The editor window with the project of that size, one object of every type on the page the canvas
// shows. Made once per size and kept for the run.
struct OpenWindow {
  orbisane::app::EditorShellPage* page = nullptr;
  std::string plainObject;  // an object of the page before the typed ones, selected in between

  explicit OpenWindow(ProjectSize size) {
    Json project = orbisane::bench::makeProjectMap(size);
    orbisane::bench::addObjectOfEveryType(project);
    plainObject = project["objects"][0]["id"];
    page = &orbisane::bench::openEditorWindow(project,
                                              "selection-" + std::string(orbisane::bench::sizeName(size)));
  }

  static OpenWindow& of(ProjectSize size) {
    static OpenWindow small(ProjectSize::small);
    static OpenWindow large(ProjectSize::large);
    return size == ProjectSize::small ? small : large;
  }
};

double millisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void selectingShowsTheForm(benchmark::State& state, ProjectSize size,
                           const orbisane::ObjectTypeDescriptor* type) {
  OpenWindow& open = OpenWindow::of(size);
  auto& editor = open.page->state();
  const std::string id = "typed-" + std::string(type->id);
  std::vector<double> times;
  for (auto _ : state) {
    editor.selectObject(open.plainObject);
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const auto start = Clock::now();
    editor.selectObject(id);
    QApplication::processEvents();
    times.push_back(millisecondsSince(start));
    state.SetIterationTime(times.back() / 1000);
  }
  // The properties pane shows the form of the type under the object's key (the network status line
  // and the network tree share one form, whose controls are named by the object's type).
  const auto* pane = open.page->findChild<orbisane::views::inspector::PropertiesPane*>();
  const QWidget* form = pane != nullptr ? pane->currentForm() : nullptr;
  if (form == nullptr || !form->isVisible() ||
      pane->currentFormKey() != std::string(type->inspector.formKeyPrefix) + id)
    state.SkipWithError("the form was not shown");
  std::sort(times.begin(), times.end());
  state.counters["p90_ms"] = times[times.size() * 9 / 10];
  state.counters["max_ms"] = times.back();
}

const bool registered = [] {
  for (const ProjectSize size : orbisane::bench::kProjectSizes) {
    for (const orbisane::ObjectTypeDescriptor& type : orbisane::objectTypeDescriptors()) {
      if (type.inspector.formKeyPrefix.empty()) continue;
      const std::string name = "BM_SelectingShowsTheForm/" + std::string(orbisane::bench::sizeName(size)) +
                               "/" + std::string(type.id);
      benchmark::RegisterBenchmark(name.c_str(), selectingShowsTheForm, size, &type)
          ->UseManualTime()
          ->Unit(benchmark::kMillisecond);
    }
  }
  return true;
}();

}  // namespace
