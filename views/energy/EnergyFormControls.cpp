/*
 * Makes the widgets behind single form rows. A control's `build` creates the widget under the
 * editor's host, `fill` puts the stored value or state back into it, and `follow`, where
 * overridden, applies the caption or hint that the row's rule gives. Edits go the other way,
 * through `editor.report`. The tab strip and the expander keep their state in a pointer shared
 * with their caller, not in the record. The functions at the end wrap the classes as
 * `forms::Control`.
 */
#include "views/energy/EnergyFormControls.h"

#include <cmath>
#include <memory>
#include <optional>

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTimer>

#include "theme/Fonts.h"
#include "utils/Numbers.h"
#include "views/controls/DialogParts.h"
#include "views/controls/KnxAddressField.h"
#include "views/controls/ProjectKnxAddressesScope.h"
#include "views/forms/FieldControl.h"
#include "views/forms/FollowingTextField.h"

namespace orbisane::views::energy {

namespace {

// Null, numbers and objects give an empty text; asking them for a string directly would throw.
QString textOf(const Json& value) {
  return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
}

// ---- Address of a protocol ------------------------------------------------------------------------

// The KNX kind offers the scope's addresses; the plain kind none, which leaves the field without
// suggestions and browse button.
void showKind(KnxAddressField* field, const QString& hint) {
  // The hint does two jobs: it is the placeholder, and its being empty marks the plain kind.
  field->edit()->setPlaceholderText(hint);
  if (hint.isEmpty()) {
    field->setAddresses(std::vector<KnxGroupAddress>{});
    return;
  }
  // Where no scope is found the field keeps the addresses it has, which after the plain kind are
  // none.
  if (const ProjectKnxAddressesScope* scope = ProjectKnxAddressesScope::nearest(field))
    field->setAddresses(scope->addresses());
}

class ProtocolAddressControl : public forms::FieldControl {
 public:
  QWidget* build(forms::FieldEditor& editor) const override {
    const QString hint = QString::fromStdString(editor.info().hint);
    auto* field = new KnxAddressField(editor.objectName(), hint, editor.host());
    field->setSuggestionsAddressOnly(true);
    field->edit()->setText(textOf(editor.value()));
    // Set after the first text, so putting the stored address into a new field cannot report it.
    // The editor is held by reference and has to live as long as the field can call this.
    field->onChange = [&editor](const QString& text) { editor.report(Json(text.toStdString())); };
    return field;
  }
  void fill(QWidget* built, forms::FieldEditor& editor) const override {
    static_cast<KnxAddressField*>(built)->edit()->setText(textOf(editor.value()));
  }
  void follow(QWidget* built, forms::FieldEditor&, const forms::RowLook& look, const Json&) const override {
    auto* field = static_cast<KnxAddressField*>(built);
    // A row without a hint and a row with an empty one are treated alike: both give the plain
    // kind.
    const QString hint = look.hint ? QString::fromStdString(*look.hint) : QString();
    // Applied at once for a field already in the window, then once more when the event loop runs.
    // The field is the timer's context object, so deleting it before then cancels the second call.
    showKind(field, hint);
    // A field built before its form stands in the window finds the project's scope a moment later.
    QTimer::singleShot(0, field, [field, hint] { showKind(field, hint); });
  }
};

// ---- Number shown whole -----------------------------------------------------------------------------

QString wholeText(const Json& value) {
  // A stored text is shown as it is, and null as an empty field, instead of a misleading 0.
  if (!value.is_number()) return textOf(value);
  // Format 'f' with no decimals writes 1234567 out in full; the default format would turn it into
  // "1.23457e+06".
  return QString::number(std::round(value.get<double>()), 'f', 0);
}

class WholeShownNumberControl : public forms::FieldControl {
 public:
  QWidget* build(forms::FieldEditor& editor) const override {
    // The text goes in through the constructor, before `textChanged` is connected. A stored 2499.5
    // is therefore shown as "2500" without the rounded number being reported; the record keeps its
    // fraction when the form is merely opened.
    auto* field = new QLineEdit(wholeText(editor.value()), editor.host());
    field->setObjectName(editor.objectName());
    styleFieldInput(field);
    field->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    // With the editor as context object, Qt drops the connection when either the field or the
    // editor is destroyed, so the captured reference is not used after that.
    QObject::connect(field, &QLineEdit::returnPressed, &editor, [&editor] { editor.submit(); });
    QObject::connect(field, &QLineEdit::textChanged, &editor, [&editor](const QString& text) {
      const std::optional<double> number = parseFiniteNumber(text.toStdString());
      // Null stands for a text that is no number, which keeps an emptied field apart from a typed
      // 0.
      editor.report(number ? Json(*number) : Json());
    });
    return field;
  }
  void fill(QWidget* built, forms::FieldEditor& editor) const override {
    static_cast<QLineEdit*>(built)->setText(wholeText(editor.value()));
  }
};

// ---- Texts ----------------------------------------------------------------------------------------

class FollowingTextControl : public forms::FieldControl {
 public:
  QWidget* build(forms::FieldEditor& editor) const override {
    // The row's fixed caption is the text until the first `follow` brings one from the rule.
    auto* text = new QLabel(QString::fromStdString(editor.info().caption), editor.host());
    text->setObjectName(editor.objectName());
    muteLabel(text);
    return text;
  }
  // Nothing to refill: the text comes from the row's look, not from its value.
  void fill(QWidget*, forms::FieldEditor&) const override {}
  void follow(QWidget* built, forms::FieldEditor&, const forms::RowLook& look, const Json&) const override {
    // A look without a caption leaves the last text standing; it does not clear the label.
    if (look.caption) static_cast<QLabel*>(built)->setText(QString::fromStdString(*look.caption));
  }
  // The caption is already the content of the label, so the form must not print it beside the
  // label too.
  bool captioned() const override { return false; }
};

class HintBoxControl : public forms::FieldControl {
 public:
  explicit HintBoxControl(std::string text) : text_(std::move(text)) {}
  QWidget* build(forms::FieldEditor& editor) const override {
    auto* hint = new QLabel(QString::fromStdString(text_), editor.host());
    hint->setObjectName(editor.objectName());
    hint->setWordWrap(true);
    // By default a label guesses whether its text is markup; plain text keeps characters such as
    // "<" as they are.
    hint->setTextFormat(Qt::PlainText);
    hint->setStyleSheet(
        "QLabel { color: #3A2A99; background: #F3F1FE; border: 1px solid #D9D2FB; border-radius: 6px; "
        "padding: 6px 8px; }");
    return hint;
  }
  void fill(QWidget*, forms::FieldEditor&) const override {}
  bool captioned() const override { return false; }

 private:
  std::string text_;
};

// The arrow is part of the button's text, so the whole text is made anew whenever the flag
// changes: pointing down for open, right for closed.
QString expanderText(const std::string& text, bool open) {
  return (open ? QStringLiteral("\u25BE ") : QStringLiteral("\u25B8 ")) + QString::fromStdString(text);
}

class ExpanderControl : public forms::FieldControl {
 public:
  ExpanderControl(std::string text, std::shared_ptr<bool> open)
      : text_(std::move(text)), open_(std::move(open)) {}
  QWidget* build(forms::FieldEditor& editor) const override {
    auto* button = new QPushButton(expanderText(text_, *open_), editor.host());
    button->setObjectName(editor.objectName());
    button->setFlat(true);
    // In a dialog a push button is auto-default, and Return typed in a field could then press it
    // and fold the rows.
    button->setAutoDefault(false);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet("QPushButton { text-align: left; font-weight: 600; padding: 4px 0; }");
    // The order matters: the flag flips first, because the report has the form show its rows anew
    // and they are shown by that flag. The lambda also holds `this`, so the control must outlive
    // its button.
    QObject::connect(button, &QPushButton::clicked, &editor, [this, &editor, button] {
      *open_ = !*open_;
      button->setText(expanderText(text_, *open_));
      editor.report(Json(*open_));
    });
    return button;
  }
  // The shared flag, not the row's value, says what is open, so the editor is not asked.
  void fill(QWidget* built, forms::FieldEditor&) const override {
    static_cast<QPushButton*>(built)->setText(expanderText(text_, *open_));
  }
  bool captioned() const override { return false; }

 private:
  std::string text_;
  // Shared with the caller, whose rows test the same flag; a button built anew starts from the
  // state last chosen.
  std::shared_ptr<bool> open_;
};

// ---- Following note -------------------------------------------------------------------------------

class FollowingNoteControl : public forms::FieldControl {
 public:
  QWidget* build(forms::FieldEditor& editor) const override {
    // The text is taken from the hint because this control, unlike the other notes here, leaves
    // the caption to the form.
    auto* text = new QLabel(QString::fromStdString(editor.info().hint), editor.host());
    text->setObjectName(editor.objectName());
    text->setWordWrap(true);
    text->setTextFormat(Qt::PlainText);
    muteLabel(text, 0.9);
    return text;
  }
  void fill(QWidget*, forms::FieldEditor&) const override {}
  void follow(QWidget* built, forms::FieldEditor&, const forms::RowLook& look, const Json&) const override {
    if (look.hint) static_cast<QLabel*>(built)->setText(QString::fromStdString(*look.hint));
  }
};

class NamedNoteControl : public forms::FieldControl {
 public:
  QWidget* build(forms::FieldEditor& editor) const override {
    QLabel* text = mutedLabel(QString::fromStdString(editor.info().caption), 0.85);
    // `mutedLabel` is not given the host, so the label is put under it here; the host then shows
    // it and deletes it with itself.
    text->setParent(editor.host());
    text->setObjectName(editor.objectName());
    text->setWordWrap(true);
    text->setTextFormat(Qt::PlainText);
    return text;
  }
  void fill(QWidget*, forms::FieldEditor&) const override {}
  bool captioned() const override { return false; }
};

// ---- Masked digits --------------------------------------------------------------------------------

class MaskedDigitsControl : public forms::FieldControl {
 public:
  explicit MaskedDigitsControl(int maxLength) : maxLength_(maxLength) {}
  QWidget* build(forms::FieldEditor& editor) const override {
    auto* field = new QLineEdit(editor.host());
    field->setObjectName(editor.objectName());
    styleFieldInput(field);
    // Counts characters, not digits, and cuts longer texts: with a limit of 4, a stored "12345"
    // shows as four bullets. The limit is set before the text for that reason.
    field->setMaxLength(maxLength_);
    field->setEchoMode(QLineEdit::Password);
    // 8226 is the decimal code of the bullet "•"; the style property takes the character as a
    // number.
    field->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 8226; }"));
    // These are hints to on-screen keyboards and filter nothing: letters from a real keyboard
    // still arrive and are reported. A row that wants digits only has to strip the rest itself.
    field->setInputMethodHints(Qt::ImhDigitsOnly | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
    // Nothing offers the secret back: no menu to copy it from, no dragging it out.
    field->setContextMenuPolicy(Qt::NoContextMenu);
    field->setDragEnabled(false);
    field->setText(textOf(editor.value()));
    QObject::connect(field, &QLineEdit::returnPressed, &editor, [&editor] { editor.submit(); });
    QObject::connect(field, &QLineEdit::textChanged, &editor,
                     [&editor](const QString& text) { editor.report(Json(text.toStdString())); });
    return field;
  }
  void fill(QWidget* built, forms::FieldEditor& editor) const override {
    static_cast<QLineEdit*>(built)->setText(textOf(editor.value()));
  }

 private:
  int maxLength_;
};

// ---- Tabs -----------------------------------------------------------------------------------------

class TabStripControl : public forms::FieldControl {
 public:
  TabStripControl(std::vector<std::string> tabs, std::shared_ptr<int> current)
      : tabs_(std::move(tabs)), current_(std::move(current)) {}
  QWidget* build(forms::FieldEditor& editor) const override {
    auto* bar = new QTabBar(editor.host());
    bar->setObjectName(editor.objectName());
    bar->setExpanding(false);
    bar->setDrawBase(true);
    for (const std::string& tab : tabs_) bar->addTab(QString::fromStdString(tab));
    // Comes after the tabs are added, since a tab bar ignores an index it has no tab for.
    bar->setCurrentIndex(*current_);
    // Connected last on purpose. Adding the first tab to an empty bar makes it current and emits
    // `currentChanged`, which would set the shared index back to 0 and lose the tab the user was
    // on.
    QObject::connect(bar, &QTabBar::currentChanged, &editor, [this, &editor](int index) {
      *current_ = index;
      editor.report(Json(index));
    });
    return bar;
  }
  void fill(QWidget* built, forms::FieldEditor&) const override {
    // Without the blocker, setting the index would count as a press and report, making the form
    // show its rows again in the middle of a refill.
    const QSignalBlocker quiet(built);
    static_cast<QTabBar*>(built)->setCurrentIndex(*current_);
  }
  bool captioned() const override { return false; }

 private:
  std::vector<std::string> tabs_;
  std::shared_ptr<int> current_;
};

}  // namespace

forms::Control namedNote() { return std::make_shared<NamedNoteControl>(); }

forms::Control followingNote() { return std::make_shared<FollowingNoteControl>(); }

forms::Control maskedDigitsField(int maxLength) { return std::make_shared<MaskedDigitsControl>(maxLength); }

forms::Control followingReadOnlyField() { return forms::followingTextField(false); }

// `current` must not be null and should hold the index of an existing tab, as `build` and `fill`
// read it directly. The caller keeps a copy of the pointer to decide which rows belong to the open
// tab.
forms::Control tabStrip(std::vector<std::string> tabs, std::shared_ptr<int> current) {
  return std::make_shared<TabStripControl>(std::move(tabs), std::move(current));
}

forms::Control wholeShownNumberField() { return std::make_shared<WholeShownNumberControl>(); }

forms::Control followingText() { return std::make_shared<FollowingTextControl>(); }

forms::Control hintBox(std::string text) { return std::make_shared<HintBoxControl>(std::move(text)); }

forms::Control expander(std::string text, std::shared_ptr<bool> open) {
  return std::make_shared<ExpanderControl>(std::move(text), std::move(open));
}

forms::Control protocolAddressField() { return std::make_shared<ProtocolAddressControl>(); }

void useSmallCaptions(QWidget* widget) {
  QStringList families;
  // Quotes keep family names with spaces in one piece; joined by commas they form a fallback list
  // in which the first installed family wins.
  for (const QString& family : theme::monospaceFontFamilies()) families << "\"" + family + "\"";
  // A style sheet reaches all widgets below the one it is set on; the `QLabel` selector keeps it
  // off the input fields. It replaces any sheet this widget had before.
  widget->setStyleSheet("QLabel { font-family: " + families.join(", ") +
                        "; font-size: 11pt; color: #8A8F9C; }");
}

}  // namespace orbisane::views::energy
