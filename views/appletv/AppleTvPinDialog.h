#pragma once

#include <optional>

#include <QDialog>
#include <QString>

#include "orbisane_app_export.h"

class QLineEdit;

namespace orbisane::views::appletv {

// Asks for the PIN that an Apple TV shows while it pairs. "Pair" and Enter in the field answer with
// the field's text trimmed; "Cancel" and any other way of closing answer nothing.
class ORBISANE_APP_EXPORT AppleTvPinDialog : public QDialog {
  Q_OBJECT
 public:
  // kind: "companion" (apps and power) or "airplay" (the remote).
  AppleTvPinDialog(const QString& tvName, const QString& kind, QWidget* parent = nullptr);

  // Runs the dialog modally and gives its answer.
  static std::optional<QString> ask(const QString& tvName, const QString& kind, QWidget* parent);

  std::optional<QString> answer() const;

 private:
  QLineEdit* pin_ = nullptr;
};

}  // namespace orbisane::views::appletv
