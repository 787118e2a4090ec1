#pragma once

#include <string>
#include <vector>

#include <QString>

#include "views/forms/FormTable.h"

class QDialog;
class QVBoxLayout;

namespace orbisane::forms {
class ListFormFrame;
}

// What the formulas and automations dialogs share: their frame around the list-detail pair, the
// multi-line text field, the drop-downs that write nothing until a pick, and their option lists.
namespace orbisane::views::automation {

// The dialog's column with its title, close icon ("<key>-close") and the line under the title
// ("<key>-subtitle"); the close icon only closes the dialog, as a click beside it does.
QVBoxLayout* listDialogColumn(QDialog* dialog, const std::string& key, const QString& title,
                              const QString& subtitle);

// "Cancel" ("<key>-cancel") and "Save Changes" ("<key>-save") at the bottom right: every edit is
// already applied, so both only close the dialog.
void addListDialogFooter(QDialog* dialog, QVBoxLayout* column, const std::string& key);

// A centred button ("<key>-add-first") in place of the detail while the list is empty: it adds the
// first item as the add icon does.
void addFirstItemButton(forms::ListFormFrame& frame, const std::string& key, const QString& text);

// A drop-down over the options that shows its first option for an empty value and writes nothing
// until the user picks an entry.
forms::Control pickedDropdown(std::vector<forms::Option> options);

// A text field of several lines; every change reports the whole text.
forms::Control linesField(int lines);

// The ten KNX datapoint types of the automations ("1.001 - Switch (boolean)" first).
const std::vector<forms::Option>& automationDatapointTypes();
// The 22 datapoint types of the formulas ("DPT 1.001 - Switch / boolean" first).
const std::vector<forms::Option>& formulaDatapointTypes();

}  // namespace orbisane::views::automation
