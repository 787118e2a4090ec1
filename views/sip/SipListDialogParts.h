#pragma once

#include <cstddef>
#include <string>
#include <utility>

#include <QSize>
#include <QString>

#include "views/forms/ListDialog.h"
#include "views/sip/SipGatewayPropertiesForm.h"

// What the SIP gateway's three list editors share besides the list dialogs' frame: the dialog's size
// and the look and rules of their lists.
namespace orbisane::views::sip {

struct SipListLook {
  std::string key;          // names the dialog and its list ("sip-accounts")
  QString title;            // "SIP Accounts Editor"
  QSize size;               // the dialog's fixed size
  std::string countWord;    // the heading over the list: countWord + " (n)"
  std::string addText;      // the add button's tool tip
  std::string glyph;        // the icon before each item's label
  std::string emptyText;    // in place of the form while nothing is selected
  std::string itemName;     // an item's form: "<itemName>-form-<id>", its fields "<itemName>-<field>"
  bool offersKnxAddresses;  // the items' address fields offer the project's imported addresses
};

// An item's label in the list: "(unnamed)" for an empty one.
std::string shownSipLabel(const std::string& label);

// A SIP list editor. The rules every SIP list shares: the counted heading in the small grey capitals
// with the add button beside it, one row per item with its icon and label (the selected one tinted,
// the list without a frame), a clone appended at the end, the first item selected after a removal.
template <class Item>
class SipListDialog : public forms::ListDialog<Item> {
 protected:
  explicit SipListDialog(const SipListRequest<Item>& request, QWidget* parent)
      : forms::ListDialog<Item>(request, parent) {}

  void buildSipList(const SipListLook& look, forms::ListFormSpec<Item> spec,
                    const SipListRequest<Item>& request) {
    spec.look.addText = look.addText;
    spec.look.selectedRow = forms::SelectedRowTint{.text = "#1F2330", .framed = false};
    spec.look.quietTexts = true;
    spec.row = [glyph = look.glyph](const Item& item, std::size_t) {
      return forms::ListRow{shownSipLabel(item.label()), glyph, false};
    };
    spec.clonePlace = forms::ClonePlace::AtEnd;
    spec.afterRemove = forms::SelectAfterRemove::First;
    forms::ListDialogFrame frame{.key = look.key,
                                 .title = look.title,
                                 .size = look.size,
                                 .listWidth = 300,
                                 .countWord = look.countWord,
                                 .itemName = look.itemName,
                                 .noSelectionText = look.emptyText};
    if (look.offersKnxAddresses) frame.knxGroupAddresses = request.knxGroupAddresses;
    this->buildList(frame, std::move(spec), request.items, request.onChanged);
  }
};

}  // namespace orbisane::views::sip
