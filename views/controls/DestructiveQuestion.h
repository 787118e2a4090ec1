#pragma once

#include <QString>

#include "orbisane_app_export.h"

class QWidget;

namespace orbisane::views {

// A question asked before something is removed: Cancel, then the red button that removes.
struct DestructiveQuestion {
  QString name;        // the dialog's objectName: "page-removal-confirmation"
  QString title;       // "Delete Lights?"
  QString text;        // what goes
  QString action;      // the red button's text: "Delete"
  QString cancelName;  // "page-removal-cancel"
  QString actionName;  // "page-removal-delete"
};

// Asks `question` over `parent` and waits; true when the user chose the red button.
ORBISANE_APP_EXPORT bool confirmDestructive(const DestructiveQuestion& question, QWidget* parent);

}  // namespace orbisane::views
