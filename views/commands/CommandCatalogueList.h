#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include <QScrollArea>

#include "data/SystemCommandCatalogue.h"
#include "orbisane_app_export.h"

class QAbstractButton;

namespace orbisane::views::commands {

// The system command catalogue as one list: per category in catalogue order a small grey header with
// its title in capitals, then a row per command of the category showing its title. The selected
// command's row has a light accent background. The list is named `names` + "-list", each row
// `names` + "-option-" + the command id, each header `names` + "-category-" + the category id.
class ORBISANE_APP_EXPORT CommandCatalogueList : public QScrollArea {
  Q_OBJECT
 public:
  explicit CommandCatalogueList(const QString& names, QWidget* parent = nullptr);

  // Called when a row is pressed, also the row of the selected command.
  std::function<void(const SystemCommandDefinition&)> onPressed;

  // Highlights the row of the id; none (or an id without a row) highlights nothing.
  void setSelected(const std::optional<std::string>& commandId);
  const std::optional<std::string>& selected() const { return selected_; }
  // Scrolls the selected row into view (once the list is laid out).
  void showSelected();
  // The row of the command; nullptr for an id without one.
  QAbstractButton* row(const std::string& commandId) const;

 private:
  void build(const QString& names);

  std::map<std::string, QAbstractButton*, std::less<>> rows_;
  std::optional<std::string> selected_;
};

// Gives a scrolled surface the dialog's white.
ORBISANE_APP_EXPORT void whiten(QWidget* surface);

}  // namespace orbisane::views::commands
