// The Gates dialog with 300 gates, opened from the gate controller's form of the inspector: opening
// it (the list with its 300 entries and the first gate's settings, shown and painted; target: under
// 100 ms), and one keystroke in a gate's name field (the list handed to the form, the project's record
// replaced, the gate's entry and icon and the form's summary made anew; target: under 2 ms).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>

#include "FormTiming.h"
#include "ProjectFixture.h"
#include "document/EditorShellPageState.h"
#include "models/GateControllerSettings.h"
#include "models/ValueSources.h"
#include "views/forms/ListForm.h"
#include "views/inspector/InspectorSelection.h"
#include "views/inspector/PropertiesPane.h"
#include "views/utility/GateControllerDialog.h"

namespace {

using orbisane::Json;
using orbisane::views::utility::GateControllerDialog;
using orbisane::views::utility::GatesRequest;

constexpr int kGates = 300;

// Gates in every mode, half of them finished.
Json gateControllerBlock() {
  const char* modes[] = {"toggle", "toggle-open-close", "open-close", "open-stop-close"};
  Json gates = Json::array();
  for (int i = 0; i < kGates; ++i) {
    // Index 0 gives gate-1 in mode toggle with an empty closedInput address; index 1 gives gate-2
    // in toggle-open-close with 4/0/1. The toggle command is the same whatever the mode.
    Json gate = {
        {"id", "gate-" + std::to_string(i + 1)},
        {"name", "Gate " + std::to_string(i + 1)},
        {"pulseMode", modes[i % 4]},
        {"closedInput", {{"source", "knx"}, {"groupAddress", i % 2 ? "4/0/1" : ""}}},
        {"commands",
         {{"toggle", {{"commandId", "knx-send-bit-dpt-1"}, {"parameters", {{"groupAddress", "4/1/1"}}}}}}}};
    gates.push_back(gate);
  }
  return Json{{"enabled", true}, {"label", "Gates"}, {"gates", gates}};
}

// The pane is built on the editor, so the editor is declared first and destroyed last. The change
// handler captures this, so a fixture must stay where it was constructed.
struct GatesFixture {
  orbisane::document::EditorShellPageState editor{false};
  orbisane::views::inspector::PropertiesPane pane{editor, [](const orbisane::forms::ReportedHelp&) {}};
  orbisane::views::inspector::InspectorSelection node{"internal-service:gate-controller", std::nullopt,
                                                      std::nullopt};
  GatesFixture() {
    Json project = orbisane::bench::makeProjectMap(1, 1, 50);
    project["gateController"] = gateControllerBlock();
    editor.openProjectMap(project, "/projects/benchmark-gates.orbix");
    // Set after the project is opened, so the first showing is the explicit one below. From then
    // on a reported change shows the node again, and that work is part of a keystroke's time.
    editor.onChanged = [this] { pane.showSelection(node); };
    pane.resize(550, 900);
    pane.show();
    pane.showSelection(node);
    QApplication::processEvents();
  }
  // Looks the button up on each call instead of keeping a pointer, as a refresh may replace the
  // form; null when no form or no such button is there.
  QPushButton* button() const {
    QWidget* form = pane.currentForm();
    return form ? form->findChild<QPushButton*>("gate-controller-properties-configure-gates") : nullptr;
  }
  // What the form's button hands the dialog.
  GatesRequest request() {
    const auto& engines = editor.engines;
    return {{orbisane::mergedModbusDevices(engines), orbisane::pickableInputs(engines),
             engines.ruleGateway.rules()},
            engines.gateController.gates(),
            engines.knxGroupAddresses,
            nullptr,
            [this](const std::vector<orbisane::GateConfig>& gates) {
              // Reads the gate controller's settings when an edit arrives, not when the request is
              // made, so each edit builds on the current ones and puts in only the new gates.
              editor.updateEngine(
                  &orbisane::EngineBlockHolders::gateController,
                  editor.engines.gateController.with(&orbisane::GateControllerSettings::gates, gates),
                  orbisane::SaveRule::Autosave);
            }};
  }
};

void BM_GatesDialogOpenWith300Gates(benchmark::State& state) {
  GatesFixture fixture;
  for (auto _ : state) {
    // Building the request is timed along with the dialog, so collecting the devices, inputs and
    // rules counts as part of opening.
    auto dialog = std::make_unique<GateControllerDialog>(fixture.request());
    dialog->show();
    // Paints at once, so the first painting falls inside the timed part whatever the event loop
    // would do with it.
    dialog->repaint();
    QApplication::processEvents();
    state.PauseTiming();
    // Closing is not timed, and deferred deletions are carried out here so that they do not run
    // into the next opening.
    dialog.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_GatesDialogOpenWith300Gates)->Unit(benchmark::kMillisecond);

void BM_GatesDialogNameKeystrokeWith300Gates(benchmark::State& state) {
  GatesFixture fixture;
  QPushButton* open = fixture.button();
  if (open == nullptr) {
    state.SkipWithError("the gate controller's form is not shown");
    return;
  }
  // Queued before the click because click() does not return while the modal dialog is open: the
  // timer fires in the dialog's own event loop, and the whole measurement runs there. The locals
  // captured by reference are still alive then.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<GateControllerDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) {
      state.SkipWithError("the dialog did not open");
      return;
    }
    // Selects 150, in the middle of the list, and turns the loop so that this gate's settings are
    // in place before the name field is looked up.
    dialog->list().select(kGates / 2);
    QApplication::processEvents();
    auto* field = dialog->findChild<QLineEdit*>("gate-name");
    if (field == nullptr) {
      state.SkipWithError("the gate's name is not shown");
    } else {
      orbisane::bench::timeKeystrokes(state, *field, "k");
      // Compares the text only up to the count of 300, so whatever follows it may differ.
      if (!fixture.button()->text().startsWith("Configure Gates (300 gates"))
        state.SkipWithError("the summary did not follow");
    }
    // Ends the modal loop so that click() returns; also reached when the name field is not found,
    // which keeps the run from hanging.
    dialog->accept();
  });
  open->click();
}
BENCHMARK(BM_GatesDialogNameKeystrokeWith300Gates)->Unit(benchmark::kMicrosecond);

}  // namespace
