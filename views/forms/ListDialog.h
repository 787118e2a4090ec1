#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QDialog>
#include <QSize>
#include <QString>

#include "models/KnxGroupAddress.h"
#include "orbisane_app_export.h"
#include "views/forms/ListEditorDialog.h"
#include "views/forms/ListForm.h"
#include "views/forms/ListRequest.h"

class QVBoxLayout;

// The dialogs that edit one list of a record (automations, formulas, MQTT bindings, CAN signals and
// commands, network inputs and outputs, indoor units, watering zones, stored values, gates, Modbus
// devices, Zigbee devices, rules, feedback states): the title row with its close icon, a line under it, the
// items in a list under their counted heading with the add icon beside it (or an outlined add button under
// it), the selected item's form on the right, and Cancel and "Save Changes" at the bottom. The dialog works
// on its own copy of the list and hands the whole list to the owner after every change, so the close icon and
// both buttons only close it. Each item keeps its form, and what was typed in it, while the dialog is open.
namespace orbisane::forms {

// How a list dialog's title row and footer stand.
enum class DialogBands {
  // The title row in the dialogs' title type; the close icon, Cancel and "Save Changes" all accept the
  // dialog.
  Standard,
  // The device dialogs' bands (views/controls/ListDialogBands.h): the title in large bold type
  // ("<key>-title") with a line under its row, the column 20 pixels from the sides; the close icon and
  // Cancel reject the dialog, "Save Changes" accepts it.
  Large,
};

// What a list dialog says of itself; the frame builds the rest.
struct ListDialogFrame {
  std::string key{};   // names the dialog and its widgets ("automations": "automations-close", …)
  QString title{};     // the window's title and the title row's
  QString subtitle{};  // the muted line under the title ("<key>-subtitle"); empty: none
  // The owner's own line under the title, in place of the subtitle; the frame takes it (large bands:
  // in the title's band, over the line under it).
  QWidget* underTitle = nullptr;
  QSize size{};       // the dialog's fixed size (its first size when resizable)
  int listWidth = 0;  // the list's width
  // The heading over the list: countWord + " (n)"; empty: none.
  std::string countWord{};
  // Names each item's form "<itemName>-form-<id>" and its fields "<itemName>-<field>", and keeps each
  // item's form by the item's id.
  std::string itemName{};
  std::string noSelectionText{};  // in place of the form while nothing is selected ("<key>-empty")
  QString addFirstText{};         // a button there that adds an item ("<key>-add-first"); empty: none
  AddFirstLook addFirstLook = AddFirstLook::Outlined;
  // The project's imported KNX group addresses, offered by the items' address fields.
  std::optional<std::vector<KnxGroupAddress>> knxGroupAddresses{};
  bool closedByOutsideClick = false;  // a click beside the dialog closes it as Cancel does
  DialogBands bands = DialogBands::Standard;
  QString dialogName{};    // the dialog's own name; empty: the key
  bool resizable = false;  // size is the dialog's first size, which the user may change, not a fixed one
  // Large bands: a filled "Save" with a check ("<key>-save") before the close icon, in place of the
  // footer.
  bool saveBesideTitle = false;
  // Standard bands: a single filled button reading doneText ("<key>-done") that closes the dialog, in
  // place of Cancel and "Save Changes"; empty: those two.
  QString doneText{};
  // Large bands: the dialog is modal as soon as it is shown, not only when its owner runs it modally
  // (the standard bands always are).
  bool shownModal = false;
};

// The dialog's column with the title row and the line under it, at its size.
ORBISANE_APP_EXPORT QVBoxLayout* openListDialog(QDialog* dialog, const ListDialogFrame& frame);
// The list in the column, the add-first button, the footer, and the close by a click outside.
ORBISANE_APP_EXPORT void finishListDialog(QDialog* dialog, QVBoxLayout* column, ListFormFrame& list,
                                          const ListDialogFrame& frame);

// What the frame sets in the list's spec: its key, the counted heading with the add icon beside it,
// the list's width, the scrolled form and the names of the items' forms.
template <class Item>
void applyListDialogFrame(ListFormSpec<Item>& spec, const ListDialogFrame& frame) {
  spec.key = frame.key;
  spec.emptyText = frame.noSelectionText;
  // The add icon stands by the heading unless the list's own add button stands elsewhere.
  spec.look.addBesideHeading = !spec.look.addUnderHeading && !spec.look.wordedButtons;
  spec.look.listWidth = frame.listWidth;
  spec.look.scrolledDetail = true;
  if (!frame.countWord.empty()) {
    spec.countHeading = [word = frame.countWord](std::size_t count) {
      return word + " (" + std::to_string(count) + ")";
    };
  }
  if constexpr (requires(const Item& item) { std::string(item.id()); }) {
    if (frame.itemName.empty()) return;
    spec.id = [](const Item& item) { return item.id(); };
    spec.formNames = frame.itemName + "-form-";
    spec.fieldNames = frame.itemName;
    spec.idInFieldNames = false;
  }
}

// A list dialog over items of one kind; the dialog builds its frame with buildList in its constructor.
template <class Item>
class ListDialog : public QDialog {
 public:
  ListForm<Item>& list() const { return *list_; }
  // The selected item's id; none while nothing is selected.
  std::optional<std::string> selectedId() const {
    const std::optional<std::size_t> at = list_->selected();
    if (!at) return std::nullopt;
    return list_->items()[*at].id();
  }

 protected:
  explicit ListDialog(QWidget* parent) : QDialog(parent) {}
  // Whether buildList made the list (what the owner builds before it may ask).
  bool listBuilt() const { return list_ != nullptr; }
  // The dialog of a list request: over `parent`, or without one over the request's window.
  template <class... Offers>
  ListDialog(const ListRequest<Item, Offers...>& request, QWidget* parent)
      : QDialog(parent != nullptr ? parent : request.parent) {}

  // Builds the dialog around the list `spec` describes, which takes what the frame sets in it.
  void buildList(const ListDialogFrame& frame, ListFormSpec<Item> spec, std::vector<Item> items,
                 typename ListForm<Item>::Change onChanged) {
    QVBoxLayout* column = openListDialog(this, frame);
    applyListDialogFrame(spec, frame);
    list_ = new ListForm<Item>(std::move(spec), std::move(items), std::move(onChanged), this);
    finishListDialog(this, column, *list_, frame);
  }
  // Builds the dialog around the request's list, whose items' address fields offer the request's
  // imported group addresses; every new list goes to the request's callback.
  template <class... Offers>
  void buildList(ListDialogFrame frame, ListFormSpec<Item> spec,
                 const ListRequest<Item, Offers...>& request) {
    frame.knxGroupAddresses = request.knxGroupAddresses;
    buildList(frame, std::move(spec), request.items, request.onChanged);
  }

 private:
  ListForm<Item>* list_ = nullptr;
};

}  // namespace orbisane::forms
