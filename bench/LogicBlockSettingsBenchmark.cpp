// The block inspector's settings on a Logic Function of 500 blocks and two Command blocks, with 2,000
// imported group addresses and Hue, BACnet, Lutron, Apple TV and IR settings: selecting a Command block
// (its inspector built with the command drop-down and the parameter fields, laid out and painted;
// target under 16 ms), and one keystroke in its parameter field (the parameters decoded and patched,
// the list handed on, the dialog shown anew and repainted; target under 16 ms).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <memory>
#include <string>

#include "LogicSheetFixture.h"
#include "WidgetOpening.h"
#include "models/EngineBlockHolders.h"
#include "models/LogicStudioSettings.h"
#include "views/logic/LogicStudioDialog.h"

namespace {

using namespace orbisane;
using views::logic::LogicStudioDialog;

constexpr int kAddresses = 2000;
// Each point is a block's corner plus (88, 20): the first command block stands at (60, 4000), so
// it is pressed at (148, 4020). Both must follow the positions passed in sheets().
const LogicPoint kFirstCommand{60 + 88, 4000 + 20};
const LogicPoint kSecondCommand{300 + 88, 4000 + 20};

// The y of 4000 keeps the block clear of the fixture's grid, whose last row starts at 40 + 19 *
// 160 = 3080. The parameters are a JSON object held as a string, which the keystroke benchmark
// searches as text.
Json commandBlock(const std::string& id, double x) {
  return Json{{"id", id},
              {"name", "Command"},
              {"type", "Command"},
              {"category", "action"},
              {"x", x},
              {"y", 4000.0},
              {"config",
               {{"triggerMode", "on-trigger"},
                {"commandId", "lutron-set-level"},
                {"commandParameters", R"({"lutronDeviceId":"lutron-1","value":"50","fade":""})"}}}};
}

// Appends the command blocks to the fixture's 500, without wires, and parses the whole through the
// settings model to get the list the dialog takes.
std::vector<LogicSheet> sheets() {
  Json sheet = bench::logicSheetJson(1);
  sheet["nodes"].push_back(commandBlock("command-1", 60));
  sheet["nodes"].push_back(commandBlock("command-2", 300));
  return LogicStudioSettings::fromJson(Json{{"enabled", true}, {"sheets", Json::array({sheet})}}).sheets();
}

// Record cannot be deduced from the argument, so callers name it; it needs a static fromJson.
template <class Record>
Record recordOf(const char* json) {
  return Record::fromJson(Json::parse(json));
}

std::shared_ptr<const EngineBlockHolders> engines() {
  auto made = std::make_shared<EngineBlockHolders>();
  for (int i = 0; i < kAddresses; ++i) {
    // The first and last parts together fix i, so no address repeats: i = 1999 gives 7/25/207.
    made->knxGroupAddresses.emplace_back(
        std::to_string(i / 256) + "/" + std::to_string((i / 8) % 32) + "/" + std::to_string(i % 256),
        "Address " + std::to_string(i), "9.001");
  }
  made->hue = recordOf<HueSettings>(R"({"enabled":true,"devices":[
      {"id":"hue-1","bridge":"b","kind":"light","name":"Sofa lamp","key":"sofa","enabled":true},
      {"id":"hue-2","bridge":"b","kind":"scene","name":"Evening","key":"evening","enabled":true}]})");
  made->bacnet = recordOf<BacnetSettings>(R"({"enabled":true,"devices":[{"id":"bac-1","name":"Chiller",
      "key":"chiller","enabled":true,"points":[{"id":"p1","key":"sp","name":"Setpoint","type":"analog-value",
      "instance":1,"writable":true}]}]})");
  // The id lutron-1 is the one the command blocks name in lutronDeviceId, so the two must change
  // together.
  made->lutron = recordOf<LutronSettings>(R"({"enabled":true,"devices":[
      {"id":"lutron-1","name":"Dining","key":"dining","kind":"output","integrationId":7,"enabled":true},
      {"id":"lutron-2","name":"Hall keypad","key":"hall","kind":"keypad","integrationId":12,"enabled":true,
       "buttons":[{"component":1,"name":"Welcome"}]}]})");
  made->appletv = recordOf<AppleTvSettings>(
      R"({"enabled":true,"devices":[{"id":"appletv-1","name":"Den","key":"den","enabled":true}]})");
  made->ir = recordOf<IrSettings>(R"({"enabled":true,"devices":[{"id":"irdev-1","name":"Lounge TV","key":"tv",
      "blasterId":"ir-1","enabled":true,"buttons":[{"id":"b1","name":"Power"}]}]})");
  return made;
}

// An editor shown and settled before timing starts. The look is declared first, so it is
// constructed before the dialog and destroyed after it.
struct OpenEditor {
  bench::ApplicationLook look;
  // The callback drops the list it is handed, so edits can be read back only from the dialog's own
  // state.
  LogicStudioDialog dialog{{sheets(), engines(), nullptr, [](const std::vector<LogicSheet>&) {}}};

  OpenEditor() {
    dialog.openEditor();
    dialog.show();
    QApplication::processEvents();
  }
  // A press and release with no move between them. Handling the pending events here brings the
  // layout and repaint they cause into the caller's timed iteration.
  void select(LogicPoint point) {
    dialog.pointerDown(point);
    dialog.pointerUp();
    QApplication::processEvents();
  }
};

void BM_LogicCommandBlockSelect(benchmark::State& state) {
  OpenEditor open;
  bool first = true;
  for (auto _ : state) {
    // Alternating the blocks makes each iteration change the selection instead of pressing the
    // block already selected.
    open.select(first ? kFirstCommand : kSecondCommand);
    first = !first;
  }
  if (open.dialog.findChild<QLineEdit*>("logic-studio-config-parameter-value") == nullptr)
    state.SkipWithError("the parameter fields are not shown");
  state.counters["addresses"] = kAddresses;
}
BENCHMARK(BM_LogicCommandBlockSelect)->Unit(benchmark::kMicrosecond);

// For comparison: selecting one of two blocks of the large function in turn, whatever their settings.
void BM_LogicFixtureBlockSelect(benchmark::State& state) {
  OpenEditor open;
  bool first = true;
  for (auto _ : state) {
    // The points fall in block-0, at (40, 40), and block-1, one column of 220 further right at
    // (260, 40).
    open.select(first ? LogicPoint{40 + 88, 40 + 20} : LogicPoint{260 + 88, 40 + 20});
    first = !first;
  }
}
BENCHMARK(BM_LogicFixtureBlockSelect)->Unit(benchmark::kMicrosecond);

// The field is looked up once and used in every iteration, so the dialog must keep that same
// widget while it shows the edited parameters.
void BM_LogicCommandParameterKeystroke(benchmark::State& state) {
  OpenEditor open;
  open.select(kFirstCommand);
  auto* field = open.dialog.findChild<QLineEdit*>("logic-studio-config-parameter-value");
  if (field == nullptr) {
    state.SkipWithError("the parameter fields are not shown");
    return;
  }
  field->setFocus();
  field->end(false);
  bool typing = true;
  for (auto _ : state) {
    // Starting from 50 with the cursor at the end, typing gives 505 and Backspace gives 50 again,
    // so the text does not grow with the iteration count. The line edit inserts the event's text,
    // not its key, hence the "5".
    QKeyEvent press(QEvent::KeyPress, typing ? Qt::Key_5 : Qt::Key_Backspace, Qt::NoModifier,
                    typing ? QStringLiteral("5") : QString());
    QApplication::sendEvent(field, &press);
    typing = !typing;
    QApplication::processEvents();
  }
  // The searched text leaves out the closing quote, so it matches both 50 and 505, whichever the
  // last iteration left.
  const LogicNode* node = open.dialog.state().selectedNode();
  if (node == nullptr || node->config().values["commandParameters"].get<std::string>().find(
                             "\"value\":\"50") == std::string::npos)
    state.SkipWithError("the keystrokes did not reach the block");
}
BENCHMARK(BM_LogicCommandParameterKeystroke)->Unit(benchmark::kMicrosecond);

}  // namespace
