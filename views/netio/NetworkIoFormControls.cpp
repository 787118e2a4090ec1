/*
 * Implements two form controls: a group of chips that act as a single choice, and a fixed note.
 * The chips hold no more than their check marks; the value lives with the FieldEditor. build()
 * creates the chips and marks the current one, fill() marks again from the editor's value, and a
 * tap marks first and then reports.
 */
#include "views/netio/NetworkIoFormControls.h"

#include <memory>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "theme/Fonts.h"
#include "views/controls/DialogParts.h"
#include "views/controls/FlowLayout.h"
#include "views/forms/FieldControl.h"

namespace orbisane::views::netio {

namespace {

// ---- Chips ----------------------------------------------------------------------------------------

void markChip(QWidget* group, const Json& value, const std::vector<forms::Option>& options) {
  // Sets every chip, not just the matching one, because no button group makes them exclusive.
  // Going from "as-is" to "regex" clears the first and checks the second.
  for (const forms::Option& option : options) {
    // The name must be built exactly as in buildChips(): a group "mode" and the value "regex" give
    // "mode-regex". The options must be the ones the group was built from, with strings as their
    // values.
    auto* chip = group->findChild<QPushButton*>(group->objectName() + "-" +
                                                QString::fromStdString(option.value.get<std::string>()));
    // setChecked() does not emit clicked, so marking from fill() reports no edit.
    chip->setChecked(option.value == value);
  }
}

QWidget* buildChips(forms::FieldEditor& editor, const std::vector<forms::Option>& options) {
  auto* group = new QWidget(editor.host());
  group->setObjectName(editor.objectName());
  auto* flow = new FlowLayout(group, 6, 6);
  flow->setContentsMargins(0, 0, 0, 0);
  for (const forms::Option& option : options) {
    auto* chip = new QPushButton(QString::fromStdString(option.shown), group);
    chip->setObjectName(editor.objectName() + "-" + QString::fromStdString(option.value.get<std::string>()));
    chip->setCheckable(true);
    chip->setAutoDefault(false);
    chip->setFont(theme::interfaceFont());
    chip->setCursor(Qt::PointingHandCursor);
    chip->setStyleSheet(
        "QPushButton { border: 1px solid #D5D8E2; border-radius: 14px; padding: 4px 12px; background: white; "
        "}"
        "QPushButton:checked { border-color: #6C4CF1; background: #ECE9FE; color: #3A2A99; }");
    flow->addWidget(chip);
    // A click on a checkable button that is already checked unchecks it; markChip() checks it
    // again, so tapping the chosen chip does not leave the group empty. The options are captured
    // by copy, so the handler does not depend on the reference passed in.
    QObject::connect(chip, &QPushButton::clicked, &editor, [&editor, group, options, value = option.value] {
      markChip(group, value, options);
      editor.report(value);
    });
  }
  markChip(group, editor.value(), options);
  return group;
}

// ---- Controls -------------------------------------------------------------------------------------

class ChoiceChipsControl : public forms::FieldControl {
 public:
  explicit ChoiceChipsControl(std::vector<forms::Option> options) : options_(std::move(options)) {}
  QWidget* build(forms::FieldEditor& editor) const override { return buildChips(editor, options_); }
  void fill(QWidget* built, forms::FieldEditor& editor) const override {
    markChip(built, editor.value(), options_);
  }

 private:
  std::vector<forms::Option> options_;
};

class AmberNoteControl : public forms::FieldControl {
 public:
  explicit AmberNoteControl(std::string text) : text_(std::move(text)) {}
  QWidget* build(forms::FieldEditor& editor) const override {
    auto* note = new QLabel(QString::fromStdString(text_), editor.host());
    note->setObjectName(editor.objectName());
    note->setWordWrap(true);
    // QLabel's default format guesses whether a text is rich text; this shows the note's
    // characters as written.
    note->setTextFormat(Qt::PlainText);
    note->setStyleSheet(
        "QLabel { color: #8A5A00; background: #FFF4D6; border: 1px solid #F2C14E; "
        "border-radius: 6px; padding: 6px 8px; }");
    return note;
  }
  // The text is set at construction and does not depend on the field's value, so there is nothing
  // to refresh.
  void fill(QWidget*, forms::FieldEditor&) const override {}
  bool captioned() const override { return false; }

 private:
  std::string text_;
};

}  // namespace

forms::Control choiceChips(std::vector<forms::Option> options) {
  return std::make_shared<ChoiceChipsControl>(std::move(options));
}

forms::Control amberNote(std::string text) { return std::make_shared<AmberNoteControl>(std::move(text)); }

}  // namespace orbisane::views::netio
