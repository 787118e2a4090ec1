/*
 * Finds an object's form by widget name and times selections and keystrokes, turning the event
 * loop inside the timed part so that work posted by a change counts too.
 */
#include "FormTiming.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QWidget>

#include "document/EditorShellPageState.h"

namespace orbisane::bench {

QWidget* shownForm(const QWidget& column, const std::string& stem, const std::string& id) {
  for (QWidget* shown : column.findChildren<QWidget*>(QString::fromStdString(stem + "-" + id))) {
    if (shown->isVisible()) return shown;
  }
  return nullptr;
}

void timeSelecting(benchmark::State& state, document::EditorShellPageState& editor, const std::string& other,
                   const std::string& id) {
  for (auto _ : state) {
    state.PauseTiming();
    editor.selectObject(other);
    QApplication::processEvents();
    // Widgets released with deleteLater may outlast processEvents, so they are destroyed here,
    // untimed, before the next selection.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.ResumeTiming();
    editor.selectObject(id);
    QApplication::processEvents();
  }
}

void timeKeystrokes(benchmark::State& state, QLineEdit& field, const QString& character) {
  field.setFocus();
  field.end(false);
  bool typed = false;
  for (auto _ : state) {
    // The text grows by at most one character; an odd number of iterations leaves that character
    // in the field.
    if (typed) {
      field.backspace();
    } else {
      field.insert(character);
    }
    typed = !typed;
    QApplication::processEvents();
  }
}

}  // namespace orbisane::bench
