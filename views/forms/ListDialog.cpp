/*
 * Lays out a list dialog in two steps, with the caller's list made in between. openListDialog
 * sizes the dialog and returns the column with the title bands on top; finishListDialog puts the
 * list and the closing buttons into that column. Both read the frame's bands and saveBesideTitle,
 * so they need the same frame settings, or the save button could appear twice or not at all.
 */
#include "views/forms/ListDialog.h"

#include <QLabel>
#include <QVBoxLayout>

#include "views/controls/DialogFooter.h"
#include "views/controls/DialogParts.h"
#include "views/controls/ListDialogBands.h"
#include "views/controls/OutsideClickClose.h"
#include "views/controls/ProjectKnxAddressesScope.h"
#include "views/forms/ListEditorDialog.h"

namespace orbisane::forms {

namespace {

QString qText(const std::string& text) { return QString::fromStdString(text); }

// The title row with the owner's line under it.
QWidget* titleBand(QDialog* dialog, QWidget* titleRow, QWidget* underTitle) {
  // The band becomes the parent of both widgets through its layout, so the owner's line is deleted
  // with the dialog.
  auto* band = new QWidget(dialog);
  auto* column = new QVBoxLayout(band);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(titleRow);
  column->addWidget(underTitle);
  return band;
}

// The column of the large bands: the title row, the owner's line under it, and the line under them.
QVBoxLayout* largeBandsColumn(QDialog* dialog, const ListDialogFrame& frame) {
  dialog->setWindowTitle(frame.title);
  if (frame.shownModal) dialog->setModal(true);
  views::styleAsWhiteDialog(dialog);
  QVBoxLayout* column = views::listDialogColumn(dialog);
  QLabel* title = views::largeDialogTitle(frame.title);
  title->setObjectName(qText(frame.key + "-title"));
  // Null leaves the title row without a save button; finishListDialog then adds a footer with one.
  QWidget* save = frame.saveBesideTitle ? views::titleSaveButton(dialog, qText(frame.key)) : nullptr;
  QWidget* titleRow = views::largeTitleRow(dialog, title, qText(frame.key + "-close"), save);
  column->addWidget(frame.underTitle == nullptr ? titleRow : titleBand(dialog, titleRow, frame.underTitle));
  column->addWidget(views::divider());
  return column;
}

}  // namespace

QVBoxLayout* openListDialog(QDialog* dialog, const ListDialogFrame& frame) {
  if (frame.resizable)
    dialog->resize(frame.size);
  else
    dialog->setFixedSize(frame.size);
  // The address fields of the items' forms offer the project's imported addresses.
  if (frame.knxGroupAddresses) new views::ProjectKnxAddressesScope(dialog, *frame.knxGroupAddresses);
  QVBoxLayout* column = frame.bands == DialogBands::Large
                            ? largeBandsColumn(dialog, frame)
                            : listDialogColumn(dialog, frame.key, frame.title, frame.subtitle);
  // The key is the fallback name: a key of "zones" names the dialog "zones" and its done button
  // "zones-done".
  dialog->setObjectName(frame.dialogName.isEmpty() ? qText(frame.key) : frame.dialogName);
  // The large bands have already placed this widget under their title; adding it again would pull
  // it out of there.
  if (frame.underTitle != nullptr && frame.bands == DialogBands::Standard)
    column->addWidget(frame.underTitle);
  return column;
}

void finishListDialog(QDialog* dialog, QVBoxLayout* column, ListFormFrame& list,
                      const ListDialogFrame& frame) {
  if (!frame.addFirstText.isEmpty())
    addFirstItemButton(list, frame.key, frame.addFirstText, frame.addFirstLook);
  // The stretch of 1 gives the list the spare height when the dialog is taller than its parts
  // need.
  column->addWidget(&list, 1);
  if (frame.bands == DialogBands::Large) {
    // The done text counts only for the standard bands; the large ones ignore it.
    if (!frame.saveBesideTitle) column->addWidget(views::cancelSaveFooter(dialog, qText(frame.key)));
  } else if (!frame.doneText.isEmpty()) {
    // Captures the pointer by value, because the button is clicked after this function has
    // returned.
    const auto close = [dialog] { dialog->accept(); };
    column->addWidget(views::dialogFooter(dialog, {{frame.doneText, qText(frame.key + "-done"), close}}));
  } else {
    addListDialogFooter(dialog, column, frame.key);
  }
  if (frame.closedByOutsideClick) views::closeOnOutsideClick(dialog);
}

}  // namespace orbisane::forms
