/*
 * Builds a read-only line edit whose text is replaced when the form fills it and again when the
 * row follows the record. None of its signals is connected, so it never reports a change.
 */
#include "views/forms/FollowingTextField.h"

#include <memory>

#include <QLineEdit>

#include "views/controls/DialogParts.h"
#include "views/forms/FieldControl.h"

namespace orbisane::forms {

namespace {

// Only a JSON string gives text: null or a number such as 12 shows as empty.
QString textOf(const Json& value) {
  return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
}

class FollowingTextControl : public FieldControl {
 public:
  explicit FollowingTextControl(bool enabled) : enabled_(enabled) {}

  QWidget* build(FieldEditor& editor) const override {
    auto* field = new QLineEdit(textOf(editor.value()), editor.host());
    field->setObjectName(editor.objectName());
    views::styleFieldInput(field);
    field->setReadOnly(true);
    if (!enabled_) field->setEnabled(false);
    // A read-only line edit would still take the focus by click or Tab.
    field->setFocusPolicy(Qt::NoFocus);
    return field;
  }
  void fill(QWidget* built, FieldEditor& editor) const override {
    // The cast is unchecked: built must be the widget that build returned.
    static_cast<QLineEdit*>(built)->setText(textOf(editor.value()));
  }
  void follow(QWidget* built, FieldEditor&, const RowLook&, const Json& current) const override {
    static_cast<QLineEdit*>(built)->setText(textOf(current));
  }

 private:
  bool enabled_;
};

}  // namespace

Control followingTextField(bool enabled) { return std::make_shared<FollowingTextControl>(enabled); }

}  // namespace orbisane::forms
