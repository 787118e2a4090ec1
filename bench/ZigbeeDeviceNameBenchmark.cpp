// One keystroke in a device's name field of the Zigbee devices dialog, with 200 devices in the project:
// the device's value ids made anew, the whole list handed to the engine form, the project's record
// replaced and the inspector's Zigbee form refreshed in place. Target: under 2 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <optional>
#include <string>

#include "ProjectFixture.h"
#include "document/EditorShellPageState.h"
#include "models/ZigbeeDevice.h"
#include "views/inspector/InspectorSelection.h"
#include "views/inspector/PropertiesPane.h"
#include "views/zigbee/ZigbeeDevicesDialog.h"

namespace {

using orbisane::Json;

// Each device gets one extra gang, made from its own on/off value id with a 3 at the end, so a
// name change has more than the basic ids to carry along.
Json zigbeeBlock(int count) {
  Json devices = Json::array();
  for (int i = 0; i < count; ++i) {
    const orbisane::ZigbeeDevice device = orbisane::createZigbeeDevice(static_cast<std::size_t>(i));
    const std::vector<orbisane::ZigbeeGang> gangs = {orbisane::ZigbeeGang::make(device.onOffValueId() + "3")};
    devices.push_back(device.with(&orbisane::ZigbeeDevice::extraGangs, gangs).toJson());
  }
  return Json{{"devices", devices}};
}

// sendEvent() returns only after the field has handled the press, so the work its signals set off
// directly falls inside the timed iteration.
void type(QLineEdit* field, int key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(field, &press);
}

void BM_ZigbeeDeviceNameKeystrokeWith200Devices(benchmark::State& state) {
  orbisane::document::EditorShellPageState editor{false};
  orbisane::views::inspector::PropertiesPane pane{editor, [](const orbisane::forms::ReportedHelp&) {}};
  Json project = orbisane::bench::makeProjectMap(1, 1, 10);
  project["zigbee"] = zigbeeBlock(200);
  editor.openProjectMap(project, "/projects/benchmark-zigbee.orbix");
  const orbisane::views::inspector::InspectorSelection node{"server-interface:zigbee", std::nullopt,
                                                            std::nullopt};
  // Set after the project is opened, so that only later changes refresh the pane. It shows the
  // same node each time, which lets the pane keep its form.
  editor.onChanged = [&] { pane.showSelection(node); };
  pane.resize(550, 900);
  pane.show();
  pane.showSelection(node);
  QApplication::processEvents();
  QWidget* form = pane.currentForm();
  auto* open = form ? form->findChild<QPushButton*>("zigbee-properties-configure-devices") : nullptr;
  if (open == nullptr) {
    state.SkipWithError("the Zigbee form is not shown");
    return;
  }
  // The dialog runs modally: the keystrokes are typed from inside its event loop.
  QTimer::singleShot(0, [&] {
    auto* dialog =
        qobject_cast<orbisane::views::zigbee::ZigbeeDevicesDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) {
      state.SkipWithError("the dialog did not open");
      return;
    }
    dialog->select(dialog->devices()[100].id());
    auto* name = dialog->findChild<QLineEdit*>("zigbee-device-name");
    name->setFocus();
    // Puts the cursor at the end with nothing selected, so the letter is appended and the
    // backspace removes just that letter.
    name->end(false);
    // Letter and backspace take turns, so the name never grows by more than one character, however
    // many iterations run.
    bool typing = true;
    for (auto _ : state) {
      if (typing)
        type(name, Qt::Key_A, "a");
      else
        type(name, Qt::Key_Backspace, QString());
      typing = !typing;
    }
    // The pointer taken before the dialog opened must still be the current form; a rebuilt form
    // would mean that the loop timed something other than a refresh in place.
    if (pane.currentForm() != form) state.SkipWithError("the inspector's form was made anew");
    // Index 100 is the 101st device. Only the start of the name is compared, because an odd number
    // of iterations leaves the last letter in place: "Device 101" and "Device 101a" both pass.
    if (editor.engines.zigbee.devices()[100].name().rfind("Device 101", 0) != 0)
      state.SkipWithError("the name did not reach the project");
    dialog->accept();
  });
  // Blocks until accept() ends the dialog's loop, so the locals that the timer's function captured
  // by reference are still alive while it runs. The timer has to be set before this call.
  open->click();
}
BENCHMARK(BM_ZigbeeDeviceNameKeystrokeWith200Devices)->Unit(benchmark::kMicrosecond);

}  // namespace
