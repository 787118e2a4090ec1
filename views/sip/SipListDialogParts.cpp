#include "views/sip/SipListDialogParts.h"

#include <QDialog>
#include <QLabel>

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
}

std::string shownSipLabel(const std::string& label) { return label.empty() ? "(unnamed)" : label; }

}  // namespace orbisane::views::sip
