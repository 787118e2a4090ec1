// Scanning a synthetic Lutron project XML of 5 and 50 MB: areas holding outputs, shades, shade groups
// and keypads with engraved buttons, as the Lutron software exports them, with comments and text
// between. Counters: MB_per_s (the scan's speed, the same at both sizes when the scan is linear),
// items, result_MB (the heap the items hold, next to the text) and peak_growth_MB (how far the
// process's peak memory rose while scanning, beyond the text: the result and the scan's own).
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <string>

#include "utils/LutronProjectScan.h"

namespace {

// One area with its lights, shades, a shade group and a keypad of six buttons (about 2.3 kB).
void appendArea(std::string& out, int area) {
  const std::string a = std::to_string(area);
  out += "<Area Name=\"Room " + a + "\" UUID=\"" + a + "\" IntegrationID=\"" + std::to_string(100000 + area) +
         "\">\n  <!-- lights of room " + a + " -->\n  <Outputs>\n";
  for (int light = 0; light < 4; ++light) {
    const std::string id = std::to_string(area * 10 + light);
    out += "    <Output Name=\"Light &amp; " + id + "\" UUID=\"" + id + "\" IntegrationID=\"" + id +
           "\" OutputType=\"" + (light == 3 ? "SYSTEM_SHADE" : "INC") + "\" Wattage=\"60\" />\n";
  }
  out += "  </Outputs>\n  <ShadeGroups><ShadeGroup Name=\"Shades\" IntegrationID=\"" +
         std::to_string(200000 + area) +
         "\" /></ShadeGroups>\n  <Devices>\n    <Device Name=\"Keypad\" "
         "IntegrationID=\"" +
         std::to_string(300000 + area) +
         "\" DeviceType=\"SEETOUCH_KEYPAD\">\n"
         "      <Components>\n";
  for (int button = 1; button <= 6; ++button) {
    const std::string b = std::to_string(button);
    out += "        <Component ComponentNumber=\"" + b +
           "\" ComponentType=\"BUTTON\">\n          <Button Name=\"Button " + b +
           "\" Engraving=\"Scene&#32;" + b + "\" ButtonType=\"Toggle\" />\n        </Component>\n";
  }
  out +=
      "        <Component ComponentNumber=\"81\" ComponentType=\"LED\"><LED /></Component>\n      "
      "</Components>\n"
      "    </Device>\n  </Devices>\n</Area>\n";
}

double peakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

const std::string& projectOf(std::size_t bytes) {
  static std::string text;
  if (text.size() < bytes) {
    text = "<?xml version=\"1.0\"?>\n<Project><Areas>\n";
    for (int area = 1; text.size() < bytes; ++area) appendArea(text, area);
    text += "</Areas></Project>\n";
  }
  return text;
}

void BM_LutronProjectScan(benchmark::State& state) {
  const std::string text = projectOf(static_cast<std::size_t>(state.range(0)) * 1000 * 1000);
  std::size_t items = 0;
  std::size_t resultBytes = 0;
  const double peakBefore = peakMegabytes();
  for (auto _ : state) {
    const std::vector<orbisane::LutronImportItem> found = orbisane::parseLutronProjectXml(text);
    items = found.size();
    resultBytes = found.capacity() * sizeof(orbisane::LutronImportItem);
    for (const auto& item : found) {
      resultBytes += item.name.capacity() + item.kind.capacity();
      resultBytes += item.buttons.capacity() * sizeof(orbisane::LutronButton);
      for (const auto& button : item.buttons) resultBytes += button.name().capacity();
    }
    benchmark::DoNotOptimize(found.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
  state.counters["MB_per_s"] = benchmark::Counter(static_cast<double>(text.size()) / 1e6,
                                                  benchmark::Counter::kIsIterationInvariantRate);
  state.counters["items"] = static_cast<double>(items);
  state.counters["result_MB"] = static_cast<double>(resultBytes) / 1e6;
  state.counters["peak_growth_MB"] = peakMegabytes() - peakBefore;
}

BENCHMARK(BM_LutronProjectScan)->Arg(5)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
