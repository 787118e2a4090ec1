#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include <QString>

#include "models/GatewayPropertyRows.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QWidget;

// The parts of the gateway properties grid: one row (label column and in-place editor) and the
// editors, headers and the notice it is made of. Each part shows the value it is built with and
// reports the user's changes; the form keeps the values.
namespace orbisane::views::gateway {

// The name of a row's editor: "gateway-property-" + the setting's key in kebab case.
QString editorName(const GatewayPropertyRow& row);

// A row: the label in a fixed-width column and the editor at its right. Pressing anywhere on the row,
// also inside the editor, calls onPress.
QWidget* propertyRow(const GatewayPropertyRow& row, QWidget* editor, std::function<void()> onPress);

// A borderless one-line field that shows the hint while empty and reports every change; a masked one
// shows dots and has a control that reveals the text.
QWidget* textEditor(const GatewayPropertyRow& row, const QString& text,
                    std::function<void(const QString&)> onChange);

// A choice among options: the current value's text (empty for a value not among them) and a menu of
// every option; reports the option picked.
QComboBox* choiceEditor(const GatewayPropertyRow& row, const std::vector<QString>& options,
                        const QString& current, std::function<void(int)> onPick);

// The users summary: "Click to edit..." dimmed without users, else "<n> user(s) · Click to edit...".
QPushButton* usersEditor(const GatewayPropertyRow& row, std::size_t userCount, std::function<void()> onOpen);
QString usersSummary(std::size_t userCount);

// A category header: its name and an arrow, right while collapsed and down while expanded.
QToolButton* categoryHeader(std::string_view name, bool collapsed, std::function<void()> onToggle);

// Masks the field and puts beside it the button ("<field name>-reveal") that shows or hides its text.
QWidget* withRevealButton(QLineEdit* field);

// Shows a button's or label's text dimmed (a value not set yet) or in the normal colour.
void setDimmed(QWidget* widget, bool dimmed);

// Takes a rebuilt part out of view at once and deletes it after the current event, since the widget
// whose signal asked for the rebuild may be inside it.
void discardLater(QWidget* widget);

// The notice under the Cloud Connection Policy row while the policy is "Local + Remote".
QLabel* remoteAccessNotice();

}  // namespace orbisane::views::gateway
