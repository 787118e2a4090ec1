// The Logic canvas's pointer on a Logic Function of 500 blocks and 700 wires, opened from the project's
// Logic Studio form: one move of a block drag (hit test, snap, the move saved through the engine form
// into the editing state with the autosave delay restarted, repaint), one move of a wire drag (the drop
// target searched over every port, repaint) and the release of a wire onto a port (the wire saved);
// each target under 16 ms. The block drag is also measured with ten more such Logic Functions in the
// project, which its cost should not follow.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <string>

#include "LogicSheetFixture.h"
#include "ProjectFixture.h"
#include "WidgetOpening.h"
#include "data/LogicBlockCatalogue.h"
#include "document/EditorShellPageState.h"
#include "models/LogicStudioSettings.h"
#include "models/LogicWiring.h"
#include "views/inspector/InspectorSelection.h"
#include "views/inspector/PropertiesPane.h"
#include "views/logic/LogicCanvas.h"
#include "views/logic/LogicStudioDialog.h"

namespace {

using namespace orbisane;
using views::logic::LogicCanvas;
using views::logic::LogicStudioDialog;

constexpr int kBlocks = bench::kLogicBlocks;

void send(LogicCanvas* canvas, QEvent::Type type, LogicPoint point, Qt::MouseButtons held) {
  const QPointF at = canvas->toWidget(point);
  const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, at, canvas->mapToGlobal(at), button, held, Qt::NoModifier);
  QApplication::sendEvent(canvas, &event);
}

void press(LogicCanvas* canvas, LogicPoint at) { send(canvas, QEvent::MouseButtonPress, at, Qt::LeftButton); }
void moveTo(LogicCanvas* canvas, LogicPoint at) { send(canvas, QEvent::MouseMove, at, Qt::LeftButton); }
void release(LogicCanvas* canvas, LogicPoint at) {
  send(canvas, QEvent::MouseButtonRelease, at, Qt::NoButton);
}

LogicPoint portOf(const LogicSheet& sheet, int block, const char* port) {
  const LogicNode* node = findLogicNode(sheet, "block-" + std::to_string(block));
  return logicPortPosition(sheet, *node, port);
}

// The project with the Logic Functions, its Logic Studio form shown, and the dialog opened from it in
// the editor view; measure runs inside the dialog's modal loop.
void withEditor(benchmark::State& state, int sheets, const std::function<void(LogicStudioDialog&)>& measure) {
  bench::ApplicationLook look;
  document::EditorShellPageState editor{false};
  views::inspector::PropertiesPane pane{editor, [](const forms::ReportedHelp&) {}};
  Json project = bench::makeProjectMap(1, 1, 10);
  Json all = Json::array();
  for (int i = 1; i <= sheets; ++i) all.push_back(bench::logicSheetJson(i));
  project["logicStudio"] = Json{{"enabled", true}, {"sheets", std::move(all)}};
  editor.openProjectMap(project, "/projects/benchmark-logic-drag.orbix");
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
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<LogicStudioDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) {
      state.SkipWithError("the dialog did not open");
      return;
    }
    dialog->openEditor();
    QApplication::processEvents();
    measure(*dialog);
    dialog->accept();
  });
  open->click();
  if (editor.engines.logicStudio.sheets().size() != static_cast<std::size_t>(sheets))
    state.SkipWithError("the Logic Functions did not stay");
}

void BM_LogicBlockDragMoveWith500Blocks(benchmark::State& state) {
  const int sheets = static_cast<int>(state.range(0));
  withEditor(state, sheets, [&](LogicStudioDialog& dialog) {
    LogicCanvas* canvas = dialog.canvas();
    const LogicPoint grab{128, 60};  // inside the first block
    press(canvas, grab);
    bool right = true;
    for (auto _ : state) {
      moveTo(canvas, {grab.x + (right ? 40 : 0), grab.y});
      right = !right;
      QApplication::processEvents();  // the canvas repaints
    }
    release(canvas, grab);
    if (!dialog.state().selectedNodeId || *dialog.state().selectedNodeId != "block-0")
      state.SkipWithError("the block was not dragged");
  });
  state.counters["functions"] = sheets;
}
BENCHMARK(BM_LogicBlockDragMoveWith500Blocks)->Arg(1)->Arg(11)->Unit(benchmark::kMillisecond);

void BM_LogicWireDragMoveWith500Blocks(benchmark::State& state) {
  withEditor(state, 1, [&](LogicStudioDialog& dialog) {
    LogicCanvas* canvas = dialog.canvas();
    const LogicSheet& sheet = *dialog.state().selectedSheet();
    press(canvas, portOf(sheet, 0, "out"));
    const LogicPoint near = portOf(sheet, 1, "in1");
    const LogicPoint away{near.x - 60, near.y + 40};
    bool over = true;
    for (auto _ : state) {
      moveTo(canvas, over ? near : away);
      over = !over;
      QApplication::processEvents();
    }
    release(canvas, away);
  });
}
BENCHMARK(BM_LogicWireDragMoveWith500Blocks)->Unit(benchmark::kMillisecond);

void BM_LogicWireReleaseWith500Blocks(benchmark::State& state) {
  withEditor(state, 1, [&](LogicStudioDialog& dialog) {
    LogicCanvas* canvas = dialog.canvas();
    int i = 0;
    for (auto _ : state) {
      const LogicSheet& sheet = *dialog.state().selectedSheet();
      const int source = (i * 7) % kBlocks;
      const int target = (source + 3 + i / kBlocks) % kBlocks;
      const LogicPoint over = portOf(sheet, target, "in1");
      press(canvas, portOf(sheet, source, "out"));
      moveTo(canvas, over);
      QElapsedTimer timer;
      timer.start();
      release(canvas, over);
      QApplication::processEvents();
      state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
      ++i;
    }
    const auto wires = dialog.state().selectedSheet()->connections().size();
    state.counters["wires_after"] = static_cast<double>(wires);
  });
}
BENCHMARK(BM_LogicWireReleaseWith500Blocks)->UseManualTime()->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace
