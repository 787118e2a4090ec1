#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include <QDialog>

#include "models/PageSpec.h"
#include "models/PanelSpec.h"
#include "models/SimpleUser.h"
#include "models/UserListRules.h"
#include "orbisane_app_export.h"

class QVBoxLayout;

namespace orbisane::views {
class MessageBar;
}

namespace orbisane::views::gateway {

class UserEditForm;

// "Users": the app users of the gateway, a list at the left and the editor of the selected user at
// the right. It edits the given list in place, so every change holds at once; "Save" checks the list
// and closes only when it is valid, "Close" (and every other way out) closes without checking. When
// it closes, whatever way, each password or PIN typed becomes its salted hash.
class ORBISANE_APP_EXPORT UsersDialog : public QDialog {
  Q_OBJECT
 public:
  UsersDialog(std::vector<SimpleUser>& users, const std::vector<PanelSpec>& panels,
              const std::vector<PageSpec>& pages, QWidget* parent = nullptr);
  ~UsersDialog() override;

  std::optional<std::size_t> selected() const { return selected_; }
  void done(int result) override;

 private:
  QWidget* buildLeftColumn();
  QWidget* buildButtons();
  void addUser();
  void select(std::optional<std::size_t> index);
  void removeUser(std::size_t index);
  void refreshList();
  QWidget* listItem(std::size_t index);
  void showEditor();
  void save();

  std::vector<SimpleUser>& users_;
  std::vector<UserListRules::ReturnPageEntry> returnPages_;
  std::optional<std::size_t> selected_;
  QVBoxLayout* listLayout_ = nullptr;
  QWidget* list_ = nullptr;
  QVBoxLayout* editorLayout_ = nullptr;
  QWidget* editor_ = nullptr;
  MessageBar* messages_ = nullptr;
};

}  // namespace orbisane::views::gateway
