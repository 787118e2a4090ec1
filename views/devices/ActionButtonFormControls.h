#pragma once

#include <optional>
#include <string>

#include <QWidget>

#include "core/Json.h"
#include "data/SystemCommandCatalogue.h"
#include "models/CommandPickRequest.h"
#include "orbisane_app_export.h"
#include "views/forms/FormTable.h"

class QLabel;
class QPushButton;

// The two controls of the action button form that the shared ones do not cover: the command row and
// the image button with its Remove button.
namespace orbisane::views::devices {

// The command row: the summary of the stored command in a bordered box (the command's title in dark
// text, or "No command selected" in light grey when the catalogue does not know the id), then "Edit"
// and, only while the command is known, "Clear". Named `names` + "-edit-command" and
// `names` + "-clear-command"; the summary `names` + "-command-summary".
class ORBISANE_APP_EXPORT CommandSummaryRow : public QWidget {
  Q_OBJECT
 public:
  CommandSummaryRow(const std::string& names, QWidget* parent = nullptr);

  // Shows the stored "systemCommandId" (of any JSON kind; missing: null).
  void showCommand(const Json& storedId);
  QLabel* summary() const { return summary_; }
  QPushButton* editButton() const { return edit_; }
  QPushButton* clearButton() const { return clear_; }

 private:
  QLabel* summary_ = nullptr;
  QPushButton* edit_ = nullptr;
  QPushButton* clear_ = nullptr;
  std::optional<const SystemCommandDefinition*> shown_;  // the command shown; none before the first
};

// The row's value: {"id": the stored "systemCommandId" (null when missing), "parameters": the stored
// "commandParameters" (an empty map when missing or null)}. Edit opens the picker on them and reports
// {"systemCommandId", "systemCommandCategory", "commandParameters"} for every report of the picker;
// Clear reports null, null and an empty map.
ORBISANE_APP_EXPORT forms::Control commandSummaryControl(std::string names, OpenCommandPicker openPicker);

// The image button: "Choose Image" while the value's "name" is null, else "Image: " and the name; it
// opens the clipart gallery with the current picture marked (by the stored path, else the name) and
// reports {"name", "path"} of a pick. Beside it, while there is a name, "Remove" (named removeName)
// reports {"name": null, "path": null}.
ORBISANE_APP_EXPORT forms::Control actionImageControl(std::string removeName);

}  // namespace orbisane::views::devices
