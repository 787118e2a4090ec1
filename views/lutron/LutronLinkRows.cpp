/*
 * Holds the parts shared by the link cards that need no link type: the remove icon, and the text
 * by which a card notices that its drop-down entries changed.
 */
#include "views/lutron/LutronLinkRows.h"

#include <QToolButton>

#include "theme/Icons.h"
#include "views/forms/FieldControl.h"

namespace orbisane::views::lutron {

forms::LooseRow removePart(std::function<void()> remove) {
  return forms::part("remove", "",
                     forms::customControl(
                         [remove](forms::FieldEditor& editor) -> QWidget* {
                           auto* button = new QToolButton(editor.host());
                           button->setObjectName(editor.objectName());
                           button->setIcon(theme::icon("delete_outline", QColor(0x6B, 0x70, 0x80), 20));
                           button->setToolTip("Remove");
                           button->setAutoRaise(true);
                           button->setCursor(Qt::PointingHandCursor);
                           // The editor is the context of the connection, so the click handler
                           // goes when the editor does.
                           QObject::connect(button, &QToolButton::clicked, &editor, [remove] { remove(); });
                           return button;
                         },
                         {}, false));
}

std::string optionsText(const std::vector<forms::Option>& options) {
  std::string text;
  for (const forms::Option& option : options) {
    // The lengths keep neighbouring texts apart whatever they contain: the value "7" shown as Hall
    // becomes 3:"7"4:Hall, the quotes counting as part of the value.
    const std::string value = option.value.dump();
    text +=
        std::to_string(value.size()) + ":" + value + std::to_string(option.shown.size()) + ":" + option.shown;
  }
  return text;
}

}  // namespace orbisane::views::lutron
