/*
 * Makes a push button as a form control: its text is computed from the live context, again each
 * time the context emits shown, and a click runs the caller's callback.
 */
#include "views/forms/ListEditorButton.h"

#include <QPushButton>

#include "views/controls/DialogParts.h"
#include "views/forms/Controls.h"

namespace orbisane::forms {

Control listEditorButton(const LiveFormContext& context, std::function<QString(const FormContext&)> text,
                         std::function<void(QWidget* window, FieldEditor& editor)> press, QIcon icon) {
  return customControl(
      [&context, text = std::move(text), press = std::move(press), icon](FieldEditor& editor) -> QWidget* {
        QPushButton* button = views::plainButton(text(context.current()));
        if (!icon.isNull()) button->setIcon(icon);
        button->setParent(editor.host());
        button->setObjectName(editor.objectName());
        button->setCursor(Qt::PointingHandCursor);
        // Otherwise Enter typed in a field of the same dialog could press this button.
        button->setAutoDefault(false);
        editor.watchTouches(button);
        // With the button as receiver, the connection ends when the button is destroyed.
        QObject::connect(&context, &LiveFormContext::shown, button,
                         [&context, button, text] { button->setText(text(context.current())); });
        // The window is looked up at the press, as the button may be reparented after it is built.
        QObject::connect(button, &QPushButton::clicked, &editor,
                         [&editor, button, press] { press(button->window(), editor); });
        return button;
      },
      {}, false);
}

}  // namespace orbisane::forms
