#pragma once

#include <vector>

#include <QObject>

#include "models/ProjectUserOption.h"
#include "orbisane_app_export.h"

class QWidget;

namespace orbisane::views {

// The project's app users, handed down to every field built beneath its owner (the properties pane
// installs one around the form it shows). Fields that read it follow its changes.
class ORBISANE_APP_EXPORT ProjectUsersScope : public QObject {
  Q_OBJECT
 public:
  static constexpr const char* kName = "orbisaneProjectUsersScope";

  // Carries the users for the owner and everything beneath it; lives as long as the owner.
  explicit ProjectUsersScope(QWidget* owner, std::vector<ProjectUserOption> users = {});

  const std::vector<ProjectUserOption>& users() const { return users_; }
  // Takes the users of a redraw; the fields hear of it only when the list differs (another length,
  // or at some place another id or label).
  void setUsers(std::vector<ProjectUserOption> users);

  // The users of the nearest scope enclosing the widget; none without a scope.
  static std::vector<ProjectUserOption> of(const QWidget* widget);
  static ProjectUsersScope* nearest(const QWidget* widget);

 signals:
  void usersChanged();

 private:
  std::vector<ProjectUserOption> users_;
};

}  // namespace orbisane::views
