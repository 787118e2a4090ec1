#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include <QDialog>
#include <QString>

#include "models/ProjectUserOption.h"
#include "orbisane_app_export.h"

class QVBoxLayout;

namespace orbisane::views {

// The modal dialog in which an object's users are ticked. Ids that belong to no user any more (stale
// ids) are listed after the users, in red, as long as the dialog is open. "OK" gives the ticked users
// in the order of the options, then the ticked stale ids in the order of the selected ids; "Cancel"
// or closing it otherwise gives nothing. With a key text, its parts are named key "-" suffix.
class ORBISANE_APP_EXPORT UserAccessDialog : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kWidth = 380;

  UserAccessDialog(std::optional<QString> key, const QString& objectLabel,
                   std::vector<ProjectUserOption> options, std::vector<std::string> selectedIds,
                   QWidget* parent = nullptr);

  // Opens the dialog modally and waits: the chosen ids, or none.
  static std::optional<std::vector<std::string>> ask(std::optional<QString> key, const QString& objectLabel,
                                                     std::vector<ProjectUserOption> options,
                                                     std::vector<std::string> selectedIds, QWidget* parent);

  const std::set<std::string>& checked() const { return checked_; }
  const std::optional<std::vector<std::string>>& result() const { return result_; }
  // The list "OK" gives for the ticks of the moment.
  std::vector<std::string> chosenIds() const;

 private:
  QString keyed(const QString& suffix) const;
  void buildLayout();
  QWidget* buildList();
  QWidget* buildRow(const std::string& id, const QString& text, bool stale);
  QWidget* buildButtons();
  void setAll(bool usersTicked);
  void showTicks();

  std::optional<QString> key_;
  std::vector<ProjectUserOption> options_;
  std::vector<std::string> staleIds_;
  std::set<std::string> checked_;
  std::optional<std::vector<std::string>> result_;
};

}  // namespace orbisane::views
