#include "views/logic/LogicSwitchControl.h"

#include "views/forms/FieldControl.h"
#include "views/logic/LogicSwitchRow.h"

namespace orbisane::views::logic {

namespace {

bool isOn(const Json& value) { return value.is_boolean() && value.get<bool>(); }

class LogicSwitchControl : public forms::FieldControl {
 public:
  LogicSwitchControl(std::string onText, std::string offText)
      : onText_(std::move(onText)), offText_(std::move(offText)) {}

  QWidget* build(forms::FieldEditor& editor) const override {
    return new LogicSwitchRow(
        editor.objectName(), QString::fromStdString(onText_), QString::fromStdString(offText_),
        isOn(editor.value()), [&editor](bool on) { editor.report(Json(on)); }, editor.host());
  }
  void fill(QWidget* built, forms::FieldEditor& editor) const override {
    static_cast<LogicSwitchRow*>(built)->setValue(isOn(editor.value()));
  }
  bool captioned() const override { return false; }
  bool followsStored() const override { return true; }

 private:
  std::string onText_;
  std::string offText_;
};

}  // namespace

forms::Control logicSwitch(std::string onText, std::string offText) {
  return std::make_shared<LogicSwitchControl>(std::move(onText), std::move(offText));
}

}  // namespace orbisane::views::logic
