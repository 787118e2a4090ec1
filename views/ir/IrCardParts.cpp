/*
 * Wraps plain widgets as form controls for the rows of the IR cards. The form calls each builder
 * with its editor, which supplies the parent and the object name; a press goes to the given
 * callback, and followDialog() keeps buttons and labels current without reporting a value to the
 * form.
 */
#include "views/ir/IrCardParts.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "theme/Icons.h"
#include "views/controls/DialogParts.h"
#include "views/controls/PlainTextLabel.h"
#include "views/forms/Controls.h"
#include "views/forms/FieldControl.h"
#include "views/ir/IrCardList.h"
#include "views/ir/IrDialog.h"

namespace orbisane::views::ir {

forms::Control cardButton(IrDialog& dialog, const QString& text, std::function<void()> press,
                          std::function<void(QPushButton*)> follow, const QString& name) {
  return forms::customControl(
      [&dialog, text, press, follow, name](forms::FieldEditor& editor) -> QWidget* {
        QPushButton* button = plainButton(text);
        button->setParent(editor.host());
        button->setObjectName(name.isEmpty() ? editor.objectName() : name);
        QObject::connect(button, &QPushButton::clicked, button, [press] { press(); });
        // An empty follow is skipped, since calling an empty std::function throws; such a button
        // is left as built.
        if (follow) followDialog(dialog, button, [button, follow] { follow(button); });
        return button;
      },
      {}, false);
}

forms::Control removeIcon(std::function<void()> press) {
  return forms::customControl(
      [press](forms::FieldEditor& editor) -> QWidget* {
        auto* button = new QToolButton(editor.host());
        button->setObjectName(editor.objectName());
        button->setToolTip("Remove");
        button->setIcon(theme::icon("delete_outline", QColor("#6B7280"), 18));
        button->setAutoRaise(true);
        QObject::connect(button, &QToolButton::clicked, button, [press] { press(); });
        return button;
      },
      {}, false);
}

forms::Control cardText(IrDialog& dialog, std::function<void(QLabel*)> follow) {
  return forms::customControl(
      [&dialog, follow](forms::FieldEditor& editor) -> QWidget* {
        QLabel* label = plainTextLabel(QString(), editor.host());
        label->setObjectName(editor.objectName());
        // The label starts empty and gets its first text here, as followDialog() runs follow at
        // once.
        followDialog(dialog, label, [label, follow] { follow(label); });
        return label;
      },
      {}, false);
}

std::string typedText(const Json& value) {
  // Checked first because get<std::string>() throws for a value of another type; a number such as
  // 3 gives an empty text instead.
  return value.is_string() ? value.get<std::string>() : std::string();
}

}  // namespace orbisane::views::ir
