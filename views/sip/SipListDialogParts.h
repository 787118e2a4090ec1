#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <QSize>
#include <QString>

#include "views/forms/ListForm.h"

class QDialog;
class QVBoxLayout;

// What the SIP gateway's three list editors share besides the list editors' frame: the dialog's size
// and the look and rules of their lists.
namespace orbisane::views::sip {

struct SipListLook {
  std::string key;         // names the dialog and its list ("sip-accounts")
  QString title;           // "SIP Accounts Editor"
  QSize size;              // the dialog's fixed size
  std::string countWord;   // the heading over the list: countWord + " (n)"
  std::string addText;     // the add button's tool tip
  std::string glyph;       // the icon before each item's label
  std::string emptyText;   // in place of the form while nothing is selected
  std::string formNames;   // an item's form: formNames + its id
  std::string fieldNames;  // its fields: fieldNames + "-" + the field
};

// The width of the left pane that holds the list.
inline constexpr int kSipListWidth = 300;

// The dialog at its fixed size and its column under the title row; the close icon is "<key>-close".
QVBoxLayout* sipDialogColumn(QDialog* dialog, const SipListLook& look);

// The list's heading in the forms' small grey capitals, the texts muted, the selected row tinted.
void styleSipList(forms::ListFormFrame& list, const std::string& key);

// An item's label in the list: "(unnamed)" for an empty one.
std::string shownSipLabel(const std::string& label);

// The rules every SIP list shares: the counted heading with the add button beside it, one row per
// item with its icon and label, a clone appended at the end, the first item selected after a removal,
// each item's form kept by its id.
template <class Item>
void applySipListLook(forms::ListFormSpec<Item>& spec, const SipListLook& look) {
  spec.key = look.key;
  spec.emptyText = look.emptyText;
  spec.look.addText = look.addText;
  spec.look.addBesideHeading = true;
  spec.look.listWidth = kSipListWidth;
  spec.look.scrolledDetail = true;
  spec.look.selectedRow = forms::SelectedRowTint{.text = "#1F2330", .framed = false};
  spec.row = [glyph = look.glyph](const Item& item, std::size_t) {
    return forms::ListRow{shownSipLabel(item.label()), glyph, false};
  };
  spec.countHeading = [word = look.countWord](std::size_t count) {
    return word + " (" + std::to_string(count) + ")";
  };
  spec.clonePlace = forms::ClonePlace::AtEnd;
  spec.afterRemove = forms::SelectAfterRemove::First;
  spec.id = [](const Item& item) { return item.id(); };
  spec.formNames = look.formNames;
  spec.fieldNames = look.fieldNames;
  spec.idInFieldNames = false;
}

}  // namespace orbisane::views::sip
