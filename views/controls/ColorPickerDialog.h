#pragma once

#include <functional>
#include <optional>

#include <QColor>
#include <QDialog>
#include <QString>

#include "orbisane_app_export.h"

class QLineEdit;

namespace orbisane::views {

// A colour as hue (degrees, 0 to 360), saturation and value (0 to 1).
struct Hsv {
  double hue = 0;
  double saturation = 0;
  double value = 0;
  bool operator==(const Hsv&) const = default;
};

// The colour arithmetic of the picker (the hexcone model, channels rounded half up).
namespace color_picker {
ORBISANE_APP_EXPORT int channel(double fraction);
ORBISANE_APP_EXPORT QColor colorOf(const Hsv& hsv);
ORBISANE_APP_EXPORT Hsv hsvOf(const QColor& color);
// Six upper-case hexadecimal digits without "#": "1E90FF".
ORBISANE_APP_EXPORT QString hexOf(const QColor& color);
// The "Hex" field: trimmed, the first "#" taken out, then exactly six hexadecimal digits.
ORBISANE_APP_EXPORT std::optional<QColor> colorOfHexText(const QString& text);
// The "Brightness" field: a whole number of per cent, clamped to 0 ... 100, as a value of 0 to 1.
ORBISANE_APP_EXPORT std::optional<double> valueOfBrightnessText(const QString& text);
// Paints a swatch over the whole widget: the colour with a light grey border and rounded corners.
ORBISANE_APP_EXPORT void paintSwatch(QWidget& widget, const QColor& color);
}  // namespace color_picker

class SaturationValueField;
class HueSlider;
class ColorSwatch;

// The modal colour dialog: a saturation/value square, a hue bar, a preview, and "Hex" and
// "Brightness" fields. "OK" gives the colour shown; "Cancel" or closing it otherwise gives none.
class ORBISANE_APP_EXPORT ColorPickerDialog : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kContentWidth = 320;

  explicit ColorPickerDialog(const QColor& initial, QWidget* parent = nullptr);

  const Hsv& hsv() const { return hsv_; }
  // The picked opaque colour once "OK" was pressed; none otherwise.
  const std::optional<QColor>& result() const { return result_; }

 private:
  void buildLayout();
  QWidget* buildFieldsRow();
  void updateHsv(const Hsv& hsv);
  void applyHex(const QString& text);
  void applyBrightnessPercent(const QString& text);
  // Shows the current colour everywhere; the hex field only when asked to.
  void refresh(bool rewriteHex);

  Hsv hsv_;
  std::optional<QColor> result_;
  ColorSwatch* titleSwatch_ = nullptr;
  SaturationValueField* field_ = nullptr;
  HueSlider* hueSlider_ = nullptr;
  ColorSwatch* preview_ = nullptr;
  QLineEdit* hexField_ = nullptr;
  QLineEdit* brightnessField_ = nullptr;
};

// Opens the colour dialog over the window of the given place and waits for it: the picked opaque
// colour, or none when it was cancelled.
ORBISANE_APP_EXPORT std::optional<QColor> showPanelColorPicker(QWidget* parent, const QColor& initial);

}  // namespace orbisane::views
