#pragma once

#include <QObject>

#include "orbisane_app_export.h"
#include "views/controls/ShowMessage.h"

class QWidget;

namespace orbisane::views {

// The window's message bar as a ShowMessage, handed down to every field built beneath its owner (the
// editor installs one over its page), so that a form field's dialog can tell the user something on the
// window's bar after the dialog has closed, without each form passing it along.
class ORBISANE_APP_EXPORT MessageScope : public QObject {
  Q_OBJECT
 public:
  static constexpr const char* kName = "orbisaneMessageScope";

  MessageScope(QWidget* owner, ShowMessage showMessage);

  // Shows the message through the nearest scope enclosing the widget; without one it shows nothing.
  static ShowMessage of(const QWidget* widget);

 private:
  ShowMessage showMessage_;
};

}  // namespace orbisane::views
