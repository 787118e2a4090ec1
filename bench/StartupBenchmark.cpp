// The start-up of the tool against its floor, a bare Qt window, in the same run: the time from starting
// the process to its first frame on screen, and the peak memory of the process once it is idle. Both
// programs write "first frame" on their standard output at their first frame (the tool when
// ORBISANE_REPORT_FIRST_FRAME is set) and run on until this program ends them. They run on the
// platform of this program (offscreen unless QT_QPA_PLATFORM says otherwise; QT_QPA_PLATFORM=xcb with
// DISPLAY set measures on an X server).
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "ProjectFixture.h"
#include "services/ProjectFileService.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct ChildRun {
  double shownMs = 0;  // from the start of the process to its first frame
  double peakMiB = 0;  // the process's peak resident memory, once idle
};

// The environment of this program with the given home and the request to report the first frame.
std::vector<std::string> childEnvironment(const QString& home) {
  std::vector<std::string> variables;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    if (std::strncmp(*entry, "HOME=", 5) != 0) variables.emplace_back(*entry);
  }
  variables.push_back("HOME=" + home.toStdString());
  variables.emplace_back("ORBISANE_REPORT_FIRST_FRAME=1");
  return variables;
}

// One field of /proc/<pid>/status in kibibytes ("VmHWM", the peak resident memory of this program
// image; the rusage figure would include the memory of the process that started it).
double statusKiB(pid_t child, const std::string& field) {
  std::ifstream status("/proc/" + std::to_string(child) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field + ":", 0) == 0) return std::stod(line.substr(field.size() + 1));
  }
  throw std::runtime_error("no " + field + " for the child");
}

// The processor time the child has used, in clock ticks.
long cpuTicks(pid_t child) {
  std::ifstream stat("/proc/" + std::to_string(child) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string skipped;
  for (int i = 0; i < 11; ++i) fields >> skipped;  // state .. cmajflt
  long user = 0, system = 0;
  fields >> user >> system;
  return user + system;
}

// Waits until the child has used no processor time for a while (at most ten seconds).
void waitUntilIdle(pid_t child) {
  constexpr auto kQuiet = std::chrono::milliseconds(300);
  const auto deadline = Clock::now() + std::chrono::seconds(10);
  long last = cpuTicks(child);
  auto quietSince = Clock::now();
  while (Clock::now() < deadline && Clock::now() - quietSince < kQuiet) {
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
    const long now = cpuTicks(child);
    if (now != last) quietSince = Clock::now();
    last = now;
  }
}

// Reads the child's output up to its "first frame" line; false when it ends before.
bool awaitFirstFrame(int output) {
  std::string line;
  char c = 0;
  while (::read(output, &c, 1) == 1) {
    if (c != '\n') {
      line += c;
    } else if (line == "first frame") {
      return true;
    } else {
      line.clear();
    }
  }
  return false;
}

ChildRun runUntilIdle(const char* program, const QString& home) {
  std::vector<std::string> variables = childEnvironment(home);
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
  const auto start = Clock::now();
  pid_t child = 0;
  const int spawned = posix_spawn(&child, program, &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  ::close(output[1]);
  if (spawned != 0) {
    ::close(output[0]);
    throw std::runtime_error(std::string("cannot start ") + program);
  }
  ChildRun run;
  const bool shown = awaitFirstFrame(output[0]);
  if (shown) {
    run.shownMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    waitUntilIdle(child);
    run.peakMiB = statusKiB(child, "VmHWM") / 1024.0;
  }
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  ::close(output[0]);
  if (!shown) throw std::runtime_error(std::string(program) + " ended before its first frame");
  return run;
}

// A home whose projects folder holds one project of 25,000 objects (about 26 MB).
void putLargeProjectInto(const QString& home) {
  static const std::string text =
      orbisane::ProjectFileService::encode(orbisane::bench::makeProjectMap(20, 25, 50));
  const fs::path folder = fs::path(home.toStdString()) / "Documents" / "Orbisane Projects";
  fs::create_directories(folder);
  std::ofstream(folder / "large-project.orbix", std::ios::binary) << text;
}

// "Start to window shown" and "peak memory at idle" of the tool, each as a ratio to the bare window's
// measured in the same run. Argument 0: no project; 1: one 25,000-object project in the projects
// folder. The iteration time is the tool's start-up.
void BM_StartToWindowShown(benchmark::State& state) {
  const QTemporaryDir home;
  if (state.range(0) == 1) putLargeProjectInto(home.path());
  double floorMs = 0, toolMs = 0, floorMiB = 0, toolMiB = 0;
  for (auto _ : state) {
    const ChildRun floor = runUntilIdle(ORBISANE_BARE_WINDOW_PROGRAM, home.path());
    const ChildRun tool = runUntilIdle(ORBISANE_TOOL_PROGRAM, home.path());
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
BENCHMARK(BM_StartToWindowShown)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(9)
    ->Unit(benchmark::kMillisecond);

}  // namespace
