/*
 * Puts one text field in a modal box and turns the way it was closed into an optional text. ask()
 * waits in exec() and only then reads answer(), which depends on the dialog's result. The caller
 * must expect an empty text as well as no value.
 */
#include "views/appletv/AppleTvPinDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "views/controls/DialogParts.h"

namespace orbisane::views::appletv {

AppleTvPinDialog::AppleTvPinDialog(const QString& tvName, const QString& kind, QWidget* parent)
    : QDialog(parent) {
  // Any kind other than "companion" gets the title for the remote.
  const QString title = kind == "companion" ? "Pair apps and power" : "Pair the remote";
  setObjectName("appletv-pin-dialog");
  setWindowTitle(title);
  styleAsWhiteDialog(this);
  QVBoxLayout* column = dialogColumn(this, 12);
  column->addWidget(sectionHeading(title));
  auto* text = new QLabel("Type the PIN shown on " + tvName + ".");
  text->setTextFormat(Qt::PlainText);
  text->setWordWrap(true);
  column->addWidget(text);
  pin_ = new QLineEdit;
  pin_->setObjectName("appletv-pin");
  pin_->setPlaceholderText("1234");
  // A hint for on-screen keyboards only; other characters can still be typed, and answer() does
  // not check for digits.
  pin_->setInputMethodHints(Qt::ImhDigitsOnly);
  styleFieldInput(pin_);
  column->addWidget(pin_);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  QPushButton* cancel = plainButton("Cancel");
  cancel->setObjectName("appletv-pin-cancel");
  // With auto-default off on both buttons, Enter in the field accepts through returnPressed alone
  // and cannot trigger "Cancel".
  cancel->setAutoDefault(false);
  QPushButton* ok = accentButton("Pair");
  ok->setObjectName("appletv-pin-ok");
  ok->setAutoDefault(false);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(pin_, &QLineEdit::returnPressed, this, &QDialog::accept);
  buttons->addWidget(cancel);
  buttons->addWidget(ok);
  column->addLayout(buttons);
  setFocusProxy(pin_);
  pin_->setFocus();
}

// The result is Rejected until the dialog is accepted, so asking early also gives no value.
std::optional<QString> AppleTvPinDialog::answer() const {
  if (result() != QDialog::Accepted) return std::nullopt;
  return pin_->text().trimmed();
}

std::optional<QString> AppleTvPinDialog::ask(const QString& tvName, const QString& kind, QWidget* parent) {
  AppleTvPinDialog dialog(tvName, kind, parent);
  dialog.exec();
  return dialog.answer();
}

}  // namespace orbisane::views::appletv
