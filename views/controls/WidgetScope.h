#pragma once

#include <functional>

#include <QMetaObject>

#include "orbisane_app_export.h"

class QObject;
class QWidget;

// Scopes that hand one value down to every widget built beneath an owner widget (the users of the
// project, its imported KNX addresses), so that a form's fields read them without each form passing
// them along. A scope is found by walking up from a widget through its parents (a dialog's parent
// included) to the nearest owner that carries one under the scope's name.
namespace orbisane::views {

ORBISANE_APP_EXPORT void installScope(QWidget* owner, const char* name, QObject* scope);
// The nearest scope under the name enclosing the widget (the widget itself included); none.
ORBISANE_APP_EXPORT QObject* nearestScope(const QWidget* from, const char* name);

// Each time the widget is shown under another nearest scope (or none), calls attach with it; attach
// connects to the scope's change and returns that connection, which is dropped when the scope changes.
ORBISANE_APP_EXPORT void followScope(QWidget* widget, const char* name,
                                     std::function<QMetaObject::Connection(QObject* scope)> attach);

}  // namespace orbisane::views
