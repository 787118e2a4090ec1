#pragma once

#include <functional>
#include <vector>

#include <QWidget>

#include "models/SimpleUser.h"
#include "models/UserListRules.h"

class QLabel;

namespace orbisane::views::gateway {

// The editor of one app user in the users dialog: username, display name, password, PIN, SIP
// extension and password, idle return, idle seconds and the return page. Every change is made to the
// user at once; changes that the user list shows are also reported through onListChanged. Made afresh
// whenever another user is selected.
class UserEditForm : public QWidget {
  Q_OBJECT
 public:
  UserEditForm(SimpleUser& user, const std::vector<UserListRules::ReturnPageEntry>& returnPages,
               std::function<void()> onListChanged, QWidget* parent = nullptr);

 private:
  struct TextRow;
  void addTextRow(const TextRow& row);
  void addIdleRows();
  void addReturnPageRow();
  void updateTitle();
  void changed(bool listShowsIt);

  SimpleUser& user_;
  const std::vector<UserListRules::ReturnPageEntry>& returnPages_;
  std::function<void()> onListChanged_;
  QLabel* title_ = nullptr;
};

}  // namespace orbisane::views::gateway
