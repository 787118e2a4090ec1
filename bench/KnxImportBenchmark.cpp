// Importing an ETS group-address export as the user does it (reading the chosen file and reading
// its table of group rows and addresses), timed next to its floor in the same run: reading the same
// file with one read() into a buffer of its size and splitting it into lines, the cheapest honest way
// to have its rows in memory. Counters: floor_ms, and ratio (import time / floor time). Target: ratio
// 20 at most.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "ProjectFixture.h"
#include "services/KnxGroupAddressImportService.h"
#include "utils/KnxCsvReader.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// An export of `rows` rows as ETS writes it: a main-group row, then a middle-group row for every
// eight addresses, each address with its name, description and datapoint type.
fs::path exportFile(int rows) {
  const fs::path file = orbisane::bench::benchFolder() / ("ets-export-" + std::to_string(rows) + ".csv");
  std::ofstream out(file, std::ios::binary);
  out << "\"Main\",\"Middle\",\"Sub\",\"Address\",\"Description\",\"DatapointType\"\r\n";
  for (int row = 0; row < rows; ++row) {
    const int main = row / 8000 % 32;
    const int middle = row / 8 % 1000;
    const std::string middleKey = std::to_string(main) + "/" + std::to_string(middle);
    if (row % 8000 == 0) out << "\"Floor " << main << "\",\"\",\"\",\"" << main << "/-/-\",\"\",\"\"\r\n";
    if (row % 8 == 0) out << "\"\",\"Room " << middleKey << "\",\"\",\"" << middleKey << "/-\",\"\",\"\"\r\n";
    out << "\"\",\"\",\"Light " << row << "\",\"" << middleKey << "/" << row % 8 << "\",\"Ceiling " << row
        << "\",\"DPST-1-1\"\r\n";
  }
  return file;
}

// The file's bytes by read() into a buffer of the file's size.
std::string readBytes(const fs::path& file) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat status {};
  ::fstat(fd, &status);
  std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t count = ::read(fd, bytes.data() + done, bytes.size() - done);
    if (count <= 0) break;
    done += static_cast<std::size_t>(count);
  }
  ::close(fd);
  bytes.resize(done);
  return bytes;
}

std::vector<std::string_view> linesOf(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

template <typename Run>
double secondsOf(Run run) {
  const auto start = Clock::now();
  run();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_KnxImportAgainstReadAndSplitFloor(benchmark::State& state) {
  const fs::path file = exportFile(static_cast<int>(state.range(0)));
  double floorSeconds = 0;
  double importSeconds = 0;
  std::size_t addresses = 0;
  for (auto _ : state) {
    floorSeconds += secondsOf([&] {
      const std::string bytes = readBytes(file);
      benchmark::DoNotOptimize(linesOf(bytes).size());
    });
    const double seconds = secondsOf([&] {
      const auto text = orbisane::KnxGroupAddressImportService::readCsvFile(file);
      const orbisane::KnxExportTable table = orbisane::readKnxExport(*text);
      addresses = table.addresses.size();
      benchmark::DoNotOptimize(table.groupNames.size());
    });
    importSeconds += seconds;
    state.SetIterationTime(seconds);
  }
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["floor_ms"] = floorSeconds / iterations * 1000;
  state.counters["ratio"] = importSeconds / floorSeconds;
  state.counters["addresses"] = static_cast<double>(addresses);
}

BENCHMARK(BM_KnxImportAgainstReadAndSplitFloor)
    ->Arg(20'000)
    ->Arg(100'000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
