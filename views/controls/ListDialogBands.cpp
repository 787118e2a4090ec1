#include "views/controls/ListDialogBands.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "theme/Fonts.h"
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

QWidget* largeTitleRow(QDialog* dialog, QLabel* title, const QString& closeName) {
  auto* row = new QWidget(dialog);
  auto* line = new QHBoxLayout(row);
  line->setContentsMargins(0, 0, 0, 0);
  line->addWidget(title, 1);
  line->addWidget(dialogCloseButton(closeName, "Close", [dialog] { dialog->reject(); }));
  return row;
}

QWidget* cancelSaveFooter(QDialog* dialog, const QString& key) {
  auto* row = new QWidget(dialog);
  auto* line = new QHBoxLayout(row);
  line->setContentsMargins(0, 0, 0, 0);
  line->addStretch(1);
  QPushButton* cancel = plainButton("Cancel");
  cancel->setObjectName(key + "-cancel");
  cancel->setAutoDefault(false);
  QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
  line->addWidget(cancel);
  QPushButton* save = accentButton("Save Changes");
  save->setObjectName(key + "-save");
  save->setAutoDefault(false);
  QObject::connect(save, &QPushButton::clicked, dialog, &QDialog::accept);
  line->addWidget(save);
  return row;
}

}  // namespace orbisane::views
