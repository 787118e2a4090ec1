// Selecting a dimmer light, an RGB lamp or a scene in the editor until its form is built, laid out and
// painted in the inspector column. Target: under 30 ms, so that a click on the canvas feels instant.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <string>
#include <vector>

#include "ProjectFixture.h"
#include "document/EditorShellPageState.h"
#include "views/inspector/RightPanel.h"

namespace {

using orbisane::Json;

// Two enabled Zigbee RGB lights for the lamps to bind.
Json zigbeeLights() {
  Json devices = Json::array();
  for (const char* id : {"zb-1", "zb-2"}) {
    devices.push_back({{"id", id},
                       {"name", std::string("Lamp ") + id},
                       {"kind", "rgb-light"},
                       {"onOffValueId", std::string("zigbee:") + id + ".onOff"},
                       {"brightnessValueId", std::string("zigbee:") + id + ".brightness"},
                       {"colorValueId", std::string("zigbee:") + id + ".color"}});
  }
  return Json{{"devices", devices}};
}

// The benchmark project (one page of 30 objects, a third of them dimmers and a third scenes) with two
// RGB lamps, bound to a Zigbee light, shown in the inspector column, which the editing state refreshes
// after every change as the editor window does.
struct InspectedPage {
  orbisane::document::EditorShellPageState editor{false};
  orbisane::views::inspector::RightPanel column;

  InspectedPage() : column(editor, nullptr) {
    Json project = orbisane::bench::makeProjectMap(1, 1, 30);
    const Json page = project["pages"][0]["id"];
    for (const char* id : {"lamp-a", "lamp-b"}) {
      project["objects"].push_back({{"id", id},
                                    {"pageId", page},
                                    {"type", "rgb-lamp"},
                                    {"label", id},
                                    {"x", 100.0},
                                    {"y", 100.0},
                                    {"objectWidth", 56.0},
                                    {"objectHeight", 56.0},
                                    {"scale", 1.0},
                                    {"protocol", "KNX"},
                                    {"fieldBindings", {{"deviceId", "zb-1"}}}});
    }
    project["zigbee"] = zigbeeLights();
    editor.openProjectMap(project, "/projects/benchmark-lights.orbix");
    editor.onChanged = [this] { column.refresh(); };
    column.resize(550, 900);
    column.show();
    editor.selectPanel(editor.pages.front().panelId());
    editor.selectPage(editor.pages.front().id());
    QApplication::processEvents();
  }

  std::vector<std::string> idsOf(const std::string& type) const {
    std::vector<std::string> ids;
    for (const auto& object : editor.objects) {
      if (object->type == type) ids.push_back(object->id);
    }
    return ids;
  }
};

// One selection of the type's objects, taking turns between two of them so that every selection
// builds the form anew.
void selectEach(benchmark::State& state, const std::string& type, const std::string& formKeyStem) {
  InspectedPage inspected;
  const std::vector<std::string> ids = inspected.idsOf(type);
  if (ids.size() < 2) {
    state.SkipWithError("fewer than two objects of the type");
    return;
  }
  std::size_t turn = 0;
  for (auto _ : state) {
    inspected.editor.selectObject(ids[turn++ % 2]);
    QApplication::processEvents();
  }
  const QString shown = QString::fromStdString(formKeyStem + "-" + ids[(turn + 1) % 2]);
  if (inspected.column.findChild<QWidget*>(shown) == nullptr) state.SkipWithError("the form was not shown");
}

void BM_SelectDimmerLightBuildsItsForm(benchmark::State& state) {
  selectEach(state, "dimmer-light", "dimmer-properties");
}
BENCHMARK(BM_SelectDimmerLightBuildsItsForm)->Unit(benchmark::kMillisecond);

void BM_SelectRgbLampBuildsItsForm(benchmark::State& state) {
  selectEach(state, "rgb-lamp", "rgb-lamp-properties");
}
BENCHMARK(BM_SelectRgbLampBuildsItsForm)->Unit(benchmark::kMillisecond);

void BM_SelectSceneBuildsItsForm(benchmark::State& state) { selectEach(state, "scene", "scene-properties"); }
BENCHMARK(BM_SelectSceneBuildsItsForm)->Unit(benchmark::kMillisecond);

}  // namespace
