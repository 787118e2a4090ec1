/*
 * Builds a two-button question dialog and reduces its answer to a bool.
 */
#include "views/controls/DestructiveQuestion.h"

#include <QPushButton>

#include "views/controls/DialogParts.h"
#include "views/controls/QuestionDialog.h"

namespace orbisane::views {

bool confirmDestructive(const DestructiveQuestion& question, QWidget* parent) {
  constexpr int kRemove = 1;
  QuestionDialog dialog(question.name, question.title, question.text, parent);
  QPushButton* cancel = plainButton("Cancel");
  cancel->setObjectName(question.cancelName);
  dialog.addAnswer(cancel, QuestionDialog::kNoAnswer);
  QPushButton* remove = destructiveButton(question.action);
  remove->setObjectName(question.actionName);
  dialog.addAnswer(remove, kRemove);
  // Consent is the exact value kRemove; whatever else ask() returns, Cancel's kNoAnswer included,
  // comes out as false.
  return dialog.ask() == kRemove;
}

}  // namespace orbisane::views
