// The Logic Studio editor on a Logic Function of 500 blocks and 700 wires: opening the editor view (the
// dialog made, switched to the editor view, laid out and painted; target under 150 ms), one full repaint
// of the visible canvas (target under 8 ms), and one keystroke in the function's name in the toolbar (a
// fresh list handed through the engine form to the project's record, the dialog's state shown anew and
// the canvas repainted; target under 16 ms).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <memory>
#include <optional>
#include <string>

#include "LogicSheetFixture.h"
#include "ProjectFixture.h"
#include "WidgetOpening.h"
#include "data/LogicBlockCatalogue.h"
#include "document/EditorShellPageState.h"
#include "models/LogicStudioSettings.h"
#include "views/inspector/InspectorSelection.h"
#include "views/inspector/PropertiesPane.h"
#include "views/logic/LogicCanvas.h"
#include "views/logic/LogicStudioDialog.h"

namespace {

using namespace orbisane;
using views::logic::LogicStudioDialog;
using views::logic::LogicStudioRequest;

constexpr int kBlocks = bench::kLogicBlocks;
constexpr int kWires = bench::kLogicWires;

Json logicStudioBlock() {
  Json sheet = bench::logicSheetJson(1);
  sheet["name"] = "Plant";
  return Json{{"enabled", true}, {"sheets", Json::array({std::move(sheet)})}};
}

LogicStudioRequest requestOf(std::vector<LogicSheet> sheets) {
  return {std::move(sheets), nullptr, nullptr, [](const std::vector<LogicSheet>&) {}};
}

std::vector<LogicSheet> bigSheets() { return LogicStudioSettings::fromJson(logicStudioBlock()).sheets(); }

void openEditorView(LogicStudioDialog& dialog) { dialog.openEditor(); }

void BM_LogicStudioOpenEditorViewWith500Blocks(benchmark::State& state) {
  const LogicStudioRequest request = requestOf(bigSheets());
  bench::ApplicationLook look;
  for (auto _ : state) {
    const double seconds = bench::openDialog([&] {
      auto* dialog = new LogicStudioDialog(request);
      openEditorView(*dialog);
      return dialog;
    });
    state.SetIterationTime(seconds);
  }
  state.counters["blocks"] = kBlocks;
  state.counters["wires"] = kWires;
}
BENCHMARK(BM_LogicStudioOpenEditorViewWith500Blocks)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_LogicCanvasFullRepaintWith500Blocks(benchmark::State& state) {
  bench::ApplicationLook look;
  LogicStudioDialog dialog(requestOf(bigSheets()));
  openEditorView(dialog);
  dialog.show();
  QApplication::processEvents();
  views::logic::LogicCanvas* canvas = dialog.canvas();
  for (auto _ : state) canvas->repaint();
  const QRect visible = canvas->visibleRegion().boundingRect();
  state.counters["visible_w"] = visible.width();
  state.counters["visible_h"] = visible.height();
  state.counters["canvas_w"] = canvas->width();
}
BENCHMARK(BM_LogicCanvasFullRepaintWith500Blocks)->Unit(benchmark::kMicrosecond);

void type(QLineEdit* field, int key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(field, &press);
}

void BM_LogicStudioNameKeystrokeWith500Blocks(benchmark::State& state) {
  bench::ApplicationLook look;
  document::EditorShellPageState editor{false};
  views::inspector::PropertiesPane pane{editor, [](const forms::ReportedHelp&) {}};
  Json project = bench::makeProjectMap(1, 1, 10);
  project["logicStudio"] = logicStudioBlock();
  editor.openProjectMap(project, "/projects/benchmark-logic.orbix");
  const views::inspector::InspectorSelection node{"internal-service:logic-studio", std::nullopt,
                                                  std::nullopt};
  editor.onChanged = [&] { pane.showSelection(node); };
  pane.resize(550, 900);
  pane.show();
  pane.showSelection(node);
  QApplication::processEvents();
  QWidget* form = pane.currentForm();
  auto* open = form ? form->findChild<QPushButton*>("logic-studio-properties-configure") : nullptr;
  if (open == nullptr) {
    state.SkipWithError("the Logic Studio form is not shown");
    return;
  }
  // The dialog runs modally: the keystrokes are typed from inside its event loop.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<LogicStudioDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) {
      state.SkipWithError("the dialog did not open");
      return;
    }
    openEditorView(*dialog);
    QApplication::processEvents();
    auto* name = dialog->findChild<QLineEdit*>("logic-studio-sheet-name");
    name->setFocus();
    name->end(false);
    bool typing = true;
    for (auto _ : state) {
      if (typing)
        type(name, Qt::Key_A, "a");
      else
        type(name, Qt::Key_Backspace, QString());
      typing = !typing;
      QApplication::processEvents();  // the canvas repaints
    }
    if (pane.currentForm() != form) state.SkipWithError("the inspector's form was made anew");
    if (editor.engines.logicStudio.sheets()[0].name().rfind("Plant", 0) != 0)
      state.SkipWithError("the name did not reach the project");
    dialog->accept();
  });
  open->click();
}
BENCHMARK(BM_LogicStudioNameKeystrokeWith500Blocks)->Unit(benchmark::kMicrosecond);

}  // namespace
