#pragma once

#include <string>
#include <vector>

#include <QString>

#include "views/forms/FormTable.h"

class QDialog;
class QVBoxLayout;

// What the dialogs that edit one of a record's lists share: the column under the title row, the footer
// whose buttons only close the dialog (every change is handed on at once), the button that adds the
// first item where the item's form stands, the list's look and the drop-down of their forms that
// writes nothing until a pick.
namespace orbisane::forms {

class ListFormFrame;

// Names, titles and styles the modal dialog and gives it its column with the title row (close icon
// "<key>-close") and, when there is one, the line under it ("<key>-subtitle"). The close icon only
// closes the dialog.
QVBoxLayout* listDialogColumn(QDialog* dialog, const std::string& key, const QString& title,
                              const QString& subtitle = {});

// "Cancel" ("<key>-cancel") and "Save Changes" ("<key>-save") at the bottom right, both only closing
// the dialog.
void addListDialogFooter(QDialog* dialog, QVBoxLayout* column, const std::string& key);

// How the button that adds the first item stands: outlined alone in the middle, filled in the accent
// colour under the text shown while no item is selected, or outlined in the middle of a place at least
// half as tall as the dialog.
enum class AddFirstLook { Outlined, FilledUnderText, OutlinedInTallPlace };

// A button ("<key>-add-first") in place of the item's form ("<key>-empty"), so that it shows exactly
// while no item is selected; it adds an item as the add icon does.
void addFirstItemButton(ListFormFrame& list, const std::string& key, const QString& text,
                        AddFirstLook look = AddFirstLook::Outlined);

// A drop-down over the options that shows its first option for an empty value and writes nothing
// until the user picks an entry.
Control pickedDropdown(std::vector<Option> options);

}  // namespace orbisane::forms
