#pragma once

#include <optional>
#include <vector>

#include <QWidget>

#include "models/GatewayPropertiesFormState.h"
#include "models/PageSpec.h"
#include "models/PanelSpec.h"
#include "orbisane_app_export.h"
#include "views/inspector/InspectorSelection.h"

class QScrollArea;
class QToolButton;

namespace orbisane::document {
class EditorShellPageState;
}

namespace orbisane::views::gateway {

// The form of the gateway node: a property grid over the project's gateway settings (name, site,
// position, addresses, cloud policy, deploy token, KNX time server, app users), with a toolbar of
// three views (categorized, alphabetical, declaration order). Every edit is reported to the editing
// state at once, so the project holds what the form shows whether or not the form stays.
class ORBISANE_APP_EXPORT GatewayPropertiesForm : public QWidget {
  Q_OBJECT
 public:
  // The panels and pages are the project's lists; they must outlive the form.
  GatewayPropertiesForm(document::EditorShellPageState& state, std::optional<GatewaySeed> seed,
                        inspector::HelpCallback onHelp, const std::vector<PanelSpec>& panels,
                        const std::vector<PageSpec>& pages, QWidget* parent = nullptr);
  ~GatewayPropertiesForm() override;

  // The shell's gateway settings, handed on every refresh: every field is loaded again when they are
  // not the settings the form last loaded or reported (another project, a KNX address set elsewhere).
  void showSeed(const std::optional<GatewaySeed>& seed);

  // The settings as the fields hold them now.
  GatewaySeed currentSnapshot() const { return form_.currentSnapshot(); }
  const GatewayPropertiesFormState& formState() const { return form_; }

 private:
  void load(const std::optional<GatewaySeed>& seed);
  QWidget* buildToolbar();
  void rebuildGrid();
  QWidget* buildEditor(const GatewayPropertyRow& row);
  void setViewMode(GatewayViewMode mode);
  void toggleCategory(std::string_view name);
  void openUsersDialog();
  void reportHelp(std::string_view title);
  // Hands the settings as shown to the editing state when they changed.
  void report();

  document::EditorShellPageState& state_;
  inspector::HelpCallback onHelp_;
  const std::vector<PanelSpec>& panels_;
  const std::vector<PageSpec>& pages_;
  GatewayPropertiesFormState form_;
  std::optional<GatewaySeed> known_;  // the settings last loaded or reported
  GatewaySeed reported_;              // the snapshot the state holds
  QScrollArea* scroll_ = nullptr;
  std::vector<std::pair<GatewayViewMode, QToolButton*>> viewButtons_;
};

}  // namespace orbisane::views::gateway
