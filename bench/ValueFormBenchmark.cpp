// The analog value, system text and event-actions forms in a project with 2,000 Modbus datapoints, 500
// pickable inputs, 300 Zigbee devices, 50 rules and 50 time-event actions: selecting one until its
// form is shown (target: under 30 ms), one keystroke in a field of the form with the edit of the
// object, the editing state's update and the redraw that keeps the form (target: under 2 ms), and
// making the picker lists anew after the records changed.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPointF>
#include <QWidget>

#include <string>
#include <vector>

#include "FormTiming.h"
#include "ProjectFixture.h"
#include "document/EditorShellPageState.h"
#include "models/ValuePickerOptions.h"
#include "views/inspector/RightPanel.h"

namespace {

using orbisane::Json;

constexpr const char* kTypes[] = {"analog-value", "system-text", "event-actions"};
constexpr const char* kStems[] = {"analog-value-properties", "system-text-properties",
                                  "event-actions-properties"};

Json modbusDevices() {
  Json devices = Json::array();
  for (int d = 0; d < 100; ++d) {
    Json points = Json::array();
    for (int p = 0; p < 20; ++p) {
      points.push_back({{"name", "Point " + std::to_string(p)},
                        {"valueId", "modbus:dev" + std::to_string(d) + ".p" + std::to_string(p)}});
    }
    devices.push_back({{"id", "mb-" + std::to_string(d)},
                       {"name", "Meter " + std::to_string(d)},
                       {"slaveId", d + 1},
                       {"datapoints", points}});
  }
  return Json{{"modbusDevices", devices}};
}

Json networkInputs() {
  Json inputs = Json::array();
  for (int i = 0; i < 500; ++i) {
    inputs.push_back({{"id", "in-" + std::to_string(i)},
                      {"name", "Input " + std::to_string(i)},
                      {"valueId", "network:input-" + std::to_string(i)}});
  }
  return Json{{"inputs", inputs}};
}

Json zigbeeDevices() {
  const char* kinds[] = {"switch", "rgb-light", "motion-sensor", "temp-humidity-sensor"};
  Json devices = Json::array();
  for (int i = 0; i < 300; ++i) {
    const std::string slug = "zigbee:device-" + std::to_string(i);
    devices.push_back({{"id", "zb-" + std::to_string(i)},
                       {"name", "Device " + std::to_string(i)},
                       {"kind", kinds[i % 4]},
                       {"onOffValueId", slug + ".onOff"},
                       {"brightnessValueId", slug + ".brightness"},
                       {"colorValueId", slug + ".color"},
                       {"occupancyValueId", slug + ".occupancy"},
                       {"temperatureValueId", slug + ".temperature"},
                       {"humidityValueId", slug + ".humidity"}});
  }
  return Json{{"devices", devices}};
}

Json rules() {
  Json list = Json::array();
  for (int i = 0; i < 50; ++i) {
    list.push_back({{"id", "r" + std::to_string(i)},
                    {"name", "Rule " + std::to_string(i)},
                    {"valueId", "rule:r" + std::to_string(i)}});
  }
  return Json{{"rules", list}};
}

Json timeEvents() {
  Json events = Json::array();
  for (int e = 0; e < 10; ++e) {
    Json actions = Json::array();
    for (int a = 0; a < 5; ++a) {
      actions.push_back({{"id", "a" + std::to_string(e) + "-" + std::to_string(a)},
                         {"name", "Action " + std::to_string(a)}});
    }
    events.push_back({{"name", "Event " + std::to_string(e)}, {"eventId", "dawn"}, {"actions", actions}});
  }
  return Json{{"systemFunction", {{"timeEvents", events}}}};
}

Json valueProject() {
  Json project = orbisane::bench::makeProjectMap(1, 2, 200);
  project["rs485"] = modbusDevices();
  project["networkIoGateway"] = networkInputs();
  project["zigbee"] = zigbeeDevices();
  project["ruleGateway"] = rules();
  project["sunTimesEvents"] = timeEvents();
  return project;
}

// The project with one object of each type on the first page (the analog value bound to a Modbus
// datapoint, the system text to an input), in the inspector column of a shown window that the editing
// state refreshes after every change.
struct InspectedValues {
  orbisane::document::EditorShellPageState editor{false};
  orbisane::views::inspector::RightPanel column;
  std::vector<std::string> ids;
  std::string other;

  InspectedValues() : column(editor, nullptr) {
    editor.openProjectMap(valueProject(), "/projects/benchmark-values.orbix");
    editor.onChanged = [this] { column.refresh(); };
    column.resize(550, 900);
    column.show();
    editor.selectPanel(editor.pages.front().panelId());
    editor.selectPage(editor.pages.front().id());
    for (const char* type : kTypes) {
      editor.addObject(type, QPointF(200, 200));
      ids.push_back(editor.selectedObject()->id);
    }
    editor.updateObject(ids[0],
                        {{"dataSource", "Modbus"}, {"systemObjectSourceId", "system:modbus:dev50.p7"}});
    editor.updateObject(ids[1], {{"systemObjectSourceId", "system:network:input-250"}});
    other = editor.objects.front()->id;
    QApplication::processEvents();
  }

  QWidget* form(std::size_t index) const {
    return orbisane::bench::shownForm(column, kStems[index], ids[index]);
  }
};

// Selecting the object of the type; the selection of another object in between is not timed.
void BM_SelectingAValueObjectShowsItsForm(benchmark::State& state) {
  InspectedValues inspected;
  const auto index = static_cast<std::size_t>(state.range(0));
  orbisane::bench::timeSelecting(state, inspected.editor, inspected.other, inspected.ids[index]);
  if (inspected.form(index) == nullptr) state.SkipWithError("the form was not shown");
  state.SetLabel(kTypes[index]);
}
BENCHMARK(BM_SelectingAValueObjectShowsItsForm)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// One keystroke in a text field of the type's form (the label; the analog value's Min Value too): a
// character typed, then taken back, in turns.
void keystrokes(benchmark::State& state, std::size_t index, const std::string& field) {
  InspectedValues inspected;
  inspected.editor.selectObject(inspected.ids[index]);
  QApplication::processEvents();
  QWidget* form = inspected.form(index);
  auto* edit =
      form ? form->findChild<QLineEdit*>(QString::fromStdString(kStems[index] + ("-" + field))) : nullptr;
  if (edit == nullptr) {
    state.SkipWithError("the form has no such field");
    return;
  }
  orbisane::bench::timeKeystrokes(state, *edit, QStringLiteral("1"));
  if (inspected.form(index) != form) state.SkipWithError("the form was built anew");
  state.SetLabel(std::string(kTypes[index]) + " " + field);
}

void BM_AKeystrokeInAValueForm(benchmark::State& state) {
  keystrokes(state, static_cast<std::size_t>(state.range(0)), "label");
}
BENCHMARK(BM_AKeystrokeInAValueForm)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void BM_AKeystrokeInTheAnalogValueMinValue(benchmark::State& state) { keystrokes(state, 0, "min-value"); }
BENCHMARK(BM_AKeystrokeInTheAnalogValueMinValue)->Unit(benchmark::kMicrosecond);

// The picker lists made anew over the records (as after a change of the Modbus, input, rule or Zigbee
// records), outside any form.
void BM_ValuePickerListsMadeAnew(benchmark::State& state) {
  orbisane::document::EditorShellPageState editor{false};
  editor.openProjectMap(valueProject(), "/projects/benchmark-value-lists.orbix");
  const auto sources = orbisane::ValuePickerSources::of(editor.engines);
  std::size_t entries = 0;
  for (auto _ : state) {
    const orbisane::ValuePickerOptions options = orbisane::ValuePickerOptions::of(sources);
    entries = options.systemValues.size();
    benchmark::DoNotOptimize(entries);
  }
  state.SetLabel(std::to_string(entries) + " values");
}
BENCHMARK(BM_ValuePickerListsMadeAnew)->Unit(benchmark::kMillisecond);

}  // namespace
