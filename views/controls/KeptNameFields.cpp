/*
 * Keeps one line edit per id behind a QPointer, so a field deleted together with its row reads as
 * null and is made again on the next request. Call detachAll() before clearing rows to keep the
 * fields alive.
 */
#include "views/controls/KeptNameFields.h"

#include <QLineEdit>

#include "views/controls/DialogParts.h"
#include "views/controls/RetiredWidget.h"

namespace orbisane::views {

QLineEdit* KeptNameFields::field(const std::string& id, const QString& name, const QString& objectName,
                                 std::function<void(const QString&)> onEdited) {
  QPointer<QLineEdit>& field = fields_[id];
  // A kept field comes back untouched: name, objectName and onEdited count only when it is made.
  if (field) return field;
  field = new QLineEdit(name, owner_);
  field->setObjectName(objectName);
  styleFieldInput(field);
  QObject::connect(field, &QLineEdit::textEdited, owner_, std::move(onEdited));
  return field;
}

void KeptNameFields::detachAll() {
  for (auto& [id, field] : fields_) {
    if (field) field->setParent(nullptr);  // kept for the new row
  }
}

void KeptNameFields::drop(const std::string& id) {
  const auto found = fields_.find(id);
  if (found == fields_.end()) return;
  if (QLineEdit* field = found->second) {
    retireWidget(field);
  }
  fields_.erase(found);
}

}  // namespace orbisane::views
