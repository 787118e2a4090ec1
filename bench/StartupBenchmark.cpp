// The start-up of the tool against its floor, a bare Qt window, in the same run: the time from starting
// the process to its first frame on screen, and the peak memory of the process (no project; the
// projects folder is empty). Both programs end after their first frame (the tool through
// ORBISANE_EXIT_AFTER_FIRST_FRAME). They run on the platform of this program (offscreen unless
// QT_QPA_PLATFORM says otherwise; QT_QPA_PLATFORM=xcb with DISPLAY set measures on an X server).
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct ChildRun {
  double shownMs = 0;  // from the start of the process to its first frame
  double peakMiB = 0;  // the process's peak resident memory
};

// The environment of this program with a fresh home and the request to end after the first frame.
std::vector<std::string> childEnvironment(const QString& home) {
  std::vector<std::string> variables;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    if (std::strncmp(*entry, "HOME=", 5) != 0) variables.emplace_back(*entry);
  }
  variables.push_back("HOME=" + home.toStdString());
  variables.emplace_back("ORBISANE_EXIT_AFTER_FIRST_FRAME=1");
  return variables;
}

ChildRun runToFirstFrame(const char* program) {
  const QTemporaryDir home;
  std::vector<std::string> variables = childEnvironment(home.path());
  std::vector<char*> envp;
  for (std::string& variable : variables) envp.push_back(variable.data());
  envp.push_back(nullptr);
  std::vector<char*> argv{const_cast<char*>(program), nullptr};

  int output[2];
  if (::pipe(output) != 0) throw std::runtime_error("pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, output[0]);
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  const int spawned = posix_spawn(&child, program, &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  ::close(output[1]);
  if (spawned != 0) {
    ::close(output[0]);
    throw std::runtime_error(std::string("cannot start ") + program);
  }
  ChildRun run;
  std::string line;
  char c = 0;
  while (::read(output[0], &c, 1) == 1) {
    if (c != '\n') {
      line += c;
    } else if (line == "first frame") {
      run.shownMs =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      break;
    } else {
      line.clear();
    }
  }
  ::close(output[0]);
  int status = 0;
  rusage usage{};
  ::wait4(child, &status, 0, &usage);
  if (run.shownMs == 0) throw std::runtime_error(std::string(program) + " ended before its first frame");
  run.peakMiB = usage.ru_maxrss / 1024.0;  // kilobytes
  return run;
}

// "Start to window shown" and "peak memory at idle" of the tool, each as a ratio to the bare window's.
// The iteration time is the tool's start-up.
void BM_StartToWindowShown(benchmark::State& state) {
  double floorMs = 0, toolMs = 0, floorMiB = 0, toolMiB = 0;
  for (auto _ : state) {
    const ChildRun floor = runToFirstFrame(ORBISANE_BARE_WINDOW_PROGRAM);
    const ChildRun tool = runToFirstFrame(ORBISANE_TOOL_PROGRAM);
    state.SetIterationTime(tool.shownMs / 1000);
    floorMs += floor.shownMs;
    toolMs += tool.shownMs;
    floorMiB += floor.peakMiB;
    toolMiB += tool.peakMiB;
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["floor_ms"] = floorMs / runs;
  state.counters["shown_ms"] = toolMs / runs;
  state.counters["shown_ratio"] = toolMs / floorMs;
  state.counters["floor_MiB"] = floorMiB / runs;
  state.counters["peak_MiB"] = toolMiB / runs;
  state.counters["memory_ratio"] = toolMiB / floorMiB;
}
BENCHMARK(BM_StartToWindowShown)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
