/*
 * Checks the card that previews a graph object, from the properties that set its series down to
 * the pixels painted. The cases start with the plain functions for series, sample points and
 * layout, then go on to the texts and the image of a whole preview run. Both levels share one box,
 * so the positions expected of the layout also hold for the painted card. The pixel case joins the
 * two by using the layout and the sample points to work out where to look in the image.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "views/RecordedPreview.h"
#include "views/previews/GraphPreview.h"

namespace graph_preview_test {

using namespace orbisane;
using namespace orbisane::testing;
using namespace orbisane::views::previews;

namespace {

// The expected edges follow from this size and a margin of 8: the header is 400 - 16 = 384 wide,
// and the lowest row ends at 300 - 8 = 292.
const QRectF kBox(0, 0, 400, 300);

QImage measuringImage() { return QImage(10, 10, QImage::Format_ARGB32_Premultiplied); }

// Leaving out the label gives the object an empty one, which is how the untitled card is tested.
PreviewRun graphRun(Json properties, const std::string& label = {}) {
  PreviewRun run;
  run.object = objectOf("graph", std::move(properties), label);
  return run;
}

}  // namespace

// A missing or empty label becomes "Series N", where N is the place in the list counted from 1. A
// colour is read from six hex digits with or without the #, while three digits, eight digits or a
// decimal triple give the light blue. A missing or empty list, or one that is no list, still
// yields one series.
TEST(GraphPreview, SeriesColoursAndLegendTexts) {
  const struct {
    const char* name;
    Json properties;
    std::vector<GraphSeries> series;
  } cases[] = {
      {"no series key", Json::object(), {{QColor(0x36, 0xC5, 0xFF), "Series 1"}}},
      {"empty list", {{"graphSeries", Json::array()}}, {{QColor(0x36, 0xC5, 0xFF), "Series 1"}}},
      {"three, the second without a label",
       {{"graphSeries",
         {{{"id", "a"}, {"color", "#FF0000"}, {"label", "Power"}},
          {{"id", "b"}, {"color", "00ff00"}, {"label", ""}},
          {{"id", "c"}, {"color", "#0000FF"}, {"label", "Energy"}}}}},
       {{QColor(255, 0, 0), "Power"}, {QColor(0, 255, 0), "Series 2"}, {QColor(0, 0, 255), "Energy"}}},
      {"unreadable colours fall back to light blue",
       {{"graphSeries",
         {{{"color", "#FFF"}, {"label", "Short"}},
          {{"color", "#36C5FF80"}},
          {{"label", "No colour"}},
          {{"color", "255,0,0"}}}}},
       {{QColor(0x36, 0xC5, 0xFF), "Short"},
        {QColor(0x36, 0xC5, 0xFF), "Series 2"},
        {QColor(0x36, 0xC5, 0xFF), "No colour"},
        {QColor(0x36, 0xC5, 0xFF), "Series 4"}}},
      {"an entry that is not a map still counts",
       {{"graphSeries", Json::array({"oops", {{"label", "Second"}}})}},
       {{QColor(0x36, 0xC5, 0xFF), "Series 1"}, {QColor(0x36, 0xC5, 0xFF), "Second"}}},
      {"series that is not a list", {{"graphSeries", "x"}}, {{QColor(0x36, 0xC5, 0xFF), "Series 1"}}},
  };
  for (const auto& c : cases) EXPECT_EQ(graphSeriesOf(objectOf("graph", c.properties)), c.series) << c.name;
}

// Points lie in a space 100 wide and 90 high, with x = 8 + 12 * point and y = 78 - (22 * sin(0.9 *
// point + series) + 22). For series 2, point 3 this gives x = 44 and the sine of 2.7 + 2 = 4.7.
TEST(GraphPreview, SampleCurvePoints) {
  const struct {
    int series, point;
    double x, y;
  } cases[] = {
      {0, 0, 8, 56},
      {0, 7, 92, 78 - (22 * std::sin(6.3) + 22)},
      {1, 0, 8, 78 - (22 * std::sin(1.0) + 22)},
      {2, 3, 44, 78 - (22 * std::sin(4.7) + 22)},
  };
  for (const auto& c : cases) {
    const QPointF p = graphSamplePoint(c.series, c.point);
    EXPECT_DOUBLE_EQ(p.x(), c.x);
    EXPECT_DOUBLE_EQ(p.y(), c.y);
  }
  // Every curve has the same shape, one step further along the sine than the one before.
  for (int j = 0; j < 8; ++j)
    EXPECT_NEAR(graphSamplePoint(1, j).y(), 78 - (22 * std::sin(0.9 * j + 1) + 22), 1e-12);
  for (int j = 0; j < 8; ++j) {
    // The sine runs from -1 to 1, so y stays between 78 - 44 = 34 and 78 - 0 = 78.
    EXPECT_GE(graphSamplePoint(0, j).y(), 34);
    EXPECT_LE(graphSamplePoint(0, j).y(), 78);
  }
}

// The rows are stacked in a fixed box: header, gap of 4, plot, gap of 2, axis row, gap of 4,
// legend. The plot takes what the others leave, so each optional row changes its height.
TEST(GraphPreview, CardLayout) {
  const QImage device = measuringImage();
  const GraphCardLayout plain = layoutGraphCard(objectOf("graph", Json::object()), kBox, device);
  EXPECT_EQ(plain.header.top(), 8);
  EXPECT_EQ(plain.header.width(), 384);
  EXPECT_DOUBLE_EQ(plain.plot.top(), plain.header.bottom() + 4);
  EXPECT_FALSE(plain.axisRow.has_value());
  // An assertion that stops the test, because the lines after it dereference the optional.
  ASSERT_TRUE(plain.legend.has_value());
  EXPECT_DOUBLE_EQ(plain.legend->bottom(), 292);
  EXPECT_DOUBLE_EQ(plain.plot.bottom(), plain.legend->top() - 4);

  const GraphCardLayout noLegend =
      layoutGraphCard(objectOf("graph", {{"graphShowLegend", false}}), kBox, device);
  EXPECT_FALSE(noLegend.legend.has_value());
  EXPECT_DOUBLE_EQ(noLegend.plot.bottom(), 292);
  // With the legend the plot ends 4 above it, and without it at 292, so the plot gains the
  // legend's height and that gap.
  EXPECT_DOUBLE_EQ(noLegend.plot.height(), plain.plot.height() + plain.legend->height() + 4);

  const GraphCardLayout captions =
      layoutGraphCard(objectOf("graph", {{"graphXAxisLabel", "Time"}}), kBox, device);
  ASSERT_TRUE(captions.axisRow.has_value());
  EXPECT_DOUBLE_EQ(captions.axisRow->top(), captions.plot.bottom() + 2);
  EXPECT_DOUBLE_EQ(captions.legend->top(), captions.axisRow->bottom() + 4);

  // Many series wrap the legend onto more lines, taking height from the plot.
  Json many = Json::array();
  for (int i = 0; i < 30; ++i) many.push_back({{"label", "A long series name " + std::to_string(i)}});
  const GraphCardLayout wrapped = layoutGraphCard(objectOf("graph", {{"graphSeries", many}}), kBox, device);
  EXPECT_GT(wrapped.legend->height(), 3 * plain.legend->height());
  EXPECT_LT(wrapped.plot.height(), plain.plot.height());
}

// The stored default view has no effect on the preview: Day carries the white text even for
// "month" and "week".
TEST(GraphPreview, HeaderChipsAlwaysMarkDay) {
  for (const char* view : {"day", "month", "week"}) {
    const auto texts = graphRun({{"graphDefaultView", view}}).texts(kBox);
    // Stops the test when a chip is missing, since the checks below dereference the pointer that
    // findText returns.
    for (const char* chip : {"Day", "Week", "Month"}) ASSERT_NE(findText(texts, chip), nullptr) << chip;
    EXPECT_EQ(findText(texts, "Day")->color, QColor(Qt::white)) << view;
    EXPECT_NE(findText(texts, "Week")->color, QColor(Qt::white)) << view;
    EXPECT_NE(findText(texts, "Month")->color, QColor(Qt::white)) << view;
    // The chips sit at the right in their order.
    EXPECT_LT(findText(texts, "Day")->origin.x(), findText(texts, "Week")->origin.x());
    EXPECT_LT(findText(texts, "Week")->origin.x(), findText(texts, "Month")->origin.x());
    EXPECT_GT(findText(texts, "Month")->origin.x(), 300);
  }
}

TEST(GraphPreview, TitleLegendAndCaptions) {
  const auto untitled = graphRun(Json::object()).texts(kBox);
  EXPECT_NE(findText(untitled, "Graph"), nullptr);
  EXPECT_NE(findText(untitled, "Series 1"), nullptr);
  EXPECT_LT(findText(untitled, "Graph")->origin.x(), 20);

  const auto titled =
      graphRun({{"graphSeries", {{{"label", "Power"}}, {{"label", ""}}, {{"label", "Energy"}}}},
                {"graphXAxisLabel", "Time"}},
               "Consumption")
          .texts(kBox);
  EXPECT_NE(findText(titled, "Consumption"), nullptr);
  // The object's own label replaces the fallback title rather than standing beside it.
  EXPECT_EQ(findText(titled, "Graph"), nullptr);
  ASSERT_NE(findText(titled, "Series 2"), nullptr);
  EXPECT_LT(findText(titled, "Power")->origin.x(), findText(titled, "Series 2")->origin.x());
  EXPECT_LT(findText(titled, "Series 2")->origin.x(), findText(titled, "Energy")->origin.x());
  // Only the x caption: at the right, nothing at the left.
  ASSERT_NE(findText(titled, "Time"), nullptr);
  EXPECT_GT(findText(titled, "Time")->origin.x(), 300);

  const auto hidden = graphRun({{"graphShowLegend", false}}).texts(kBox);
  EXPECT_EQ(findText(hidden, "Series 1"), nullptr);
}

TEST(GraphPreview, CurvesAreDrawnInTheSeriesColours) {
  const QImage device = measuringImage();
  const PreviewRun run = graphRun({{"graphShowLegend", false}});
  const QImage image = run.image(kBox);
  const GraphCardLayout layout = layoutGraphCard(run.object, kBox, device);
  // Maps a point of the 100 by 90 space into the plot and reads the image there. The point (50,
  // 10), for example, lies at half the plot's width and a ninth of its height.
  const auto pixel = [&](const QPointF& unit) {
    const QPointF p = layout.plot.topLeft() +
                      QPointF(unit.x() * layout.plot.width() / 100, unit.y() * layout.plot.height() / 90);
    return image.pixelColor(p.toPoint());
  };
  // The sample series: light blue along its curve, the light card elsewhere.
  EXPECT_TRUE(near(pixel(graphSamplePoint(0, 3)), QColor(0x36, 0xC5, 0xFF), 40));
  // No sample point lies above y = 34, so at y = 10 only the card's background can show.
  EXPECT_TRUE(near(pixel(QPointF(50, 10)), Qt::white, 4));
  // The axes in light grey.
  EXPECT_TRUE(near(pixel(QPointF(8, 40)), QColor(0xD9, 0xD9, 0xD9), 40));

  const PreviewRun red = graphRun({{"graphShowLegend", false}, {"graphSeries", {{{"color", "#FF0000"}}}}});
  const QImage redImage = red.image(kBox);
  // The layout of the first run is used again, which holds because the two runs differ only in the
  // series colour and both hide the legend.
  const QPointF p = layout.plot.topLeft() + QPointF(graphSamplePoint(0, 3).x() * layout.plot.width() / 100,
                                                    graphSamplePoint(0, 3).y() * layout.plot.height() / 90);
  EXPECT_TRUE(near(redImage.pixelColor(p.toPoint()), QColor(255, 0, 0), 40));
}

}  // namespace graph_preview_test
