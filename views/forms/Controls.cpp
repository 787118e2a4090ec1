/*
 * Turns the description of a form field into a working Qt widget and carries the user's edits back
 * to the form. The factories at the end wrap control objects: build makes the widget for a row,
 * fill writes the editor's value into it again, and edits leave through the editor's report. Build
 * and fill are const, so state that belongs to one widget, such as the entry last reported, sits
 * on that widget as a dynamic property. Several connections capture the control itself, so it has
 * to live as long as the editor they are bound to. The first value is mostly set before the
 * signals are connected, which keeps merely showing a record from reporting anything.
 */
#include "views/forms/Controls.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

#include "models/UserAccess.h"
#include "theme/AppStyle.h"
#include "theme/Fonts.h"
#include "theme/QtColor.h"
#include "utils/ColorText.h"
#include "utils/Numbers.h"
#include "utils/Text.h"
#include "views/controls/ColorPickerDialog.h"
#include "views/controls/ColourSwatchButton.h"
#include "views/controls/DialogParts.h"
#include "views/controls/FlowLayout.h"
#include "views/controls/KnxAddressField.h"
#include "views/controls/PlainTextLabel.h"
#include "views/controls/ProjectKnxAddressesScope.h"
#include "views/controls/ToggleSwitch.h"
#include "views/controls/UserAccessField.h"
#include "views/controls/WheelGuard.h"
#include "views/forms/FieldControl.h"
#include "views/forms/FormComboBox.h"

namespace orbisane::forms {

namespace {

// The look every input of a form shares; the mouse wheel scrolls the form over it unless it has the
// keyboard focus.
template <class Input>
Input* input(FieldEditor& editor, Input* widget) {
  widget->setObjectName(editor.objectName());
  views::styleFieldInput(widget);
  return widget;
}

// The common start of the text, number, read-only and colour fields. The text is already in the
// field when it is returned, so a caller that connects textChanged afterwards hears nothing of the
// first value. The Return key submits through the editor.
QLineEdit* lineEdit(FieldEditor& editor, const QString& text, QWidget* parent) {
  auto* field = input(editor, views::wholeTextField(text, parent));
  field->setPlaceholderText(QString::fromStdString(editor.info().hint));
  QObject::connect(field, &QLineEdit::returnPressed, &editor, [&editor] { editor.submit(); });
  return field;
}

QString textOf(const Json& value) {
  if (value.is_string()) return QString::fromStdString(value.get<std::string>());
  // Has to stand before the general number test, which is true for integers as well and would send
  // large ones through a double.
  if (value.is_number_integer()) return QString::number(value.get<std::int64_t>());
  // Up to 15 significant digits without trailing zeros: 2.0 reads 2, and 0.1 reads 0.1 without the
  // noise of its binary form.
  if (value.is_number()) return QString::number(value.get<double>(), 'g', 15);
  if (value.is_null()) return {};
  // What is left, such as a boolean, a list or an object, appears as its JSON text, for example
  // true or [1,2].
  return QString::fromStdString(value.dump());
}

// ---- Text -----------------------------------------------------------------------------------------

// A control whose widget is one line edit showing the value as text.
class LineControl : public FieldControl {
 public:
  void fill(QWidget* built, FieldEditor& editor) const override {
    // setText emits textChanged when the text differs, so in a control that listens to that signal
    // a refill with a new value runs through its handler too.
    static_cast<QLineEdit*>(built)->setText(textOf(editor.value()));
  }
  void follow(QWidget* built, FieldEditor&, const RowLook& look, const Json&) const override {
    // A look without a hint leaves the placeholder as it was; the text itself is not touched here.
    if (look.hint) static_cast<QLineEdit*>(built)->setPlaceholderText(QString::fromStdString(*look.hint));
  }
};

// Reports the text as a JSON string at every change. The numeric option just asks an on-screen
// keyboard for digits: it checks nothing, and the reported value stays a string.
class TextControl : public LineControl {
 public:
  explicit TextControl(TextOptions options) : options_(options) {}

  QWidget* build(FieldEditor& editor) const override {
    QLineEdit* field = lineEdit(editor, textOf(editor.value()), editor.host());
    if (options_.numeric) field->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    if (options_.monospace) field->setFont(theme::monospaceFont());
    if (options_.obscure) {
      field->setEchoMode(QLineEdit::Password);
      field->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 8226; }"));
      // Added to the hints already set, so a field that is both numeric and obscured keeps its
      // number keyboard.
      field->setInputMethodHints(field->inputMethodHints() | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText |
                                 Qt::ImhNoAutoUppercase);
      // Nothing offers the secret back: no menu to copy it from, no dragging it out.
      field->setContextMenuPolicy(Qt::NoContextMenu);
      // Dragging selected text would otherwise be a way to carry it out of the field.
      field->setDragEnabled(false);
    }
    QObject::connect(field, &QLineEdit::textChanged, &editor,
                     [&editor](const QString& text) { editor.report(Json(text.toStdString())); });
    return field;
  }
  bool followsStored() const override { return options_.followsStored; }

 private:
  TextOptions options_;
};

// Shows the value; cannot be focused, edited or reported from.
class ReadOnlyControl : public LineControl {
 public:
  // Nothing is connected to textChanged, so refilling the field reports nothing. The Return key
  // wired up in lineEdit does not reach it either, because a disabled widget receives no key
  // presses.
  QWidget* build(FieldEditor& editor) const override {
    QLineEdit* field = lineEdit(editor, textOf(editor.value()), editor.host());
    field->setReadOnly(true);
    field->setEnabled(false);
    field->setFocusPolicy(Qt::NoFocus);
    return field;
  }
};

// ---- Number ---------------------------------------------------------------------------------------

// The value a number field reports for its text: the number, or null when it is none (the row then
// gives its fallback). Whole numbers and decimals follow the grammar of every typed number
// (utils/Numbers.h); a text that reads as infinity or not-a-number, or overflows, is none.
Json numberOf(const FieldInfo& info, const QString& text) {
  const std::string typed = text.toStdString();
  // A whole-number row gets no second try as a decimal: a text that parseWholeNumber refuses ends
  // as null, even if parseFiniteNumber would take it.
  if (info.integral) {
    if (const std::optional<std::int64_t> whole = parseWholeNumber(typed)) return Json(*whole);
  } else if (const std::optional<double> decimal = parseFiniteNumber(typed)) {
    return Json(*decimal);
  }
  return Json();
}

class NumberControl : public FieldControl {
 public:
  // The dynamic property that carries the mark. It is set for a number outside the range as well,
  // not just for a text that is no number.
  static constexpr const char* kNotANumber = "notANumber";

  explicit NumberControl(NumberOptions options) : options_(options) {}

  QWidget* build(FieldEditor& editor) const override {
    QLineEdit* field = lineEdit(editor, shownText(editor.value()), editor.host());
    field->setInputMethodHints(editor.info().integral ? Qt::ImhDigitsOnly : Qt::ImhFormattedNumbersOnly);
    if (!editor.info().suffix.empty()) addSuffix(field, QString::fromStdString(editor.info().suffix));
    QObject::connect(field, &QLineEdit::textChanged, &editor, [&editor, field](const QString& text) {
      // Parsed once, for the mark and for the report. The number goes out as typed even when it
      // lies outside the range; the mark merely tells the user what the row does with it.
      const Json number = numberOf(editor.info(), text);
      markUntaken(field, untakenText(editor.info(), number));
      editor.report(number);
    });
    return field;
  }
  void fill(QWidget* built, FieldEditor& editor) const override {
    static_cast<QLineEdit*>(built)->setText(shownText(editor.value()));
  }

 private:
  // Through textOf a stored 0.30000000000000004 would read 0.3, since it stops at 15 digits. With
  // realsInFull a real takes the other path; integers and values that are no numbers still go
  // through textOf.
  QString shownText(const Json& value) const {
    if (options_.realsInFull && value.is_number_float())
      return QString::fromStdString(shortestRealText(value.get<double>()));
    return textOf(value);
  }

  // Why the field cannot take the number it reports (none: not a number), or nothing when it can.
  static QString untakenText(const FieldInfo& info, const Json& number) {
    // Null has to be sorted out first, because reading a null as a number throws.
    if (number.is_null()) return QStringLiteral("Not a number: this text is not stored.");
    const double value = number.get<double>();
    // A row that keeps the record for a number outside its range stores no limit in its place.
    const auto outside = [&info](const char* side, double limit) {
      const QString bound = QString::number(limit);
      // With a minimum of 5 and 3 typed, the text is "Less than 5: 5 is stored.", or "Less than 5:
      // this number is not stored." when the row keeps its record.
      return info.outsideKept
                 ? QStringLiteral("%1 %2: this number is not stored.").arg(QString::fromLatin1(side), bound)
                 : QStringLiteral("%1 %2: %2 is stored.").arg(QString::fromLatin1(side), bound);
    };
    // The comparisons are strict, so a number equal to a limit is taken without a mark. A row may
    // have one limit, both or none.
    if (info.min && value < *info.min) return outside("Less than", *info.min);
    if (info.max && value > *info.max) return outside("More than", *info.max);
    return {};
  }

  // A text the field cannot take is marked at the field (the style sheet outlines it in red, the tool
  // tip says why), so that it never reads as what the row stored in its place.
  static void markUntaken(QLineEdit* field, const QString& why) {
    const bool marked = !why.isEmpty();
    const bool wasMarked = field->property(kNotANumber).toBool();
    // The tip is renewed while the mark stays, since the reason can change from no number to too
    // large, and it is emptied when the mark goes. A field that was not marked and still is not
    // keeps the tip it has.
    if (marked || wasMarked) field->setToolTip(why);
    if (wasMarked == marked) return;
    field->setProperty(kNotANumber, marked);
    // Qt does not look at property selectors again when a dynamic property changes. Taking the
    // style off and putting it back makes the new mark visible; doing so only when the mark flips
    // spares the work on other key presses.
    field->style()->unpolish(field);
    field->style()->polish(field);
  }

  // The suffix stands inside the field at its right edge.
  static void addSuffix(QLineEdit* field, const QString& suffix) {
    constexpr int kSuffixWidth = 16;
    // Keeps 18 pixels free at the right, the label's 16 and a gap of 2, so that typed text does
    // not run under the suffix.
    field->setTextMargins(0, 0, kSuffixWidth + 2, 0);
    auto* label = new QLabel(suffix, field);
    label->setObjectName(field->objectName() + "-suffix");
    QPalette muted = label->palette();
    muted.setColor(QPalette::WindowText, QColor(0x6B, 0x70, 0x80));
    label->setPalette(muted);
    label->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    label->setFixedWidth(kSuffixWidth);
    // A click on the suffix goes through to the field below and places the cursor there.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Placed whenever the field is resized.
    class Placer : public QObject {
     public:
      // The label owns the placer and the field owns the label, so all three go together and the
      // filter cannot outlive the field it watches.
      Placer(QLabel* label, QLineEdit* field) : QObject(label), label_(label) {
        field->installEventFilter(this);
      }
      bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize) {
          auto* owner = static_cast<QWidget*>(watched);
          // In a field 120 wide, the label of 16 starts at 98 and ends 6 pixels before the right
          // edge. It takes the field's full height and centres its text itself.
          label_->setGeometry(owner->width() - label_->width() - 6, 0, label_->width(), owner->height());
        }
        // The event is passed on, because the field has to handle its own resize as well.
        return false;
      }

     private:
      QLabel* label_;
    };
    new Placer(label, field);
  }

  NumberOptions options_;
};

// ---- Drop-downs -----------------------------------------------------------------------------------

bool isEmptyValue(const Json& value) {
  // Only null and the empty string count as empty. False, 0 and an empty list are real values, so
  // an option or a record may hold them.
  return value.is_null() || (value.is_string() && value.get<std::string>().empty());
}

// A drop-down whose entries carry JSON values. Two properties on the box steer its reporting: the
// index reported since the last filling, and a running number of the filling, by which a delayed
// report recognises that it is out of date.
class DropdownControl : public FieldControl {
 public:
  DropdownControl(std::vector<Option> options, std::function<std::string(const Json&)> shownForOther,
                  EmptyStored empty)
      : options_(std::move(options)), shownForOther_(std::move(shownForOther)), empty_(empty) {}

  QWidget* build(FieldEditor& editor) const override {
    auto* box = input(editor, new FormComboBox(editor.host()));
    // Rows that fit into the menu height, at least one however large the font: with a font height
    // of 16 a row counts as 24, and 320 / 24 gives 13.
    box->setMaxVisibleItems(std::max(1, kMenuHeight / (box->fontMetrics().height() + 8)));
    // Comes before the connections, so choosing the entry to show at first is not taken for a
    // pick.
    fill(box, editor);
    // Every pick reports once: a change of entry, or a pick of the entry shown since the filling.
    QObject::connect(box, &QComboBox::currentIndexChanged, &editor,
                     [this, &editor, box](int index) { pick(editor, box, index); });
    QObject::connect(box, &QComboBox::activated, &editor, [this, &editor, box](int index) {
      // Choosing another entry fires currentIndexChanged and then activated. The first has already
      // noted the index, so the second finds it equal and stays quiet. Choosing the entry already
      // shown fires activated alone, and it reports if nothing has been reported since the
      // filling.
      if (box->property(kReported).toInt() != index) pick(editor, box, index);
    });
    return box;
  }

  void fill(QWidget* built, FieldEditor& editor) const override {
    auto* box = static_cast<QComboBox*>(built);
    const Json& stored = editor.value();
    const bool empty = isEmptyValue(stored) && empty_ == EmptyStored::ReportsFirst;
    list(box, options_, stored);
    // Reset once the entries are listed. -1 stands for no report since this filling, so picking
    // the entry on show still counts.
    box->setProperty(kReported, -1);
    // A property not yet set reads as 0, so the first filling is number 1. If the box is filled
    // again before a delayed report runs, that report carries 1, finds 2 on the box and gives up.
    const int filling = box->property(kFilling).toInt() + 1;
    box->setProperty(kFilling, filling);
    if (empty && !options_.empty()) reportFirstAfterDrawing(editor, box, filling);
  }

 private:
  static constexpr const char* kReported = "reportedIndex";
  static constexpr const char* kFilling = "filling";
  static constexpr int kMenuHeight = 320;

  // An empty stored value follows what the field shows: its first option is reported once the form
  // has been drawn, unless the form was filled anew or the user picked in the meantime. A row the form
  // hides shows nothing, so it reports only once it is shown.
  void reportFirstAfterDrawing(FieldEditor& editor, QComboBox* box, int filling) const {
    // A timer of zero runs once control is back in the event loop, after the current building or
    // filling is over. The box is its context, so the call is dropped if the box is destroyed
    // first.
    QTimer::singleShot(0, box, [this, &editor, box, filling] {
      if (box->property(kFilling).toInt() != filling || box->property(kReported).toInt() >= 0) return;
      // isHidden asks about the row's own hiding, not that of its ancestors: a row on a page that
      // is not on show does not count as hidden here.
      if (editor.host()->isHidden()) {
        reportFirstWhenShown(editor, box, filling);
        return;
      }
      // Noted before the report, so that picking the first entry afterwards does not report the
      // same value again.
      box->setProperty(kReported, 0);
      editor.report(valueAt(box, 0));
    });
  }

  void reportFirstWhenShown(FieldEditor& editor, QComboBox* box, int filling) const {
    // Watches the row until it is shown, then reports after the change that showed it is over.
    class ShownWatch : public QObject {
     public:
      ShownWatch(QObject* owner, std::function<void()> shown) : QObject(owner), shown_(std::move(shown)) {}
      bool eventFilter(QObject* watched, QEvent* event) override {
        // Sent when the row's own hiding ends, even if an ancestor is still invisible, which
        // matches the isHidden test that led here.
        if (event->type() == QEvent::ShowToParent) {
          // One showing is enough. The filter is taken off before the callback runs, so nothing
          // the callback sets off can enter it a second time.
          watched->removeEventFilter(this);
          shown_();
          // Deleted later and not at once, because a method of this very object is still running.
          deleteLater();
        }
        return false;
      }

     private:
      std::function<void()> shown_;
    };
    // The watch goes back to the timer instead of reporting by itself. A newer filling, a pick
    // made meanwhile and a row hidden again are thereby all checked once more. The box owns the
    // watch, so it does not outlive the box.
    auto* watch =
        new ShownWatch(box, [this, &editor, box, filling] { reportFirstAfterDrawing(editor, box, filling); });
    editor.host()->installEventFilter(watch);
  }

  // A row that follows the record lists its options anew, over the value the record holds now.
  void follow(QWidget* built, FieldEditor&, const RowLook& look, const Json& current) const override {
    auto* box = static_cast<QComboBox*>(built);
    // Leaves the box alone when the look brings no options, or when both the entries and the value
    // shown already match. Both halves are needed: the entries can be the same while the record
    // has moved to another of them.
    if (!look.options || (sameEntries(box, *look.options, current, keptAsOther(current)) &&
                          valueAt(box, box->currentIndex()) == current))
      return;
    // Listing anew can change the current entry. Without the blocker that change would run through
    // pick and be reported as if the user had made it.
    const QSignalBlocker quiet(box);
    list(box, *look.options, current);
  }

  // The options, then the stored value as an entry of its own when none of them holds it; the entry
  // of the stored value is shown (the first when it is empty). Each entry carries its value.
  void list(QComboBox* box, const std::vector<Option>& options, const Json& stored) const {
    std::vector<Option> entries = options;
    int shown = -1;
    // Stops at the first option that holds the value, so of two options with the same value the
    // earlier one is shown.
    for (std::size_t i = 0; i < options.size() && shown < 0; ++i) {
      if (options[i].value == stored) shown = static_cast<int>(i);
    }
    if (shown < 0 && keptAsOther(stored)) {
      // With options a and b and a stored c, the entries become a, b, c and index 2 is shown. The
      // text comes from shownForOther when there is one, else from the value itself.
      entries.push_back({stored, shownForOther_ ? shownForOther_(stored) : textOf(stored).toStdString()});
      shown = static_cast<int>(entries.size()) - 1;
    }
    static_cast<FormComboBox*>(box)->list(std::move(entries), shown);
  }

  // Whether a stored value that no option holds gets an entry of its own.
  bool keptAsOther(const Json& stored) const {
    // UnlistedShownAsFirst rules out an extra entry for whatever is stored. Under the other modes
    // a value that is not empty gets one, while null or an empty string gets one just for
    // KeptAsOther.
    if (empty_ == EmptyStored::UnlistedShownAsFirst) return false;
    return !isEmptyValue(stored) || empty_ == EmptyStored::KeptAsOther;
  }

  static Json valueAt(QComboBox* box, int index) { return static_cast<FormComboBox*>(box)->valueAt(index); }

  // Whether the box lists these options (and, after them, the entry of this value when none holds it).
  static bool sameEntries(QComboBox* box, const std::vector<Option>& options, const Json& stored, bool kept) {
    const std::vector<Option>& entries = static_cast<FormComboBox*>(box)->entries();
    const bool extra =
        kept && !isEmptyValue(stored) &&
        std::none_of(options.begin(), options.end(), [&](const Option& o) { return o.value == stored; });
    // The sizes are compared first because std::equal runs over the options alone: it needs at
    // least as many entries, and it would not notice surplus ones. Three options and an unlisted
    // value must make four entries.
    if (entries.size() != options.size() + (extra ? 1 : 0)) return false;
    return std::equal(options.begin(), options.end(), entries.begin(), [](const Option& a, const Option& b) {
      // The text counts along with the value, so an option that was merely renamed is listed anew.
      return a.value == b.value && a.shown == b.shown;
    });
  }

  // Every entry reports the value it carries (the stored value's own entry: that value again).
  void pick(FieldEditor& editor, QComboBox* box, int index) const {
    // A box without a current entry gives -1, and there is no value to report for it.
    if (index < 0) return;
    box->setProperty(kReported, index);
    editor.report(valueAt(box, index));
  }

  std::vector<Option> options_;
  std::function<std::string(const Json&)> shownForOther_;
  EmptyStored empty_;
};

// A drop-down without an entry for a value outside its options: the box is empty with the hint.
class UnlistedChoiceControl : public FieldControl {
 public:
  // Unlike the drop-down above, this one adds no entry, so the index in the box is also the index
  // into the options.
  UnlistedChoiceControl(std::vector<Option> options, UnlistedValue unlisted)
      : options_(std::move(options)), unlisted_(std::move(unlisted)) {}

  QWidget* build(FieldEditor& editor) const override {
    auto* box = input(editor, new FormComboBox(editor.host()));
    box->setPlaceholderText(QString::fromStdString(unlisted_.hint));
    QStringList shown;
    for (const Option& option : options_) shown << QString::fromStdString(option.shown);
    box->addItems(shown);
    fill(box, editor);
    // activated comes from the user's picks and not from setCurrentIndex, so filling the box does
    // not report.
    QObject::connect(box, &QComboBox::activated, &editor, [this, &editor, box](int index) {
      if (index < 0 || static_cast<std::size_t>(index) >= options_.size()) return;
      const Json& picked = options_[static_cast<std::size_t>(index)].value;
      // Comparing JSON text keeps types apart: the number 1 and the string "1" differ by their
      // quotes.
      if (picked.dump() == box->property(kStored).toString().toStdString()) return;  // picked again
      // Moves along with each pick, so going from a to b and back to a reports twice.
      box->setProperty(kStored, QString::fromStdString(picked.dump()));
      editor.report(picked);
    });
    return box;
  }

  void fill(QWidget* built, FieldEditor& editor) const override {
    auto* box = static_cast<QComboBox*>(built);
    int shown = -1;
    for (std::size_t i = 0; i < options_.size(); ++i) {
      if (options_[i].value == editor.value()) {
        shown = static_cast<int>(i);
        break;
      }
    }
    // -1 leaves the box without a current entry, which is when Qt shows the placeholder, here the
    // hint.
    box->setCurrentIndex(shown);
    // Also remembered when no option holds the value. Any pick then differs from it and is
    // reported.
    box->setProperty(kStored, QString::fromStdString(editor.value().dump()));
  }
  bool followsStored() const override { return true; }

 private:
  static constexpr const char* kStored = "storedValue";  // the value the box stands for, as JSON text

  std::vector<Option> options_;
  UnlistedValue unlisted_;
};

// ---- Toggle ---------------------------------------------------------------------------------------

class ToggleControl : public FieldControl {
 public:
  explicit ToggleControl(std::string text) : text_(std::move(text)) {}

  QWidget* build(FieldEditor& editor) const override {
    auto* row = new QWidget(editor.host());
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    auto* toggle = new views::ToggleSwitch(row);
    toggle->setObjectName(editor.objectName());
    // A value that is no boolean shows as off. The type test has to come first, because reading
    // another type as a boolean throws.
    toggle->setChecked(editor.value().is_boolean() && editor.value().get<bool>());
    QObject::connect(toggle, &views::ToggleSwitch::toggled, &editor,
                     [&editor](bool on) { editor.report(Json(on)); });
    layout->addWidget(toggle);
    auto* label = new QLabel(QString::fromStdString(text_), row);
    label->setFont(theme::interfaceFont());
    layout->addWidget(label, 1);
    return row;
  }
  void fill(QWidget* built, FieldEditor& editor) const override {
    built->findChild<views::ToggleSwitch*>()->setChecked(editor.value().is_boolean() &&
                                                         editor.value().get<bool>());
  }
  // The text beside the switch names the row, so it needs no caption of its own.
  bool captioned() const override { return false; }

 private:
  std::string text_;
};

// ---- Enabled box ----------------------------------------------------------------------------------

class EnabledBoxControl : public FieldControl {
 public:
  explicit EnabledBoxControl(std::string subject) : subject_(std::move(subject)) {}

  QWidget* build(FieldEditor& editor) const override {
    auto* box = new QFrame(editor.host());
    // The switch gets the plain name and the frame a name of its own. The style sheet in show
    // selects the frame by it and leaves out the label, which is a QFrame too.
    box->setObjectName(editor.objectName() + "-box");
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(10, 6, 10, 6);
    layout->setSpacing(8);
    auto* toggle = new views::ToggleSwitch(box);
    toggle->setObjectName(editor.objectName());
    layout->addWidget(toggle);
    auto* word = new QLabel(box);
    QFont font = theme::interfaceFont();
    font.setWeight(QFont::DemiBold);
    word->setFont(font);
    word->setMinimumWidth(0);
    // With an ignored width the word takes what space is left and does not widen the form for a
    // long subject. The tool tip set in show carries the whole text.
    word->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    layout->addWidget(word, 1);
    // Filled before it reports, so that showing an enabled record reports nothing.
    fill(box, editor);
    QObject::connect(toggle, &views::ToggleSwitch::toggled, &editor, [this, &editor, box](bool on) {
      // Colours and wording change here at once, without waiting for the form to fill the row
      // again after the report.
      show(box, on);
      editor.report(Json(on));
    });
    return box;
  }
  void fill(QWidget* built, FieldEditor& editor) const override {
    const bool on = editor.value().is_boolean() && editor.value().get<bool>();
    built->findChild<views::ToggleSwitch*>()->setChecked(on);
    // Needed besides setChecked: during the first filling the switch is not connected yet, so
    // nothing else would colour the box or write its word.
    show(built, on);
  }
  bool captioned() const override { return false; }

 private:
  // Green while enabled, grey while disabled.
  void show(QWidget* box, bool on) const {
    box->setStyleSheet(on ? QStringLiteral("QFrame#%1 { border: 1px solid #34A853; border-radius: 8px; "
                                           "background: #E9F7EE; }")
                                .arg(box->objectName())
                          : QStringLiteral("QFrame#%1 { border: 1px solid #D5D8E2; border-radius: 8px; "
                                           "background: #F2F3F6; }")
                                .arg(box->objectName()));
    auto* word = box->findChild<QLabel*>();
    QString text = on ? QStringLiteral("Enabled") : QStringLiteral("Disabled");
    // A subject of "Scene" gives "Scene Enabled"; without one the word stands alone.
    if (!subject_.empty()) text = QString::fromStdString(subject_) + " " + text;
    word->setText(text);
    word->setToolTip(text);
  }

  std::string subject_;
};

// ---- Chips ----------------------------------------------------------------------------------------

// The chosen list after a chip changed: appended at the end, or every occurrence removed.
std::vector<std::string> toggledChoice(std::vector<std::string> chosen, const std::string& key, bool on) {
  // With a and b chosen, turning c on gives a, b, c. Turning a off in a, b, a gives b alone, so a
  // repeated key cannot keep a chip chosen.
  if (on) {
    chosen.push_back(key);
  } else {
    std::erase(chosen, key);
  }
  return chosen;
}

// Chips that switch keys in and out of a list. The list is kept on the group and not read back
// from the chips, which preserves its order and the keys that have no chip: with x and b stored
// and chips for a and b, clicking a reports x, b, a.
class ChipsControl : public FieldControl {
 public:
  explicit ChipsControl(std::vector<Option> options) : options_(std::move(options)) {}

  QWidget* build(FieldEditor& editor) const override {
    auto* group = new QWidget(editor.host());
    group->setObjectName(editor.objectName());
    auto* flow = new views::FlowLayout(group, 6, 6);
    flow->setContentsMargins(0, 0, 0, 0);
    for (const Option& option : options_) {
      // Keys are texts, whatever type the option has: an option of 3 has the key "3" and is
      // reported as that string.
      const std::string key = textOf(option.value).toStdString();
      auto* chip = new QPushButton(views::buttonTextAsIs(QString::fromStdString(option.shown)), group);
      chip->setObjectName(editor.objectName() + "-" + QString::fromStdString(key));
      chip->setCheckable(true);
      chip->setFont(theme::interfaceFont());
      chip->setCursor(Qt::PointingHandCursor);
      flow->addWidget(chip);
      // clicked answers to the user and not to setChecked, so filling the group or switching the
      // twin of a chip reports nothing.
      QObject::connect(chip, &QPushButton::clicked, &editor, [&editor, group, key](bool on) {
        const std::vector<std::string> next = toggledChoice(chosenOf(group), key, on);
        // Stored before the report, so the next click builds on this choice even if the form does
        // not fill the row again.
        group->setProperty(kChosen, listOf(next));
        showChosen(group, key, on);
        editor.report(Json(next));
      });
    }
    fill(group, editor);
    return group;
  }
  void fill(QWidget* built, FieldEditor& editor) const override {
    const std::vector<std::string> chosen =
        form_value::read<std::vector<std::string>>(editor.value(), {}, std::optional<Range<int>>());
    built->setProperty(kChosen, listOf(chosen));
    for (const Option& option : options_) {
      const std::string key = textOf(option.value).toStdString();
      showChosen(built, key, std::find(chosen.begin(), chosen.end(), key) != chosen.end());
    }
  }

 private:
  static constexpr const char* kChosen = "chosen";
  // Every chip of the value: two options of one value (two accounts under one id) have a chip each,
  // and both read as chosen or not.
  static void showChosen(QWidget* group, const std::string& key, bool on) {
    // Finds the chips by the name build gave them, the group's name, a dash and the key. The two
    // spellings have to stay the same, or the chips no longer follow the value.
    for (auto* chip : group->findChildren<QPushButton*>(
             group->objectName() + "-" + QString::fromStdString(key), Qt::FindDirectChildrenOnly))
      chip->setChecked(on);
  }
  static QStringList listOf(const std::vector<std::string>& keys) {
    QStringList list;
    for (const std::string& key : keys) list << QString::fromStdString(key);
    return list;
  }
  static std::vector<std::string> chosenOf(const QWidget* group) {
    std::vector<std::string> keys;
    for (const QString& key : group->property(kChosen).toStringList()) keys.push_back(key.toStdString());
    return keys;
  }

  std::vector<Option> options_;
};

// ---- KNX address ----------------------------------------------------------------------------------

class KnxAddressControl : public LineControl {
 public:
  explicit KnxAddressControl(bool suggestsAddressesOnly) : suggestsAddressesOnly_(suggestsAddressesOnly) {}

  QWidget* build(FieldEditor& editor) const override {
    auto* field = new views::KnxAddressField(editor.objectName(), QString::fromStdString(editor.info().hint),
                                             editor.host());
    if (suggestsAddressesOnly_) field->setSuggestionsAddressOnly(true);
    views::ProjectKnxAddressesScope::follow(field);
    // Set before onChange is assigned, so showing the stored address reports nothing.
    field->edit()->setText(textOf(editor.value()));
    field->onChange = [&editor](const QString& text) { editor.report(Json(text.toStdString())); };
    return field;
  }
  void fill(QWidget* built, FieldEditor& editor) const override {
    // The built widget is an address field with a line edit inside, so the inherited fill, which
    // treats the widget itself as a line edit, does not fit here.
    static_cast<views::KnxAddressField*>(built)->edit()->setText(textOf(editor.value()));
  }

 private:
  bool suggestsAddressesOnly_;
};

// ---- User access ----------------------------------------------------------------------------------

class UserAccessControl : public FieldControl {
 public:
  explicit UserAccessControl(std::string labelKey) : labelKey_(std::move(labelKey)) {}

  QWidget* build(FieldEditor& editor) const override {
    // A copy for the lambda below, which then does not depend on this control.
    const std::string labelKey = labelKey_;
    auto* field = new views::UserAccessField(
        editor.objectName(),
        [&editor, labelKey] {
          // Read from the record whenever the field asks, not once at build, so a label edited
          // meanwhile is the one used. A label that is no string counts as empty.
          const Json label = editor.fieldValue(labelKey);
          return label.is_string() ? label.get<std::string>() : std::string();
        },
        userIdsOfList(editor.value()), editor.host());
    field->onChange = [&editor](const std::vector<std::string>& ids) { editor.report(Json(ids)); };
    return field;
  }
  void fill(QWidget* built, FieldEditor& editor) const override {
    static_cast<views::UserAccessField*>(built)->setSelectedIds(userIdsOfList(editor.value()));
  }

 private:
  std::string labelKey_;
};

// ---- Colour ---------------------------------------------------------------------------------------

class ColourControl : public FieldControl {
 public:
  ColourControl(ColourText form, ColourReading reading) : form_(form), reading_(std::move(reading)) {}

  QWidget* build(FieldEditor& editor) const override {
    auto* row = new QWidget(editor.host());
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    QLineEdit* field = lineEdit(editor, textOf(editor.value()), row);
    // The form's own hint wins. The sample is offered when there is none, and just for the
    // notation with three numbers.
    if (field->placeholderText().isEmpty() && form_ == ColourText::Rgb)
      field->setPlaceholderText("255,255,255");
    layout->addWidget(field, 1);
    auto* swatch = new views::ColourSwatchButton(row, Qt::white);
    swatch->setObjectName(editor.objectName() + "-swatch");
    // A stored text that is no colour stays in the field as it is; only the swatch falls back to
    // the default.
    swatch->setColour(colourOf(field->text()).value_or(defaultColour(editor)));
    layout->addWidget(swatch);
    QObject::connect(field, &QLineEdit::textChanged, &editor, [this, &editor, swatch](const QString& text) {
      // A half-typed text leaves the swatch at its last colour, yet the text is reported all the
      // same, readable or not.
      if (const std::optional<QColor> parsed = colourOf(text)) swatch->setColour(*parsed);
      editor.report(Json(text.toStdString()));
    });
    QObject::connect(swatch, &QAbstractButton::clicked, &editor, [this, swatch, field] {
      const std::optional<QColor> picked = views::showPanelColorPicker(field->window(), swatch->colour());
      // The picked colour is written to the text alone. textChanged then colours the swatch and
      // reports, so picking and typing share one path. If the dialog returns no colour, nothing
      // changes.
      if (picked) field->setText(QString::fromStdString(pickedText(*picked, field->text())));
    });
    return row;
  }

  void fill(QWidget* built, FieldEditor& editor) const override {
    // The swatch follows through textChanged if the new text can be read as a colour.
    built->findChild<QLineEdit*>()->setText(textOf(editor.value()));
  }

 private:
  std::optional<QColor> colourOf(const QString& text) const {
    const std::string typed = text.toStdString();
    // A reader of the form's own replaces the parsers below altogether: a text it refuses is no
    // colour, even if they could read it.
    if (reading_.reader) {
      const std::optional<Color> own = reading_.reader(typed);
      return own ? std::optional<QColor>(theme::qColorOf(*own)) : std::nullopt;
    }
    const std::optional<Color> colour =
        form_ == ColourText::Rgb ? object_colors::parseRgb(typed) : object_colors::parseHexColor(typed);
    if (!colour) return std::nullopt;
    return theme::qColorOf(*colour);
  }

  // The swatch of a stored text that is no colour: the colour of the field's default text, else white.
  QColor defaultColour(const FieldEditor& editor) const {
    const Json& fallback = editor.info().defaultValue;
    if (!fallback.is_string()) return Qt::white;
    // The default goes through the same reading as typed text, so it has to be written in a form
    // this field accepts.
    return colourOf(QString::fromStdString(fallback.get<std::string>())).value_or(Qt::white);
  }

  // The picked colour in the field's form, with the opacity pair of the current text where it is kept.
  std::string pickedText(const QColor& picked, const QString& current) const {
    std::string text = textOfColour(form_, picked);
    if (!reading_.keepsAlphaPair) return text;
    std::string digits = current.toStdString();
    // The hash is taken out so that the length counts digits alone. With #11223380 in the field
    // eight remain and 80 is added to the picked colour; with #112233 six remain and nothing is
    // added.
    if (const auto hash = digits.find('#'); hash != std::string::npos) digits.erase(hash, 1);
    constexpr std::size_t kWithAlpha = 8;  // RRGGBBAA
    if (digits.size() == kWithAlpha) text += digits.substr(kWithAlpha - 2);
    return text;
  }

  static std::string textOfColour(ColourText form, const QColor& colour) {
    // Red is written as 255,0,0 here. The opacity of the picked colour is used in neither
    // notation.
    if (form == ColourText::Rgb) {
      return std::to_string(colour.red()) + "," + std::to_string(colour.green()) + "," +
             std::to_string(colour.blue());
    }
    const std::string hex = hexOfColor(Color::fromRgb(colour.red(), colour.green(), colour.blue()));
    // Rgb has returned already, so this decides between the two hex forms: Hex keeps the case
    // hexOfColor gives, the other is put in lower case.
    return form == ColourText::Hex ? hex : text::toLowerAscii(hex);
  }

  ColourText form_;
  ColourReading reading_;
};

// ---- A form's own control -------------------------------------------------------------------------

class CustomControl : public FieldControl {
 public:
  CustomControl(std::function<QWidget*(FieldEditor&)> build, std::function<void(QWidget*)> fill,
                bool captioned)
      : build_(std::move(build)), fill_(std::move(fill)), captioned_(captioned) {}
  // The build function must be set, since calling an empty std::function throws.
  QWidget* build(FieldEditor& editor) const override { return build_(editor); }
  void fill(QWidget* built, FieldEditor&) const override {
    // The fill function may be left out; the widget then stays as build made it when the record
    // changes.
    if (fill_) fill_(built);
  }
  bool captioned() const override { return captioned_; }

 private:
  std::function<QWidget*(FieldEditor&)> build_;
  std::function<void(QWidget*)> fill_;
  bool captioned_;
};

}  // namespace

QLabel* pageFieldLabel(const QString& text, bool required) { return views::fieldCaption(text, required); }

Control textField(TextOptions options) { return std::make_shared<TextControl>(options); }

Control numberField(NumberOptions options) { return std::make_shared<NumberControl>(options); }

Control readOnlyField() { return std::make_shared<ReadOnlyControl>(); }

Control enabledBox(std::string subject) { return std::make_shared<EnabledBoxControl>(std::move(subject)); }

Control chips(std::vector<Option> options) { return std::make_shared<ChipsControl>(std::move(options)); }

Control knxAddressField() { return std::make_shared<KnxAddressControl>(false); }
Control knxAddressOnlyField() { return std::make_shared<KnxAddressControl>(true); }

Control userAccess(std::string labelKey) { return std::make_shared<UserAccessControl>(std::move(labelKey)); }

std::vector<Option> textOptions(const QStringList& texts) {
  std::vector<Option> options;
  options.reserve(static_cast<std::size_t>(texts.size()));
  // The text serves both as the stored value and as the wording shown, so changing a wording here
  // also changes what is stored.
  for (const QString& text : texts) options.push_back({Json(text.toStdString()), text.toStdString()});
  return options;
}

Control dropdown(std::vector<Option> options, std::function<std::string(const Json&)> shownForOther,
                 EmptyStored empty) {
  return std::make_shared<DropdownControl>(std::move(options), std::move(shownForOther), empty);
}

Control optionsDropdown(std::vector<Option> options) { return dropdown(std::move(options)); }

// Passing an UnlistedValue selects the control that leaves the box empty with a hint for an
// unknown value, where the overload above works with entries.
Control dropdown(std::vector<Option> options, UnlistedValue unlisted) {
  return std::make_shared<UnlistedChoiceControl>(std::move(options), std::move(unlisted));
}

Control enabledDropdown(std::string trueText) {
  // The entries carry booleans and not their wording, so a pick reports true or false and the
  // wording can change freely.
  return dropdown({{Json(true), std::move(trueText)}, {Json(false), "Disabled"}});
}

Control toggle(std::string text) { return std::make_shared<ToggleControl>(std::move(text)); }

Control colourField(ColourText form) { return std::make_shared<ColourControl>(form, ColourReading{}); }

// The reading governs how text is understood. A colour picked from the panel is still written in
// the notation of the form, so a reader has to understand that notation too.
Control colourField(ColourText form, ColourReading reading) {
  return std::make_shared<ColourControl>(form, std::move(reading));
}

Control customControl(std::function<QWidget*(FieldEditor&)> build, std::function<void(QWidget*)> fill,
                      bool captioned) {
  return std::make_shared<CustomControl>(std::move(build), std::move(fill), captioned);
}

}  // namespace orbisane::forms
