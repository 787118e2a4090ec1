#include "views/forms/Controls.h"

#include <charconv>
#include <cmath>
#include <optional>

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "theme/AppStyle.h"
#include "theme/Fonts.h"
#include "utils/ColorText.h"
#include "utils/Numbers.h"
#include "utils/Text.h"
#include "views/controls/ColorPickerDialog.h"
#include "views/controls/ToggleSwitch.h"
#include "views/forms/FieldControl.h"
#include "views/previews/PreviewPaint.h"

namespace orbisane::forms {

namespace {

// The look every input of a form shares.
template <class Input>
Input* input(FieldEditor& editor, Input* widget) {
  widget->setObjectName(editor.objectName());
  widget->setFont(theme::interfaceFont());
  widget->setMinimumHeight(theme::kInputHeight);
  return widget;
}

QLineEdit* lineEdit(FieldEditor& editor, const QString& text, QWidget* parent) {
  auto* field = input(editor, new QLineEdit(text, parent));
  field->setPlaceholderText(QString::fromStdString(editor.info().hint));
  QObject::connect(field, &QLineEdit::returnPressed, &editor, [&editor] { editor.submit(); });
  return field;
}

QString textOf(const Json& value) {
  if (value.is_string()) return QString::fromStdString(value.get<std::string>());
  if (value.is_number_integer()) return QString::number(value.get<std::int64_t>());
  if (value.is_number()) return QString::number(value.get<double>(), 'g', 15);
  if (value.is_null()) return {};
  return QString::fromStdString(value.dump());
}

// ---- Text -----------------------------------------------------------------------------------------

// A control whose widget is one line edit showing the value as text.
class LineControl : public FieldControl {
 public:
  void fill(QWidget* built, FieldEditor& editor) const override {
    static_cast<QLineEdit*>(built)->setText(textOf(editor.value()));
  }
};

class TextControl : public LineControl {
 public:
  QWidget* build(FieldEditor& editor) const override {
    QLineEdit* field = lineEdit(editor, textOf(editor.value()), editor.host());
    QObject::connect(field, &QLineEdit::textChanged, &editor,
                     [&editor](const QString& text) { editor.report(Json(text.toStdString())); });
    return field;
  }
};

// ---- Number ---------------------------------------------------------------------------------------

std::optional<double> parseDecimal(std::string_view text) {
  const std::string trimmed = text::trim(text);
  double value = 0;
  const char* end = trimmed.data() + trimmed.size();
  const auto [stop, error] = std::from_chars(trimmed.data(), end, value);
  if (trimmed.empty() || error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

// The value a number field reports for its text: the number, or the field's default.
Json numberOf(const FieldInfo& info, const QString& text) {
  const std::string typed = text.toStdString();
  if (info.integral) {
    if (const std::optional<std::int64_t> whole = parseWholeNumber(typed)) return Json(*whole);
  } else if (const std::optional<double> decimal = parseDecimal(typed)) {
    return Json(*decimal);
  }
  return info.defaultValue;
}

class NumberControl : public LineControl {
 public:
  QWidget* build(FieldEditor& editor) const override {
    QLineEdit* field = lineEdit(editor, textOf(editor.value()), editor.host());
    field->setInputMethodHints(editor.info().integral ? Qt::ImhDigitsOnly : Qt::ImhFormattedNumbersOnly);
    if (!editor.info().suffix.empty()) addSuffix(field, QString::fromStdString(editor.info().suffix));
    QObject::connect(field, &QLineEdit::textChanged, &editor,
                     [&editor](const QString& text) { editor.report(numberOf(editor.info(), text)); });
    return field;
  }

 private:
  // The suffix stands inside the field at its right edge.
  static void addSuffix(QLineEdit* field, const QString& suffix) {
    constexpr int kSuffixWidth = 16;
    field->setTextMargins(0, 0, kSuffixWidth + 2, 0);
    auto* label = new QLabel(suffix, field);
    label->setObjectName(field->objectName() + "-suffix");
    QPalette muted = label->palette();
    muted.setColor(QPalette::WindowText, QColor(0x6B, 0x70, 0x80));
    label->setPalette(muted);
    label->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    label->setFixedWidth(kSuffixWidth);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Placed whenever the field is resized.
    class Placer : public QObject {
     public:
      Placer(QLabel* label, QLineEdit* field) : QObject(label), label_(label) {
        field->installEventFilter(this);
      }
      bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize) {
          auto* owner = static_cast<QWidget*>(watched);
          label_->setGeometry(owner->width() - label_->width() - 6, 0, label_->width(), owner->height());
        }
        return false;
      }

     private:
      QLabel* label_;
    };
    new Placer(label, field);
  }
};

// ---- Drop-downs -----------------------------------------------------------------------------------

bool isEmptyValue(const Json& value) {
  return value.is_null() || (value.is_string() && value.get<std::string>().empty());
}

class DropdownControl : public FieldControl {
 public:
  DropdownControl(std::vector<Option> options, std::function<std::string(const Json&)> shownForOther)
      : options_(std::move(options)), shownForOther_(std::move(shownForOther)) {}

  QWidget* build(FieldEditor& editor) const override {
    auto* box = input(editor, new QComboBox(editor.host()));
    fill(box, editor);
    // Every pick reports once: a change of entry, or a pick of the entry shown since the filling.
    QObject::connect(box, &QComboBox::currentIndexChanged, &editor,
                     [this, &editor, box](int index) { pick(editor, box, index); });
    QObject::connect(box, &QComboBox::activated, &editor, [this, &editor, box](int index) {
      if (box->property(kReported).toInt() != index) pick(editor, box, index);
    });
    return box;
  }

  void fill(QWidget* built, FieldEditor& editor) const override {
    auto* box = static_cast<QComboBox*>(built);
    box->clear();
    int shown = -1;
    for (std::size_t i = 0; i < options_.size(); ++i) {
      box->addItem(QString::fromStdString(options_[i].shown));
      if (shown < 0 && options_[i].value == editor.value()) shown = static_cast<int>(i);
    }
    const Json& stored = editor.value();
    if (shown < 0 && !(isEmptyValue(stored) && !options_.empty())) {
      box->addItem(
          QString::fromStdString(shownForOther_ ? shownForOther_(stored) : textOf(stored).toStdString()));
      shown = box->count() - 1;
    }
    box->setCurrentIndex(shown < 0 ? 0 : shown);
    box->setProperty(kReported, -1);
  }

 private:
  static constexpr const char* kReported = "reportedIndex";

  // Entries past the options stand for the stored value.
  void pick(FieldEditor& editor, QComboBox* box, int index) const {
    if (index < 0) return;
    box->setProperty(kReported, index);
    const auto entry = static_cast<std::size_t>(index);
    editor.report(entry < options_.size() ? options_[entry].value : editor.value());
  }

  std::vector<Option> options_;
  std::function<std::string(const Json&)> shownForOther_;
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
  bool captioned() const override { return false; }

 private:
  std::string text_;
};

// ---- Colour ---------------------------------------------------------------------------------------

// A button filled with a colour, with a light grey border and rounded corners.
class ColourSwatch : public QAbstractButton {
 public:
  explicit ColourSwatch(QWidget* parent) : QAbstractButton(parent) {
    setCursor(Qt::PointingHandCursor);
    setFixedSize(40, theme::kInputHeight);
  }
  void setColour(const QColor& colour) {
    colour_ = colour;
    update();
  }
  const QColor& colour() const { return colour_; }

 protected:
  void paintEvent(QPaintEvent*) override { views::color_picker::paintSwatch(*this, colour_); }

 private:
  QColor colour_ = Qt::white;
};

class ColourControl : public FieldControl {
 public:
  explicit ColourControl(ColourText form) : form_(form) {}

  QWidget* build(FieldEditor& editor) const override {
    auto* row = new QWidget(editor.host());
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    QLineEdit* field = lineEdit(editor, textOf(editor.value()), row);
    if (field->placeholderText().isEmpty() && form_ == ColourText::Rgb)
      field->setPlaceholderText("255,255,255");
    layout->addWidget(field, 1);
    auto* swatch = new ColourSwatch(row);
    swatch->setObjectName(editor.objectName() + "-swatch");
    swatch->setColour(colourOf(field->text()).value_or(Qt::white));
    layout->addWidget(swatch);
    const ColourText form = form_;
    QObject::connect(field, &QLineEdit::textChanged, &editor, [this, &editor, swatch](const QString& text) {
      if (const std::optional<QColor> parsed = colourOf(text)) swatch->setColour(*parsed);
      editor.report(Json(text.toStdString()));
    });
    QObject::connect(swatch, &QAbstractButton::clicked, &editor, [form, swatch, field] {
      const std::optional<QColor> picked = views::showPanelColorPicker(field->window(), swatch->colour());
      if (picked) field->setText(QString::fromStdString(textOfColour(form, *picked)));
    });
    return row;
  }

  void fill(QWidget* built, FieldEditor& editor) const override {
    built->findChild<QLineEdit*>()->setText(textOf(editor.value()));
  }

 private:
  std::optional<QColor> colourOf(const QString& text) const {
    const std::string typed = text.toStdString();
    const std::optional<Color> colour =
        form_ == ColourText::Rgb ? object_colors::parseRgb(typed) : object_colors::parseHexColor(typed);
    if (!colour) return std::nullopt;
    return views::previews::qColorOf(*colour);
  }

  static std::string textOfColour(ColourText form, const QColor& colour) {
    if (form == ColourText::Hex)
      return hexOfColor(Color::fromRgb(colour.red(), colour.green(), colour.blue()));
    return std::to_string(colour.red()) + "," + std::to_string(colour.green()) + "," +
           std::to_string(colour.blue());
  }

  ColourText form_;
};

// ---- A form's own control -------------------------------------------------------------------------

class CustomControl : public FieldControl {
 public:
  CustomControl(std::function<QWidget*(FieldEditor&)> build, std::function<void(QWidget*)> fill,
                bool captioned)
      : build_(std::move(build)), fill_(std::move(fill)), captioned_(captioned) {}
  QWidget* build(FieldEditor& editor) const override { return build_(editor); }
  void fill(QWidget* built, FieldEditor&) const override {
    if (fill_) fill_(built);
  }
  bool captioned() const override { return captioned_; }

 private:
  std::function<QWidget*(FieldEditor&)> build_;
  std::function<void(QWidget*)> fill_;
  bool captioned_;
};

}  // namespace

Control textField() { return std::make_shared<TextControl>(); }

Control numberField() { return std::make_shared<NumberControl>(); }

std::vector<Option> textOptions(const QStringList& texts) {
  std::vector<Option> options;
  options.reserve(static_cast<std::size_t>(texts.size()));
  for (const QString& text : texts) options.push_back({Json(text.toStdString()), text.toStdString()});
  return options;
}

Control dropdown(std::vector<Option> options, std::function<std::string(const Json&)> shownForOther) {
  return std::make_shared<DropdownControl>(std::move(options), std::move(shownForOther));
}

Control enabledDropdown(std::string trueText) {
  return dropdown({{Json(true), std::move(trueText)}, {Json(false), "Disabled"}});
}

Control toggle(std::string text) { return std::make_shared<ToggleControl>(std::move(text)); }

Control colourField(ColourText form) { return std::make_shared<ColourControl>(form); }

Control customControl(std::function<QWidget*(FieldEditor&)> build, std::function<void(QWidget*)> fill,
                      bool captioned) {
  return std::make_shared<CustomControl>(std::move(build), std::move(fill), captioned);
}

}  // namespace orbisane::forms
