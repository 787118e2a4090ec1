/*
 * Provides a form control that pairs a toggle with a word for its state. The control itself holds
 * only the words and layout settings; each build makes a new row of widgets, and fill finds them
 * again inside that row. A user's toggle changes the word and reports a boolean through the
 * editor.
 */
#include "views/forms/OnOffSwitch.h"

#include <memory>

#include <QHBoxLayout>
#include <QLabel>

#include "theme/Fonts.h"
#include "views/controls/ToggleSwitch.h"
#include "views/forms/FieldControl.h"

namespace orbisane::forms {

namespace {

// Null, text and numbers all count as off; only a stored true is on.
bool isOn(const Json& value) { return value.is_boolean() && value.get<bool>(); }

class SwitchControl : public FieldControl {
 public:
  explicit SwitchControl(SwitchWords words)
      : on_(QString::fromStdString(words.on)),
        off_(QString::fromStdString(words.off)),
        wordSuffix_(QString::fromStdString(words.wordSuffix)),
        spacing_(words.spacing),
        wrapped_(words.wrapped) {}

  QWidget* build(FieldEditor& editor) const override {
    auto* row = new QWidget(editor.host());
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing_);
    auto* toggle = new views::ToggleSwitch(row);
    toggle->setObjectName(editor.objectName());
    if (wrapped_)
      layout->addWidget(toggle, 0, Qt::AlignTop);
    else
      layout->addWidget(toggle);
    auto* word = new QLabel(row);
    word->setFont(theme::interfaceFont());
    word->setWordWrap(wrapped_);
    if (!wordSuffix_.isEmpty()) word->setObjectName(editor.objectName() + wordSuffix_);
    layout->addWidget(word, 1);
    // The first value is shown before the signal is connected, so building the row reports
    // nothing.
    show(row, isOn(editor.value()));
    // The editor is the connection's context, so the connection ends with it. The words are read
    // through this control, which therefore has to live as long as the connection.
    QObject::connect(toggle, &views::ToggleSwitch::toggled, &editor, [this, &editor, word](bool on) {
      word->setText(wordFor(on));
      editor.report(Json(on));
    });
    return row;
  }
  void fill(QWidget* built, FieldEditor& editor) const override { show(built, isOn(editor.value())); }
  bool captioned() const override { return false; }

 private:
  QString wordFor(bool on) const { return on ? on_ : off_; }
  // Finds the widgets by type, so the row must keep exactly one switch and one label.
  void show(QWidget* row, bool on) const {
    row->findChild<views::ToggleSwitch*>()->setChecked(on);
    row->findChild<QLabel*>()->setText(wordFor(on));
  }

  QString on_;
  QString off_;
  QString wordSuffix_;
  int spacing_;
  bool wrapped_;
};

}  // namespace

Control switchWithWords(SwitchWords words) { return std::make_shared<SwitchControl>(std::move(words)); }

// A switch named "x" gets a word named "x-text", 8 pixels away and not wrapped.
Control onOffSwitch() { return switchWithWords({"On", "Off", "-text", 8}); }

}  // namespace orbisane::forms
