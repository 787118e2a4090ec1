#include "views/forms/FieldControl.h"

#include <QEvent>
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
  return [shown = QPointer<const FieldEditor>(this)](const Json& value) {
    if (shown) shown->report(value);
  };
}

void FieldEditor::submit() const {
  if (reports_.submit) reports_.submit();
}

void FieldEditor::watchTouches(QWidget* widget) {
  widget->installEventFilter(this);
  for (QWidget* child : widget->findChildren<QWidget*>()) child->installEventFilter(this);
}

bool FieldEditor::eventFilter(QObject* watched, QEvent* event) {
  // A press only, before the widget itself reacts; keyboard focus alone is no touch.
  if (event->type() == QEvent::MouseButtonPress && reports_.touch) reports_.touch();
  return QObject::eventFilter(watched, event);
}

}  // namespace orbisane::forms
