#pragma once

#include <string>
#include <utility>

#include <QString>

#include "views/can/CanPropertiesForm.h"
#include "views/forms/ListDialog.h"

// The one frame of the CAN signals and commands dialogs: the list dialogs' frame with the list under
// its counted heading, Clone and Remove under it while an item is selected (the items keep the order
// they were added in), the selected row tinted, or with no item the centred "Add the first one"
// ("<key>-add-first"); a clone is appended and the first item is selected after a removal.
namespace orbisane::views::can {

// What one of the two dialogs puts in the frame.
template <class Item>
struct CanListFrame {
  std::string key;  // "can-signals"
  QString title;    // "CAN Signals"
  QString subtitle;
  std::string heading;   // "SIGNALS"
  std::string itemName;  // "can-signal": its form "can-signal-form-<id>", its fields "can-signal-<field>"
  forms::ListFormSpec<Item> spec;  // the item's form, rows, maker and clone rule
};

template <class Item>
class CanListDialog : public forms::ListDialog<Item> {
 protected:
  CanListDialog(const forms::ListRequest<Item>& request, QWidget* parent)
      : forms::ListDialog<Item>(request, parent) {}

  void buildCanList(CanListFrame<Item> frame, const forms::ListRequest<Item>& request) {
    forms::ListFormSpec<Item>& spec = frame.spec;
    spec.look.moveButtons = false;
    spec.look.selectedRow = forms::SelectedRowTint{};
    spec.clonePlace = forms::ClonePlace::AtEnd;
    spec.afterRemove = forms::SelectAfterRemove::First;
    this->buildList({.key = frame.key,
                     .title = frame.title,
                     .subtitle = frame.subtitle,
                     .size = {860, 640},
                     .listWidth = 260,
                     .countWord = frame.heading,
                     .itemName = frame.itemName,
                     .addFirstText = "Add the first one"},
                    std::move(spec), request);
  }
};

}  // namespace orbisane::views::can
