#pragma once

#include <string>

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QString>

#include "orbisane_app_export.h"
#include "views/forms/ListDialog.h"
#include "views/forms/ListForm.h"

class QPushButton;
class QWidget;

// What the device dialogs of Modbus and Zigbee share: the dialog's frame, the list's look and a device's
// row.
namespace orbisane::forms {

// The device dialogs' frame: the large bands, resizable from its size, named "<key>-dialog", and
// "Select or add a device to edit." in place of the form while no device is selected.
inline ListDialogFrame deviceDialogFrame(ListDialogFrame frame) {
  frame.noSelectionText = "Select or add a device to edit.";
  frame.bands = DialogBands::Large;
  frame.dialogName = QString::fromStdString(frame.key + "-dialog");
  frame.resizable = true;
  return frame;
}

// The grey of the device rows' icons.
inline const QColor kDeviceRowGrey{0x6B, 0x70, 0x80};

// The device lists' look, beside what the list-dialog frame sets: "Add Device" beside the counted
// heading, no move buttons, the selected row tinted without padding or frame, the owner's widget over the
// list, a clone at the end and the first device selected after a removal; the texts of the empty list and
// of no selection named "<key>-empty" and "<key>-none", both in grey under the heading in the small grey
// capitals.
template <class Item>
void lookAsDeviceList(ListFormSpec<Item>& spec, const std::string& key, QWidget* aboveList) {
  spec.emptyListText = "No devices yet.";
  spec.emptyListButton.clear();  // the add button stands by the heading
  spec.look.addText = "Add Device";
  spec.look.moveButtons = false;
  spec.look.selectedRow = SelectedRowTint{.text = {}, .padded = false, .framed = false};
  spec.look.aboveList = aboveList;
  spec.look.emptyListName = key + "-empty";
  spec.look.noSelectionName = key + "-none";
  spec.look.quietTexts = true;
  spec.clonePlace = ClonePlace::AtEnd;
  spec.afterRemove = SelectAfterRemove::First;
}

// A device's row in the list: its icon, its name over a detail line in small monospace, and the
// crossed-out eye while it is disabled. Its labels pass the clicks to the row, which selects the
// device.
struct DeviceRow {
  QString id;        // the row is named "<key>-row-<id>"
  QPixmap icon;      // 20 pixels
  QString iconName;  // empty: none
  QString title;     // the device's name as shown
  QFont::Weight titleWeight;
  QString detail;
  QString detailName;  // "<key>-row-<detailName>"
  bool enabled = true;
};
ORBISANE_APP_EXPORT QPushButton* deviceListRow(const std::string& key, const DeviceRow& row,
                                               qreal pixelRatio);

}  // namespace orbisane::forms
