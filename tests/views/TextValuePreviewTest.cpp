/*
 * Checks how text values, system texts, action buttons and pictures are drawn as previews. Two
 * tests at the top call the text-building functions directly with tables of inputs. Most others
 * build a PreviewRun through runOf, set its stage scale or panel colour, and then ask it for the
 * recorded texts or a rendered image to compare with sizes and positions worked out from the
 * frame. Scale, colour and object have to be set on the run before that request. Icons show up
 * among the recorded texts under their glyph names, so one list serves both for words and for
 * placeholders.
 */
#include <gtest/gtest.h>

#include "views/PreviewImageSupport.h"
#include "views/RecordedPreview.h"
#include "views/previews/ActionButtonObjectBox.h"
#include "views/previews/PictureObjectBox.h"
#include "views/previews/PreviewPaint.h"
#include "views/previews/ValueTextObjectBoxes.h"

namespace text_value_preview_test {

using namespace orbisane;
using namespace orbisane::testing;
using orbisane::views::canvas::previewFor;
using namespace orbisane::views::previews;

namespace {

// The frame runs from x 40 to 240 and from y 30 to 90, with its centre at (140, 60). The pixel
// positions in the button tests are worked out from these numbers.
const QRectF kBox(40, 30, 200, 60);

// The 400 x 200 canvas is larger than kBox on each side, so drawing that leaves the frame still
// lands on it and can be noticed. Stage scale and panel colour keep their defaults until a test
// sets them.
PreviewRun runOf(const std::string& type, Json properties, const std::string& label = {},
                 double objectScale = 1) {
  PreviewRun run;
  run.object = objectOf(type, std::move(properties), label, objectScale);
  run.canvas = QSize(400, 200);
  return run;
}

// Measures the text again with the family, weight and pixel size that were recorded, so expected
// positions follow the fonts of the machine and not fixed widths. The white is a filler: only the
// width is read.
double widthOf(const RecordedText& text) {
  return measuredLine(text.text, {text.family, text.weight}, text.pixels, Qt::white, measuringDevice()).width;
}

}  // namespace

// ---- Number and template rules --------------------------------------------------------------------

TEST(AnalogValuePreview, TextFromMagnitudeDigitsSignAndUnit) {
  // A minus needs both the sign flag and a value below zero, which is why -0.0 gets none while
  // -0.004 keeps it after rounding to 0.00. The unit follows after one space, and an empty unit
  // adds no space. Exact ties go to the even digit, so 2.5 becomes 2 and 0.125 becomes 0.12, while
  // 1.005 is stored slightly below its written value and gives 1.00. Negative digits count as
  // zero: 7.75 with -3 gives 8.
  const struct {
    double value;
    int digits;
    bool sign;
    std::string unit;
    std::string text;
  } cases[] = {
      {-3.456, 2, true, "°C", "-3.46 °C"},
      {-3.456, 2, false, "°C", "3.46 °C"},
      {-0.004, 2, true, "", "-0.00"},  // the sign comes from the value, the digits from the magnitude
      {-0.0, 2, true, "", "0.00"},
      {0, 0, true, "", "0"},
      {50, 0, false, "%", "50 %"},
      {3.456, 2, true, "V", "3.46 V"},
      {2.5, 0, false, "", "2"},  // printf rounding of the binary double
      {0.125, 2, false, "", "0.12"},
      {1.005, 2, false, "", "1.00"},
      {1.5, 15, false, "", "1.5000000000"},  // at most ten decimals
      {7.75, -3, false, "", "8"},
      {1234567.891, 1, false, "kWh", "1234567.9 kWh"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(analogValueText(c.value, c.digits, c.sign, c.unit), c.text) << c.value << " " << c.digits;
  }
}

TEST(AnalogValuePreview, ReadsTheObjectTolerantly) {
  // Odd properties give a usable text and no error. A number written as a string is read as a
  // number, one that cannot be read counts as 0, and the sign flag must be a real boolean, so
  // "true" in quotes leaves -4 as 4. A digit count of 1e300 ends at ten decimals like other large
  // counts.
  const struct {
    Json properties;
    std::string text;
  } cases[] = {
      {Json::object(), "0"},
      {{{"displayValue", 50}}, "50"},
      {{{"displayValue", "-12.5"}, {"decimalDigits", 1}, {"sign", true}}, "-12.5"},
      {{{"displayValue", 2.345}, {"decimalDigits", 2.9}}, "2.35"},  // the fraction of the digits is cut off
      {{{"displayValue", 2.345}, {"decimalDigits", 1e300}}, "2.3450000000"},
      {{{"displayValue", -4}, {"sign", "true"}}, "4"},
      {{{"displayValue", 21.5}, {"decimalDigits", 1}, {"unitOfMeasure", "°C"}}, "21.5 °C"},
      {{{"displayValue", "abc"}, {"unitOfMeasure", ""}}, "0"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(analogValueText(objectOf("analog-value", c.properties)), c.text) << c.properties.dump();
}

TEST(SystemTextPreview, PlaceholdersValueFirstThenLabel) {
  // An empty template falls back to "Value: --". Otherwise every {value} becomes "--" and then
  // every {label} becomes the label, in one pass each: a label that itself contains a placeholder
  // stays as typed. Placeholder names are case-sensitive, so {Value} is left alone.
  const struct {
    std::string extraText;
    std::string label;
    std::string text;
  } cases[] = {
      {"", "Hall", "Value: --"},
      {"{label}: {value}", "Hall", "Hall: --"},
      {"{value}{value} {label}{label}", "x", "---- xx"},
      {"{label}", "shows {value}", "shows {value}"},  // the label is put in after the values
      {"{label}", "{label}", "{label}"},
      {"Plain", "Hall", "Plain"},
      {"{Value}", "Hall", "{Value}"},
  };
  for (const auto& c : cases) EXPECT_EQ(systemTextOf(c.extraText, c.label), c.text) << c.extraText;
}

// ---- One-line texts -------------------------------------------------------------------------------

TEST(TextPreviews, TextSizeAndPlacement) {
  // The last column is the font size used when the object has no fontSize: 24 for analog values,
  // 15 for the other two types.
  const struct {
    std::string type;
    Json properties;
    std::string label;
    QString text;
    double defaultSize;
  } cases[] = {
      {"static-text", Json::object(), "Welcome", "Welcome", 15},
      {"analog-value",
       {{"displayValue", 21.46}, {"decimalDigits", 1}, {"unitOfMeasure", "°C"}},
       "",
       "21.5 °C",
       24},
      {"system-text", Json::object(), "Hall", "Value: --", 15},
      {"system-text", {{"extraText", "{label} is {value}"}}, "Hall", "Hall is --", 15},
  };
  for (const auto& c : cases) {
    // Alignment names must match exactly. Lower-case "right" is centred like an unknown name, and
    // the empty entry stands for an object without the property.
    for (const char* alignment : {"Left", "Center", "Right", "right", ""}) {
      Json properties = c.properties;
      if (*alignment) properties["valueTextAlignment"] = alignment;
      PreviewRun run = runOf(c.type, properties, c.label, 1.5);
      run.scale = 0.5;
      const std::vector<RecordedText> texts = run.texts(kBox);
      ASSERT_EQ(textsOf(texts), QStringList{c.text}) << c.type;
      const RecordedText& text = texts[0];
      // Both scales multiply the default size: static text gives 15 * 1.5 * 0.5 = 11.25 pixels, an
      // analog value 24 * 1.5 * 0.5 = 18.
      EXPECT_NEAR(text.pixels, c.defaultSize * 1.5 * 0.5, 0.01) << c.type;
      const double width = widthOf(text);
      const std::string a = alignment;
      // The origin is the left end of the text, so right alignment starts at 240 minus the width,
      // and centring at 140 minus half of it.
      const double expectedLeft = a == "Left"    ? kBox.left()
                                  : a == "Right" ? kBox.right() - width
                                                 : kBox.center().x() - width / 2;
      EXPECT_NEAR(text.origin.x(), expectedLeft, 0.5) << c.type << " " << a;
    }
  }
}

TEST(TextPreviews, SizeFollowsFontSizeObjectScaleAndStageScale) {
  // The products are 20, 20, 45 and 8.25 pixels. In the second case the two scales cancel each
  // other, which fails if either one is dropped.
  const struct {
    double fontSize;
    double objectScale;
    double stageScale;
  } cases[] = {{20, 1, 1}, {20, 2, 0.5}, {10, 1.5, 3}, {33, 0.25, 1}};
  for (const auto& c : cases) {
    for (const char* type : {"static-text", "analog-value", "system-text"}) {
      PreviewRun run = runOf(type, {{"fontSize", c.fontSize}}, "T", c.objectScale);
      run.scale = c.stageScale;
      const std::vector<RecordedText> texts = run.texts(kBox);
      ASSERT_EQ(texts.size(), 1u);
      EXPECT_NEAR(texts[0].pixels, c.fontSize * c.objectScale * c.stageScale, 0.01) << type;
    }
  }
}

TEST(TextPreviews, LongTextRunsPastTheFrameOnOneLine) {
  // At 30 pixels this sentence is far wider than the 60-wide frame used below. A single recorded
  // text shows that it was neither wrapped nor split.
  PreviewRun run = runOf("static-text", {{"fontSize", 30}}, "A long welcome text that does not fit");
  const std::vector<RecordedText> texts = run.texts(QRectF(40, 30, 60, 30));
  ASSERT_EQ(texts.size(), 1u);
  // The painted bounds have to report the real extent beyond the frame. The text stays centred on
  // the frame, at 40 + 30 = 70, so it overhangs equally on both sides.
  const QRectF bounds = previewFor("static-text").paintedBounds(QRectF(40, 30, 60, 30), run.context());
  EXPECT_GT(bounds.width(), 200);
  EXPECT_NEAR(bounds.center().x(), 70, 0.5);
}

TEST(TextPreviews, ColourByThePanelRuleAndFontByName) {
  const QColor panel(10, 20, 30);
  // The panel's colour applies when the object has no text colour and also when it has exactly
  // "255,255,255"; any other comma triple is the object's own choice. A "#010203" text is not read
  // as a colour and gives plain white, not the panel colour. The last word of the font name sets
  // the weight: "Verdana Bold" becomes family Verdana with weight 700.
  const struct {
    Json properties;
    QColor color;
    QString family;
    int weight;
  } cases[] = {
      {Json::object(), panel, "Arial", 400},
      {{{"textColor", "255,255,255"}, {"fontFamily", "Verdana Bold"}}, panel, "Verdana", 700},
      {{{"textColor", "1,2,3"}, {"fontFamily", "Times New Roman Regular"}},
       QColor(1, 2, 3),
       "Times New Roman",
       400},
      {{{"textColor", "#010203"}}, Qt::white, "Arial", 400},
  };
  for (const auto& c : cases) {
    for (const char* type : {"static-text", "analog-value", "system-text"}) {
      PreviewRun run = runOf(type, c.properties, "Hall");
      run.panelFontColor = panel;
      const std::vector<RecordedText> texts = run.texts(kBox);
      ASSERT_EQ(texts.size(), 1u);
      EXPECT_EQ(texts[0].color.rgba(), c.color.rgba()) << type << c.properties.dump();
      EXPECT_EQ(texts[0].family, c.family);
      EXPECT_EQ(texts[0].weight, c.weight);
    }
  }
}

// ---- Action button -------------------------------------------------------------------------------

TEST(ActionButtonPreview, TextDisplayShowsExtraTextElseLabelCentred) {
  // An empty extraText counts the same as a missing one, and both fall back to the label. The
  // table runs for both button types, which have to behave alike.
  const struct {
    Json properties;
    std::string label;
    QString text;
  } cases[] = {
      {{{"displayType", "Text"}, {"extraText", ""}}, "Lights", "Lights"},
      {{{"displayType", "Text"}}, "Lights", "Lights"},
      {{{"displayType", "Text"}, {"extraText", "All off"}}, "Lights", "All off"},
  };
  for (const char* type : {"action-button", "generic-command"}) {
    for (const auto& c : cases) {
      PreviewRun run = runOf(type, c.properties, c.label, 2);
      run.scale = 0.5;
      const std::vector<RecordedText> texts = run.texts(kBox);
      ASSERT_EQ(textsOf(texts), QStringList{c.text}) << type;
      // The default button size is 14, and the object scale 2 and stage scale 0.5 cancel out,
      // leaving 14 pixels.
      EXPECT_NEAR(texts[0].pixels, 14 * 2 * 0.5, 0.01);
      EXPECT_NEAR(texts[0].origin.x() + widthOf(texts[0]) / 2, kBox.center().x(), 0.5);
      // The helper function must agree with what was painted, so both are compared with the same
      // expected text.
      EXPECT_EQ(actionButtonText(run.object), c.text);
    }
  }
}

TEST(ActionButtonPreview, ImageDisplayShowsTheImageOrTheAmberIcon) {
  // In image mode extraText is not drawn, even when it is set. With no image to show, the icon
  // takes its place.
  PreviewRun icon = runOf("action-button", {{"displayType", "Image"}, {"extraText", "ignored"}}, "Lights");
  const std::vector<RecordedText> texts = icon.texts(kBox);
  ASSERT_EQ(textsOf(texts), QStringList{"smart_button"});
  EXPECT_TRUE(isIconGlyph("smart_button"));
  EXPECT_EQ(texts[0].color.rgba(), 0xFFFFD740);
  // A button without any displayType also shows the icon, so the label "Go" does not appear.
  EXPECT_EQ(textsOf(runOf("generic-command", Json::object(), "Go").texts(kBox)), QStringList{"smart_button"});

  const QColor green(0, 200, 0);
  PreviewRun image =
      runOf("action-button", {{"customImageAssetPath", solidPngDataUrl({10, 10}, green)}}, "Lights");
  const QImage rendered = image.image(kBox);
  EXPECT_TRUE(image.texts(kBox).empty());
  // Square image fitted inside the 60-high frame inset by 2: 56 x 56, centred.
  EXPECT_TRUE(near(rendered.pixelColor(140, 60), green, 10));
  // The square covers x 112 to 168 and y 32 to 88. So x 113 is just inside the left edge, y 31
  // lies in the two-pixel inset above, and x 108 is left of the square. The low alpha there shows
  // that nothing was painted.
  EXPECT_TRUE(near(rendered.pixelColor(113, 60), green, 10));
  EXPECT_LT(rendered.pixelColor(140, 31).alpha(), 20);
  EXPECT_LT(rendered.pixelColor(108, 60).alpha(), 20);
}

TEST(ActionButtonPreview, TextColourByThePanelRule) {
  // White gives way to the panel's black, as it does for the text previews. The second object, put
  // into the same run with the panel colour unchanged, keeps its own 200,10,10.
  PreviewRun run = runOf("action-button", {{"displayType", "Text"}, {"textColor", "255,255,255"}}, "Go");
  run.panelFontColor = QColor(Qt::black);
  EXPECT_EQ(run.texts(kBox)[0].color.rgba(), QColor(Qt::black).rgba());
  run.object = objectOf("action-button", {{"displayType", "Text"}, {"textColor", "200,10,10"}}, "Go");
  EXPECT_EQ(run.texts(kBox)[0].color.rgba(), QColor(200, 10, 10).rgba());
}

// ---- Picture -------------------------------------------------------------------------------------

TEST(PicturePreview, FittingTexts) {
  // The stored names differ from the enum's: "Stretch" is what gives ImageFit::Fill, while the
  // text "Fill" is unknown and falls back to Contain, as a missing value does.
  const struct {
    std::optional<std::string> text;
    ImageFit fit;
  } cases[] = {{"Stretch", ImageFit::Fill},      {"Cover", ImageFit::Cover},
               {"Native", ImageFit::TopLeft},    {"Center", ImageFit::Center},
               {"Contain", ImageFit::Contain},   {"Fill", ImageFit::Contain},
               {std::nullopt, ImageFit::Contain}};
  for (const auto& c : cases) EXPECT_EQ(pictureImageFit(c.text), c.fit) << c.text.value_or("(none)");
}

TEST(PicturePreview, PlaceholderIconWithoutAnImage) {
  PreviewRun run = runOf("picture", Json::object());
  const std::vector<RecordedText> texts = run.texts(kBox);
  ASSERT_EQ(textsOf(texts), QStringList{"crop_original"});
  EXPECT_TRUE(isIconGlyph("crop_original"));
  // rgb() leaves the alpha out by reporting it as opaque, so the translucency of the icon is
  // checked separately.
  EXPECT_EQ(texts[0].color.rgb(), QColor(Qt::white).rgb());
  EXPECT_EQ(texts[0].color.alpha(), 138);
}

TEST(PicturePreview, ImageByItsFittingWithoutInset) {
  // A 20 x 10 red image in a 100 x 100 frame at (20, 20).
  const QRectF box(20, 20, 100, 100);
  const QColor red(255, 0, 0);
  // The red points lie just inside the expected area and the clear ones just outside. Native
  // covers (20, 20) to (40, 30). Center puts the same 20 x 10 around (70, 70), so x 60 to 80 and y
  // 65 to 75. Contain scales by 5 to 100 x 50, which fills y 45 to 95. Cover scales by 10 to 200 x
  // 100, and the clear point at x 18 shows that the excess is cut at the frame.
  const struct {
    std::string fitting;
    QPoint red[2];
    QPoint clear[2];
  } cases[] = {
      {"Native", {{21, 21}, {39, 29}}, {{41, 25}, {25, 31}}},      // own size from the top-left corner
      {"Center", {{61, 66}, {78, 74}}, {{58, 70}, {70, 63}}},      // own size, centred
      {"Stretch", {{21, 21}, {118, 118}}, {{18, 70}, {70, 121}}},  // the whole frame
      {"Cover", {{21, 21}, {118, 118}}, {{18, 70}, {70, 121}}},    // covers the frame, cut there
      {"Contain", {{21, 50}, {118, 88}}, {{70, 40}, {70, 100}}},   // 100 x 50, centred
  };
  for (const auto& c : cases) {
    PreviewRun run = runOf(
        "picture", {{"customImageAssetPath", solidPngDataUrl({20, 10}, red)}, {"imageFitting", c.fitting}});
    run.canvas = QSize(200, 200);
    const QImage rendered = run.image(box);
    for (const QPoint& p : c.red)
      EXPECT_TRUE(near(rendered.pixelColor(p), red, 20)) << c.fitting << " " << p.x() << "," << p.y();
    for (const QPoint& p : c.clear)
      EXPECT_LT(rendered.pixelColor(p).alpha(), 20) << c.fitting << " " << p.x() << "," << p.y();
  }
}

TEST(PicturePreview, CaptionAsTheControlsHaveIt) {
  // The caption follows the stage scale but not the object scale of 4: 20 * 0.5 = 10 pixels, where
  // using both would give 40. The offset is scaled as well, so 10 becomes 5.
  PreviewRun run = runOf("picture", {{"labelOffsetY", 10}, {"fontSize", 20}}, "Garden", 4);
  run.scale = 0.5;
  const std::vector<RecordedText> texts = run.texts(kBox);
  // Looked up by its text because the object has no image, so a placeholder icon is recorded next
  // to the caption.
  const RecordedText* caption = findText(texts, "Garden");
  ASSERT_NE(caption, nullptr);
  EXPECT_NEAR(caption->pixels, 10, 0.01);
  const TextLine line = measuredLine("Garden", {"Arial", 400}, 10, Qt::white, measuringDevice());
  // The recorded y is the baseline. The top of the caption sits at 90 + 5 = 95, and the ascent is
  // added to reach the baseline.
  EXPECT_NEAR(caption->origin.y(), kBox.bottom() + 5 + line.ascent, 0.5);

  // Without showLabel the caption was drawn above, so only an explicit false hides it.
  run.object = objectOf("picture", {{"showLabel", false}}, "Garden");
  EXPECT_FALSE(textsOf(run.texts(kBox)).contains("Garden"));
}

}  // namespace text_value_preview_test
