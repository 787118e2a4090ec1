/*
 * Edits the app users in a modal window, working directly on the vector it was given. The list
 * editor returns the whole list after a change and the callback stores it, so closing without
 * saving undoes nothing. Saving only adds a check that can keep the window open; both buttons end
 * in done(), which seals the users.
 */
#include "views/gateway/UsersDialog.h"

#include <QIcon>
#include <QPushButton>
#include <QVBoxLayout>

#include "models/UserListRules.h"
#include "theme/AppStyle.h"
#include "views/controls/DialogFooter.h"
#include "views/controls/DialogParts.h"
#include "views/controls/MessageBar.h"
#include "views/controls/OutsideClickClose.h"
#include "views/gateway/UserEditForm.h"

namespace orbisane::views::gateway {

namespace {

constexpr int kMessageMs = 3000;

}  // namespace

UsersDialog::UsersDialog(std::vector<SimpleUser>& users, const std::vector<PanelSpec>& panels,
                         const std::vector<PageSpec>& pages, QWidget* parent)
    : QDialog(parent), users_(users) {
  setObjectName("users-dialog");
  setWindowTitle("Users");
  setModal(true);
  styleAsWhiteDialog(this);
  dimWindowsBeneath(this);
  resize(720, 620);
  QVBoxLayout* layout = dialogColumn(this, theme::kFieldGap);
  layout->addWidget(dialogTitleRow("Users", QIcon(), "Close", [this] { reject(); }));
  list_ = new forms::ListForm<SimpleUser>(
      usersListSpec(UserListRules::returnPageEntries(panels, pages)), users_,
      [this](const std::vector<SimpleUser>& next) { users_ = next; }, this);
  layout->addWidget(list_, 1);
  layout->addWidget(buildButtons());
  messages_ = new MessageBar(this);
  // The footer must be built before this lookup, which finds the button by the object name passed
  // in buildButtons().
  messages_->keepClearOf(findChild<QPushButton*>("users-close-button"));
}

UsersDialog::~UsersDialog() = default;

std::optional<std::size_t> UsersDialog::selected() const { return list_->selected(); }

QWidget* UsersDialog::buildButtons() {
  return dialogFooter(nullptr, {{"Close", "users-close-button", [this] { reject(); }},
                                {"Save", "users-save-button", [this] { save(); }}});
}

void UsersDialog::save() {
  if (const std::optional<std::string> failure = UserListRules::validate(users_)) {
    messages_->showMessage(QString::fromStdString(*failure), kMessageMs);
    return;
  }
  accept();
}

void UsersDialog::done(int result) {
  // Sealing comes before the base call, which emits finished() and lets exec() return, so the
  // caller then reads sealed users.
  for (SimpleUser& user : users_) user.seal();
  QDialog::done(result);
}

}  // namespace orbisane::views::gateway
