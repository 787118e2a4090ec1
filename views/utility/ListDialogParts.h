#pragma once

#include <QString>

class QDialog;
class QVBoxLayout;
class QWidget;

namespace orbisane::forms {
class ListFormFrame;
}

// The parts the utility services' list editors share: a white fixed-size dialog with its title row
// and the line under it, the list's look, the button that adds the first item where the item's form
// stands, and the footer whose buttons only close the dialog (every change is stored at once).
namespace orbisane::views::utility {

// Styles the dialog and gives it its column with the title row (close icon "<key>-close") and, when
// there is one, the line under it ("<key>-subtitle").
QVBoxLayout* listDialogColumn(QDialog* dialog, const QString& key, const QString& title,
                              const QString& subtitle, int width, int height);

// The selected row highlighted in the list "<key>-list".
void highlightSelectedRow(forms::ListFormFrame& list, const QString& key);

// A button ("<key>-add-first") centred on the frame's text in place of the item's form
// ("<key>-empty"), so that it shows exactly while no item is selected; it adds an item.
void addFirstItemButton(forms::ListFormFrame& list, const QString& key, const QString& text);

// "Cancel" ("<key>-cancel") and "Save Changes" ("<key>-save"), both only closing the dialog.
QWidget* closingFooter(QDialog* dialog, const QString& key);

}  // namespace orbisane::views::utility
