#include "views/forms/ListDialog.h"

#include <QVBoxLayout>

#include "views/controls/OutsideClickClose.h"
#include "views/controls/ProjectKnxAddressesScope.h"
#include "views/forms/ListEditorDialog.h"

namespace orbisane::forms {

QVBoxLayout* openListDialog(QDialog* dialog, const ListDialogFrame& frame) {
  dialog->setFixedSize(frame.size);
  // The address fields of the items' forms offer the project's imported addresses.
  if (frame.knxGroupAddresses) new views::ProjectKnxAddressesScope(dialog, *frame.knxGroupAddresses);
  QVBoxLayout* column = listDialogColumn(dialog, frame.key, frame.title, frame.subtitle);
  if (frame.underTitle != nullptr) column->addWidget(frame.underTitle);
  return column;
}

void finishListDialog(QDialog* dialog, QVBoxLayout* column, ListFormFrame& list,
                      const ListDialogFrame& frame) {
  if (!frame.addFirstText.isEmpty())
    addFirstItemButton(list, frame.key, frame.addFirstText, frame.addFirstLook);
  column->addWidget(&list, 1);
  addListDialogFooter(dialog, column, frame.key);
  if (frame.closedByOutsideClick) views::closeOnOutsideClick(dialog);
}

}  // namespace orbisane::forms
