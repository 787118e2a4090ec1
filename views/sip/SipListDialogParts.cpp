#include "views/sip/SipListDialogParts.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "views/controls/DialogParts.h"

namespace orbisane::views::sip {

namespace {

QString qText(const std::string& text) { return QString::fromStdString(text); }

QPushButton* closingButton(QDialog* dialog, QPushButton* button, const std::string& name) {
  button->setObjectName(qText(name));
  button->setAutoDefault(false);
  QObject::connect(button, &QPushButton::clicked, dialog, &QDialog::accept);
  return button;
}

}  // namespace

QVBoxLayout* sipDialogColumn(QDialog* dialog, const SipListLook& look) {
  dialog->setObjectName(qText(look.key));
  dialog->setWindowTitle(look.title);
  dialog->setModal(true);
  dialog->setFixedSize(look.size);
  styleAsWhiteDialog(dialog);
  QVBoxLayout* column = dialogColumn(dialog, 12);
  QWidget* titleRow = dialogTitleRow(look.title, QIcon(), "Close", [dialog] { dialog->accept(); });
  if (auto* close = titleRow->findChild<QToolButton*>()) close->setObjectName(qText(look.key + "-close"));
  column->addWidget(titleRow);
  return column;
}

void addSipDialogFooter(QDialog* dialog, QVBoxLayout* column, const std::string& key) {
  auto* row = new QWidget(dialog);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addStretch(1);
  layout->addWidget(closingButton(dialog, plainButton("Cancel"), key + "-cancel"));
  layout->addWidget(closingButton(dialog, accentButton("Save Changes"), key + "-save"));
  column->addWidget(row);
}

void styleSipList(forms::ListFormFrame& list, const std::string& key) {
  if (auto* heading = list.findChild<QLabel*>(qText(key + "-heading"))) {
    QFont font = heading->font();
    font.setPointSizeF(font.pointSizeF() * 0.85);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
    heading->setFont(font);
    heading->setStyleSheet("color: #6B7080;");
  }
  if (auto* empty = list.findChild<QLabel*>(qText(key + "-empty"))) muteLabel(empty);
  if (auto* rows = list.findChild<QListWidget*>(qText(key + "-list"))) {
    rows->setFrameShape(QFrame::NoFrame);
    rows->setStyleSheet(
        "QListWidget::item { border-radius: 6px; padding: 4px; }"
        "QListWidget::item:selected, QListWidget::item:selected:active { background: #ECE9FE; color: "
        "#1F2330; }");
  }
}

std::string shownSipLabel(const std::string& label) { return label.empty() ? "(unnamed)" : label; }

}  // namespace orbisane::views::sip
