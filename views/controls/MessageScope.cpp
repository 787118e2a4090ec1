#include "views/controls/MessageScope.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include "views/controls/WidgetScope.h"

namespace orbisane::views {

MessageScope::MessageScope(QWidget* owner, ShowMessage showMessage)
    : QObject(owner), showMessage_(std::move(showMessage)) {
  installScope(owner, kName, this);
}

ShowMessage MessageScope::of(const QWidget* widget) {
  // The scope is looked up when the message comes: the widget may have moved or gone by then.
  return [widget = QPointer<const QWidget>(widget)](const QString& text, int milliseconds) {
    if (widget.isNull()) return;
    const auto* scope = qobject_cast<const MessageScope*>(nearestScope(widget, kName));
    if (scope != nullptr && scope->showMessage_) scope->showMessage_(text, milliseconds);
  };
}

}  // namespace orbisane::views
