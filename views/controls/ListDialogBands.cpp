/*
 * Assembles the top, column and bottom of the list-editing dialogs from shared dialog parts. The
 * buttons made here end in the dialog's own accept() or reject(), so the caller learns the outcome
 * from the dialog itself. A save button made here can be handed to the title row as the widget
 * before the close button.
 */
#include "views/controls/ListDialogBands.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "theme/Fonts.h"
#include "theme/Icons.h"
#include "views/controls/DialogFooter.h"
#include "views/controls/DialogParts.h"

namespace orbisane::views {

QVBoxLayout* listDialogColumn(QDialog* dialog) {
  auto* column = new QVBoxLayout(dialog);
  column->setContentsMargins(20, 16, 20, 16);
  column->setSpacing(12);
  return column;
}

QLabel* largeDialogTitle(const QString& text, QWidget* parent) {
  auto* title = new QLabel(text, parent);
  QFont font = theme::interfaceFont(18);
  font.setBold(true);
  title->setFont(font);
  return title;
}

QWidget* largeTitleRow(QDialog* dialog, QLabel* title, const QString& closeName, QWidget* beforeClose) {
  auto* row = new QWidget(dialog);
  auto* line = new QHBoxLayout(row);
  line->setContentsMargins(0, 0, 0, 0);
  // The stretch gives the title all spare width, which pushes the buttons to the right edge.
  line->addWidget(title, 1);
  if (beforeClose != nullptr) {
    line->setSpacing(12);  // the button keeps 12 pixels from the title and from the close button
    line->addWidget(beforeClose);
  }
  line->addWidget(dialogCloseButton(closeName, "Close", [dialog] { dialog->reject(); }));
  return row;
}

QPushButton* titleSaveButton(QDialog* dialog, const QString& key) {
  QPushButton* save = accentButton("Save");
  save->setParent(dialog);
  save->setObjectName(key + "-save");
  save->setIcon(theme::icon("check", Qt::white, 18));
  // Qt makes push buttons in a dialog auto-default, so Enter in a text field could otherwise press
  // Save.
  save->setAutoDefault(false);
  QObject::connect(save, &QPushButton::clicked, dialog, &QDialog::accept);
  return save;
}

QWidget* cancelSaveFooter(QDialog* dialog, const QString& key) {
  return dialogFooter(dialog, {{"Cancel", key + "-cancel", [dialog] { dialog->reject(); }},
                               {"Save Changes", key + "-save", [dialog] { dialog->accept(); }}});
}

}  // namespace orbisane::views
