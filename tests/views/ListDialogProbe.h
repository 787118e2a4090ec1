#pragma once

// A list editor dialog that a test makes and keeps open instead of running it modally: its controls by
// name, the fields of its item's form by their names after the form's prefix, and the rows of its list.
#include <string>

#include <QString>
#include <QStringList>

#include "views/WidgetLookup.h"

class QComboBox;
class QLineEdit;

namespace orbisane::testing {

class ListDialogProbe {
 public:
  // key: the dialog's names ("stored-values"); fieldPrefix: its item form's ("stored-value-").
  ListDialogProbe(std::string key, std::string fieldPrefix);
  virtual ~ListDialogProbe() = default;

  // Lets the dialog lay itself out and show what it was handed.
  static void settle();

  template <class T = QWidget>
  T* named(const QString& name) {
    return childNamed<T>(*probedDialog(), name);
  }
  QString field(const std::string& name) const;
  QLineEdit* line(const std::string& name);
  QComboBox* box(const std::string& name);
  void type(const std::string& name, const QString& text);
  // Whether the field is shown while the dialog is.
  bool shown(const std::string& name);
  // The texts of the rows of the list "<key>-list".
  QStringList rows();

 protected:
  virtual QWidget* probedDialog() = 0;

 private:
  std::string key_;
  std::string fieldPrefix_;
};

}  // namespace orbisane::testing
