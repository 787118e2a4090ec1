/*
 * Checks the colour picker at two levels: the plain functions that convert between colours, HSV
 * and field texts, and the dialog that ties its hex field, brightness field, hue bar and
 * saturation/value square to one HSV state. The dialog tests drive the controls by object name,
 * with real key and mouse events, and read the state back through hsv(), result() or the other
 * fields. The last test runs the modal helper, which blocks, so its clicks are queued on a timer
 * beforehand.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "views/controls/ColorPickerDialog.h"

namespace color_picker_dialog_test {

using namespace orbisane::views;
namespace cp = orbisane::views::color_picker;

namespace {

void expectHsv(const Hsv& hsv, double hue, double saturation, double value) {
  EXPECT_NEAR(hsv.hue, hue, 1e-9);
  EXPECT_NEAR(hsv.saturation, saturation, 1e-9);
  EXPECT_NEAR(hsv.value, value, 1e-9);
}

// Types into a field as the user would: every keystroke is an edit.
void typeInto(QLineEdit* field, const QString& text) {
  // Backspace on the selection empties the field first, so the dialog sees each step: "150"
  // arrives as "", "1", "15" and "150".
  field->selectAll();
  QTest::keyClick(field, Qt::Key_Backspace);
  QTest::keyClicks(field, text);
}

}  // namespace

TEST(ColorPicker, HsvOfColours) {
  expectHsv(cp::hsvOf(Qt::white), 0, 0, 1);
  expectHsv(cp::hsvOf(Qt::black), 0, 0, 0);
  expectHsv(cp::hsvOf(QColor(255, 0, 0)), 0, 1, 1);
  // Red is the largest channel, so the hue sector is (0 - 128) / 255, about -0.502. std::fmod
  // keeps that sign, and adding 6 gives about 5.498, or 329.9 degrees.
  expectHsv(cp::hsvOf(QColor(255, 0, 128)), 60 * (std::fmod(-128.0 / 255, 6) + 6), 1, 1);  // remainder >= 0
  expectHsv(cp::hsvOf(QColor(0, 255, 128)), 60 * (128.0 / 255 + 2), 1, 1);
  // Blue is the largest channel: (30 - 144) / 225 + 4 is about 3.493, or 209.6 degrees.
  expectHsv(cp::hsvOf(QColor(30, 144, 255)), 60 * ((30.0 - 144.0) / 225 + 4), 225.0 / 255, 1);
}

TEST(ColorPicker, ColoursOfHsv) {
  struct Case {
    Hsv hsv;
    QRgb color;
  };
  // Hue 360 gives the same red as hue 0, and value 0 gives black whatever the hue and saturation.
  const Case cases[] = {
      {{0, 1, 1}, 0xFFFF0000},   {{360, 1, 1}, 0xFFFF0000},   {{120, 1, 1}, 0xFF00FF00},
      {{240, 1, 1}, 0xFF0000FF}, {{60, 1, 1}, 0xFFFFFF00},    {{300, 1, 1}, 0xFFFF00FF},
      {{0, 0, 1}, 0xFFFFFFFF},   {{200, 0.5, 0}, 0xFF000000}, {{0, 0, 0.5}, 0xFF808080},  // 127.5 goes up
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cp::colorOf(c.hsv).rgba(), c.color)
        << c.hsv.hue << " " << c.hsv.saturation << " " << c.hsv.value;
  }
  // Every colour comes back from its HSV.
  for (const QRgb rgb : {0xFF1E90FFu, 0xFF00FF80u, 0xFF123456u, 0xFFFEDCBAu, 0xFF0A0B0Cu}) {
    EXPECT_EQ(cp::colorOf(cp::hsvOf(QColor::fromRgba(rgb))).rgba(), rgb);
  }
}

TEST(ColorPicker, HexAndBrightnessTexts) {
  EXPECT_EQ(cp::hexOf(QColor(255, 0, 0)), "FF0000");
  EXPECT_EQ(cp::hexOf(QColor(30, 144, 255)), "1E90FF");
  EXPECT_EQ(cp::hexOf(QColor(10, 11, 12)), "0A0B0C");

  // Surrounding spaces and one "#" at any place are dropped, then exactly six hex digits must
  // remain. With "##00ff80" a "#" is left over, so there is no colour.
  const struct {
    const char* text;
    std::optional<QRgb> color;
  } hexCases[] = {
      {"#00ff80", 0xFF00FF80}, {" 00FF80 ", 0xFF00FF80},     {"00#ff80", 0xFF00FF80},
      {"00FF8", std::nullopt}, {"GGGGGG", std::nullopt},     {"##00ff80", std::nullopt},
      {"", std::nullopt},      {"00ff8\u0660", std::nullopt}};  // an Arabic-Indic zero is no hex digit
  for (const auto& c : hexCases) {
    const std::optional<QColor> color = cp::colorOfHexText(c.text);
    EXPECT_EQ(color ? std::optional(color->rgba()) : std::nullopt, c.color) << c.text;
  }

  // Whole percentages are clamped to 0..100 and divided by 100. A number too large for an integer
  // still counts as 100, while a fraction or other text gives none.
  const struct {
    const char* text;
    std::optional<double> value;
  } brightnessCases[] = {
      {"150", 1.0},          {"-5", 0.0},           {" 42 ", 0.42},     {"0", 0.0},
      {"abc", std::nullopt}, {"4.5", std::nullopt}, {"", std::nullopt}, {"99999999999999999999", 1.0}};
  for (const auto& c : brightnessCases) EXPECT_EQ(cp::valueOfBrightnessText(c.text), c.value) << c.text;
}

TEST(ColorPickerDialog, OkAtOnceGivesTheOpeningColour) {
  for (const QRgb rgb : {0xFFFFFFFFu, 0xFF1E90FFu, 0xFF0A0B0Cu}) {
    // No control is touched before OK, so the result has to survive the trip through HSV without a
    // rounding error.
    ColorPickerDialog dialog(QColor::fromRgba(rgb));
    EXPECT_EQ(dialog.findChild<QLineEdit*>("color-picker-hex")->text(), cp::hexOf(QColor::fromRgba(rgb)));
    QTest::mouseClick(dialog.findChild<QPushButton*>("color-picker-ok"), Qt::LeftButton);
    ASSERT_TRUE(dialog.result());
    EXPECT_EQ(dialog.result()->rgba(), rgb);
  }
}

TEST(ColorPickerDialog, FieldsSquareAndBarChangeTheColour) {
  ColorPickerDialog dialog(Qt::white);
  auto* hex = dialog.findChild<QLineEdit*>("color-picker-hex");
  auto* brightness = dialog.findChild<QLineEdit*>("color-picker-brightness");
  EXPECT_EQ(brightness->text(), "100");

  typeInto(hex, "#00ff80");
  EXPECT_EQ(cp::colorOf(dialog.hsv()).rgba(), 0xFF00FF80u);
  EXPECT_EQ(hex->text(), "#00ff80");  // kept as typed
  // Text that is no colour leaves the last good colour in place.
  typeInto(hex, "GGGGGG");
  EXPECT_EQ(cp::colorOf(dialog.hsv()).rgba(), 0xFF00FF80u);

  typeInto(brightness, "150");
  EXPECT_DOUBLE_EQ(dialog.hsv().value, 1);
  EXPECT_EQ(brightness->text(), "100");
  // Out of range at the bottom becomes 0. The edit also rewrites the hex field, which a hex edit
  // leaves as typed.
  typeInto(brightness, "-5");
  EXPECT_EQ(cp::colorOf(dialog.hsv()).rgba(), 0xFF000000u);
  EXPECT_EQ(hex->text(), "000000");
  typeInto(brightness, "50");
  EXPECT_DOUBLE_EQ(dialog.hsv().value, 0.5);

  QWidget* bar = dialog.findChild<QWidget*>("color-picker-hue-slider");
  // A third of the bar is 360 / 3 = 120 degrees; the tolerance covers the whole-pixel position.
  QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(bar->width() / 3, 10));
  EXPECT_NEAR(dialog.hsv().hue, 120, 1.5);
  // A drag past the end stays at 360 instead of wrapping to 0.
  QTest::mouseMove(bar, QPoint(bar->width() + 40, 10));
  QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(bar->width() + 40, 10));
  EXPECT_DOUBLE_EQ(dialog.hsv().hue, 360);

  QWidget* square = dialog.findChild<QWidget*>("color-picker-sv-field");
  // Points outside the square are clamped to its nearest edge, here the right and top ones.
  QTest::mousePress(square, Qt::LeftButton, {}, QPoint(square->width(), -30));  // above: value 1
  EXPECT_DOUBLE_EQ(dialog.hsv().saturation, 1);
  EXPECT_DOUBLE_EQ(dialog.hsv().value, 1);
  EXPECT_EQ(hex->text(), "FF0000");  // hue 360 is red
  QTest::mouseRelease(square, Qt::LeftButton, {}, QPoint(square->width(), -30));
  QTest::mousePress(square, Qt::LeftButton, {}, QPoint(0, 500));  // below: value 0
  EXPECT_DOUBLE_EQ(dialog.hsv().value, 0);
  QTest::mouseRelease(square, Qt::LeftButton, {}, QPoint(0, 500));
}

TEST(ColorPickerDialog, ShowPanelColorPickerGivesNoneWhenCancelled) {
  QWidget owner;
  // Set before the call below, which returns only once the dialog is closed; the timer fires
  // inside the dialog's own event loop.
  QTimer::singleShot(50, [] {
    auto* dialog = qobject_cast<ColorPickerDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    QTest::mouseClick(dialog->findChild<QPushButton*>("color-picker-cancel"), Qt::LeftButton);
  });
  EXPECT_FALSE(showPanelColorPicker(&owner, QColor(1, 2, 3)));

  QTimer::singleShot(50, [] {
    auto* dialog = qobject_cast<ColorPickerDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    typeInto(dialog->findChild<QLineEdit*>("color-picker-hex"), "A1B2C3");
    QTest::mouseClick(dialog->findChild<QPushButton*>("color-picker-ok"), Qt::LeftButton);
  });
  const std::optional<QColor> picked = showPanelColorPicker(&owner, QColor(1, 2, 3));
  ASSERT_TRUE(picked);
  EXPECT_EQ(picked->rgba(), 0xFFA1B2C3u);
}

}  // namespace color_picker_dialog_test
