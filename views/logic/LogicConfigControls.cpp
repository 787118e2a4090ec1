/*
 * Provides the text, read-only, number and KNX address controls of the block configuration form. A
 * control holds only its settings; build makes a widget from the editor's value and, where it can
 * be edited, sends changes to the editor as JSON, and fill puts the editor's value into that
 * widget again. Text passes through textOf on its way in, and the number control uses numberOf on
 * the way back.
 */
#include "views/logic/LogicConfigControls.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>

#include "theme/Fonts.h"
#include "utils/Numbers.h"
#include "views/controls/DialogParts.h"
#include "views/controls/KnxAddressField.h"
#include "views/forms/FieldControl.h"

namespace orbisane::views::logic {

namespace {

constexpr int kFontPixels = 13;
constexpr int kBoxPadding = 14;

QFont monospaced() { return theme::pixelSized(theme::monospaceFont(), kFontPixels); }

// Strings appear without quotes and null as an empty field. Decimals take their own path through
// shortestRealText; whole numbers, booleans, arrays and objects appear in their JSON form, so true
// reads "true".
QString textOf(const Json& value) {
  if (value.is_string()) return QString::fromStdString(value.get<std::string>());
  if (value.is_null()) return {};
  if (value.is_number_float()) return QString::fromStdString(shortestRealText(value.get<double>()));
  return QString::fromStdString(value.dump());
}

QLineEdit* lineField(forms::FieldEditor& editor) {
  auto* field = wholeTextField(textOf(editor.value()), editor.host());
  field->setObjectName(editor.objectName());
  styleFieldInput(field);
  field->setFont(monospaced());
  field->setPlaceholderText(QString::fromStdString(editor.info().hint));
  return field;
}

QPlainTextEdit* boxField(forms::FieldEditor& editor, int lines) {
  auto* box = new QPlainTextEdit(textOf(editor.value()), editor.host());
  box->setObjectName(editor.objectName());
  box->setFont(monospaced());
  box->setPlaceholderText(QString::fromStdString(editor.info().hint));
  // Tab moves on to the next field instead of typing a tab character into the box.
  box->setTabChangesFocus(true);
  // The height is fixed to the given number of lines: with a line spacing of 17 pixels, 4 lines
  // give 4 * 17 + 14 = 82 pixels.
  box->setFixedHeight(QFontMetrics(box->font()).lineSpacing() * lines + kBoxPadding);
  return box;
}

// Equal text is left alone, since setting it again would move the cursor while the user types, and
// in a box would also clear the undo history. A widget of another class is ignored.
void showText(QWidget* built, const QString& text) {
  if (auto* line = qobject_cast<QLineEdit*>(built)) {
    if (line->text() != text) line->setText(text);
  } else if (auto* box = qobject_cast<QPlainTextEdit*>(built)) {
    if (box->toPlainText() != text) box->setPlainText(text);
  }
}

// An editable text, reported as a JSON string even when it looks like a number: typing 42 reports
// "42".
class TextControl : public forms::FieldControl {
 public:
  explicit TextControl(int lines) : lines_(lines) {}

  QWidget* build(forms::FieldEditor& editor) const override {
    // One line or fewer gives a line edit, more give a box of that height.
    if (lines_ <= 1) {
      QLineEdit* field = lineField(editor);
      // Connected after the first text is in place, so building the field reports nothing. The
      // editor is also the connection's context, which ends the connection with it and keeps the
      // captured reference from being used afterwards.
      QObject::connect(field, &QLineEdit::textChanged, &editor,
                       [&editor](const QString& text) { editor.report(Json(text.toStdString())); });
      return field;
    }
    QPlainTextEdit* box = boxField(editor, lines_);
    box->setInputMethodHints(Qt::ImhMultiLine);
    QObject::connect(box, &QPlainTextEdit::textChanged, &editor,
                     [&editor, box] { editor.report(Json(box->toPlainText().toStdString())); });
    return box;
  }
  void fill(QWidget* built, forms::FieldEditor& editor) const override {
    showText(built, textOf(editor.value()));
  }

 private:
  int lines_;
};

// Shows a value without connecting any signal, so it never reports a change to the editor.
class ReadOnlyBoxControl : public forms::FieldControl {
 public:
  explicit ReadOnlyBoxControl(int lines) : lines_(lines) {}

  QWidget* build(forms::FieldEditor& editor) const override {
    QPlainTextEdit* box = boxField(editor, lines_);
    box->setReadOnly(true);
    return box;
  }
  void fill(QWidget* built, forms::FieldEditor& editor) const override {
    showText(built, textOf(editor.value()));
  }
  bool followsStored() const override { return true; }

 private:
  int lines_;
};

// Whole numbers are tried first so that "5" is stored as an integer and not as a decimal; "5.5"
// falls through to the second parser. Text that neither accepts, such as "abc", becomes null.
Json numberOf(const QString& text) {
  const std::string typed = text.toStdString();
  if (const std::optional<std::int64_t> whole = parseWholeNumber(typed)) return Json(*whole);
  if (const std::optional<double> decimal = parseFiniteNumber(typed)) return Json(*decimal);
  return Json();
}

class NumberControl : public forms::FieldControl {
 public:
  QWidget* build(forms::FieldEditor& editor) const override {
    QLineEdit* field = lineField(editor);
    field->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    QObject::connect(field, &QLineEdit::textChanged, &editor,
                     [&editor](const QString& text) { editor.report(numberOf(text)); });
    return field;
  }
  void fill(QWidget* built, forms::FieldEditor& editor) const override {
    showText(built, textOf(editor.value()));
  }
};

class KnxControl : public forms::FieldControl {
 public:
  explicit KnxControl(std::shared_ptr<const std::vector<KnxGroupAddress>> addresses)
      : addresses_(std::move(addresses)) {}

  QWidget* build(forms::FieldEditor& editor) const override {
    auto* field = new KnxAddressField(editor.objectName(), QStringLiteral("0/0/1"), editor.host());
    field->setSuggestionsAddressOnly(true);
    // Without a shared list the field keeps working as a plain address input, as the list is only
    // handed over when there is one.
    if (addresses_) field->setAddresses(addresses_);
    field->edit()->setText(textOf(editor.value()));
    // Assigned after the first text is set, so that filling the new field is not reported as a
    // change.
    field->onChange = [&editor](const QString& text) { editor.report(Json(text.toStdString())); };
    return field;
  }
  void fill(QWidget* built, forms::FieldEditor& editor) const override {
    // The cast is unchecked, so fill must be given the widget that this control's own build
    // returned.
    showText(static_cast<KnxAddressField*>(built)->edit(), textOf(editor.value()));
  }

 private:
  std::shared_ptr<const std::vector<KnxGroupAddress>> addresses_;
};

}  // namespace

forms::Control logicTextField(int lines) { return std::make_shared<TextControl>(lines); }

forms::Control logicReadOnlyBox(int lines) { return std::make_shared<ReadOnlyBoxControl>(lines); }

forms::Control logicNumberField() { return std::make_shared<NumberControl>(); }

// The list is shared with the control and its fields, not copied for each of them.
forms::Control logicKnxAddressField(std::shared_ptr<const std::vector<KnxGroupAddress>> addresses) {
  return std::make_shared<KnxControl>(std::move(addresses));
}

}  // namespace orbisane::views::logic
