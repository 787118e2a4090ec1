/*
 * Supplies the Modbus forms with the fixed choices of their drop-downs and with controls for group
 * addresses, monospaced text, check boxes and an enabled switch. In each control, build makes the
 * widget from the editor's JSON value and then reports edits to that editor as JSON, while fill
 * writes the editor's value into a widget built earlier. The controls keep neither widget nor
 * value, so fill casts or searches the widget it is given and must get one that the same class
 * built.
 */
#include "views/modbus/ModbusFormOptions.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "theme/Fonts.h"
#include "views/controls/DialogParts.h"
#include "views/controls/KnxAddressField.h"
#include "views/controls/ProjectKnxAddressesScope.h"
#include "views/controls/ToggleSwitch.h"
#include "views/forms/FieldControl.h"

namespace orbisane::views::modbus {

namespace {

// A value that is no JSON string, such as null or a number, gives an empty text; get would throw
// on it.
QString textOf(const Json& value) {
  return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
}

// One static vector handed out by reference, so the begin() and end() taken from two calls in
// modbusWriteFunctionOptions belong to the same container. Returning a copy would break that
// insert.
const std::vector<forms::Option>& writeCodes() {
  static const std::vector<forms::Option> codes = {{"5", "5 - Write Single Coil"},
                                                   {"6", "6 - Write Single Register"},
                                                   {"15", "15 - Write Multiple Coils"},
                                                   {"16", "16 - Write Multiple Registers"}};
  return codes;
}

class KnxAddressControl : public forms::FieldControl {
 public:
  QWidget* build(forms::FieldEditor& editor) const override {
    auto* field =
        new KnxAddressField(editor.objectName(), QString::fromStdString(editor.info().hint), editor.host());
    field->setSuggestionsAddressOnly(true);
    field->edit()->setFont(theme::monospaceFont());
    ProjectKnxAddressesScope::follow(field);
    field->edit()->setText(textOf(editor.value()));
    // Set after the stored text is in place, so that first setText is not reported through it. The
    // callback holds the editor by reference, which must therefore stay alive while the field can
    // call it.
    field->onChange = [&editor](const QString& text) { editor.report(Json(text.toStdString())); };
    return field;
  }
  void fill(QWidget* built, forms::FieldEditor& editor) const override {
    static_cast<KnxAddressField*>(built)->edit()->setText(textOf(editor.value()));
  }
};

class MonospacedControl : public forms::FieldControl {
 public:
  QWidget* build(forms::FieldEditor& editor) const override {
    auto* field = new QLineEdit(textOf(editor.value()), editor.host());
    field->setObjectName(editor.objectName());
    field->setPlaceholderText(QString::fromStdString(editor.info().hint));
    styleFieldInput(field);
    field->setFont(theme::monospaceFont());
    // Connected after the constructor has set the text, so building reports nothing. Later,
    // textChanged fires for setText too: a fill with a different text is reported to the editor,
    // one with the same text is not. The editor as context object ends the connection when it is
    // destroyed.
    QObject::connect(field, &QLineEdit::textChanged, &editor,
                     [&editor](const QString& text) { editor.report(Json(text.toStdString())); });
    return field;
  }
  void fill(QWidget* built, forms::FieldEditor& editor) const override {
    static_cast<QLineEdit*>(built)->setText(textOf(editor.value()));
  }
};

// Only a JSON true is on; null, the number 1 and the string "true" all read as off.
bool isOn(const Json& value) { return value.is_boolean() && value.get<bool>(); }

class CheckBoxControl : public forms::FieldControl {
 public:
  explicit CheckBoxControl(std::string text) : text_(std::move(text)) {}
  QWidget* build(forms::FieldEditor& editor) const override {
    auto* box = new QCheckBox(QString::fromStdString(text_), editor.host());
    box->setObjectName(editor.objectName());
    box->setFont(theme::interfaceFont());
    box->setChecked(isOn(editor.value()));
    // toggled follows every change of state, by click or by setChecked, so the stored state is set
    // before connecting, and a fill that flips the box is reported.
    QObject::connect(box, &QCheckBox::toggled, &editor, [&editor](bool on) { editor.report(Json(on)); });
    return box;
  }
  void fill(QWidget* built, forms::FieldEditor& editor) const override {
    static_cast<QCheckBox*>(built)->setChecked(isOn(editor.value()));
  }
  bool captioned() const override { return false; }

 private:
  std::string text_;
};

// Builds a row of a switch and a word beside it and returns the row, not the switch. fill finds
// both again by type, so the row must keep one ToggleSwitch and one QLabel; a second label would
// make it unclear which one gets the word.
class EnabledSwitchControl : public forms::FieldControl {
 public:
  QWidget* build(forms::FieldEditor& editor) const override {
    auto* row = new QWidget(editor.host());
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(6);
    auto* toggle = new ToggleSwitch(row);
    toggle->setObjectName(editor.objectName());
    line->addWidget(toggle);
    auto* word = new QLabel(row);
    word->setObjectName(editor.objectName() + "-text");
    word->setFont(theme::interfaceFont());
    line->addWidget(word, 1);
    // Runs once both children exist, since fill uses what findChild returns without a null test,
    // and before the connection below, so the first state is not reported as an edit.
    fill(row, editor);
    QObject::connect(toggle, &ToggleSwitch::toggled, &editor, [&editor, word](bool on) {
      word->setText(on ? "Enabled" : "Disabled");
      editor.report(Json(on));
    });
    return row;
  }
  void fill(QWidget* built, forms::FieldEditor& editor) const override {
    const bool on = isOn(editor.value());
    built->findChild<ToggleSwitch*>()->setChecked(on);
    // Written directly rather than left to the toggled handler: during build that handler is not
    // connected yet, and the new label would stay blank.
    built->findChild<QLabel*>()->setText(on ? "Enabled" : "Disabled");
  }
  bool captioned() const override { return false; }
};

}  // namespace

std::vector<forms::Option> modbusReadFunctionOptions() {
  return {{"1", "1 - Read Coils"},
          {"2", "2 - Read Discrete Inputs"},
          {"3", "3 - Read Holding Registers"},
          {"4", "4 - Read Input Registers"}};
}

std::vector<forms::Option> modbusWriteFunctionOptions() {
  std::vector<forms::Option> options{{"none", "None"}};
  // Gives five entries: "none" first, then codes 5, 6, 15 and 16 in that order.
  options.insert(options.end(), writeCodes().begin(), writeCodes().end());
  return options;
}

// Without the "none" entry, so a command's list offers write codes only.
std::vector<forms::Option> modbusCommandFunctionOptions() { return writeCodes(); }

std::vector<forms::Option> modbusDataTypeOptions() {
  return {{"bit", "Bit"},
          {"uint16", "Unsigned 16-bit"},
          {"int16", "Signed 16-bit"},
          {"uint32", "Unsigned 32-bit"},
          {"int32", "Signed 32-bit"},
          {"float32", "Float 32-bit"},
          {"string", "String"},
          {"raw-words", "Raw Words"}};
}

std::vector<forms::Option> modbusWordOrderOptions() {
  return {
      {"abcd", "ABCD (big-endian)"}, {"badc", "BADC"}, {"cdab", "CDAB"}, {"dcba", "DCBA (little-endian)"}};
}

// The key is the full number even where the label names just the main type: "DPT 5 - 8-bit
// Unsigned" stands for "5.001". DPT 9 appears twice, told apart by its keys 9.001 and 9.020.
std::vector<forms::Option> modbusKnxDptOptions() {
  return {{"1.001", "DPT 1 - Bit"},
          {"5.001", "DPT 5 - 8-bit Unsigned"},
          {"7.001", "DPT 7 - 2-byte Unsigned"},
          {"8.001", "DPT 8 - 2-byte Signed"},
          {"9.001", "DPT 9 - 2-byte Float (default)"},
          {"9.020", "DPT 9.020 - 2-byte Float (mA)"},
          {"12.001", "DPT 12 - 4-byte Unsigned"},
          {"13.001", "DPT 13 - 4-byte Signed"},
          {"14.001", "DPT 14 - 4-byte Float"}};
}

forms::Control modbusCodeDropdown(std::vector<forms::Option> options) {
  return forms::dropdown(std::move(options), {}, forms::EmptyStored::KeptAsOther);
}

forms::Control modbusKnxAddressField() { return std::make_shared<KnxAddressControl>(); }

forms::Control monospacedField() { return std::make_shared<MonospacedControl>(); }

forms::Control checkBox(std::string text) { return std::make_shared<CheckBoxControl>(std::move(text)); }

forms::Control enabledSwitch() { return std::make_shared<EnabledSwitchControl>(); }

}  // namespace orbisane::views::modbus
