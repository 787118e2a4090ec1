/*
 * Builds what surrounds a list editor's ListFormFrame: the dialog's column with its title, the
 * highlight of the selected row, the button for an empty editor and the footer. The two helpers
 * that work on the list find their widgets by object names made from the key, so the list must
 * have been built with the same key before they run; without a match they do nothing.
 */
#include "views/utility/ListDialogParts.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "views/controls/DialogParts.h"
#include "views/forms/ListForm.h"

namespace orbisane::views::utility {

QVBoxLayout* listDialogColumn(QDialog* dialog, const QString& key, const QString& title,
                              const QString& subtitle, int width, int height) {
  dialog->setObjectName(key);
  dialog->setWindowTitle(title);
  dialog->setModal(true);
  styleAsWhiteDialog(dialog);
  dialog->setFixedSize(width, height);
  QVBoxLayout* layout = dialogColumn(dialog, 12);
  // The close icon accepts the dialog, as both footer buttons do, so its result does not tell
  // these ways out apart.
  QWidget* titleRow = dialogTitleRow(title, QIcon(), "Close", [dialog] { dialog->accept(); });
  if (auto* close = titleRow->findChild<QToolButton*>()) close->setObjectName(key + "-close");
  layout->addWidget(titleRow);
  if (!subtitle.isEmpty()) {
    QLabel* line = mutedLabel(subtitle);
    line->setObjectName(key + "-subtitle");
    layout->addWidget(line);
  }
  return layout;
}

void highlightSelectedRow(forms::ListFormFrame& list, const QString& key) {
  if (auto* rows = list.findChild<QListWidget*>(key + "-list")) {
    rows->setStyleSheet(
        "QListWidget::item { border-radius: 6px; padding: 4px; }"
        "QListWidget::item:selected, QListWidget::item:selected:active { background: #ECE9FE; color: black; "
        "}");
  }
}

void addFirstItemButton(forms::ListFormFrame& list, const QString& key, const QString& text) {
  auto* place = list.findChild<QLabel*>(key + "-empty");
  if (place == nullptr) return;
  // The text lets presses through to what lies under it; its button takes them.
  place->setAttribute(Qt::WA_TransparentForMouseEvents, false);
  // Through this layout the label becomes the button's parent, so hiding the label hides the
  // button with it.
  auto* centre = new QVBoxLayout(place);
  QPushButton* add = plainButton(text);
  add->setObjectName(key + "-add-first");
  // In a dialog, an auto-default button could be pressed by Enter typed in another field.
  add->setAutoDefault(false);
  centre->addWidget(add, 0, Qt::AlignCenter);
  // Adds 16 pixels to the button's size each way: a hint of 100 by 30 gives a minimum of 116 by
  // 46.
  place->setMinimumSize(add->sizeHint() + QSize(16, 16));
  // With the list as context object the connection ends when the list is destroyed, so the
  // captured reference is not used after that.
  QObject::connect(add, &QPushButton::clicked, &list, [&list] { list.addItem(); });
}

QWidget* closingFooter(QDialog* dialog, const QString& key) {
  auto* row = new QWidget(dialog);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  // The stretch takes the spare width and pushes both buttons to the right.
  layout->addStretch(1);
  QPushButton* cancel = plainButton("Cancel");
  cancel->setObjectName(key + "-cancel");
  cancel->setAutoDefault(false);
  QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::accept);
  layout->addWidget(cancel);
  QPushButton* save = accentButton("Save Changes");
  save->setObjectName(key + "-save");
  save->setAutoDefault(false);
  QObject::connect(save, &QPushButton::clicked, dialog, &QDialog::accept);
  layout->addWidget(save);
  return row;
}

}  // namespace orbisane::views::utility
