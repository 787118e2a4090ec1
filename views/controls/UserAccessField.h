#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QPushButton>

#include "orbisane_app_export.h"

namespace orbisane::views {

// The per-object user picker of the object forms: a compact "..." button, highlighted while the
// object is restricted to some users, whose tooltip says who may use the object. A press opens the
// user access dialog over the users of the nearest ProjectUsersScope; the ids it returns are
// reported through onChange (and shown from then on).
class ORBISANE_APP_EXPORT UserAccessField : public QPushButton {
  Q_OBJECT
 public:
  // key: the button's name and the dialog's key text; objectLabel: the object's label at the moment
  // the dialog opens ("" when it has none).
  UserAccessField(const QString& key, std::function<std::string()> objectLabel,
                  std::vector<std::string> selectedIds, QWidget* parent = nullptr);

  const std::vector<std::string>& selectedIds() const { return selected_; }
  void setSelectedIds(std::vector<std::string> ids);

  // Opens the dialog (what a press does); reports the ids it returns.
  void edit();

  std::function<void(const std::vector<std::string>&)> onChange;

 private:
  void showSelection();

  std::function<std::string()> objectLabel_;
  std::vector<std::string> selected_;
};

}  // namespace orbisane::views
