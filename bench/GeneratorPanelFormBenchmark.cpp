// The generator panel's form over 2,000 Modbus datapoints (all 23 binding rows share one list of
// choices), in the small project and in one of 25,000 objects with 20,000 imported group addresses
// (argument 0 and 1): selecting the panel until its form is built and shown (target: under 30 ms), and a
// binding pick, from the choice to the redrawn rows (target: under 16 ms).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>

#include <string>

#include "FormTiming.h"
#include "ProjectFixture.h"
#include "document/EditorShellPageState.h"
#include "views/inspector/RightPanel.h"

namespace {

using orbisane::Json;

constexpr int kDevices = 20;
constexpr int kPointsPerDevice = 100;

Json modbusDevices() {
  Json devices = Json::array();
  for (int d = 0; d < kDevices; ++d) {
    Json points = Json::array();
    for (int p = 0; p < kPointsPerDevice; ++p) {
      points.push_back({{"id", "dp-" + std::to_string(d) + "-" + std::to_string(p)},
                        {"name", "Register " + std::to_string(p)}});
    }
    devices.push_back({{"id", "mb-" + std::to_string(d)},
                       {"name", "Meter " + std::to_string(d)},
                       {"slaveId", d + 1},
                       {"datapoints", points}});
  }
  return devices;
}

Json panel(const std::string& id, const Json& page) {
  return {{"id", id},
          {"pageId", page},
          {"type", "generator-panel"},
          {"label", id},
          {"x", 100.0},
          {"y", 100.0},
          {"objectWidth", 400.0},
          {"objectHeight", 300.0},
          {"scale", 1.0},
          {"generatorCapacityKw", 15},
          {"fieldBindings", Json::object()}};
}

// The benchmark project with two generator panels and a Genset Manager on the first device (its 16
// readings lead the choices), shown in the inspector column, which the editing state refreshes after
// every change as the editor window does.
struct InspectedGenerators {
  orbisane::document::EditorShellPageState editor{false};
  orbisane::views::inspector::RightPanel column;

  explicit InspectedGenerators(const benchmark::State& state) : column(editor, nullptr) {
    Json project = orbisane::bench::makeProjectMap(state.range(0) == 0 ? orbisane::bench::ProjectSize::small
                                                                       : orbisane::bench::ProjectSize::large);
    const Json page = project["pages"][0]["id"];
    project["objects"].push_back(panel("gen-a", page));
    project["objects"].push_back(panel("gen-b", page));
    project["rs485"] = {{"modbusDevices", modbusDevices()}};
    project["gensetManager"] = {{"enabled", true}, {"modbusDeviceId", "mb-0"}, {"driver", "mebay"}};
    editor.openProjectMap(project, "/projects/benchmark-generators.orbix");
    editor.onChanged = [this] { column.refresh(); };
    column.resize(550, 900);
    column.show();
    editor.selectPanel(editor.pages.front().panelId());
    editor.selectPage(editor.pages.front().id());
    QApplication::processEvents();
  }
};

void BM_SelectingAGeneratorPanelOverTwoThousandDatapoints(benchmark::State& state) {
  InspectedGenerators inspected(state);
  orbisane::bench::timeSelecting(state, inspected.editor, "gen-b", "gen-a");
  if (orbisane::bench::shownForm(inspected.column, "generator-panel-properties", "gen-a") == nullptr)
    state.SkipWithError("the form was not shown");
}
BENCHMARK(BM_SelectingAGeneratorPanelOverTwoThousandDatapoints)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

void BM_ABindingPickInAGeneratorPanel(benchmark::State& state) {
  InspectedGenerators inspected(state);
  inspected.editor.selectObject("gen-a");
  QApplication::processEvents();
  auto* box = inspected.column.findChild<QComboBox*>("generator-panel-properties-field-speed");
  if (box == nullptr || box->count() < 2000) {
    state.SkipWithError("the binding row was not shown");
    return;
  }
  int turn = 0;
  for (auto _ : state) {
    // Two datapoints far down the list, in turns.
    const int place = box->count() - 1 - (turn++ % 2);
    box->setCurrentIndex(place);
    emit box->activated(place);
    QApplication::processEvents();
  }
}
BENCHMARK(BM_ABindingPickInAGeneratorPanel)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
