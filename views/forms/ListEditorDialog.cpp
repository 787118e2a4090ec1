#include "views/forms/ListEditorDialog.h"

#include <QDialog>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "views/controls/DialogFooter.h"
#include "views/controls/DialogParts.h"
#include "views/forms/Controls.h"
#include "views/forms/ListForm.h"

namespace orbisane::forms {

namespace {

QString qText(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

QVBoxLayout* listDialogColumn(QDialog* dialog, const std::string& key, const QString& title,
                              const QString& subtitle) {
  dialog->setObjectName(qText(key));
  dialog->setWindowTitle(title);
  dialog->setModal(true);
  views::styleAsWhiteDialog(dialog);
  QVBoxLayout* column = views::dialogColumn(dialog, 12);
  QWidget* titleRow = views::dialogTitleRow(title, QIcon(), "Close", [dialog] { dialog->accept(); });
  if (auto* close = titleRow->findChild<QToolButton*>()) close->setObjectName(qText(key + "-close"));
  column->addWidget(titleRow);
  if (!subtitle.isEmpty()) {
    QLabel* line = views::mutedLabel(subtitle);
    line->setObjectName(qText(key + "-subtitle"));
    column->addWidget(line);
  }
  return column;
}

void addListDialogFooter(QDialog* dialog, QVBoxLayout* column, const std::string& key) {
  const auto close = [dialog] { dialog->accept(); };
  column->addWidget(views::dialogFooter(
      dialog, {{"Cancel", qText(key + "-cancel"), close}, {"Save Changes", qText(key + "-save"), close}}));
}

void addFirstItemButton(ListFormFrame& list, const std::string& key, const QString& text, AddFirstLook look) {
  auto* place = list.findChild<QLabel*>(qText(key + "-empty"));
  if (place == nullptr) return;
  // The text lets presses through to what lies under it; its button takes them.
  place->setAttribute(Qt::WA_TransparentForMouseEvents, false);
  auto* centre = new QVBoxLayout(place);
  QPushButton* add =
      look == AddFirstLook::FilledUnderText ? views::accentButton(text) : views::plainButton(text);
  add->setObjectName(qText(key + "-add-first"));
  add->setAutoDefault(false);
  switch (look) {
    case AddFirstLook::Outlined: {
      // The place keeps 8 pixels around the button at its full size: the layout's own margins, which the
      // style makes larger, would squeeze the button and cut its label.
      constexpr int kAround = 8;
      centre->setContentsMargins(kAround, kAround, kAround, kAround);
      place->setMinimumSize(add->sizeHint() + QSize(2 * kAround, 2 * kAround));
      break;
    }
    case AddFirstLook::FilledUnderText:
      // The text at the top, the button under it.
      place->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
      centre->addStretch(1);
      place->setMinimumSize(add->sizeHint() + QSize(16, 48));
      break;
    case AddFirstLook::OutlinedInTallPlace:
      // A label's own size knows nothing of the button in it: the place asks for half the dialog's height.
      place->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
      place->setMinimumHeight(list.window()->height() / 2);
      break;
  }
  centre->addWidget(add, 0, Qt::AlignCenter);
  QObject::connect(add, &QPushButton::clicked, &list, [&list] { list.addItem(); });
}

Control pickedDropdown(std::vector<Option> options) {
  return dropdown(std::move(options), {}, EmptyStored::UnlistedShownAsFirst);
}

}  // namespace orbisane::forms
