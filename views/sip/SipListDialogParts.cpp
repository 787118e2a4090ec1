#include "views/sip/SipListDialogParts.h"

#include <QDialog>
#include <QLabel>
#include <QListWidget>

#include "views/controls/DialogParts.h"
#include "views/forms/ListEditorDialog.h"

namespace orbisane::views::sip {

QVBoxLayout* sipDialogColumn(QDialog* dialog, const SipListLook& look) {
  dialog->setFixedSize(look.size);
  return forms::listDialogColumn(dialog, look.key, look.title);
}

void styleSipList(forms::ListFormFrame& list, const std::string& key) {
  if (auto* heading = list.findChild<QLabel*>(QString::fromStdString(key + "-heading"))) {
    QFont font = heading->font();
    font.setPointSizeF(font.pointSizeF() * 0.85);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
    heading->setFont(font);
    heading->setStyleSheet("color: #6B7080;");
  }
  if (auto* empty = list.findChild<QLabel*>(QString::fromStdString(key + "-empty"))) muteLabel(empty);
  if (auto* rows = list.findChild<QListWidget*>(QString::fromStdString(key + "-list"))) {
    rows->setFrameShape(QFrame::NoFrame);
    rows->setStyleSheet(
        "QListWidget::item { border-radius: 6px; padding: 4px; }"
        "QListWidget::item:selected, QListWidget::item:selected:active { background: #ECE9FE; color: "
        "#1F2330; }");
  }
}

std::string shownSipLabel(const std::string& label) { return label.empty() ? "(unnamed)" : label; }

}  // namespace orbisane::views::sip
