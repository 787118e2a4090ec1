#pragma once

#include <QDialog>
#include <QString>

#include "orbisane_app_export.h"

class QHBoxLayout;
class QPushButton;

namespace orbisane::views {

// A small modal question in the look of the tool's dialogs: the title with a close button, the
// question, and the answer buttons at the right. A click outside it, Escape and the close button
// leave it without an answer.
class ORBISANE_APP_EXPORT QuestionDialog : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kNoAnswer = 0;
  static constexpr int kWidth = 420;

  QuestionDialog(const QString& objectName, const QString& title, const QString& text, QWidget* parent);

  // Adds an answer button after the ones there; pressing it closes the dialog with the answer, a
  // number above kNoAnswer.
  void addAnswer(QPushButton* button, int answer);

  // Shows the dialog and waits: the answer given, or kNoAnswer.
  int ask();

 private:
  QHBoxLayout* answers_ = nullptr;
};

}  // namespace orbisane::views
