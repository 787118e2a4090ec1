#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include <QDialog>

#include "models/PageSpec.h"
#include "models/PanelSpec.h"
#include "models/SimpleUser.h"
#include "orbisane_app_export.h"

namespace orbisane::forms {
template <class Item>
class ListForm;
}

namespace orbisane::views {
class MessageBar;
}

namespace orbisane::views::gateway {

// "Users": the app users of the gateway, a list at the left and the editor of the selected user at
// the right (a list editor over the users, UserEditForm.h). Every change is written into the given list
// at once; "Save" checks the list and closes only when it is valid, "Close" (and every other way out)
// closes without checking. When it closes, whatever way, each password or PIN typed becomes its salted
// hash.
class ORBISANE_APP_EXPORT UsersDialog : public QDialog {
  Q_OBJECT
 public:
  UsersDialog(std::vector<SimpleUser>& users, const std::vector<PanelSpec>& panels,
              const std::vector<PageSpec>& pages, QWidget* parent = nullptr);
  ~UsersDialog() override;

  std::optional<std::size_t> selected() const;
  void done(int result) override;

 private:
  QWidget* buildButtons();
  void save();

  std::vector<SimpleUser>& users_;
  forms::ListForm<SimpleUser>* list_ = nullptr;
  MessageBar* messages_ = nullptr;
};

}  // namespace orbisane::views::gateway
