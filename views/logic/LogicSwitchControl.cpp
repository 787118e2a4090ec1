/*
 * Adapts LogicSwitchRow to the forms for a JSON boolean: build makes the row and sends its toggles
 * to the editor's report, and fill puts the editor's value into a row already built.
 */
#include "views/logic/LogicSwitchControl.h"

#include "views/forms/FieldControl.h"
#include "views/logic/LogicSwitchRow.h"

namespace orbisane::views::logic {

namespace {

// Only a JSON true is on; null or the text "true" counts as off, and the type test keeps get from
// throwing.
bool isOn(const Json& value) { return value.is_boolean() && value.get<bool>(); }

class LogicSwitchControl : public forms::FieldControl {
 public:
  LogicSwitchControl(std::string onText, std::string offText, bool captioned)
      : onText_(std::move(onText)), offText_(std::move(offText)), captioned_(captioned) {}

  QWidget* build(forms::FieldEditor& editor) const override {
    // The row keeps a reference to the editor, which must therefore outlive its toggles.
    return new LogicSwitchRow(
        editor.objectName(), QString::fromStdString(onText_), QString::fromStdString(offText_),
        isOn(editor.value()), [&editor](bool on) { editor.report(Json(on)); }, editor.host());
  }
  void fill(QWidget* built, forms::FieldEditor& editor) const override {
    static_cast<LogicSwitchRow*>(built)->setValue(isOn(editor.value()));
  }
  bool captioned() const override { return captioned_; }
  bool followsStored() const override { return true; }

 private:
  std::string onText_;
  std::string offText_;
  bool captioned_;
};

}  // namespace

forms::Control logicSwitch(std::string onText, std::string offText, bool captioned) {
  return std::make_shared<LogicSwitchControl>(std::move(onText), std::move(offText), captioned);
}

}  // namespace orbisane::views::logic
