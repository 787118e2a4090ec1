#pragma once

#include <QWidget>

#include "orbisane_app_export.h"
#include "views/inspector/InspectorSelection.h"

class QLabel;

namespace orbisane::document {
class EditorShellPageState;
}

namespace orbisane::views::inspector {

// The lower part of the inspector column: the form of what the column has selected, over the help
// panel. The column creates it once and hands it the selection on every refresh; the pane reads the
// project from the editing state.
class ORBISANE_APP_EXPORT PropertiesPane : public QWidget {
  Q_OBJECT
 public:
  PropertiesPane(document::EditorShellPageState& state, HelpCallback onHelp,
                 QWidget* parent = nullptr);
  ~PropertiesPane() override;

  // Shows the form for the selection (kept when its key is unchanged).
  void showSelection(const InspectorSelection& selection);

 private:
  document::EditorShellPageState& state_;
  HelpCallback onHelp_;
  QLabel* fallback_ = nullptr;
};

}  // namespace orbisane::views::inspector
