#pragma once

#include <functional>
#include <map>
#include <string>

#include <QPointer>
#include <QString>

#include "orbisane_app_export.h"

class QLineEdit;
class QWidget;

namespace orbisane::views {

// The name fields of a dialog's rows, one per item id, kept while the dialog lives: rows made anew
// show the same field with its text, cursor and focus. A removed item's field goes with it, so an
// item given the freed id later starts from its own name.
class ORBISANE_APP_EXPORT KeptNameFields {
 public:
  explicit KeptNameFields(QWidget* owner) : owner_(owner) {}

  // The item's field, made on first use with its name as text; onEdited gets each edit of the user.
  QLineEdit* field(const std::string& id, const QString& name, const QString& objectName,
                   std::function<void(const QString&)> onEdited);
  // Takes every field out of the rows that are about to be cleared.
  void detachAll();
  void drop(const std::string& id);

 private:
  QWidget* owner_;
  std::map<std::string, QPointer<QLineEdit>> fields_;
};

}  // namespace orbisane::views
