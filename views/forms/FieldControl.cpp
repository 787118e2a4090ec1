/*
 * Carries values and events between a field's widgets and the form that holds them, through a set
 * of callbacks. A user's change leaves through report, which drops whatever arrives while fill is
 * writing a value into the widgets, so a value set by the form does not come back as an edit. An
 * event filter on the widgets turns presses and Tab focus into touches.
 */
#include "views/forms/FieldControl.h"

#include <QEvent>
#include <QFocusEvent>
#include <QPointer>
#include <QWidget>

namespace orbisane::forms {

FieldControl::~FieldControl() = default;

void FieldControl::follow(QWidget*, FieldEditor&, const RowLook&, const Json&) const {}

FieldEditor::FieldEditor(FieldInfo info, Json value, QString objectName, QWidget* host, Reports reports)
    : QObject(host),
      info_(std::move(info)),
      value_(std::move(value)),
      objectName_(std::move(objectName)),
      host_(host),
      reports_(std::move(reports)) {}

void FieldEditor::fill(const FieldControl& control, QWidget* built, Json value) {
  // Stored before the control runs, because the control reads it back through value().
  value_ = std::move(value);
  filling_ = true;
  control.fill(built, *this);
  filling_ = false;
}

Json FieldEditor::fieldValue(std::string_view fieldKey) const {
  return reports_.field ? reports_.field(fieldKey) : Json();
}

void FieldEditor::report(const Json& value) const {
  if (!filling_ && reports_.change) reports_.change(value);
}

std::function<void(const Json&)> FieldEditor::lastingReport() const {
  if (reports_.lasting) return reports_.lasting();
  // The guarded pointer turns null once the editor is destroyed, so a late call does nothing.
  return [shown = QPointer<const FieldEditor>(this)](const Json& value) {
    if (shown) shown->report(value);
  };
}

void FieldEditor::submit() const {
  if (reports_.submit) reports_.submit();
}

namespace {

// A press, or the keys moving the focus here (Tab, Backtab): the help follows the field the user is
// at. Focus given by the program is no touch.
bool touchedBy(const QEvent& event) {
  if (event.type() == QEvent::MouseButtonPress) return true;
  if (event.type() != QEvent::FocusIn) return false;
  const Qt::FocusReason reason = static_cast<const QFocusEvent&>(event).reason();
  return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
}

}  // namespace

void FieldEditor::watchTouches(QWidget* widget) {
  widget->installEventFilter(this);
  // The search is recursive but finds only children that exist now, so the control must be built
  // before this call.
  for (QWidget* child : widget->findChildren<QWidget*>()) child->installEventFilter(this);
}

bool FieldEditor::eventFilter(QObject* watched, QEvent* event) {
  // Before the widget itself reacts to the press.
  if (reports_.touch && touchedBy(*event)) reports_.touch();
  return QObject::eventFilter(watched, event);
}

}  // namespace orbisane::forms
