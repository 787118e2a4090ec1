#include "views/controls/QuestionDialog.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "views/controls/DialogParts.h"
#include "views/controls/OutsideClickClose.h"

namespace orbisane::views {

QuestionDialog::QuestionDialog(const QString& objectName, const QString& title, const QString& text,
                               QWidget* parent)
    : QDialog(parent) {
  setObjectName(objectName);
  setWindowTitle(title);
  setModal(true);
  setFixedWidth(kWidth);
  styleAsWhiteDialog(this);
  closeOnOutsideClick(this);
  QVBoxLayout* layout = dialogColumn(this, 10);
  layout->addWidget(dialogTitleRow(title, QIcon(), "Close", [this] { reject(); }));
  auto* question = new QLabel(text);
  question->setObjectName("question-text");
  // A question may carry a name that came from a shared project ("<img src=...>"): shown as written,
  // never as rich text, which would read the pictures it names from the disk.
  question->setTextFormat(Qt::PlainText);
  question->setWordWrap(true);
  layout->addWidget(question);
  layout->addSpacing(8);
  answers_ = new QHBoxLayout;
  answers_->addStretch(1);
  layout->addLayout(answers_);
}

void QuestionDialog::addAnswer(QPushButton* button, int answer) {
  answers_->addWidget(button);
  connect(button, &QPushButton::clicked, this, [this, answer] { done(answer); });
}

int QuestionDialog::ask() { return exec(); }

}  // namespace orbisane::views
