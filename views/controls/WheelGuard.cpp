#include "views/controls/WheelGuard.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QScrollBar>
#include <QTabBar>
#include <QWidget>

namespace orbisane::views {

namespace {

// The controls whose value the wheel turns: the chosen entry, number or tab.
bool isValueControl(const QObject* object) {
  return qobject_cast<const QComboBox*>(object) != nullptr ||
         qobject_cast<const QAbstractSpinBox*>(object) != nullptr ||
         qobject_cast<const QTabBar*>(object) != nullptr ||
         (qobject_cast<const QAbstractSlider*>(object) != nullptr &&
          qobject_cast<const QScrollBar*>(object) == nullptr);
}

// One filter for every guarded control. A wheel event it turns away is ignored, so the toolkit hands
// it on to the control's parents: the nearest scroll area scrolls.
class WheelGuardFilter : public QObject {
 public:
  static constexpr const char* kGuarded = "wheelGuarded";

  static WheelGuardFilter& instance() {
    static auto* filter = new WheelGuardFilter;
    return *filter;
  }

  void guard(QWidget* control) {
    if (control->property(kGuarded).toBool()) return;
    control->setProperty(kGuarded, true);
    // A control that takes no focus at all keeps its policy (and so never takes the wheel).
    if (control->focusPolicy() == Qt::WheelFocus) control->setFocusPolicy(Qt::StrongFocus);
    control->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Polish && watched->isWidgetType() && isValueControl(watched)) {
      guard(static_cast<QWidget*>(watched));
      return false;
    }
    if (event->type() != QEvent::Wheel || !watched->property(kGuarded).toBool()) return false;
    if (static_cast<QWidget*>(watched)->hasFocus()) return false;
    event->ignore();
    return true;
  }
};

}  // namespace

void guardWheel(QWidget* control) { WheelGuardFilter::instance().guard(control); }

void guardWheelEverywhere() { qApp->installEventFilter(&WheelGuardFilter::instance()); }

}  // namespace orbisane::views
