/*
 * Attaches a user list to a widget and lets widgets look up the nearest such list. The constructor
 * registers the scope under the same name that the lookup searches for.
 */
#include "views/controls/ProjectUsersScope.h"

#include <QWidget>

#include "views/controls/WidgetScope.h"

namespace orbisane::views {

ProjectUsersScope::ProjectUsersScope(QWidget* owner, std::vector<ProjectUserOption> users)
    : QObject(owner), users_(std::move(users)) {
  installScope(owner, kName, this);
}

void ProjectUsersScope::setUsers(std::vector<ProjectUserOption> users) {
  if (users == users_) return;
  // The new list is stored before the signal, so a slot that calls users() reads it.
  users_ = std::move(users);
  emit usersChanged();
}

std::vector<ProjectUserOption> ProjectUsersScope::of(const QWidget* widget) {
  const ProjectUsersScope* scope = nearest(widget);
  return scope != nullptr ? scope->users() : std::vector<ProjectUserOption>();
}

ProjectUsersScope* ProjectUsersScope::nearest(const QWidget* widget) {
  return qobject_cast<ProjectUsersScope*>(nearestScope(widget, kName));
}

}  // namespace orbisane::views
