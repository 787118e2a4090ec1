// One keystroke in the name field of a virtual input, with 500 virtual inputs in the project: the
// input's record replaced, its list entry retitled, the whole list handed to the gateway form, the
// project's record replaced and the inspector's form refreshed in place. Target: under 2 ms, with
// neither the list nor the input's form made anew.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <optional>
#include <string>

#include "ProjectFixture.h"
#include "document/EditorShellPageState.h"
#include "models/NetworkInput.h"
#include "views/forms/ListForm.h"
#include "views/inspector/InspectorSelection.h"
#include "views/inspector/PropertiesPane.h"
#include "views/netio/NetworkInputsDialog.h"

namespace {

using orbisane::Json;

// Each entry starts from createNetworkInput(), so fields not set here keep the model's defaults.
// Names count from one, URLs and response paths from zero: i = 250 gives "Input 251" with a URL
// ending in /250. The closing check on entry 250 relies on that offset.
Json gatewayBlock(int count) {
  Json inputs = Json::array();
  for (int i = 0; i < count; ++i) {
    Json input = orbisane::createNetworkInput().toJson();
    input["name"] = "Input " + std::to_string(i + 1);
    input["url"] = "https://api.example.com/v1/value/" + std::to_string(i);
    input["responsePath"] = "data.values[" + std::to_string(i) + "]";
    input["requestParameters"] = Json::array({Json{{"id", "p-" + std::to_string(i)}, {"name", "key"}}});
    inputs.push_back(input);
  }
  return Json{{"enabled", true}, {"inputs", inputs}};
}

// sendEvent delivers the press directly and returns once the field has handled it, so work done
// synchronously in response falls inside the timed iteration. No key release is sent.
void type(QLineEdit* field, int key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(field, &press);
}

void BM_NetworkInputNameKeystrokeWith500Inputs(benchmark::State& state) {
  orbisane::document::EditorShellPageState editor{false};
  orbisane::views::inspector::PropertiesPane pane{editor, [](const orbisane::forms::ReportedHelp&) {}};
  Json project = orbisane::bench::makeProjectMap(1, 1, 10);
  project["networkIoGateway"] = gatewayBlock(500);
  editor.openProjectMap(project, "/projects/benchmark-network-io.orbix");
  const orbisane::views::inspector::InspectorSelection node{"internal-service:network-io-gateway",
                                                            std::nullopt, std::nullopt};
  // Set after the project is opened, so opening does not go through this callback. From here on, a
  // change the editor reports refreshes the pane for the same selection, which puts the
  // inspector's share of the work into each timed keystroke.
  editor.onChanged = [&] { pane.showSelection(node); };
  pane.resize(550, 900);
  pane.show();
  pane.showSelection(node);
  QApplication::processEvents();
  // Kept for its address: after the run it is compared with the pane's current form to show that
  // the form was refreshed and not replaced.
  QWidget* form = pane.currentForm();
  auto* open =
      form ? form->findChild<QPushButton*>("network-io-gateway-properties-configure-inputs") : nullptr;
  if (open == nullptr) {
    state.SkipWithError("the gateway form is not shown");
    return;
  }
  // The dialog runs modally: the keystrokes are typed from inside its event loop.
  QTimer::singleShot(0, [&] {
    auto* dialog =
        qobject_cast<orbisane::views::netio::NetworkInputsDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) {
      state.SkipWithError("the dialog did not open");
      return;
    }
    // Index 250 is the entry named "Input 251". The events are processed before the pointers below
    // are taken, so that they refer to the settled form of this input.
    dialog->list().select(250);
    QApplication::processEvents();
    auto* list = dialog->findChild<QListWidget*>("network-inputs-list");
    QListWidgetItem* entry = list->item(250);
    QWidget* detail = dialog->list().detail();
    auto* name = dialog->findChild<QLineEdit*>("network-input-name");
    name->setFocus();
    // Moves the cursor to the end without selecting, so the typed letter is appended and Backspace
    // removes just that letter.
    name->end(false);
    // Alternates typing and deleting, so the text switches between "Input 251a" and "Input 251"
    // and does not grow with the number of iterations.
    bool typing = true;
    for (auto _ : state) {
      if (typing)
        type(name, Qt::Key_A, "a");
      else
        type(name, Qt::Key_Backspace, QString());
      typing = !typing;
    }
    if (pane.currentForm() != form) state.SkipWithError("the inspector's form was made anew");
    if (list->item(250) != entry || list->count() != 500) state.SkipWithError("the list was made anew");
    if (dialog->list().detail() != detail || dialog->findChild<QLineEdit*>("network-input-name") != name)
      state.SkipWithError("the input's form was made anew");
    // rfind with position 0 is a prefix test. It accepts both "Input 251" and "Input 251a", since
    // the iteration count decides which keystroke came last.
    if (editor.engines.networkIoGateway.inputs()[250].name().rfind("Input 251", 0) != 0)
      state.SkipWithError("the name did not reach the project");
    // Ends the dialog's event loop, which lets the click below return and the benchmark finish.
    dialog->accept();
  });
  // Blocks while the dialog is open. The timer has to be queued before this call, and the locals
  // its lambda captures by reference are still alive while it runs.
  open->click();
}
BENCHMARK(BM_NetworkInputNameKeystrokeWith500Inputs)->Unit(benchmark::kMicrosecond);

}  // namespace
