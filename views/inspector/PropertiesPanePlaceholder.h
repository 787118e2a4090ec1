#pragma once

#include <QWidget>

#include "orbisane_app_export.h"
#include "views/inspector/PropertiesPaneForms.h"

namespace orbisane::views::inspector {

// The stand-in of a form that is still to come: its name alone. It changes nothing.
class ORBISANE_APP_EXPORT PlaceholderForm : public QWidget {
  Q_OBJECT
 public:
  explicit PlaceholderForm(const FormDescription& description, QWidget* parent = nullptr);
};

// The factory of every row whose form is still to come.
ORBISANE_APP_EXPORT PaneForm placeholderForm(const FormDescription& description);

}  // namespace orbisane::views::inspector
