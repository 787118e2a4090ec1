#pragma once

#include <functional>

#include <QLabel>
#include <QLayout>
#include <QVBoxLayout>
#include <QWidget>

#include "views/controls/DialogParts.h"

namespace orbisane::views::automation {

// The head of an editor of cards under a form row (the automation's steps, the formula's variables):
// the editor takes the row's name; its column, 8 pixels below the row and 8 between its parts, holds a
// divider, the heading row, and the grey line shown while there is nothing ("<name>-none").
inline QVBoxLayout* cardsEditorHead(QWidget* editor, const QString& name,
                                    const std::function<QLayout*()>& heading, const QString& noneText,
                                    QLabel*& none) {
  editor->setObjectName(name);
  auto* column = new QVBoxLayout(editor);
  column->setContentsMargins(0, 8, 0, 0);
  column->setSpacing(8);
  column->addWidget(divider());
  column->addLayout(heading());
  none = mutedLabel(noneText);
  none->setObjectName(name + "-none");
  column->addWidget(none);
  return column;
}

}  // namespace orbisane::views::automation
