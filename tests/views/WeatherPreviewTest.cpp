/*
 * Checks the weather preview in two ways. The text helpers are called directly: a property map
 * goes through weatherInFahrenheit into weatherSample, and single degrees go through
 * weatherDegreesText. The whole card goes through PreviewRun, which hands back either the recorded
 * texts in the order they were drawn or an image whose pixels can be read. The expected texts rest
 * on one fixed sample of 31, 35 and 26 degrees Celsius.
 */
#include <gtest/gtest.h>

#include "views/RecordedPreview.h"
#include "views/previews/WeatherPreview.h"

namespace weather_preview_test {

using namespace orbisane;
using namespace orbisane::testing;
using namespace orbisane::views::previews;

// Only the exact string "fahrenheit" switches the unit; another spelling, a number or a missing
// property leaves Celsius. The sample is converted before rounding: 31 gives 87.8 and shows 88, 26
// gives 78.8 and shows 79, 35 gives exactly 95. Humidity and wind keep their text in both units.
TEST(WeatherPreview, SampleTextsInEachUnit) {
  const struct {
    Json properties;
    QString temperature;
    QString details;
  } cases[] = {
      {{{"weatherUnit", "celsius"}}, "31°C", "48%  ·  12 km/h  ·  H 35°C  L 26°C"},
      {{{"weatherUnit", "fahrenheit"}}, "88°F", "48%  ·  12 km/h  ·  H 95°F  L 79°F"},
      {{{"weatherUnit", "Fahrenheit"}}, "31°C", "48%  ·  12 km/h  ·  H 35°C  L 26°C"},
      {{{"weatherUnit", 1}}, "31°C", "48%  ·  12 km/h  ·  H 35°C  L 26°C"},
      {Json::object(), "31°C", "48%  ·  12 km/h  ·  H 35°C  L 26°C"},
  };
  for (const auto& c : cases) {
    const WeatherSample sample = weatherSample(weatherInFahrenheit(objectOf("weather", c.properties)));
    EXPECT_EQ(sample.temperature, c.temperature) << c.properties.dump();
    EXPECT_EQ(sample.details, c.details) << c.properties.dump();
    EXPECT_EQ(sample.condition, "Partly cloudy");
  }
}

// The conversion comes first, then the rounding: -17.5 °C is exactly 0.5 °F and shows 1. Halves
// move away from zero on both sides, so 2.5 gives 3 and -2.5 gives -3, and -0.4 has to show "0°C"
// without a minus sign.
TEST(WeatherPreview, DegreesAreRoundedHalfAwayFromZero) {
  const struct {
    double celsius;
    bool fahrenheit;
    QString text;
  } cases[] = {{31, true, "88°F"},  {26, true, "79°F"},    {35, true, "95°F"},   {-17.5, true, "1°F"},
               {2.5, false, "3°C"}, {-2.5, false, "-3°C"}, {-0.4, false, "0°C"}, {31, false, "31°C"}};
  for (const auto& c : cases) EXPECT_EQ(weatherDegreesText(c.celsius, c.fahrenheit), c.text) << c.celsius;
}

TEST(WeatherPreview, CardLinesAtTheirFixedSizes) {
  PreviewRun run;
  run.object = objectOf("weather", {{"weatherUnit", "fahrenheit"}}, "  Roof  ", 3);
  run.scale = 2;                           // sizes are fixed screen pixels: neither scale applies
  run.panelFontColor = QColor(Qt::black);  // the card's texts are always white
  const std::vector<RecordedText> texts = run.texts(QRectF(0, 0, 380, 200));
  // Fatal on purpose: the loop below indexes the five expected rows by the number of recorded
  // texts. The label was stored with spaces around it and is drawn trimmed.
  ASSERT_EQ(textsOf(texts),
            QStringList({"cloud", "88°F", "Partly cloudy", "48%  ·  12 km/h  ·  H 95°F  L 79°F", "Roof"}));
  const struct {
    double pixels;
    int weight;
    int alpha;
  } expected[] = {{40, 400, 255}, {26, 700, 255}, {12, 400, 255}, {10, 400, 179}, {10, 400, 179}};
  for (std::size_t i = 0; i < texts.size(); ++i) {
    EXPECT_NEAR(texts[i].pixels, expected[i].pixels, 0.01) << i;
    // The weight of the first entry, the cloud, is left out of the comparison.
    if (i > 0) EXPECT_EQ(texts[i].weight, expected[i].weight) << i;
    EXPECT_EQ(texts[i].color.rgb(), QColor(Qt::white).rgb()) << i;
    EXPECT_EQ(texts[i].color.alpha(), expected[i].alpha) << i;
  }
  // The column is left-aligned 8 pixels after the 40-pixel cloud, inside the 8-pixel inset.
  for (std::size_t i = 1; i < texts.size(); ++i) EXPECT_NEAR(texts[i].origin.x(), 56, 0.5) << i;
  EXPECT_LT(texts[1].origin.y(), texts[2].origin.y());
}

// A label of blanks draws no line at all, and a showLabel that is not a boolean, such as "no",
// counts as shown.
TEST(WeatherPreview, DetailsAndLabelFollowTheirFlags) {
  const struct {
    Json properties;
    std::string label;
    QStringList texts;
  } cases[] = {
      {{{"weatherShowDetails", false}}, "Weather", {"cloud", "31°C", "Partly cloudy", "Weather"}},
      {{{"showLabel", false}},
       "Weather",
       {"cloud", "31°C", "Partly cloudy", "48%  ·  12 km/h  ·  H 35°C  L 26°C"}},
      {Json::object(), "   ", {"cloud", "31°C", "Partly cloudy", "48%  ·  12 km/h  ·  H 35°C  L 26°C"}},
      {{{"showLabel", "no"}},
       "Sky",
       {"cloud", "31°C", "Partly cloudy", "48%  ·  12 km/h  ·  H 35°C  L 26°C", "Sky"}},
  };
  for (const auto& c : cases) {
    PreviewRun run;
    run.object = objectOf("weather", c.properties, c.label);
    EXPECT_EQ(textsOf(run.texts(QRectF(0, 0, 300, 150))), c.texts) << c.properties.dump();
  }
}

TEST(WeatherPreview, SmallFramesShrinkTheRowInsideTheCard) {
  PreviewRun run;
  run.object = objectOf("weather", Json::object(), "Weather");
  const QRectF box(10, 10, 110, 40);
  const std::vector<RecordedText> texts = run.texts(box);
  ASSERT_FALSE(texts.empty());
  for (const RecordedText& text : texts) {
    EXPECT_LT(text.pixels, text.text == "cloud" ? 40 : 26) << text.text.toStdString();
    EXPECT_GE(text.origin.x(), box.left() + 8 - 0.01);
  }
  // The card itself: gradient from the top-left to the bottom-right, corners cut round.
  const QImage image = run.image(QRectF(0, 0, 220, 110));
  // A fully transparent corner pixel shows the rounding. The two colours are read 4 pixels inside
  // opposite corners, where the gradient has already moved a little from its ends, hence the
  // tolerance of 10.
  EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);
  EXPECT_TRUE(near(image.pixelColor(4, 4), QColor::fromRgba(0xFF3A7BD5), 10));
  EXPECT_TRUE(near(image.pixelColor(215, 105), QColor::fromRgba(0xFF6DB3F2), 10));
}

}  // namespace weather_preview_test
