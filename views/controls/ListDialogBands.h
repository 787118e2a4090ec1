#pragma once

#include <QString>

#include "orbisane_app_export.h"

class QDialog;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

// The bands of the dialogs that edit a list (Modbus and Zigbee devices, rules, Lutron): the title in the
// dialogs' large bold type, and the footer with Cancel and "Save Changes".
namespace orbisane::views {

// The column of the dialog's content: 20 pixels at the sides, 16 above and below, 12 between the bands.
ORBISANE_APP_EXPORT QVBoxLayout* listDialogColumn(QDialog* dialog);

// The dialog's title, 18 points bold.
ORBISANE_APP_EXPORT QLabel* largeDialogTitle(const QString& text, QWidget* parent = nullptr);

// The title at the left and the close button (named closeName, rejecting the dialog) at the right, with
// the button beforeClose, if any, left of it, 12 pixels from either.
ORBISANE_APP_EXPORT QWidget* largeTitleRow(QDialog* dialog, QLabel* title, const QString& closeName,
                                           QWidget* beforeClose = nullptr);

// "Save" filled in the accent colour with a check, named "<key>-save", for the title row of a dialog
// without a footer; it accepts the dialog.
ORBISANE_APP_EXPORT QPushButton* titleSaveButton(QDialog* dialog, const QString& key);

// Cancel and "Save Changes" at the right, named "<key>-cancel" and "<key>-save"; they reject and accept
// the dialog, and Enter presses neither.
ORBISANE_APP_EXPORT QWidget* cancelSaveFooter(QDialog* dialog, const QString& key);

}  // namespace orbisane::views
