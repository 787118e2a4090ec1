/*
 * Builds a button that captions itself from the form's current context, again at each shown
 * signal, and on a click hands its window and the field's editor to the caller's press function.
 */
#include "views/utility/ConfigureListButtonForm.h"

#include <QPushButton>

#include "views/controls/DialogParts.h"
#include "views/forms/Controls.h"

namespace orbisane::views::utility {

// The context is captured by reference and must outlive the button.
forms::Control configureListButton(const forms::LiveFormContext& context,
                                   std::function<QString(const forms::FormContext&)> text,
                                   std::function<void(QWidget* window, forms::FieldEditor& editor)> press) {
  return forms::customControl(
      [&context, text = std::move(text), press = std::move(press)](forms::FieldEditor& editor) -> QWidget* {
        QPushButton* button = plainButton(text(context.current()));
        button->setParent(editor.host());
        button->setObjectName(editor.objectName());
        button->setCursor(Qt::PointingHandCursor);
        // Otherwise Enter in a dialog's field could press this button.
        button->setAutoDefault(false);
        editor.watchTouches(button);
        // With the button as receiver, Qt drops the connection when the button is destroyed.
        QObject::connect(&context, &forms::LiveFormContext::shown, button,
                         [&context, button, text] { button->setText(text(context.current())); });
        QObject::connect(button, &QPushButton::clicked, &editor,
                         [&editor, button, press] { press(button->window(), editor); });
        return button;
      },
      {}, false);
}

}  // namespace orbisane::views::utility
