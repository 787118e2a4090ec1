// The Modbus devices dialog opened from the RS485 form of the inspector, in a project of 50 objects
// with ten devices on the port: loading the largest profile (47 datapoints, 11 commands) into a device
// and showing its cards, the whole list handed to the form and the project's record replaced
// (target: under 50 ms); and one keystroke in one card of that device, the same way (target: under
// 2 ms, no other card built anew).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>

#include <functional>
#include <optional>
#include <string>

#include "FormTiming.h"
#include "ProjectFixture.h"
#include "document/EditorShellPageState.h"
#include "models/ModbusDeviceProfile.h"
#include "views/inspector/InspectorSelection.h"
#include "views/inspector/PropertiesPane.h"
#include "views/modbus/ModbusDevicesDialog.h"

namespace {

using orbisane::Json;
using orbisane::views::modbus::ModbusDevicesDialog;

Json rs485Block(int count) {
  Json devices = Json::array();
  for (int i = 0; i < count; ++i) devices.push_back(orbisane::createModbusDevice(i).toJson());
  return Json{{"enabled", true}, {"modbusDevices", devices}};
}

// Opens the dialog from the RS485 form and runs `measure` inside its modal loop.
void inDialog(benchmark::State& state, const std::function<void(ModbusDevicesDialog&)>& measure) {
  orbisane::document::EditorShellPageState editor{false};
  orbisane::views::inspector::PropertiesPane pane{editor, [](const orbisane::forms::ReportedHelp&) {}};
  Json project = orbisane::bench::makeProjectMap(1, 1, 50);
  project["rs485"] = rs485Block(10);
  editor.openProjectMap(project, "/projects/benchmark-modbus.orbix");
  const orbisane::views::inspector::InspectorSelection node{"server-interface:rs485", std::nullopt,
                                                            std::nullopt};
  editor.onChanged = [&] { pane.showSelection(node); };
  pane.resize(550, 900);
  pane.show();
  pane.showSelection(node);
  QApplication::processEvents();
  QWidget* form = pane.currentForm();
  auto* open = form ? form->findChild<QPushButton*>("serial-properties-rs485-configure-devices") : nullptr;
  if (open == nullptr) {
    state.SkipWithError("the RS485 form is not shown");
    return;
  }
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<ModbusDevicesDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) {
      state.SkipWithError("the dialog did not open");
      return;
    }
    dialog->select(dialog->devices()[4].id());
    QApplication::processEvents();
    measure(*dialog);
    if (pane.currentForm() != form) state.SkipWithError("the inspector's form was made anew");
    dialog->accept();
  });
  open->click();
}

void BM_ModbusLoadLargestProfile(benchmark::State& state) {
  inDialog(state, [&state](ModbusDevicesDialog& dialog) {
    for (auto _ : state) {
      state.PauseTiming();
      dialog.detail()->loadProfile("generic");
      QApplication::processEvents();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      state.ResumeTiming();
      dialog.detail()->loadProfile("fronius-tauro-eco");
      QApplication::processEvents();
    }
    const orbisane::ModbusDevice& device = dialog.devices()[4];
    if (device.datapoints().size() != 47) state.SkipWithError("the profile was not loaded");
    int built = 0;
    for (const orbisane::ModbusDatapoint& point : device.datapoints())
      built += dialog.detail()->cardBuilt(point.id());
    state.counters["cards_built"] = built;
  });
}
BENCHMARK(BM_ModbusLoadLargestProfile)->Unit(benchmark::kMillisecond);

void BM_ModbusCardKeystrokeInTheLargestProfile(benchmark::State& state) {
  inDialog(state, [&state](ModbusDevicesDialog& dialog) {
    dialog.detail()->loadProfile("fronius-tauro-eco");
    QApplication::processEvents();
    const orbisane::ModbusDevice& device = dialog.devices()[4];
    // The twentieth card scrolled into view, and so built.
    auto* scroll = dialog.findChild<QScrollArea*>("modbus-devices-editor-scroll");
    if (scroll != nullptr)
      scroll->ensureWidgetVisible(dialog.detail()->datapointCard(device.datapoints()[20].id()), 0, 200);
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    const std::string typed = "modbus-datapoint-" + device.datapoints()[20].id() + "-unit";
    const std::string other = "modbus-datapoint-" + device.datapoints()[19].id() + "-unit";
    auto* field = dialog.findChild<QLineEdit*>(QString::fromStdString(typed));
    QPointer<QLineEdit> otherField = dialog.findChild<QLineEdit*>(QString::fromStdString(other));
    if (field == nullptr || otherField.isNull()) {
      state.SkipWithError("the cards are not shown");
      return;
    }
    orbisane::bench::timeKeystrokes(state, *field, "k");
    if (otherField.isNull()) state.SkipWithError("another card was built anew");
  });
}
BENCHMARK(BM_ModbusCardKeystrokeInTheLargestProfile)->Unit(benchmark::kMicrosecond);

}  // namespace
