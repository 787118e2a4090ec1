// The project document against nlohmann alone: opening the 25,000-object project map into the
// editing state next to parsing its text, and building the map for a save next to dumping it.
#include <benchmark/benchmark.h>

#include "ProjectFixture.h"
#include "document/EditorShellPageState.h"

namespace {

using orbisane::Json;
using orbisane::document::EditorShellPageState;

// 20 panels × 25 pages × 50 objects = 25,000 objects. The map is built on the first call and
// shared afterwards, so that first call has to fall outside timed code.
const Json& largeProject() {
  static const Json project = orbisane::bench::makeProjectMap(20, 25, 50);
  return project;
}

// Uses the same indent of 2 as the dump benchmark, so parsing reads the same text that dumping
// produces.
const std::string& largeProjectText() {
  static const std::string text = largeProject().dump(2);
  return text;
}

void setCounters(benchmark::State& state) {
  state.counters["objects"] = static_cast<double>(largeProject()["objects"].size());
}

// One editor serves all iterations, so each opening after the first meets a state that has already
// opened this project.
void BM_OpenProjectMapIntoState(benchmark::State& state) {
  EditorShellPageState editor(false);
  for (auto _ : state) {
    state.PauseTiming();
    // The map is moved into the editor, so every iteration needs its own copy; making it is kept
    // out of the time.
    Json map = largeProject();  // the map as the file service hands it over
    state.ResumeTiming();
    editor.openProjectMap(std::move(map), "/projects/benchmark-tower.orbix");
    benchmark::DoNotOptimize(editor.objects.list().data());
  }
  setCounters(state);
}

// The project is opened once before the loop. An iteration covers building the map and also
// destroying it, because it goes out of scope inside the loop body.
void BM_BuildProjectMapForSave(benchmark::State& state) {
  EditorShellPageState editor(false);
  editor.openProjectMap(largeProject(), "/projects/benchmark-tower.orbix");
  for (auto _ : state) {
    Json map = editor.buildProjectJson(*editor.project, editor.project->gateway());
    benchmark::DoNotOptimize(map);
  }
  setCounters(state);
}

// The text is fetched before the loop, so neither building the project nor dumping it counts as
// parsing time.
void BM_ReferenceNlohmannParse(benchmark::State& state) {
  const std::string& text = largeProjectText();
  for (auto _ : state) {
    Json map = Json::parse(text);
    benchmark::DoNotOptimize(map);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
  setCounters(state);
}

void BM_ReferenceNlohmannDump(benchmark::State& state) {
  const Json& map = largeProject();
  for (auto _ : state) {
    std::string text = map.dump(2);
    benchmark::DoNotOptimize(text.data());
  }
  setCounters(state);
}

}  // namespace

BENCHMARK(BM_OpenProjectMapIntoState)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReferenceNlohmannParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildProjectMapForSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReferenceNlohmannDump)->Unit(benchmark::kMillisecond);
