// The display object forms (static text, weather, web browser, shape, line) in a project of 25,000
// objects: selecting one until its form is shown (target: under 16 ms), and one keystroke in a field of
// the form, with the edit of the object, the editing state's update and the redraw that keeps the form
// (target: under 2 ms).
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
#include "views/inspector/RightPanel.h"

namespace {

constexpr const char* kTypes[] = {"static-text", "weather", "web-browser", "shape", "line"};
constexpr const char* kStems[] = {"static-text-properties", "weather-properties", "web-browser-properties",
                                  "shape-properties", "line-properties"};

// 25,000 objects on 50 pages, with one object of each display type on the first page, in the inspector
// column of a shown window that the editing state refreshes after every change.
struct InspectedDisplays {
  orbisane::document::EditorShellPageState editor{false};
  orbisane::views::inspector::RightPanel column;
  std::vector<std::string> ids;
  std::string other;

  InspectedDisplays() : column(editor, nullptr) {
    editor.openProjectMap(orbisane::bench::makeProjectMap(5, 10, 500), "/projects/benchmark-displays.orbix");
    editor.onChanged = [this] { column.refresh(); };
    column.resize(550, 900);
    column.show();
    editor.selectPanel(editor.pages.front().panelId());
    editor.selectPage(editor.pages.front().id());
    for (const char* type : kTypes) {
      editor.addObject(type, QPointF(200, 200));
      ids.push_back(editor.selectedObject()->id);
    }
    other = editor.objects.front()->id;
    QApplication::processEvents();
  }

  QWidget* form(std::size_t index) const {
    return orbisane::bench::shownForm(column, kStems[index], ids[index]);
  }
};

// Selecting the display object of the type; the selection of another object in between is not timed.
void BM_SelectingADisplayObjectShowsItsForm(benchmark::State& state) {
  InspectedDisplays inspected;
  const auto index = static_cast<std::size_t>(state.range(0));
  orbisane::bench::timeSelecting(state, inspected.editor, inspected.other, inspected.ids[index]);
  if (inspected.form(index) == nullptr) state.SkipWithError("the form was not shown");
  state.SetLabel(kTypes[index]);
}
BENCHMARK(BM_SelectingADisplayObjectShowsItsForm)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// One keystroke in the Label field of the type's form: a character typed, then taken back, in turns.
void BM_AKeystrokeInADisplayForm(benchmark::State& state) {
  InspectedDisplays inspected;
  const auto index = static_cast<std::size_t>(state.range(0));
  inspected.editor.selectObject(inspected.ids[index]);
  QApplication::processEvents();
  QWidget* form = inspected.form(index);
  auto* label =
      form ? form->findChild<QLineEdit*>(QString::fromStdString(kStems[index] + std::string("-label")))
           : nullptr;
  if (label == nullptr) {
    state.SkipWithError("the form has no label field");
    return;
  }
  orbisane::bench::timeKeystrokes(state, *label, QStringLiteral("a"));
  if (inspected.form(index) != form) state.SkipWithError("the form was built anew");
  state.SetLabel(kTypes[index]);
}
BENCHMARK(BM_AKeystrokeInADisplayForm)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

}  // namespace
