// Saving and opening a project of 25,000 objects as the user does it, each timed next to its floor in
// the same run: the toolbar save and the save that refreshes a backup older than 15 minutes against
// writing and flushing the same bytes; the open of a file given on the command line against a plain
// ordered-JSON parse of the same file. Each iteration times the floor and the operation one after the
// other, so both meet the same machine. Counters: floor_ms, and ratio (operation time / floor time).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>

#include "ProjectFixture.h"
#include "document/EditorShellPageState.h"
#include "services/PlatformFiles.h"
#include "services/ProjectFileService.h"

namespace {

namespace fs = std::filesystem;
using orbisane::Json;
using orbisane::ProjectFileService;
using orbisane::bench::benchFolder;
using orbisane::document::EditorShellPageState;
using Clock = std::chrono::steady_clock;

const Json& largeProject() {
  static const Json project = orbisane::bench::makeProjectMap(20, 25, 50);
  return project;
}

double secondsOf(const std::function<void()>& run) {
  const auto start = Clock::now();
  run();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Times the floor and the operation in every iteration; the operation's time is the benchmark's.
// Setup runs untimed before each pair.
void timeAgainstFloor(benchmark::State& state, const std::function<void()>& floor,
                      const std::function<void()>& operation, const std::function<void()>& setup = {}) {
  double floorSeconds = 0;
  double operationSeconds = 0;
  for (auto _ : state) {
    if (setup) setup();
    floorSeconds += secondsOf(floor);
    const double seconds = secondsOf(operation);
    operationSeconds += seconds;
    state.SetIterationTime(seconds);
  }
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["floor_ms"] = floorSeconds / iterations * 1000;
  state.counters["ratio"] = operationSeconds / floorSeconds;
}

// An editor with the large project open from its file, saved once so that the file and a young
// backup are there.
struct SavedEditor {
  EditorShellPageState editor{false};
  fs::path file;
  std::string bytes;  // the file as saved, for the floor

  explicit SavedEditor(const std::string& name) : file(benchFolder() / (name + ".orbix")) {
    editor.openProjectMap(largeProject(), file);
    editor.saveProject();
    editor.saveProject();
    bytes = orbisane::platform::readFile(file);
  }
  void writeFloor() const { orbisane::platform::writeFileDurably(benchFolder() / "floor.bin", bytes); }
};

void BM_ToolbarSaveAgainstWriteFloor(benchmark::State& state) {
  SavedEditor saved("toolbar-save");
  timeAgainstFloor(
      state, [&] { saved.writeFloor(); }, [&] { saved.editor.saveProject(); });
  state.counters["bytes"] = static_cast<double>(saved.bytes.size());
}

void BM_SaveWithOldBackupAgainstWriteFloor(benchmark::State& state) {
  SavedEditor saved("old-backup-save");
  const fs::path backup = ProjectFileService::backupFileFor(saved.file);
  timeAgainstFloor(
      state, [&] { saved.writeFloor(); }, [&] { saved.editor.saveProject(); },
      [&] { fs::last_write_time(backup, fs::file_time_type::clock::now() - std::chrono::minutes(16)); });
}

void BM_CommandLineOpenAgainstParseFloor(benchmark::State& state) {
  const fs::path file = benchFolder() / "command-line-open.orbix";
  ProjectFileService::save(largeProject(), "Benchmark Tower", file);
  // What each side made is dropped after its time is taken.
  std::unique_ptr<EditorShellPageState> opened;
  Json parsed;
  timeAgainstFloor(
      state, [&] { parsed = Json::parse(orbisane::platform::readFile(file)); },
      [&] {
        opened = std::make_unique<EditorShellPageState>(false);
        opened->openStartupFile(file);
      },
      [&] {
        opened.reset();
        parsed = Json();
      });
  if (opened && opened->objects.size() != 25'000) state.SkipWithError("the project did not open");
}

}  // namespace

BENCHMARK(BM_ToolbarSaveAgainstWriteFloor)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(3);
BENCHMARK(BM_SaveWithOldBackupAgainstWriteFloor)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(3);
BENCHMARK(BM_CommandLineOpenAgainstParseFloor)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(5);
