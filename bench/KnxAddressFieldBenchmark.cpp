// The KNX address field with an import of 20,000 group addresses: focusing the empty field until its
// list of every address is painted, and one typed key until the filtered list is painted. Target:
// under 16 ms (one frame) per key, in the field alone and in the inspector around it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QVBoxLayout>

#include <string>
#include <vector>

#include "ProjectFixture.h"
#include "document/EditorShellPageState.h"
#include "support/LargeKnxImport.h"
#include "views/controls/KnxAddressField.h"
#include "views/controls/ProjectKnxAddressesScope.h"
#include "views/inspector/RightPanel.h"

namespace {

using orbisane::KnxGroupAddress;
using orbisane::views::KnxAddressField;

const std::vector<KnxGroupAddress>& largeImport() { return orbisane::testing::largeKnxImport(); }

// The key as the keyboard sends it, then the frame that paints what it changed.
void pressKey(QLineEdit* edit, int key, const QString& text = {}) {
  QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(edit, &down);
  QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(edit, &up);
  QApplication::processEvents();
}

// A shown window with the field over the import and another field that holds the focus at first.
struct FieldWindow {
  QWidget window;
  KnxAddressField* field;
  QLineEdit* other;

  FieldWindow() {
    auto* layout = new QVBoxLayout(&window);
    field = new KnxAddressField("knx-field", "e.g., 1/1/1", &window);
    other = new QLineEdit(&window);
    layout->addWidget(field);
    layout->addWidget(other);
    field->setAddresses(largeImport());
    window.resize(400, 120);
    window.show();
    window.activateWindow();
    QApplication::processEvents();
    other->setFocus();
  }
  void press(int key, const QString& text = {}) { pressKey(field->edit(), key, text); }
};

void countRows(benchmark::State& state, const FieldWindow& w) {
  state.counters["imported"] = static_cast<double>(w.field->addresses().size());
  state.counters["rows"] = static_cast<double>(w.field->suggestionView()->model()->rowCount());
}

// The empty field taking the focus with an import it has not searched yet.
void BM_KnxAddressFieldFocusEmpty(benchmark::State& state) {
  FieldWindow w;
  for (auto _ : state) {
    state.PauseTiming();
    w.other->setFocus();
    w.field->setAddresses(largeImport());  // as after an import: nothing searched yet
    QApplication::processEvents();
    state.ResumeTiming();
    w.field->edit()->setFocus();
    QApplication::processEvents();
  }
  if (!w.field->suggestionList()->isVisible()) state.SkipWithError("the list did not open");
  countRows(state, w);
}
BENCHMARK(BM_KnxAddressFieldFocusEmpty)->Unit(benchmark::kMillisecond);

// The first key typed after an import, in the focused empty field: the import's lower-cased texts
// are made on the way.
void BM_KnxAddressFieldFirstKeyAfterImport(benchmark::State& state) {
  FieldWindow w;
  w.field->edit()->setFocus();
  for (auto _ : state) {
    state.PauseTiming();
    w.field->edit()->clear();
    w.field->setAddresses(largeImport());
    QApplication::processEvents();
    state.ResumeTiming();
    w.press(Qt::Key_K, "k");
  }
  countRows(state, w);
}
BENCHMARK(BM_KnxAddressFieldFirstKeyAfterImport)->Unit(benchmark::kMillisecond);

struct Typing {
  const char* before;  // the field's text when the key comes
  char key;
};
constexpr Typing kTyping[] = {
    {"", '1'},             // the widest: 12,629 of 20,000 addresses hold a 1
    {"", 'k'},             // by name
    {"1/", '2'},           // narrowing an address
    {"kitchen lig", 'h'},  // narrowing a name
};

// One key typed into the field holding a text, its list open; the key is taken back untimed.
void BM_KnxAddressFieldTypesOneKey(benchmark::State& state) {
  const Typing& typing = kTyping[state.range(0)];
  FieldWindow w;
  w.field->edit()->setFocus();
  w.field->edit()->setText(typing.before);
  QApplication::processEvents();
  const QString text(QChar::fromLatin1(typing.key));
  const int key = QChar(typing.key).toUpper().unicode();
  for (auto _ : state) {
    w.press(key, text);
    state.PauseTiming();
    w.press(Qt::Key_Backspace);
    state.ResumeTiming();
  }
  w.press(key, text);
  countRows(state, w);
  state.SetLabel(std::string("\"") + typing.before + "\" + " + typing.key);
}
BENCHMARK(BM_KnxAddressFieldTypesOneKey)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// A key taken back (Backspace) widens the list again: the whole import is searched.
void BM_KnxAddressFieldBackspace(benchmark::State& state) {
  FieldWindow w;
  w.field->edit()->setFocus();
  w.field->edit()->setText("kitchen light");
  QApplication::processEvents();
  for (auto _ : state) {
    w.press(Qt::Key_Backspace);
    state.PauseTiming();
    w.press(Qt::Key_T, "t");
    state.ResumeTiming();
  }
  countRows(state, w);
}
BENCHMARK(BM_KnxAddressFieldBackspace)->Unit(benchmark::kMillisecond);

// An arrow key moving the highlight through the open list of every address.
void BM_KnxAddressFieldArrowKey(benchmark::State& state) {
  FieldWindow w;
  w.field->edit()->setFocus();
  QApplication::processEvents();
  for (auto _ : state) w.press(Qt::Key_Down);
  countRows(state, w);
}
BENCHMARK(BM_KnxAddressFieldArrowKey)->Unit(benchmark::kMillisecond);

// A form's field made under the project's scope, as a form is built: it takes the scope's list.
void BM_KnxAddressFieldTakesTheImport(benchmark::State& state) {
  QWidget form;
  new orbisane::views::ProjectKnxAddressesScope(&form, largeImport());
  for (auto _ : state) {
    KnxAddressField field("knx-field", "e.g., 1/1/1", &form);
    orbisane::views::ProjectKnxAddressesScope::follow(&field);
    benchmark::DoNotOptimize(field.addresses().data());
  }
}
BENCHMARK(BM_KnxAddressFieldTakesTheImport)->Unit(benchmark::kMillisecond);

// The first switch of a project whose import is the large one, its form shown in the inspector
// column, which the editing state refreshes after every change as the editor window does.
struct InspectedSwitch {
  orbisane::document::EditorShellPageState editor{false};
  orbisane::views::inspector::RightPanel column;
  KnxAddressField* field = nullptr;

  std::string firstSwitch() const {
    for (const auto& object : editor.objects) {
      if (object->type == "switch") return object->id;
    }
    return {};
  }

  InspectedSwitch() : column(editor, nullptr) {
    orbisane::Json project = orbisane::bench::makeProjectMap(1, 1, 30);
    project["knxGroupAddresses"] = orbisane::Json::array();
    for (const KnxGroupAddress& address : largeImport())
      project["knxGroupAddresses"].push_back(address.toJson());
    editor.openProjectMap(project, "/projects/benchmark-knx.orbix");
    editor.onChanged = [this] { column.refresh(); };
    column.resize(550, 900);
    column.show();
    editor.selectPanel(editor.pages.front().panelId());
    editor.selectPage(editor.pages.front().id());
    editor.selectObject(firstSwitch());
    QApplication::processEvents();
    field = column.findChild<KnxAddressField*>();
  }
};

// One key typed into the switch's group-address field in the inspector: the object takes the text,
// the column refreshes and the field's list is filtered and painted. The key is taken back untimed.
void BM_KnxAddressFieldTypesOneKeyInTheInspector(benchmark::State& state) {
  InspectedSwitch inspected;
  if (inspected.field == nullptr || inspected.field->addresses().size() != largeImport().size()) {
    state.SkipWithError("no address field with the import in the inspector");
    return;
  }
  QLineEdit* edit = inspected.field->edit();
  edit->setFocus();
  edit->clear();
  QApplication::processEvents();
  for (auto _ : state) {
    pressKey(edit, Qt::Key_K, "k");
    state.PauseTiming();
    pressKey(edit, Qt::Key_Backspace);
    state.ResumeTiming();
  }
  pressKey(edit, Qt::Key_K, "k");
  state.counters["rows"] = static_cast<double>(inspected.field->suggestionView()->model()->rowCount());
}
BENCHMARK(BM_KnxAddressFieldTypesOneKeyInTheInspector)->Unit(benchmark::kMillisecond);

}  // namespace
