// Saving and loading project files: the whole save against the floor of writing the same bytes.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "ProjectFixture.h"
#include "services/PlatformFiles.h"
#include "services/ProjectFileService.h"

namespace {

namespace fs = std::filesystem;
using orbisane::Json;
using orbisane::ProjectFileService;
using orbisane::bench::benchFolder;

// The factors handed to makeProjectMap; their product is the project's object count, for example 4
// × 25 × 50 = 5,000.
struct Sizes {
  int panels;
  int pages;
  int objects;
};

// 25,000, 5,000 and 500 objects.
constexpr Sizes kSizes[] = {{20, 25, 50}, {4, 25, 50}, {1, 10, 50}};

// Builds a project the first time its index is asked for; a null entry marks one not made yet. The
// index must be 0 to 2. The array is static, so the returned reference stays valid between
// benchmarks.
const Json& projectOfSize(int index) {
  static Json projects[3];
  if (projects[index].is_null()) {
    const Sizes s = kSizes[index];
    projects[index] = orbisane::bench::makeProjectMap(s.panels, s.pages, s.objects);
  }
  return projects[index];
}

void setObjectCounter(benchmark::State& state, int index) {
  state.counters["objects"] = static_cast<double>(projectOfSize(index)["objects"].size());
}

// Encoding happens once before the loop, leaving only the write of the finished bytes in the time.
// That makes it the floor for the whole save, which encodes the same project.
void BM_WriteAndFsyncFloor(benchmark::State& state) {
  const int index = static_cast<int>(state.range(0));
  const std::string text = ProjectFileService::encode(projectOfSize(index));
  const fs::path file = benchFolder() / "floor.bin";
  for (auto _ : state) orbisane::platform::writeFileDurably(file, text);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
  setObjectCounter(state, index);
}

// The byte count is kept outside the loop because the text dies with each iteration, while the
// throughput is worked out afterwards.
void BM_Encode(benchmark::State& state) {
  const int index = static_cast<int>(state.range(0));
  std::size_t bytes = 0;
  const Json& project = projectOfSize(index);
  for (auto _ : state) {
    const std::string text = ProjectFileService::encode(project);
    bytes = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
  setObjectCounter(state, index);
}

// Each size has its own file name, so a save replaces an earlier save of the same project and not
// one of another size.
void BM_EncodeAndAtomicSave(benchmark::State& state) {
  const int index = static_cast<int>(state.range(0));
  const Json& project = projectOfSize(index);
  const fs::path file = benchFolder() / ("save-" + std::to_string(index) + ".orbix");
  for (auto _ : state) ProjectFileService::save(project, "Benchmark Tower", file);
  setObjectCounter(state, index);
}

// The file is written once, untimed, so the loop measures loading alone and does not depend on
// another benchmark having run first.
void BM_LoadAndParse(benchmark::State& state) {
  const int index = static_cast<int>(state.range(0));
  const fs::path file = benchFolder() / ("load-" + std::to_string(index) + ".orbix");
  ProjectFileService::save(projectOfSize(index), "Benchmark Tower", file);
  for (auto _ : state) benchmark::DoNotOptimize(ProjectFileService::load(file));
  setObjectCounter(state, index);
}

}  // namespace

// The arguments are indexes into kSizes: 0 is 25,000 objects, 1 is 5,000 and 2 is 500. Real time
// is used because waiting for the disk costs no CPU time and would otherwise be missing from the
// result.
BENCHMARK(BM_WriteAndFsyncFloor)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2);
BENCHMARK(BM_Encode)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK(BM_EncodeAndAtomicSave)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2);
BENCHMARK(BM_LoadAndParse)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
