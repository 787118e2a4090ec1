/*
 * Draws a push button from the list of user ids it holds. A press runs edit, which passes the ids
 * to the modal dialog; accepted ids go into selected_, the button is redrawn, and onChange hears
 * of them last. The users themselves are not kept here but read from the nearest scope at each
 * redraw and press, and followScope brings a redraw when that scope or its users change.
 */
#include "views/controls/UserAccessField.h"

#include "models/UserAccess.h"
#include "theme/Fonts.h"
#include "views/controls/ProjectUsersScope.h"
#include "views/controls/UserAccessDialog.h"
#include "views/controls/WidgetScope.h"

namespace orbisane::views {

UserAccessField::UserAccessField(const QString& key, std::function<std::string()> objectLabel,
                                 std::vector<std::string> selectedIds, QWidget* parent)
    : QPushButton(QStringLiteral("..."), parent),
      objectLabel_(std::move(objectLabel)),
      selected_(std::move(selectedIds)) {
  setObjectName(key);
  setMinimumSize(56, 34);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  QFont font = theme::interfaceFont();
  font.setBold(true);
  font.setLetterSpacing(QFont::AbsoluteSpacing, 2);
  setFont(font);
  setCursor(Qt::PointingHandCursor);
  connect(this, &QPushButton::clicked, this, &UserAccessField::edit);
  // Runs once before followScope returns, then again when the nearest scope differs. Without a
  // scope an empty connection goes back, which leaves nothing to drop later.
  followScope(this, ProjectUsersScope::kName, [this](QObject* found) {
    showSelection();
    auto* scope = qobject_cast<ProjectUsersScope*>(found);
    if (scope == nullptr) return QMetaObject::Connection();
    return connect(scope, &ProjectUsersScope::usersChanged, this, &UserAccessField::showSelection);
  });
  showSelection();
}

// Does not call onChange, so ids set from code are shown without being reported.
void UserAccessField::setSelectedIds(std::vector<std::string> ids) {
  selected_ = std::move(ids);
  showSelection();
}

void UserAccessField::edit() {
  const std::string label = objectLabel_ ? objectLabel_() : std::string();
  const std::optional<std::vector<std::string>> chosen =
      UserAccessDialog::ask(objectName().isEmpty() ? std::nullopt : std::optional(objectName()),
                            QString::fromStdString(label), ProjectUsersScope::of(this), selected_, this);
  // No value means the dialog was dismissed and the selection stays; an empty list is an answer,
  // which opens the object to all users.
  if (!chosen) return;
  setSelectedIds(*chosen);
  if (onChange) onChange(*chosen);
}

// Accent border and text on a light accent fill while restricted; grey while open to all.
void UserAccessField::showSelection() {
  const bool restricted = !selected_.empty();
  setProperty("restricted", restricted);
  setToolTip(restricted ? QString::fromStdString("Only: " +
                                                 userAccessSummary(ProjectUsersScope::of(this), selected_))
                        : QStringLiteral("All users can use this object"));
  setStyleSheet(restricted
                    ? QStringLiteral("QPushButton { border: 1px solid #5A3FF0; color: #5A3FF0; "
                                     "background: #EEEBFE; border-radius: 6px; padding: 4px 10px; }")
                    : QStringLiteral("QPushButton { border: 1px solid #D5D8E2; color: #6B7080; "
                                     "background: transparent; border-radius: 6px; padding: 4px 10px; }"));
}

}  // namespace orbisane::views
