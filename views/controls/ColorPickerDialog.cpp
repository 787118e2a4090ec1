/*
 * Converts colours between RGB, hex text and hue, saturation and value, and builds a modal colour
 * dialog on that arithmetic. The dialog's hsv_ is the one working colour: the field, the hue bar
 * and the two text inputs report into it, and refresh pushes it back out to the parts. The mouse
 * controls do not move their own markers but wait for that refresh. Holding HSV and not RGB lets
 * the hue survive while the user drags through grey or black. The result is filled when OK is
 * pressed.
 */
#include "views/controls/ColorPickerDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "theme/AppStyle.h"
#include "views/controls/DialogParts.h"
#include "views/controls/OutsideClickClose.h"

namespace orbisane::views {

// ---- Colour arithmetic --------------------------------------------------------------------------

namespace color_picker {

// Rounds halves up: 0.5 gives 127.5, which becomes 128.
int channel(double fraction) { return static_cast<int>(std::floor(fraction * 255 + 0.5)); }

// c is the spread between the largest and smallest channel, x the middle channel on the same
// scale, and m the amount added to all three so that the largest equals the value. Hue 30 at full
// saturation and value gives c = 1, x = 0.5 and m = 0, hence 255, 128, 0.
QColor colorOf(const Hsv& hsv) {
  const double c = hsv.saturation * hsv.value;
  const double x = c * (1 - std::fabs(std::fmod(hsv.hue / 60, 2) - 1));
  const double m = hsv.value - c;
  // This case also takes hue 360, the right end of the hue bar. There x is 0, so the result is the
  // same red as for hue 0.
  double r = c, g = 0, b = x;  // 300 and above
  if (hsv.hue < 60) {
    r = c, g = x, b = 0;
  } else if (hsv.hue < 120) {
    r = x, g = c, b = 0;
  } else if (hsv.hue < 180) {
    r = 0, g = c, b = x;
  } else if (hsv.hue < 240) {
    r = 0, g = x, b = c;
  } else if (hsv.hue < 300) {
    r = x, g = 0, b = c;
  }
  return QColor(std::clamp(channel(r + m), 0, 255), std::clamp(channel(g + m), 0, 255),
                std::clamp(channel(b + m), 0, 255));
}

// The largest channel picks the third of the colour circle, and the difference of the other two
// gives the place within it. For 255, 128, 0 red is largest and the sector is about 0.502, so the
// hue is about 30.1.
Hsv hsvOf(const QColor& color) {
  const double r = color.red() / 255.0, g = color.green() / 255.0, b = color.blue() / 255.0;
  const double max = std::max({r, g, b});
  const double d = max - std::min({r, g, b});
  // Black has a maximum of 0, so its saturation is set to 0 and the division is avoided.
  Hsv hsv{0, max == 0 ? 0 : d / max, max};
  // Greys have no hue. They keep 0 and return before the divisions by d below.
  if (d == 0) return hsv;
  if (max == r) {
    // Colours between magenta and red give a negative sector: 255, 0, 128 yields about -0.502,
    // which wraps to 5.498 and a hue of about 329.9.
    const double sector = std::fmod((g - b) / d, 6.0);
    hsv.hue = 60 * (sector < 0 ? sector + 6 : sector);
  } else if (max == g) {
    hsv.hue = 60 * ((b - r) / d + 2);
  } else {
    hsv.hue = 60 * ((r - g) / d + 4);
  }
  return hsv;
}

// Each channel is padded to two digits, so the text has six characters and no '#': 255, 128, 0
// gives FF8000.
QString hexOf(const QColor& color) {
  return QStringLiteral("%1%2%3")
      .arg(color.red(), 2, 16, QLatin1Char('0'))
      .arg(color.green(), 2, 16, QLatin1Char('0'))
      .arg(color.blue(), 2, 16, QLatin1Char('0'))
      .toUpper();
}

std::optional<QColor> colorOfHexText(const QString& text) {
  QString digits = text.trimmed();
  // The first '#' is dropped wherever it stands. A second one stays in the text and is refused as
  // a character that is no hex digit.
  if (const qsizetype hash = digits.indexOf('#'); hash >= 0) digits.remove(hash, 1);
  // Half-typed text and the three-digit short form give none, so the caller keeps its colour.
  if (digits.size() != 6) return std::nullopt;
  for (const QChar c : digits) {
    if (!QStringLiteral("0123456789abcdefABCDEF").contains(c)) return std::nullopt;  // ASCII digits only
  }
  // Six checked hex digits always fit, so the conversion needs no success flag.
  const uint n = digits.toUInt(nullptr, 16);
  return QColor((n >> 16) & 0xFF, (n >> 8) & 0xFF, n & 0xFF);
}

// Reads a whole percentage as a fraction: "42" gives 0.42, "150" gives 1 and "-5" gives 0. Empty
// text, decimals and a lone sign give none.
std::optional<double> valueOfBrightnessText(const QString& text) {
  const QString trimmed = text.trimmed();
  static const QRegularExpression wholeNumber(QStringLiteral("^[+-]?[0-9]+$"));
  if (!wholeNumber.match(trimmed).hasMatch()) return std::nullopt;
  bool ok = false;
  const qlonglong percent = trimmed.toLongLong(&ok);
  // A number too long to read is still far beyond either end.
  const qlonglong clamped = ok ? std::clamp<qlonglong>(percent, 0, 100) : (trimmed.startsWith('-') ? 0 : 100);
  return clamped / 100.0;
}

void paintSwatch(QWidget& widget, const QColor& color) {
  QPainter painter(&widget);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(0xD5, 0xD8, 0xE2), 1));
  painter.setBrush(color);
  // The half-pixel inset centres the one-pixel outline on whole pixels and keeps it within the
  // widget.
  painter.drawRoundedRect(QRectF(widget.rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
}

}  // namespace color_picker

// ---- Parts --------------------------------------------------------------------------------------

// A rounded square filled with one colour.
class ColorSwatch : public QWidget {
 public:
  ColorSwatch(const QString& name, int size, QWidget* parent = nullptr) : QWidget(parent) {
    setObjectName(name);
    setFixedSize(size, size);
  }
  void setColor(const QColor& color) {
    color_ = color;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override { color_picker::paintSwatch(*this, color_); }

 private:
  QColor color_;
};

// The saturation (across) and value (down) of the current hue, with a ring at the current colour.
class SaturationValueField : public QWidget {
 public:
  static constexpr int kHeight = 160;
  static constexpr int kMarker = 14;

  explicit SaturationValueField(std::function<void(double, double)> onChanged)
      : onChanged_(std::move(onChanged)) {
    setObjectName("color-picker-sv-field");
    setFixedSize(ColorPickerDialog::kContentWidth, kHeight);
    setCursor(Qt::CrossCursor);
  }
  // Sets what is painted without calling onChanged_, so a refresh from the dialog cannot loop back
  // into it.
  void setHsv(const Hsv& hsv) {
    hsv_ = hsv;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Two layers make the field: white to the pure hue from left to right, then transparent to
    // black from top to bottom. Saturation therefore grows rightwards and value falls downwards.
    QLinearGradient across(0, 0, width(), 0);
    across.setColorAt(0, Qt::white);
    across.setColorAt(1, color_picker::colorOf({hsv_.hue, 1, 1}));
    painter.fillRect(rect(), across);
    QLinearGradient down(0, 0, 0, height());
    down.setColorAt(0, Qt::transparent);
    down.setColorAt(1, Qt::black);
    painter.fillRect(rect(), down);
    // The inverse of report: a value of 0.25 puts the ring at y = 120 of 160.
    const QPointF centre(std::clamp(hsv_.saturation * width(), 0.0, double(width())),
                         std::clamp((1 - hsv_.value) * kHeight, 0.0, double(kHeight)));
    painter.setPen(QPen(Qt::white, 2));
    painter.setBrush(Qt::NoBrush);
    // A radius of 6 plus half of the two-pixel pen makes the ring kMarker, 14 pixels, across.
    painter.drawEllipse(centre, kMarker / 2.0 - 1, kMarker / 2.0 - 1);
  }
  void mousePressEvent(QMouseEvent* event) override { report(event->position()); }
  void mouseMoveEvent(QMouseEvent* event) override {
    // Moves arrive while any button is held, so this limits dragging to the left one.
    if (event->buttons() & Qt::LeftButton) report(event->position());
  }

 private:
  void report(const QPointF& point) {
    // During a drag the pointer may leave the widget, so the position is clamped and the colour
    // stays at the edge. A y of 40 gives a value of 0.75.
    const double saturation = std::clamp(point.x(), 0.0, double(width())) / width();
    const double value = 1 - std::clamp(point.y(), 0.0, double(kHeight)) / kHeight;
    onChanged_(saturation, value);
  }

  std::function<void(double, double)> onChanged_;
  Hsv hsv_;
};

// The bar of pure hues from red round to red, with a marker at the current hue.
class HueSlider : public QWidget {
 public:
  static constexpr int kBarHeight = 20;
  static constexpr int kMarkerWidth = 6;
  static constexpr int kOverhang = 3;

  explicit HueSlider(std::function<void(double)> onChanged) : onChanged_(std::move(onChanged)) {
    setObjectName("color-picker-hue-slider");
    // The overhang above and below the bar leaves room for the marker, which is taller than the
    // bar: 20 + 2 * 3 = 26 pixels.
    setFixedSize(ColorPickerDialog::kContentWidth, kBarHeight + 2 * kOverhang);
    setCursor(Qt::PointingHandCursor);
  }
  void setHue(double hue) {
    hue_ = hue;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient hues(0, 0, width(), 0);
    // Between two neighbouring stops 60 degrees apart just one channel changes, and it does so
    // linearly, so seven stops reproduce the hues. The last stop wraps 360 to 0 and closes the bar
    // in red.
    for (int degrees = 0; degrees <= 360; degrees += 60) {
      hues.setColorAt(degrees / 360.0, color_picker::colorOf({double(degrees % 360), 1, 1}));
    }
    painter.fillRect(QRect(0, kOverhang, width(), kBarHeight), hues);
    const double x = std::clamp(hue_ / 360 * width(), 0.0, double(width()));
    painter.setPen(QPen(QColor(0, 0, 0, 90), 1));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(x - kMarkerWidth / 2.0, 0.5, kMarkerWidth, height() - 1), 2, 2);
  }
  void mousePressEvent(QMouseEvent* event) override { report(event->position().x()); }
  void mouseMoveEvent(QMouseEvent* event) override {
    if (event->buttons() & Qt::LeftButton) report(event->position().x());
  }

 private:
  // The right end reports 360 and not 0. Both are red, but the marker then stays under the pointer
  // and does not jump to the left end.
  void report(double x) { onChanged_(std::clamp(x, 0.0, double(width())) / width() * 360); }

  std::function<void(double)> onChanged_;
  double hue_ = 0;
};

// ---- Dialog -------------------------------------------------------------------------------------

ColorPickerDialog::ColorPickerDialog(const QColor& initial, QWidget* parent)
    : QDialog(parent), hsv_(color_picker::hsvOf(initial)) {
  setObjectName("color-picker-dialog");
  setWindowTitle("Text Color");
  setModal(true);
  styleAsWhiteDialog(this);
  closeOnOutsideClick(this);
  // The parts must exist before refresh, which writes to each of them without a null check.
  buildLayout();
  refresh(true);
}

void ColorPickerDialog::buildLayout() {
  QVBoxLayout* layout = dialogColumn(this, 12);
  // Ties the dialog to the size its layout asks for, so the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  auto* title = new QHBoxLayout;
  auto* heading = new QLabel("Text Color");
  QFont font = heading->font();
  font.setPointSizeF(font.pointSizeF() * 1.3);
  font.setBold(true);
  heading->setFont(font);
  title->addWidget(heading);
  titleSwatch_ = new ColorSwatch("color-picker-title-swatch", 20);
  title->addWidget(titleSwatch_);
  title->addStretch(1);
  layout->addLayout(title);

  // Each control replaces its own components and takes the others from hsv_ at the time of the
  // call, so a drag in the field leaves the hue as it was.
  field_ = new SaturationValueField([this](double s, double v) { updateHsv({hsv_.hue, s, v}); });
  layout->addWidget(field_);
  hueSlider_ = new HueSlider([this](double hue) { updateHsv({hue, hsv_.saturation, hsv_.value}); });
  layout->addWidget(hueSlider_);
  layout->addWidget(buildFieldsRow());

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  QPushButton* cancel = plainButton("Cancel");
  cancel->setObjectName("color-picker-cancel");
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  buttons->addWidget(cancel);
  QPushButton* ok = accentButton("OK");
  ok->setObjectName("color-picker-ok");
  connect(ok, &QPushButton::clicked, this, [this] {
    // Stored before accept ends the exec loop, since the caller reads it right after. Cancel goes
    // through reject and leaves it unset.
    result_ = color_picker::colorOf(hsv_);
    accept();
  });
  buttons->addWidget(ok);
  layout->addLayout(buttons);
}

QWidget* ColorPickerDialog::buildFieldsRow() {
  auto* row = new QWidget;
  row->setFixedWidth(kContentWidth);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(10);
  preview_ = new ColorSwatch("color-picker-preview", 40);
  layout->addWidget(preview_, 0, Qt::AlignBottom);

  // Builds a caption above a line holding the field, with optional text on either side; an empty
  // string adds no label.
  const auto captioned = [](const QString& caption, const QString& before, QLineEdit* field,
                            const QString& after) {
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(theme::kCaptionGap);
    column->addWidget(fieldCaption(caption));
    auto* line = new QHBoxLayout;
    line->setSpacing(4);
    if (!before.isEmpty()) line->addWidget(new QLabel(before));
    line->addWidget(field);
    if (!after.isEmpty()) line->addWidget(new QLabel(after));
    column->addLayout(line);
    return box;
  };
  hexField_ = new QLineEdit;
  hexField_->setObjectName("color-picker-hex");
  styleFieldInput(hexField_);
  // textEdited ignores setText, so the rewriting of both fields in refresh does not come back here
  // as input.
  connect(hexField_, &QLineEdit::textEdited, this, [this](const QString& text) { applyHex(text); });
  layout->addWidget(captioned("Hex", "#", hexField_, QString()), 1);
  brightnessField_ = new QLineEdit;
  brightnessField_->setObjectName("color-picker-brightness");
  styleFieldInput(brightnessField_);
  brightnessField_->setFixedWidth(68);
  // Merely a hint for on-screen keyboards; other characters can still arrive and are refused when
  // the text is read.
  brightnessField_->setInputMethodHints(Qt::ImhDigitsOnly);
  connect(brightnessField_, &QLineEdit::textEdited, this,
          [this](const QString& text) { applyBrightnessPercent(text); });
  layout->addWidget(captioned("Brightness", QString(), brightnessField_, "%"));
  return row;
}

void ColorPickerDialog::updateHsv(const Hsv& hsv) {
  hsv_ = hsv;
  refresh(true);
}

void ColorPickerDialog::applyHex(const QString& text) {
  const std::optional<QColor> color = color_picker::colorOfHexText(text);
  if (!color) return;
  hsv_ = color_picker::hsvOf(*color);
  refresh(false);  // the field keeps the text as typed
}

// A readable number is written back at once in its clamped form, so typing 150 turns into 100.
// Unreadable text, such as an emptied field, changes nothing and stays as typed.
void ColorPickerDialog::applyBrightnessPercent(const QString& text) {
  const std::optional<double> value = color_picker::valueOfBrightnessText(text);
  if (!value) return;
  updateHsv({hsv_.hue, hsv_.saturation, *value});
}

// Pass false while the hex field is being typed in, or its text would be replaced under the
// cursor, for example ff8000 by FF8000.
void ColorPickerDialog::refresh(bool rewriteHex) {
  const QColor color = color_picker::colorOf(hsv_);
  titleSwatch_->setColor(color);
  preview_->setColor(color);
  field_->setHsv(hsv_);
  hueSlider_->setHue(hsv_.hue);
  if (rewriteHex) hexField_->setText(color_picker::hexOf(color));
  brightnessField_->setText(QString::number(static_cast<int>(std::lround(hsv_.value * 100))));
  // Puts the cursor after the last digit without selecting, so typing goes on at the end of the
  // rewritten number.
  brightnessField_->end(false);
}

// Blocks until the dialog closes and gives none unless OK was pressed. The dialog is placed over
// the parent's top-level window, and its own result() hides the integer one of QDialog.
std::optional<QColor> showPanelColorPicker(QWidget* parent, const QColor& initial) {
  ColorPickerDialog dialog(initial, parent ? parent->window() : nullptr);
  dialog.exec();
  return dialog.result();
}

}  // namespace orbisane::views
