/*
 * Builds a modal prompt around one text field and lets ask() run it and hand back the answer.
 * Enter in the field and the Save button both lead to accept(), Cancel leads to reject(), and
 * ask() turns a result other than Accepted into no answer. The text comes back exactly as typed,
 * blank or not, so trimming is left to the caller.
 */
#include "views/projects/NameDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "theme/AppStyle.h"
#include "theme/Fonts.h"
#include "views/controls/DialogParts.h"
#include "views/controls/ProjectManagerDialogWidgets.h"

namespace orbisane::views {

NameDialog::NameDialog(const QString& title, const QString& label, const QString& hint,
                       const QString& initialValue, Content content, QWidget* parent)
    : QDialog(parent), field_(new QLineEdit(initialValue)) {
  setObjectName("project-manager-name-dialog");
  setWindowTitle(title);
  setModal(true);
  // A path prompt is 620 pixels wide instead of 460, so that more of a long path is visible.
  setFixedWidth(content == Content::filePath ? 620 : 460);
  styleAsWhiteDialog(this);
  theme::withProjectManagerFont(this);

  QVBoxLayout* layout = dialogColumn(this, 8);
  auto* heading = new QLabel(title);
  heading->setFont(sizedFont(this, 18, QFont::Bold));
  layout->addWidget(heading);
  layout->addSpacing(6);

  field_->setObjectName("project-manager-name-field");
  field_->setPlaceholderText(hint);
  styleFieldInput(field_);
  connect(field_, &QLineEdit::returnPressed, this, &QDialog::accept);
  layout->addWidget(captionedField(label, field_));
  layout->addSpacing(10);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  QPushButton* cancel = plainButton("Cancel");
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  buttons->addWidget(cancel);
  QPushButton* save = accentButton("Save");
  connect(save, &QPushButton::clicked, this, &QDialog::accept);
  buttons->addWidget(save);
  layout->addLayout(buttons);

  // The field look of every dialog, in the project manager's face, or the monospaced one for a path;
  // given once the field has its place in the dialog, so that it outlasts the move there.
  theme::setFontFace(field_,
                     content == Content::filePath ? theme::monospaceFont() : theme::projectManagerFont());
  field_->setFocus();
  closeOnOutsideClick(this);
}

QString NameDialog::text() const { return field_->text(); }

std::optional<QString> NameDialog::ask(QWidget* parent, const QString& title, const QString& label,
                                       const QString& hint, const QString& initialValue, Content content) {
  // The dialog lives on the stack: exec() blocks until it closes, and the text is read before the
  // field goes with it.
  NameDialog dialog(title, label, hint, initialValue, content, parent);
  // An empty text after Save is still an answer; nullopt means that the prompt was not confirmed.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.text();
}

}  // namespace orbisane::views
