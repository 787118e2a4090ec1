/*
 * Pins how a panel's text colour is chosen and how it reaches the widgets below a scope. The first
 * tests call the colour functions directly, mostly over tables whose failures name the input. The
 * last test needs a shown window: a reader widget looks up the scope's colour while painting and
 * counts its paints, so the counts tell whether setting a colour caused a redraw.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "support/SettleEvents.h"
#include "support/WaitUntil.h"
#include "theme/PanelFontScope.h"

namespace panel_font_scope_test {

using namespace orbisane::theme;

namespace {

constexpr QRgb kDarkText = 0xFF1E1E22;

// Compares colours as plain numbers, since QColor's own equality also looks at the colour spec; an
// absent colour stays absent.
std::optional<QRgb> rgbaOf(const std::optional<QColor>& color) {
  return color ? std::optional(color->rgba()) : std::nullopt;
}

// A view below the scope that reads it while painting and counts its paints.
class Reader : public QWidget {
 public:
  int paints = 0;
  std::optional<QColor> seen;

 protected:
  void paintEvent(QPaintEvent*) override {
    ++paints;
    // Looked up anew in each paint, so seen is what the last paint found and a colour change shows
    // only after a repaint.
    seen = PanelFontScope::of(this);
  }
};

}  // namespace

TEST(PanelFontScope, EffectivePanelFontColour) {
  struct Case {
    const char* theme;
    std::optional<std::string> canvas;
    std::optional<std::string> font;
    std::optional<QRgb> color;
  };
  const Case cases[] = {
      {"dark", "#F0F0F0", "#00FF00", std::nullopt},
      {"white", std::nullopt, "#00FF00", kDarkText},
      {"custom", "#202020", "#00FF00", 0xFF00FF00},  // the font colour whatever the canvas
      {"custom", "#F0F0F0", "#00FF00", 0xFF00FF00},
      {"custom", "#F0F0F0", std::nullopt, kDarkText},  // a light canvas: dark text
      {"custom", "#F0F0F0", "green", kDarkText},       // an unreadable font colour counts as none
      {"custom", "#202020", std::nullopt, std::nullopt},
      {"custom", std::nullopt, std::nullopt, std::nullopt},
      {"custom", "#808080", std::nullopt, std::nullopt},  // mid grey is dark by luminance (0.22)
      {"Custom", "#F0F0F0", "#00FF00", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rgbaOf(effectivePanelFontColor(c.theme, c.canvas, c.font)), c.color)
        << c.theme << " " << c.canvas.value_or("-") << " " << c.font.value_or("-");
  }
}

TEST(PanelFontScope, RelativeLuminance) {
  EXPECT_DOUBLE_EQ(relativeLuminance(Qt::white), 1.0);
  EXPECT_DOUBLE_EQ(relativeLuminance(Qt::black), 0.0);
  // 0xF0 is 240 of 255, about 0.941; taken out of the sRGB curve, ((0.941 + 0.055) / 1.055) to the
  // power 2.4 gives 0.8714. Pure red gives just its weight in the sum, 0.2126.
  EXPECT_NEAR(relativeLuminance(QColor(0xF0, 0xF0, 0xF0)), 0.8714, 1e-4);
  EXPECT_NEAR(relativeLuminance(QColor(255, 0, 0)), 0.2126, 1e-12);
}

TEST(PanelFontScope, DefaultWhite) {
  struct Case {
    std::optional<std::string> text;
    bool isDefault;
  };
  const Case cases[] = {
      {std::nullopt, true},
      {"", true},
      {"255,255,255", true},
      {" 255 , 255, 255 ", true},
      {"#FFFFFF", true},
      {"#ffffff", true},
      {"  ", true},
      {"#fff", false},
      {"ffffff", false},
      {"255,255,254", false},
      {"\t255,255,255", false},  // only spaces are removed
  };
  for (const Case& c : cases) EXPECT_EQ(isDefault(c.text), c.isDefault) << c.text.value_or("(none)");
}

TEST(PanelFontScope, PanelTextColour) {
  struct Case {
    std::optional<QRgb> scope;
    std::optional<std::string> text;
    QRgb color;
  };
  // A scope colour replaces only default white or a missing text: under the dark scope 255,0,0
  // stays red. Text that is neither default nor readable gives white, even under a scope.
  const Case cases[] = {
      {std::nullopt, "255,255,255", 0xFFFFFFFF}, {std::nullopt, "0,0,0", 0xFF000000},
      {kDarkText, "255,255,255", kDarkText},     {kDarkText, std::nullopt, kDarkText},
      {kDarkText, "255, 0, 0", 0xFFFF0000},      {kDarkText, "#FFFFFF", kDarkText},
      {std::nullopt, "#ff0000", 0xFFFFFFFF},  // the hexadecimal form is not read: white
      {kDarkText, "#ff0000", 0xFFFFFFFF},        {0xFF00FF00, "105,113,122", 0xFF69717A},
      {std::nullopt, "256,0,0", 0xFFFFFFFF},
  };
  for (const Case& c : cases) {
    const std::optional<QColor> scope = c.scope ? std::optional(QColor::fromRgba(*c.scope)) : std::nullopt;
    EXPECT_EQ(panelTextColor(scope, c.text).rgba(), c.color) << c.text.value_or("(none)");
  }
}

TEST(PanelFontScope, ReadersAreRedrawnOnlyWhenTheColourChanges) {
  auto* reader = new Reader;
  PanelFontScope scope(reader);
  scope.resize(100, 100);
  scope.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&scope));
  // Exposure and the first paint are separate steps, so a paint is awaited before the count serves
  // as the baseline.
  ORBISANE_WAIT_UNTIL(reader->paints > 0);
  EXPECT_FALSE(reader->seen);

  const int before = reader->paints;
  scope.setColor(std::nullopt);  // none equals none
  orbisane::testing::settleEvents();
  EXPECT_EQ(reader->paints, before);

  scope.setColor(QColor::fromRgba(kDarkText));
  ORBISANE_WAIT_UNTIL(reader->paints > before);
  EXPECT_EQ(rgbaOf(reader->seen), kDarkText);

  const int afterChange = reader->paints;
  scope.setColor(QColor::fromRgba(kDarkText));  // an equal colour redraws nothing
  orbisane::testing::settleEvents();
  EXPECT_EQ(reader->paints, afterChange);

  // Without a scope above it a widget gets no colour, and default white stays white.
  QWidget outside;
  EXPECT_FALSE(PanelFontScope::of(&outside));
  EXPECT_EQ(PanelFontScope::panelTextColor(&outside, "255,255,255").rgba(), 0xFFFFFFFFu);
}

}  // namespace panel_font_scope_test
