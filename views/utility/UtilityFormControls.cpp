/*
 * Makes small form controls for the editors of this folder. Two FieldControl classes stay hidden
 * in an unnamed namespace, and the factory functions hand them out as shared Control objects or
 * pass fixed settings on to the shared form controls. A control object holds only its settings and
 * its methods are const, so what changes on screen lives in the widget that build() returns.
 */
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
#include "views/forms/FollowingTextField.h"
#include "views/forms/OnOffSwitch.h"

namespace orbisane::views::utility {

namespace {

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
  // The text changes through follow(), so there is no stored value to put in here.
  void fill(QWidget*, forms::FieldEditor&) const override {}
  void follow(QWidget* built, forms::FieldEditor&, const forms::RowLook& look, const Json&) const override {
    // A look without a caption leaves the last text standing. The cast relies on build() having
    // returned a QLabel.
    if (look.caption) static_cast<QLabel*>(built)->setText(QString::fromStdString(*look.caption));
  }
  bool captioned() const override { return false; }

 private:
  std::string color_;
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
    // A push button in a dialog is auto-default, so without this Enter in a field could press it.
    button->setAutoDefault(false);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    button->setCursor(Qt::PointingHandCursor);
    // The handler keeps its own copy of the action and so does not depend on this control object.
    // With the editor as context, the connection ends when the editor is destroyed.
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
  return forms::switchWithWords({std::move(onText), std::move(offText), "-text", 8, true});
}

forms::Control followingLine(std::string color) {
  return std::make_shared<FollowingLineControl>(std::move(color));
}

forms::Control followingField() { return forms::followingTextField(true); }

forms::Control actionButton(std::string text, std::string glyph, std::function<void()> action) {
  return std::make_shared<ActionButtonControl>(std::move(text), std::move(glyph), std::move(action));
}

}  // namespace orbisane::views::utility
