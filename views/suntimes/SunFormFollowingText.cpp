/*
 * Shows a row's JSON value as a muted, word-wrapped label that edits nothing: build and fill set
 * the text from the editor's value, and follow replaces it with the current value the form hands
 * over.
 */
#include "views/suntimes/SunFormFollowingText.h"

#include <QLabel>

#include "views/controls/DialogParts.h"
#include "views/forms/FieldControl.h"

namespace orbisane::views::suntimes {

namespace {

// A value that is not a JSON string gives an empty text, where get would throw.
QString textOf(const Json& value) {
  return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
}

class FollowingText : public forms::FieldControl {
 public:
  QWidget* build(forms::FieldEditor& editor) const override {
    QLabel* label = mutedLabel(textOf(editor.value()), 0.85);
    label->setParent(editor.host());
    label->setObjectName(editor.objectName());
    // Keeps Qt from reading markup characters in the record's text as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    editor.watchTouches(label);
    return label;
  }
  void fill(QWidget* built, forms::FieldEditor& editor) const override {
    static_cast<QLabel*>(built)->setText(textOf(editor.value()));
  }
  void follow(QWidget* built, forms::FieldEditor&, const forms::RowLook&,
              const Json& current) const override {
    static_cast<QLabel*>(built)->setText(textOf(current));
  }
  bool captioned() const override { return false; }
  bool followsStored() const override { return true; }
};

}  // namespace

forms::Control followingText() { return std::make_shared<FollowingText>(); }

}  // namespace orbisane::views::suntimes
