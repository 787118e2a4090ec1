/*
 * Builds the form for editing one logic sheet: name, description, value-label switch and fade
 * time. The text fields are filled once, when the widget is built, and each keystroke goes two
 * ways: the raw text into the shared cache, and a function that changes the sheet to
 * actions_.edit. The widget keeps only the sheet's id, so the owner applies each change and passes
 * the result back through showSheet, which updates the switch alone.
 */
#include "views/logic/LogicSheetInspector.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "models/LogicSheet.h"
#include "models/LogicSheetEdits.h"
#include "views/controls/DialogParts.h"
#include "views/logic/LogicDialogFields.h"
#include "views/logic/LogicSwitchRow.h"
#include "views/logic/LogicTextCache.h"

namespace orbisane::views::logic {

namespace {

constexpr int kDescriptionLines = 4;

QString qt(const std::string& text) { return QString::fromStdString(text); }

// The field has no parent yet, so the caller must place it in a layout or widget that will own it.
QLineEdit* lineEdit(const char* name, const QString& text) {
  auto* field = new QLineEdit(text);
  field->setObjectName(name);
  styleFieldInput(field);
  return field;
}

}  // namespace

// The cache is held by reference and the fields' handlers write to it, so it must live as long as
// they can run.
LogicSheetInspector::LogicSheetInspector(const LogicSheet& sheet, LogicTextCache& texts, Actions actions,
                                         QWidget* parent)
    : QWidget(parent), id_(sheet.id()), texts_(texts), actions_(std::move(actions)) {
  setObjectName(qt("logic-studio-sheet-inspector-" + sheet.id()));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(16, 12, 16, 12);
  column->setSpacing(0);
  column->addWidget(labeledField("Label", nameField(sheet)));
  openEditor_ = accentButton(QStringLiteral("Click to edit..."));
  openEditor_->setObjectName("logic-studio-open-editor");
  // Push buttons in a QDialog are auto-default, so without this Enter in a text field could click
  // this button and switch views.
  openEditor_->setAutoDefault(false);
  connect(openEditor_, &QPushButton::clicked, this, [this] { actions_.openEditor(); });
  column->addWidget(openEditor_);
  column->addSpacing(10);
  column->addWidget(labeledField("Description", descriptionField(sheet)));
  valueLabels_ = new LogicSwitchRow(
      "logic-studio-value-labels", "Shown", "Hidden", sheet.forceConnectorValueLabels(), [this](bool on) {
        // The edit is a function, not a finished sheet, so it applies to the sheet as it stands
        // when run and leaves its other values alone.
        actions_.edit(
            [on](const LogicSheet& s) { return s.with(&LogicSheet::forceConnectorValueLabels, on); });
      });
  column->addWidget(labeledField("Value labels", valueLabels_));
  column->addWidget(labeledField("Value label fade (ms)", fadeField(sheet)));
  column->addStretch(1);
}

QWidget* LogicSheetInspector::nameField(const LogicSheet& sheet) {
  const std::string key = id_ + ":inspectorName";
  QLineEdit* field = lineEdit("logic-studio-sheet-inspector-name", texts_.textFor(key, qt(sheet.name())));
  connect(field, &QLineEdit::textEdited, this, [this, key](const QString& text) {
    // Stored before the edit is handed on, because the dialog's edit handler refreshes its widgets
    // before it returns.
    texts_.store(key, text);
    actions_.edit(
        [name = text.toStdString()](const LogicSheet& s) { return s.with(&LogicSheet::name, name); });
  });
  return field;
}

QWidget* LogicSheetInspector::descriptionField(const LogicSheet& sheet) {
  const std::string key = id_ + ":description";
  auto* field = new QPlainTextEdit(texts_.textFor(key, qt(sheet.description())));
  field->setObjectName("logic-studio-sheet-description");
  field->setTabChangesFocus(true);
  // Room for four lines plus 14 pixels: a line spacing of 16 gives 4 * 16 + 14 = 78.
  field->setFixedHeight(field->fontMetrics().lineSpacing() * kDescriptionLines + 14);
  // Unlike QLineEdit's textEdited, textChanged also fires for changes made in code or to
  // formatting, hence the comparison before an edit is sent.
  connect(field, &QPlainTextEdit::textChanged, this, [this, key, field] {
    const QString text = field->toPlainText();
    if (text == texts_.textFor(key, text)) return;  // no edit: the text it already holds
    texts_.store(key, text);
    actions_.edit([description = text.toStdString()](const LogicSheet& s) {
      return s.with(&LogicSheet::description, description);
    });
  });
  return field;
}

QWidget* LogicSheetInspector::fadeField(const LogicSheet& sheet) {
  const std::string key = id_ + ":fade";
  QLineEdit* field = lineEdit("logic-studio-value-label-fade",
                              texts_.textFor(key, QString::number(sheet.valueLabelFadeMs())));
  // Only a hint to on-screen keyboards; it rejects no input, so the conversion below can meet any
  // text.
  field->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
  connect(field, &QLineEdit::textEdited, this, [this, key](const QString& text) {
    texts_.store(key, text);
    // The sheet gets the converted number while the cache keeps the characters as typed, so a
    // half-typed value is not rewritten under the cursor.
    actions_.edit([fade = valueLabelFadeFromText(text.toStdString())](const LogicSheet& s) {
      return s.with(&LogicSheet::valueLabelFadeMs, fade);
    });
  });
  return field;
}

void LogicSheetInspector::showSheet(const LogicSheet& sheet) {
  // The dialog calls this on each refresh, including those caused by typing here; setting the text
  // fields too would disturb the cursor.
  valueLabels_->setValue(sheet.forceConnectorValueLabels());
}

void LogicSheetInspector::showOpenEditor(bool shown) { openEditor_->setVisible(shown); }

}  // namespace orbisane::views::logic
