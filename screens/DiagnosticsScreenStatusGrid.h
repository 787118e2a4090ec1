#pragma once

#include <QWidget>

#include "views/diagnostics/DiagnosticsInputs.h"

namespace orbisane::screens {

// The engine status grid of the Local Diagnostics screen: one card per local engine, wrapping to
// further rows, each marked READY when its engine is switched on and PLANNED otherwise.
class EngineStatusGrid : public QWidget {
  Q_OBJECT
 public:
  explicit EngineStatusGrid(QWidget* parent = nullptr);

  // Marks each card from the engines' current switches.
  void showInputs(const views::diagnostics::DiagnosticsInputs& inputs);
};

}  // namespace orbisane::screens
