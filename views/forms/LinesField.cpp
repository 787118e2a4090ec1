/*
 * Shows a text value in a plain text box of a fixed number of lines and reports the whole text at
 * each change.
 */
#include "views/forms/LinesField.h"

#include <memory>

#include <QPlainTextEdit>

#include "theme/Fonts.h"
#include "views/controls/DialogParts.h"
#include "views/forms/FieldControl.h"

namespace orbisane::forms {

namespace {

QString textOf(const Json& value) {
  // Null, a number or any other value that is no string shows as empty text.
  return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
}

class LinesControl : public FieldControl {
 public:
  explicit LinesControl(LinesOptions options) : options_(options) {}

  QWidget* build(FieldEditor& editor) const override {
    auto* field = new QPlainTextEdit(editor.host());
    field->setObjectName(editor.objectName());
    views::styleFieldInput(field);
    field->setPlaceholderText(QString::fromStdString(editor.info().hint));
    field->setTabChangesFocus(true);
    if (options_.monospace) field->setFont(theme::monospaceFont());
    // Measured after the font is set, since the monospace font may have another line height. With
    // a spacing of 17, three lines give 17 * 3 + 16 = 67 pixels.
    const int lineHeight = field->fontMetrics().lineSpacing();
    field->setFixedHeight(lineHeight * options_.lines + 16);
    // Filled before the signal is connected, so building the field reports nothing.
    field->setPlainText(textOf(editor.value()));
    QObject::connect(field, &QPlainTextEdit::textChanged, &editor,
                     [&editor, field] { editor.report(Json(field->toPlainText().toStdString())); });
    return field;
  }
  void fill(QWidget* built, FieldEditor& editor) const override {
    // The cast relies on build returning a QPlainTextEdit.
    static_cast<QPlainTextEdit*>(built)->setPlainText(textOf(editor.value()));
  }

 private:
  LinesOptions options_;
};

}  // namespace

Control linesField(LinesOptions options) { return std::make_shared<LinesControl>(options); }

}  // namespace orbisane::forms
