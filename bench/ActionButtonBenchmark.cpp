// The action button in a project of 25,000 objects: one keystroke in its form, with the edit of the
// object, the editing state's update and the redraw that keeps the form (target: under 2 ms; the
// picker's object choices are not made at a redraw), and the system command picker opening over it
// with the inputs the pane makes for it, to its first frame (target: under 50 ms).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointF>
#include <QWidget>

#include <memory>
#include <string>

#include "FormTiming.h"
#include "ProjectFixture.h"
#include "document/EditorShellPageState.h"
#include "views/commands/CommandPickerDialog.h"
#include "views/inspector/PaneCommandPickerInputs.h"
#include "views/inspector/PropertiesPaneForms.h"
#include "views/inspector/PropertiesPaneDerivations.h"
#include "views/inspector/RightPanel.h"

namespace {

// 25,000 objects on 50 pages with an action button on the first page, in the inspector column of a
// shown window that the editing state refreshes after every change.
struct InspectedButton {
  orbisane::document::EditorShellPageState editor{false};
  orbisane::views::inspector::RightPanel column;
  std::string id;

  InspectedButton() : column(editor, nullptr) {
    editor.openProjectMap(orbisane::bench::makeProjectMap(5, 10, 500), "/projects/benchmark-buttons.orbix");
    editor.onChanged = [this] { column.refresh(); };
    column.resize(550, 900);
    column.show();
    editor.selectPanel(editor.pages.front().panelId());
    editor.selectPage(editor.pages.front().id());
    editor.addObject("action-button", QPointF(200, 200));
    id = editor.selectedObject()->id;
    editor.selectObject(id);
    QApplication::processEvents();
  }

  QWidget* form() const { return orbisane::bench::shownForm(column, "action-button-properties", id); }
};

// One keystroke in Extra Text: a character typed, then taken back, in turns.
void BM_AKeystrokeInTheActionButtonForm(benchmark::State& state) {
  InspectedButton inspected;
  QWidget* form = inspected.form();
  auto* field = form ? form->findChild<QLineEdit*>("action-button-properties-extra-text") : nullptr;
  if (field == nullptr) {
    state.SkipWithError("the form has no Extra Text field");
    return;
  }
  orbisane::bench::timeKeystrokes(state, *field, QStringLiteral("a"));
  if (inspected.form() != form) state.SkipWithError("the form was built anew");
}
BENCHMARK(BM_AKeystrokeInTheActionButtonForm)->Unit(benchmark::kMicrosecond);

// The picker opening on the command (0: the page navigation a new button holds; 1: a command whose
// editor lists every other object), from making its inputs to its first frame; closing is not timed.
void BM_TheCommandPickerOpens(benchmark::State& state) {
  using namespace orbisane;
  InspectedButton inspected;
  const char* command = state.range(0) == 0 ? "change-ui-page-all" : "toggle-object-visibility-all";
  const forms::PropertyFormSite site = views::inspector::paneFormSite(
      inspected.editor,
      {},
      QString::fromStdString("function:" + inspected.id),
      nullptr,
      orbisane::views::inspector::selectedObject(QString::fromStdString("function:" + inspected.id),
                                                 inspected.editor.objects),
      inspected.editor.liveGatewaySettings());
  std::size_t choices = 0;
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    views::commands::CommandPickerInputs inputs = views::inspector::paneCommandPickerInputs(site, true);
    inputs.initialCommandId = command;
    choices = inputs.objectChoices.size();
    auto picker = std::make_unique<views::commands::CommandPickerDialog>(
        std::move(inputs), [](const std::string&, const std::string&, const Json&) {});
    picker->show();
    QApplication::processEvents();
    state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
    // Closing and the window beneath drawn again are not timed.
    picker.reset();
    QApplication::processEvents();
  }
  if (choices < 25000) state.SkipWithError("the picker was not handed every other object");
  state.SetLabel(command);
}
BENCHMARK(BM_TheCommandPickerOpens)->DenseRange(0, 1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
