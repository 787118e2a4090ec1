#pragma once

#include <vector>

#include <QWidget>

#include "orbisane_app_export.h"
#include "views/inspector/PropertiesPaneForms.h"

class QLabel;

namespace orbisane::views::inspector {

// The stand-in of a form that is still to come: its name and one line per argument it is handed
// ("name: value"), each line named "placeholder-argument-" and the argument's name in kebab case.
// A refresh under the same key shows the newer values in the same widget. It changes nothing.
class ORBISANE_APP_EXPORT PlaceholderForm : public QWidget {
  Q_OBJECT
 public:
  PlaceholderForm(const FormDescription& description, const PaneFormContext& context,
                  QWidget* parent = nullptr);

  void refresh(const PaneFormContext& context);

 private:
  FormDescription description_;
  std::vector<QLabel*> lines_;
};

// The factory of every row whose form is still to come.
ORBISANE_APP_EXPORT PaneForm placeholderForm(const PaneFormContext& context,
                                             const FormDescription& description);

}  // namespace orbisane::views::inspector
