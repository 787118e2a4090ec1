#pragma once

#include <string>

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QString>

#include "orbisane_app_export.h"
#include "views/forms/ListForm.h"

class QPushButton;
class QWidget;

// What the device lists of the Modbus and Zigbee dialogs share: the list frame's look and a device's
// row.
namespace orbisane::forms {

// In place of the device's form while no device is selected.
inline constexpr const char* kNoDeviceSelected = "Select or add a device to edit.";

// The grey of the device rows' icons.
inline const QColor kDeviceRowGrey{0x6B, 0x70, 0x80};

// The device lists' look: "Add Device" beside the counted heading, no move buttons, the selected row
// tinted without padding or frame, the list listWidth wide beside the scrolled detail, a clone at the
// end and the first device selected after a removal; the texts of the empty list and of no selection
// named "<key>-empty" and "<key>-none", both in grey under the heading in the small grey capitals.
template <class Item>
void lookAsDeviceList(ListFormSpec<Item>& spec, const std::string& key, int listWidth, QWidget* aboveList) {
  spec.key = key;
  spec.emptyText = kNoDeviceSelected;
  spec.emptyListText = "No devices yet.";
  spec.emptyListButton.clear();  // the add button stands by the heading
  spec.look.addText = "Add Device";
  spec.look.addBesideHeading = true;
  spec.look.moveButtons = false;
  spec.look.selectedRow = SelectedRowTint{.text = {}, .padded = false, .framed = false};
  spec.look.listWidth = listWidth;
  spec.look.scrolledDetail = true;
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
