#pragma once

#include <string>
#include <utility>

#include <QDialog>
#include <QVBoxLayout>

#include "views/can/CanPropertiesForm.h"
#include "views/controls/ProjectKnxAddressesScope.h"
#include "views/forms/ListEditorDialog.h"
#include "views/forms/ListForm.h"

// The one frame of the CAN signals and commands dialogs: the title and its line of explanation, the
// list under its counted heading with the add icon beside it ("<key>-add", tool tip "Add") and Clone
// and Remove under it while an item is selected, the selected item's form on the right, or with none
// the centred "Add the first one" ("<key>-add-first"), and Cancel and Save Changes, which only close.
namespace orbisane::views::can {

// What one of the two dialogs puts in the frame.
template <class Item>
struct CanListFrame {
  std::string key;  // "can-signals"
  QString title;    // "CAN Signals"
  QString subtitle;
  std::string heading;             // "SIGNALS"
  forms::ListFormSpec<Item> spec;  // the item's form, names, rows, maker and clone rule
};

template <class Item>
forms::ListForm<Item>* buildCanListDialog(QDialog* dialog, CanListFrame<Item> frame,
                                          const CanListRequest<Item>& request) {
  constexpr int kWidth = 860;
  constexpr int kHeight = 640;
  constexpr int kListWidth = 260;
  QVBoxLayout* column = forms::listDialogColumn(dialog, frame.key, frame.title, frame.subtitle);
  dialog->setFixedSize(kWidth, kHeight);
  new ProjectKnxAddressesScope(dialog, request.knxGroupAddresses);
  forms::ListFormSpec<Item>& spec = frame.spec;
  spec.key = frame.key;
  spec.emptyText = {};
  spec.look.addBesideHeading = true;
  spec.look.listWidth = kListWidth;
  spec.look.moveButtons = false;  // the items keep the order they were added in
  spec.look.scrolledDetail = true;
  spec.look.selectedRow = forms::SelectedRowTint{};
  spec.clonePlace = forms::ClonePlace::AtEnd;
  spec.afterRemove = forms::SelectAfterRemove::First;
  spec.countHeading = [heading = frame.heading](std::size_t count) {
    return heading + " (" + std::to_string(count) + ")";
  };
  spec.emptyListButton.clear();
  auto* list = new forms::ListForm<Item>(std::move(spec), request.items, request.onChanged, dialog);
  column->addWidget(list, 1);
  forms::addFirstItemButton(*list, frame.key, "Add the first one");
  forms::addListDialogFooter(dialog, column, frame.key);
  return list;
}

}  // namespace orbisane::views::can
