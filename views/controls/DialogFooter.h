#pragma once

#include <functional>
#include <vector>

#include <QString>

#include "orbisane_app_export.h"

class QWidget;

// The footer of the dialogs: their buttons at the bottom right, the last one filled in the accent
// colour, the others plain.
namespace orbisane::views {

struct FooterButton {
  QString text;                   // "Cancel"
  QString name;                   // its objectName
  std::function<void()> pressed;  // what a click does (close the dialog, save, …)
};

// The buttons in their order at the right of the row; Enter presses none of them.
ORBISANE_APP_EXPORT QWidget* dialogFooter(QWidget* parent, const std::vector<FooterButton>& buttons);

}  // namespace orbisane::views
