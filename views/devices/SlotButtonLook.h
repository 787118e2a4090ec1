#pragma once

#include <QPushButton>

#include "theme/AppStyle.h"
#include "theme/Fonts.h"
#include "views/forms/FieldControl.h"

namespace orbisane::views::devices {

// The button of a picture or image slot of a form, under the field's name: the interface font, the
// input height and the pointing hand.
inline QPushButton* slotButton(forms::FieldEditor& editor) {
  auto* button = new QPushButton(editor.host());
  button->setObjectName(editor.objectName());
  button->setFont(theme::interfaceFont());
  button->setMinimumHeight(theme::kInputHeight);
  button->setCursor(Qt::PointingHandCursor);
  return button;
}

}  // namespace orbisane::views::devices
