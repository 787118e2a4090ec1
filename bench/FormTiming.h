#pragma once

// What the form benchmarks share: finding the form the inspector shows, timing a selection, and
// timing keystrokes in a field.
#include <string>

#include <QString>

class QLineEdit;
class QWidget;

namespace benchmark {
class State;
}

namespace orbisane::document {
class EditorShellPageState;
}

namespace orbisane::bench {

// The shown widget named "<stem>-<id>" under the column (a form of that object), or none.
QWidget* shownForm(const QWidget& column, const std::string& stem, const std::string& id);

// Each iteration selects the object `id`, with a selection of `other` in between that is not timed.
void timeSelecting(benchmark::State& state, document::EditorShellPageState& editor, const std::string& other,
                   const std::string& id);

// Each iteration types the character at the end of the field or takes it back, in turns, and lets the
// window handle what that caused.
void timeKeystrokes(benchmark::State& state, QLineEdit& field, const QString& character);

}  // namespace orbisane::bench
