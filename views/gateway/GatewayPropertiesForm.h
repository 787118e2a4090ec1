#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QWidget>

#include "models/FieldEdit.h"
#include "models/GatewayPropertiesFormState.h"
#include "models/SimpleUser.h"
#include "orbisane_app_export.h"
#include "views/forms/FormTable.h"
#include "views/forms/HelpCallback.h"
#include "views/forms/PropertyFormSite.h"
#include "views/gateway/GatewayFormGrid.h"

class QScrollArea;
class QToolButton;

namespace orbisane::forms {
class FormView;
}

namespace orbisane::views::gateway {

// What the gateway form hands out, and how it has its app users edited.
struct GatewayFormCallbacks {
  // The fields the user changed, by their keys in the settings' table, with their new values, after
  // every change the user makes (not when a new seed is shown).
  std::function<void(const FieldEdits&)> edited;
  forms::HelpCallback onHelp;  // a row was pressed: its caption and help
  // Lets the user edit the app users (the users dialog, over the form as its parent), changing the
  // list in place; returns once the user is done.
  std::function<void(std::vector<SimpleUser>& users, QWidget* parent)> editUsers;
};

// The form of the gateway node: a property grid over the project's gateway settings (name, site,
// position, addresses, cloud policy, deploy token, KNX time server, app users), with a toolbar of
// three views (categorized, alphabetical, declaration order). Its rows are one form table, built by
// the form builder; every edit is reported through `edited` at once, so that whoever keeps the
// project holds what the form shows whether or not the form stays.
class ORBISANE_APP_EXPORT GatewayPropertiesForm : public QWidget {
  Q_OBJECT
 public:
  GatewayPropertiesForm(std::optional<GatewaySeed> seed, GatewayFormCallbacks callbacks,
                        QWidget* parent = nullptr);
  ~GatewayPropertiesForm() override;

  // The shell's gateway settings, handed on every refresh: every field is loaded again when they are
  // not the settings the form last loaded or reported (another project, a KNX address set elsewhere).
  void showSeed(const std::optional<GatewaySeed>& seed);

  // The settings as the fields hold them now.
  GatewaySeed currentSnapshot() const { return form_.currentSnapshot(); }
  const GatewayPropertiesFormState& formState() const { return form_; }

 private:
  forms::FormTable<GatewaySeed> declaredRows();
  void load(const std::optional<GatewaySeed>& seed);
  QWidget* buildToolbar();
  void rebuildGrid();
  forms::FormTable<GatewaySeed> gridRows();
  void nameGridRows();
  void edited(const GatewaySeed& next);
  void setViewMode(GatewayViewMode mode);
  void toggleCategory(const std::string& name);
  void openUsersDialog();
  std::size_t rowOf(std::string_view fieldKey) const;
  void reportHelp(std::size_t row);
  // Hands the settings as shown on when they changed.
  void report();

  GatewayFormCallbacks callbacks_;
  GatewayPropertiesFormState form_;
  forms::FormTable<GatewaySeed> table_;  // every row, in declaration order, its sections the categories
  std::vector<GridEntry> grid_;          // the lines the grid shows
  int builds_ = 0;                       // tells one build of the grid from the next
  std::optional<GatewaySeed> known_;     // the settings last loaded or reported
  GatewaySeed reported_;                 // the snapshot last handed on
  QScrollArea* scroll_ = nullptr;
  forms::FormView* gridView_ = nullptr;
  std::vector<std::pair<GatewayViewMode, QToolButton*>> viewButtons_;
};

// The callbacks of a gateway form at its site: its edits go to the gateway settings, and its users are
// edited in the users dialog, which offers the project's panels and pages.
ORBISANE_APP_EXPORT GatewayFormCallbacks gatewayFormCallbacks(const forms::PropertyFormSite& site);

}  // namespace orbisane::views::gateway
