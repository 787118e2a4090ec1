#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QWidget>

#include "models/AutomationStep.h"
#include "views/forms/FormTable.h"

class QHBoxLayout;
class QLabel;
class QPushButton;
class QShowEvent;
class QToolButton;
class QVBoxLayout;

namespace orbisane::forms {
class FieldEditor;
class FormView;
}  // namespace orbisane::forms

namespace orbisane::views::automation {

// The steps of an automation as the control of its `steps` row: a divider, the heading "STEPS" with
// its add icon ("<name>-add"), "No steps configured." ("<name>-none") while there are none, else a
// strip of chips ("<name>-chip-<n>", counted from 0) reading the position and the step's description,
// then, while a step is selected, Clone, Remove, Up and Down ("<name>-clone", "-remove", "-move-up",
// "-move-down") and the selected step's card ("automation-step-kind", "-group-address",
// "-data-type", "-value", "-duration", "-duration-time-base"). Each step keeps its card, with what was
// typed in it, while it is in the list; every change reports the whole new list once, a selection
// nothing. Whenever the editor comes into view (its automation was selected), its first step is
// selected.
class AutomationStepsEditor : public QWidget {
  Q_OBJECT
 public:
  AutomationStepsEditor(forms::FieldEditor& editor, std::vector<AutomationStep> steps);
  ~AutomationStepsEditor() override;

  // The control of the row.
  static forms::Control control();

  const std::vector<AutomationStep>& steps() const { return steps_; }
  std::optional<std::string> selectedId() const;
  // Selects the step at the place (none: no step).
  void select(std::optional<std::size_t> index);
  // Selects the first step, none when there is none.
  void selectFirst() { select(steps_.empty() ? std::nullopt : std::optional<std::size_t>(0)); }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QHBoxLayout* headingRow();
  QWidget* chipStrip();
  QWidget* stepButtons();
  void addStep();
  void cloneStep();
  void removeStep();
  void moveStep(int by);
  // A step is known by its card, not by its id: a file may hold two steps with one id.
  void edited(const forms::FormView* card, const AutomationStep& next);
  void fillChips();
  void showSelected();
  forms::FormView* cardOf(std::size_t index);
  void report() const;

  forms::FieldEditor& editor_;
  std::vector<AutomationStep> steps_;
  std::optional<std::size_t> selected_;
  std::vector<forms::FormView*> cards_;  // one per step, in list order; only the selected one is shown
  forms::FormView* shownCard_ = nullptr;
  QLabel* none_ = nullptr;
  QWidget* strip_ = nullptr;
  QHBoxLayout* chips_ = nullptr;
  QWidget* buttons_ = nullptr;
  QToolButton* moveUp_ = nullptr;
  QToolButton* moveDown_ = nullptr;
  QVBoxLayout* cardHolder_ = nullptr;
};

}  // namespace orbisane::views::automation
