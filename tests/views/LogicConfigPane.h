#pragma once

// The Logic Studio editor on a Logic Function whose blocks are configured in the block inspector, on a
// project with the command picker's fixture integrations, two stored values and (unless asked
// otherwise) three imported group addresses.
#include <string>
#include <utility>
#include <vector>

#include "views/LogicCanvasPane.h"

namespace orbisane::forms {
class FormView;
}

namespace orbisane::testing {

class LogicConfigPane : public LogicCanvasPane {
 public:
  // One block of every type of the catalogue, in catalogue order, "b0" .. "b76", eight to a row.
  static Json everyBlock();
  // The id of the block of the pair in everyBlock().
  static std::string everyBlockId(const std::string& category, const std::string& type);

  // Opens the editor on one Logic Function of the blocks (placed as given).
  void openConfigured(Json nodes, bool withAddresses = true);
  // Selects the block by a press on it.
  void select(const std::string& id);

  // The settings form of the selected block, and its rows shown: caption and key, in order.
  forms::FormView* configForm();
  std::vector<std::pair<std::string, std::string>> shownFields();

  // The settings of a block and its notes, as the editing state holds them.
  Json config(const std::string& id);
  Json block(const std::string& id);

  // A control of the settings by its name after "logic-studio-config-".
  template <class T = QWidget>
  T* field(const std::string& name) {
    return childNamed<T>(*dialog, QString::fromStdString("logic-studio-config-" + name));
  }
  // Types the text over a one-line field's text, as the user does.
  void type(const std::string& name, const QString& text);
  // Replaces the text of a box of several lines, as typing does.
  void typeInBox(const std::string& name, const QString& text);
  // Picks the entry of a drop-down that carries the value.
  void choose(const std::string& name, const Json& value);
  // What a drop-down shows.
  std::string shownIn(const std::string& name);
  // The texts of a drop-down's entries, in order.
  std::vector<std::string> entriesOf(const std::string& name);
};

}  // namespace orbisane::testing
