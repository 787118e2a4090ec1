/*
 * Hangs a scope object on a widget as a dynamic property and finds it again by climbing the parent
 * chain. followScope gives the widget a child object that filters its events, repeats the search
 * on show and reparenting, and calls attach when the result differs. A scope installed later is
 * therefore noticed at the next such event.
 */
#include "views/controls/WidgetScope.h"

#include <QEvent>
#include <QPointer>
#include <QVariant>
#include <QWidget>

namespace orbisane::views {

namespace {

// Watches the widget's showing and attaches it to the nearest scope when that changed.
class ScopeFollower : public QObject {
 public:
  ScopeFollower(QWidget* widget, const char* name,
                std::function<QMetaObject::Connection(QObject* scope)> attach)
      : QObject(widget), widget_(widget), name_(name), attach_(std::move(attach)) {
    widget->installEventFilter(this);
    update();
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == widget_ && (event->type() == QEvent::Show || event->type() == QEvent::ParentChange))
      update();
    return false;
  }

 private:
  void update() {
    QObject* scope = nearestScope(widget_, name_);
    // attached_ marks the first search: scope_ starts null, so finding no scope would otherwise
    // look unchanged and attach would not be called.
    if (attached_ && scope == scope_) return;
    QObject::disconnect(connection_);
    scope_ = scope;
    attached_ = true;
    connection_ = attach_(scope);
  }

  QWidget* widget_;
  const char* name_;
  std::function<QMetaObject::Connection(QObject*)> attach_;
  // Turns null when the scope is deleted, so a new scope at the same address is not taken for the
  // old one.
  QPointer<QObject> scope_;
  bool attached_ = false;
  QMetaObject::Connection connection_;
};

}  // namespace

void installScope(QWidget* owner, const char* name, QObject* scope) {
  owner->setProperty(name, QVariant::fromValue(static_cast<QObject*>(scope)));
}

QObject* nearestScope(const QWidget* from, const char* name) {
  for (const QWidget* widget = from; widget != nullptr; widget = widget->parentWidget()) {
    const QVariant held = widget->property(name);
    if (held.isValid()) {
      // A property holding a null pointer does not end the climb.
      if (auto* scope = held.value<QObject*>()) return scope;
    }
  }
  return nullptr;
}

void followScope(QWidget* widget, const char* name,
                 std::function<QMetaObject::Connection(QObject* scope)> attach) {
  new ScopeFollower(widget, name, std::move(attach));
}

}  // namespace orbisane::views
