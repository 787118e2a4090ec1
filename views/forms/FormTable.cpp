/*
 * Makes the rows that edit no field of the record. The header and the note each carry a small
 * control whose function reads the text back from the row's caption, so the text is held in one
 * place only; a part carries the control it is given.
 */
#include "views/forms/FormTable.h"

#include <QLabel>

#include "theme/Palette.h"
#include "views/controls/DialogParts.h"
#include "views/forms/Controls.h"
#include "views/forms/FieldControl.h"

namespace orbisane::forms {

LooseRow section(std::string title) {
  LooseRow header;
  header.info.caption = std::move(title);
  header.info.control = customControl(
      [](FieldEditor& editor) {
        // The host is the label's parent and so deletes it.
        auto* label = new QLabel(QString::fromStdString(editor.info().caption), editor.host());
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
        // A changed copy of the label's own palette keeps its other colours.
        QPalette accent = label->palette();
        accent.setColor(QPalette::WindowText, theme::accentColor());
        label->setPalette(accent);
        return label;
      },
      {}, false);
  return header;
}

LooseRow note(std::string text) {
  LooseRow loose;
  loose.info.caption = std::move(text);
  loose.info.control = customControl(
      [](FieldEditor& editor) {
        QLabel* label = views::mutedLabel(QString::fromStdString(editor.info().caption), 0.85);
        label->setParent(editor.host());
        label->setWordWrap(true);
        return label;
      },
      {}, false);
  return loose;
}

LooseRow part(std::string key, std::string caption, Control control, std::string help) {
  LooseRow loose;
  // The row made from this has no read, so editsBetween reports nothing for it unless edits is
  // set.
  loose.info.key = std::move(key);
  loose.info.caption = std::move(caption);
  loose.info.control = std::move(control);
  loose.info.help = std::move(help);
  return loose;
}

}  // namespace orbisane::forms
