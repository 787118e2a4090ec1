#include "views/utility/UtilityFormControls.h"

#include <memory>
#include <utility>

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "theme/Fonts.h"
#include "theme/Icons.h"
#include "views/controls/DialogParts.h"
#include "views/controls/ToggleSwitch.h"
#include "views/forms/FieldControl.h"

namespace orbisane::views::utility {

namespace {

bool isOn(const Json& value) { return value.is_boolean() && value.get<bool>(); }

class LabelledSwitchControl : public forms::FieldControl {
 public:
  LabelledSwitchControl(std::string onText, std::string offText)
      : onText_(QString::fromStdString(onText)), offText_(QString::fromStdString(offText)) {}

  QWidget* build(forms::FieldEditor& editor) const override {
    auto* row = new QWidget(editor.host());
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    auto* toggle = new ToggleSwitch(row);
    toggle->setObjectName(editor.objectName());
    layout->addWidget(toggle, 0, Qt::AlignTop);
    auto* word = new QLabel(row);
    word->setFont(theme::interfaceFont());
    word->setWordWrap(true);
    word->setObjectName(editor.objectName() + "-text");
    layout->addWidget(word, 1);
    show(row, isOn(editor.value()));
    QObject::connect(toggle, &ToggleSwitch::toggled, &editor, [this, &editor, row](bool on) {
      row->findChild<QLabel*>()->setText(on ? onText_ : offText_);
      editor.report(Json(on));
    });
    return row;
  }
  void fill(QWidget* built, forms::FieldEditor& editor) const override { show(built, isOn(editor.value())); }
  bool captioned() const override { return false; }

 private:
  void show(QWidget* row, bool on) const {
    row->findChild<ToggleSwitch*>()->setChecked(on);
    row->findChild<QLabel*>()->setText(on ? onText_ : offText_);
  }

  QString onText_;
  QString offText_;
};

class FollowingLineControl : public forms::FieldControl {
 public:
  explicit FollowingLineControl(std::string color) : color_(std::move(color)) {}

  QWidget* build(forms::FieldEditor& editor) const override {
    auto* text = new QLabel(QString::fromStdString(editor.info().caption), editor.host());
    text->setObjectName(editor.objectName());
    text->setWordWrap(true);
    text->setTextFormat(Qt::PlainText);
    if (color_.empty())
      muteLabel(text);
    else
      text->setStyleSheet("QLabel { color: " + QString::fromStdString(color_) + "; }");
    return text;
  }
  void fill(QWidget*, forms::FieldEditor&) const override {}
  void follow(QWidget* built, forms::FieldEditor&, const forms::RowLook& look, const Json&) const override {
    if (look.caption) static_cast<QLabel*>(built)->setText(QString::fromStdString(*look.caption));
  }
  bool captioned() const override { return false; }

 private:
  std::string color_;
};

QString textOf(const Json& value) {
  return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
}

class FollowingFieldControl : public forms::FieldControl {
 public:
  QWidget* build(forms::FieldEditor& editor) const override {
    auto* field = new QLineEdit(textOf(editor.value()), editor.host());
    field->setObjectName(editor.objectName());
    styleFieldInput(field);
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::NoFocus);
    return field;
  }
  void fill(QWidget* built, forms::FieldEditor& editor) const override {
    static_cast<QLineEdit*>(built)->setText(textOf(editor.value()));
  }
  void follow(QWidget* built, forms::FieldEditor&, const forms::RowLook&,
              const Json& current) const override {
    static_cast<QLineEdit*>(built)->setText(textOf(current));
  }
};

class ActionButtonControl : public forms::FieldControl {
 public:
  ActionButtonControl(std::string text, std::string glyph, std::function<void()> action)
      : text_(std::move(text)), glyph_(std::move(glyph)), action_(std::move(action)) {}

  QWidget* build(forms::FieldEditor& editor) const override {
    auto* button = new QPushButton(QString::fromStdString(text_), editor.host());
    button->setObjectName(editor.objectName());
    button->setIcon(theme::icon(QString::fromStdString(glyph_), QColor(0xE5, 0x48, 0x4D), 18));
    button->setFlat(true);
    button->setAutoDefault(false);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    button->setCursor(Qt::PointingHandCursor);
    QObject::connect(button, &QPushButton::clicked, &editor, [action = action_] {
      if (action) action();
    });
    return button;
  }
  void fill(QWidget*, forms::FieldEditor&) const override {}
  bool captioned() const override { return false; }

 private:
  std::string text_;
  std::string glyph_;
  std::function<void()> action_;
};

}  // namespace

forms::Control labelledSwitch(std::string onText, std::string offText) {
  return std::make_shared<LabelledSwitchControl>(std::move(onText), std::move(offText));
}

forms::Control followingLine(std::string color) {
  return std::make_shared<FollowingLineControl>(std::move(color));
}

forms::Control followingField() { return std::make_shared<FollowingFieldControl>(); }

forms::Control actionButton(std::string text, std::string glyph, std::function<void()> action) {
  return std::make_shared<ActionButtonControl>(std::move(text), std::move(glyph), std::move(action));
}

}  // namespace orbisane::views::utility
