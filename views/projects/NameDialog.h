#pragma once

#include <optional>

#include <QDialog>

#include "orbisane_app_export.h"

class QLineEdit;

namespace orbisane::views {

// The project manager's small prompt: a title, one captioned text field that starts with a value and
// has the focus, and "Cancel" and "Save". "Save" or Enter closes it with the text; "Cancel", the
// close of the window or a click outside closes it with nothing.
class ORBISANE_APP_EXPORT NameDialog : public QDialog {
  Q_OBJECT
 public:
  // A file path is written in the monospaced face, in a wider field.
  enum class Content { name, filePath };

  NameDialog(const QString& title, const QString& label, const QString& hint, const QString& initialValue,
             Content content = Content::name, QWidget* parent = nullptr);

  // Shows the prompt modally and returns the text confirmed, or none.
  static std::optional<QString> ask(QWidget* parent, const QString& title, const QString& label,
                                    const QString& hint = {}, const QString& initialValue = {},
                                    Content content = Content::name);

  QString text() const;

 private:
  QLineEdit* field_;
};

}  // namespace orbisane::views
