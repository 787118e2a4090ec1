// The AC panel's form in a project with 2,000 Modbus datapoints and an AC panel of ten additional units,
// each reading bound to a datapoint: selecting the panel until its form is shown (target: under 30 ms),
// and one keystroke in a unit's name with the edit of the object, the editing state's update and the
// redraw that keeps the form (target: under 2 ms).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPointF>
#include <QWidget>

#include <string>

#include "FormTiming.h"
#include "ProjectFixture.h"
#include "document/EditorShellPageState.h"
#include "models/CustomFieldBindingOptions.h"
#include "models/EngineValueOptions.h"
#include "views/inspector/RightPanel.h"

namespace {

using orbisane::Json;

constexpr int kDevices = 100;
constexpr int kPointsPerDevice = 20;
constexpr int kUnits = 10;

std::string pointId(int device, int point) {
  return "modbus:dev" + std::to_string(device) + ".p" + std::to_string(point);
}

Json acProject() {
  Json project = orbisane::bench::makeProjectMap(1, 2, 200);
  Json devices = Json::array();
  for (int d = 0; d < kDevices; ++d) {
    Json points = Json::array();
    for (int p = 0; p < kPointsPerDevice; ++p) {
      points.push_back({{"name", "Point " + std::to_string(p)}, {"valueId", pointId(d, p)}});
    }
    devices.push_back({{"id", "mb-" + std::to_string(d)},
                       {"name", "Meter " + std::to_string(d)},
                       {"slaveId", d + 1},
                       {"datapoints", points}});
  }
  project["rs485"] = Json{{"modbusDevices", devices}};
  return project;
}

Json additionalUnits() {
  Json units = Json::array();
  for (int u = 0; u < kUnits; ++u) {
    Json bindings = Json::object();
    int p = 0;
    for (const char* field : {"onOff", "mode", "setpoint", "roomTemperature", "fanVolume"}) {
      bindings[field] = "system:" + pointId(u, p++);
    }
    units.push_back({{"id", "au-" + std::to_string(u)},
                     {"name", "Unit " + std::to_string(u)},
                     {"location", "Floor " + std::to_string(u)},
                     {"fieldBindings", bindings}});
  }
  return units;
}

// The project with the AC panel on the first page, in the inspector column of a shown window that the
// editing state refreshes after every change.
struct InspectedAcPanel {
  orbisane::document::EditorShellPageState editor{false};
  orbisane::views::inspector::RightPanel column;
  std::string panel;
  std::string other;

  InspectedAcPanel() : column(editor, nullptr) {
    editor.openProjectMap(acProject(), "/projects/benchmark-ac-panel.orbix");
    editor.onChanged = [this] { column.refresh(); };
    column.resize(550, 900);
    column.show();
    editor.selectPanel(editor.pages.front().panelId());
    editor.selectPage(editor.pages.front().id());
    editor.addObject("ac-panel", QPointF(200, 200));
    panel = editor.selectedObject()->id;
    editor.updateObject(panel, {{"additionalUnits", additionalUnits()}});
    other = editor.objects.front()->id;
    QApplication::processEvents();
  }

  QWidget* form() const { return orbisane::bench::shownForm(column, "ac-panel-properties", panel); }
};

void BM_SelectingAnAcPanelOfTenUnitsShowsItsForm(benchmark::State& state) {
  InspectedAcPanel inspected;
  orbisane::bench::timeSelecting(state, inspected.editor, inspected.other, inspected.panel);
  if (inspected.form() == nullptr) state.SkipWithError("the form was not shown");
}
BENCHMARK(BM_SelectingAnAcPanelOfTenUnitsShowsItsForm)->Unit(benchmark::kMillisecond);

void BM_AKeystrokeInAnAcUnitsName(benchmark::State& state) {
  InspectedAcPanel inspected;
  // Shown anew with its units (a form holds the list it first showed).
  inspected.editor.selectObject(inspected.other);
  QApplication::processEvents();
  inspected.editor.selectObject(inspected.panel);
  QApplication::processEvents();
  QWidget* form = inspected.form();
  auto* name = form ? form->findChild<QLineEdit*>("ac-panel-additional-unit-au-5-name") : nullptr;
  if (name == nullptr) {
    state.SkipWithError("the form has no such field");
    return;
  }
  orbisane::bench::timeKeystrokes(state, *name, QStringLiteral("1"));
  if (inspected.form() != form) state.SkipWithError("the form was built anew");
}
BENCHMARK(BM_AKeystrokeInAnAcUnitsName)->Unit(benchmark::kMicrosecond);

// The units' binding options made anew over the records (as after a change of the Modbus, input, rule or
// AC Manager records), outside any form.
void BM_AcUnitBindingOptionsMadeAnew(benchmark::State& state) {
  orbisane::document::EditorShellPageState editor{false};
  editor.openProjectMap(acProject(), "/projects/benchmark-ac-options.orbix");
  const auto sources = orbisane::CustomFieldBindingSources::of(
      editor.engines,
      orbisane::EngineValueOptions::configuredAcSystemObjectOptions(editor.engines.acManager));
  std::size_t entries = 0;
  for (auto _ : state) {
    const orbisane::BindingOptionMap options = orbisane::customFieldBindingOptions(sources);
    entries = options.size();
    benchmark::DoNotOptimize(entries);
  }
  state.SetLabel(std::to_string(entries) + " options");
}
BENCHMARK(BM_AcUnitBindingOptionsMadeAnew)->Unit(benchmark::kMillisecond);

}  // namespace
