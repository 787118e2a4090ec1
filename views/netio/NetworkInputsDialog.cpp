/*
 * Fills the shared list dialog with what virtual inputs need: their form, how to create, clone and
 * label them, and the way into the data-format dialog. Edits from that second dialog come back
 * through replaceInput(), which changes one element in a copy of the list, puts the list back and
 * then tells the owner.
 */
#include "views/netio/NetworkInputsDialog.h"

#include "views/netio/DataFormatDialog.h"
#include "views/netio/NetworkInputRows.h"

namespace orbisane::views::netio {

namespace {

using R = NetworkInput;

forms::ListFormSpec<R> inputsSpec(std::function<void()> openFormat) {
  forms::ListFormSpec<R> spec;
  spec.form = networkInputForm(std::move(openFormat));
  spec.newItem = [](std::size_t) { return createNetworkInput(); };
  spec.look.selectedRow = forms::SelectedRowTint{};
  spec.row = networkInputRowText;
  spec.clone = [](const R& source, const std::vector<R>&) { return cloneNetworkInput(source); };
  return spec;
}

}  // namespace

// The request is taken by reference, so its callback is copied for replaceInput() to use after
// construction.
NetworkInputsDialog::NetworkInputsDialog(const NetworkInputsRequest& request, QWidget* parent)
    : ListDialog(request, parent), onChanged_(request.onChanged) {
  buildList({.key = "network-inputs",
             .title = "Virtual Inputs Editor",
             .subtitle = "Poll or listen for external data and expose it as a reusable system value, with "
                         "optional KNX forwarding.",
             .size = {1080, 680},
             .listWidth = 300,
             .countWord = "VIRTUAL INPUTS",
             .itemName = "network-input",
             .noSelectionText = "Select or add a virtual input to edit."},
            inputsSpec([this] { openFormat(); }), request);
}

NetworkInputsDialog::~NetworkInputsDialog() = default;

std::unique_ptr<DataFormatDialog> NetworkInputsDialog::formatDialog() {
  const std::optional<std::size_t> at = list().selected();
  if (!at) return nullptr;
  // The position is captured by value, so a later change of selection does not redirect the edits.
  return std::make_unique<DataFormatDialog>(
      list().items()[*at], [this, place = *at](const R& next) { replaceInput(place, next); }, this);
}

void NetworkInputsDialog::openFormat() {
  // The dialog has both a Qt parent and a unique_ptr; the latter deletes it when exec() returns,
  // and Qt then takes it off the parent's children.
  if (std::unique_ptr<DataFormatDialog> dialog = formatDialog()) dialog->exec();
}

// The input the data-format dialog handed back takes the place of the input it was opened on (the
// dialog is modal, so that input stays where it was; another input may have the same id).
void NetworkInputsDialog::replaceInput(std::size_t place, const NetworkInput& next) {
  std::vector<R> items = list().items();
  // Drops the edit if the place is past the end or now holds an input with another id. The bounds
  // check must come first: with two inputs, items[2] would be out of range.
  if (place >= items.size() || items[place].id() != next.id()) return;
  items[place] = next;
  list().setItems(std::move(items));
  if (onChanged_) onChanged_(list().items());
}

}  // namespace orbisane::views::netio
