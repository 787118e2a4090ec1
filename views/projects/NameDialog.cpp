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
  setFixedWidth(content == Content::filePath ? 620 : 460);
  styleAsWhiteDialog(this);
  theme::withProjectManagerFont(this);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(24, 20, 24, 18);
  layout->setSpacing(8);
  auto* heading = new QLabel(title);
  heading->setFont(sizedFont(this, 18, QFont::Bold));
  layout->addWidget(heading);
  layout->addSpacing(6);

  auto* caption = new QLabel(label);
  caption->setFont(sizedFont(this, 12, QFont::Medium));
  caption->setStyleSheet("color: #5A5E6B;");
  layout->addWidget(caption);
  field_->setObjectName("project-manager-name-field");
  field_->setPlaceholderText(hint);
  field_->setFont(content == Content::filePath ? sizedMonospaceFont(13) : sizedFont(this, 14));
  field_->setMinimumHeight(theme::kInputHeight);
  connect(field_, &QLineEdit::returnPressed, this, &QDialog::accept);
  layout->addWidget(field_);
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

  field_->setFocus();
  closeOnOutsideClick(this);
}

QString NameDialog::text() const { return field_->text(); }

std::optional<QString> NameDialog::ask(QWidget* parent, const QString& title, const QString& label,
                                       const QString& hint, const QString& initialValue, Content content) {
  NameDialog dialog(title, label, hint, initialValue, content, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.text();
}

}  // namespace orbisane::views
