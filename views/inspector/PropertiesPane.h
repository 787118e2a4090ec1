#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <QWidget>

#include "orbisane_app_export.h"
#include "views/inspector/InspectorSelection.h"
#include "views/inspector/PropertiesPaneForms.h"

class QLabel;
class QVBoxLayout;

namespace orbisane::document {
class EditorShellPageState;
}

namespace orbisane::views {
class ProjectUsersScope;
class ProjectKnxAddressesScope;
}  // namespace orbisane::views

namespace orbisane::views::inspector {

class PropertyHelpPanel;
struct FormDescription;

// The lower part of the inspector column: the form of what the column has selected, over the help
// panel. The column creates it once and hands it the selection on every refresh; the pane reads the
// project from the editing state.
//
// From top to bottom: the header "Properties", the body and the help panel. The body holds the gateway
// form (made when the gateway node is first selected and kept for the life of the pane with its edits,
// shown only while that node is selected) and the form of the selection: the page's, the object's by its type
// or the gateway node's (PropertiesPaneRows.h), or else the fallback text. A form is kept while its key stays
// the same and made anew when the key changes.
class ORBISANE_APP_EXPORT PropertiesPane : public QWidget {
  Q_OBJECT
 public:
  PropertiesPane(document::EditorShellPageState& state, HelpCallback onHelp, QWidget* parent = nullptr);
  ~PropertiesPane() override;

  // Shows the form for the selection (kept when its key is unchanged).
  void showSelection(const InspectorSelection& selection);
  // The next showSelection builds the form anew, so that it reads the values as they now are (after
  // an undo or redo); the gateway form keeps its edits.
  void rereadForm();

  // The form of the selection and its key; none while the gateway form or the fallback text shows.
  QWidget* currentForm() const { return form_.widget; }
  const std::optional<std::string>& currentFormKey() const { return formKey_; }
  // The gateway form; nullptr until the gateway node is first selected.
  QWidget* gatewayForm() const { return gatewayForm_.widget; }

 private:
  // The form a selection gets: its key and its description.
  struct Choice {
    std::string key;
    const FormDescription* description = nullptr;
  };
  PaneFormContext contextFor(const InspectorSelection& selection) const;
  std::optional<Choice> choose(const PaneFormContext& context) const;
  void showGatewayForm(const PaneFormContext& context, bool shown);
  void showForm(const std::optional<Choice>& choice, const PaneFormContext& context);
  void dropForm();
  void scrollToTop();
  void showFallback(const InspectorSelection& selection, bool shown);
  // Hands the project's users and KNX group addresses down to the fields of the forms.
  void refreshScopes(const PaneFormContext& context);

  document::EditorShellPageState& state_;
  HelpCallback onHelp_;
  QVBoxLayout* content_ = nullptr;  // of the body
  QLabel* fallback_ = nullptr;
  PropertyHelpPanel* helpPanel_ = nullptr;
  ProjectUsersScope* users_ = nullptr;
  ProjectKnxAddressesScope* knxAddresses_ = nullptr;
  PaneForm gatewayForm_;
  PaneForm form_;
  std::optional<std::string> formKey_;
  std::uint64_t formProjectGeneration_ = 0;  // of the project open when form_ was made
};

}  // namespace orbisane::views::inspector
