#pragma once

#include <functional>
#include <string>

#include <QString>

#include "views/forms/FormTable.h"

class QLabel;
class QPushButton;

namespace orbisane::views::ir {

class IrDialog;

// The parts of the IR cards' rows that edit no field: each is named by its row, and after every
// refresh of the dialog `follow` (when given) brings it up to date.

// A button; pressing it runs `press`. `name` replaces the row's name where the button has one of its own.
forms::Control cardButton(IrDialog& dialog, const QString& text, std::function<void()> press,
                          std::function<void(QPushButton*)> follow = {}, const QString& name = {});
// The remove icon, tooltip "Remove".
forms::Control removeIcon(std::function<void()> press);
// A text that is no control (plain text, never read as markup).
forms::Control cardText(IrDialog& dialog, std::function<void(QLabel*)> follow);

// The text a field reported; empty for any other value.
std::string typedText(const Json& value);

}  // namespace orbisane::views::ir
