#pragma once

// The formula engine's and the automation service's forms on an open project (EngineFormPane), their
// Configure buttons handing their requests to the test, and the real dialogs made from those requests
// and kept by the test instead of run modally.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "views/EngineFormPane.h"
#include "views/automation/AutomationsDialog.h"
#include "views/automation/FormulasDialog.h"

namespace orbisane::testing {

// A project with two imported group addresses and the block under its key (none: without one).
Json automationProjectMap(const std::string& blockKey, Json block);

class FormulaEnginePane : public EngineFormPane {
 public:
  FormulaEnginePane() : EngineFormPane("formulaEngine", "internal-service:formula-engine") {}
  void TearDown() override;

  void open(Json formulaEngine = nullptr);
  // Presses Configure and shows the dialog of its request.
  views::automation::FormulasDialog& configure();

  template <class T = QWidget>
  T* inDialog(const QString& name) {
    return childNamed<T>(*dialog, name);
  }
  void click(const QString& name);
  // The variable's field ("name", "label", …) of the formula at the place in the editing state.
  QString variableField(std::size_t formula, std::size_t variable, const char* field);
  // The formulas as the editing state holds them, as the saved file holds them after an autosave.
  Json heldList() { return held()["expressions"]; }
  Json savedList();

  std::optional<views::automation::FormulasRequest> asked;
  std::unique_ptr<views::automation::FormulasDialog> dialog;
  int reports = 0;  // lists the dialog handed back
};

class AutomationPane : public EngineFormPane {
 public:
  AutomationPane() : EngineFormPane("automation", "internal-service:automation") {}
  void TearDown() override;

  void open(Json automation = nullptr);
  views::automation::AutomationsDialog& configure();

  template <class T = QWidget>
  T* inDialog(const QString& name) {
    return childNamed<T>(*dialog, name);
  }
  void click(const QString& name);
  Json heldList() { return held()["automations"]; }
  Json savedList();
  // The chips' texts of the selected automation.
  std::vector<std::string> chipTexts();

  std::optional<views::automation::AutomationsRequest> asked;
  std::unique_ptr<views::automation::AutomationsDialog> dialog;
  int reports = 0;
};

}  // namespace orbisane::testing
