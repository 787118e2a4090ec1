#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <QString>

#include "models/GatewayPropertiesFormState.h"
#include "models/GatewaySeed.h"
#include "views/forms/Controls.h"
#include "views/forms/FormTable.h"

class QLabel;
class QLineEdit;
class QWidget;

// The gateway form's property grid: which rows of the form's table it shows in each view, and the
// controls its rows are made of (a borderless text cell, a choice, the users summary, a category
// header, the remote-access notice). Each control shows the value it is built with and reports the
// user's changes through the form builder; the form keeps the values.
namespace orbisane::views::gateway {

using CollapsedCategories = std::set<std::string, std::less<>>;

// One line of the grid: a category header, a row of the table, or a notice (a row without a caption).
struct GridEntry {
  enum class Kind { Header, Row, Notice };
  Kind kind;
  std::string category;  // the header's, or the category the row stands in
  std::size_t row = 0;   // the table row of a row or notice; the section row of a header
  bool collapsed = false;
  bool operator==(const GridEntry&) const = default;
};

// The grid of a view over the table, whose sections are the categories: categorized (each header,
// then the rows of an expanded category with its notices), alphabetical (every row by caption in
// character-code order) or declaration order. Rows whose rule hides them for the shown settings are
// left out.
std::vector<GridEntry> arrangeGrid(const forms::FormTable<GatewaySeed>& table, const GatewaySeed& shown,
                                   GatewayViewMode mode, const CollapsedCategories& collapsed);

// ---- Controls of the grid's rows ----

// A borderless one-line field that shows the hint while empty and reports every change; a masked one
// shows dots and has a control that reveals the text; a monospaced one shows addresses and numbers.
forms::Control propertyText(bool monospace = false, bool masked = false);

// A choice among options: the current value's text (empty for a value not among them) and a menu of
// every option; reports the option picked.
forms::Control propertyChoice(std::vector<forms::Option> options);

// The users summary: "Click to edit..." dimmed without users, else "<n> user(s) · Click to edit...";
// pressing it calls onOpen. The count is asked for whenever the row is built or filled.
forms::Control usersSummaryButton(std::function<std::size_t()> userCount, std::function<void()> onOpen);
QString usersSummary(std::size_t userCount);

// A category header: its name and an arrow, right while collapsed and down while expanded.
forms::Control categoryHeader(std::string name, bool collapsed, std::function<void()> onToggle);

// The notice under the Cloud Connection Policy row while the policy is "Local + Remote".
forms::Control remoteAccessNotice();

// Calls onPress whenever the widget or one of its children is pressed.
void watchPresses(QWidget* widget, std::function<void()> onPress);

// ---- Shared with the users dialog ----

// Masks the field and puts beside it the button ("<field name>-reveal") that shows or hides its text.
QWidget* withRevealButton(QLineEdit* field);

// Shows a button's or label's text dimmed (a value not set yet) or in the normal colour.
void setDimmed(QWidget* widget, bool dimmed);

}  // namespace orbisane::views::gateway
