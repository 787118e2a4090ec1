/*
 * Paints shape and line objects off screen into a 100 by 100 image and compares single pixels with
 * the colour, opacity and border the properties ask for. Each test walks a table of property sets
 * through render, which wraps them in an object and a preview run, and hands near a tolerance of 3
 * for the colour checks.
 */
#include <gtest/gtest.h>

#include "views/PreviewImageSupport.h"
#include "views/RecordedPreview.h"
#include "views/previews/ShapeObjectBoxes.h"

namespace shape_line_preview_test {

using namespace orbisane;
using namespace orbisane::testing;
using orbisane::views::canvas::previewFor;

namespace {

const QRectF kBox(0, 0, 100, 100);

QImage render(const std::string& type, Json properties) {
  PreviewRun run;
  run.object = objectOf(type, std::move(properties));
  run.scale = 3;  // neither preview uses the stage scale beyond its box
  run.canvas = QSize(100, 100);
  return run.image(kBox);
}

}  // namespace

TEST(ShapePreview, FillColourAndOpacity) {
  // Opacity is a percentage turned into alpha: 50 gives 127.5, read as 128, and the text "25"
  // counts as a number and gives 64. Values beyond 0 to 100 are held at the nearer end, and a
  // colour that cannot be read falls back to the default blue.
  const struct {
    Json properties;
    QColor centre;
  } cases[] = {
      {Json::object(), QColor::fromRgba(0xFF3A7BD5)},
      {{{"shapeFillColor", "#ff0000"}}, QColor(255, 0, 0)},
      {{{"shapeFillColor", "00ff00"}}, QColor(0, 255, 0)},
      {{{"shapeFillColor", "12#3456"}}, QColor::fromRgba(0xFF3A7BD5)},  // not this reader's form
      {{{"shapeFillColor", "255,0,0"}}, QColor::fromRgba(0xFF3A7BD5)},
      {{{"shapeFillColor", "#ff0000"}, {"shapeFillOpacity", 50}}, QColor(255, 0, 0, 128)},
      {{{"shapeFillColor", "#ff0000"}, {"shapeFillOpacity", 150}}, QColor(255, 0, 0)},
      {{{"shapeFillColor", "#ff0000"}, {"shapeFillOpacity", -5}}, QColor(0, 0, 0, 0)},
      {{{"shapeFillColor", "#ff0000"}, {"shapeFillOpacity", "25"}}, QColor(255, 0, 0, 64)},
  };
  for (const auto& c : cases) {
    const QColor centre = render("shape", c.properties).pixelColor(50, 50);
    // A fully transparent pixel has no meaningful colour, so only its alpha is compared.
    if (c.centre.alpha() == 0) {
      EXPECT_EQ(centre.alpha(), 0) << c.properties.dump();
    } else {
      EXPECT_TRUE(near(centre, c.centre, 3))
          << c.properties.dump() << " " << centre.name(QColor::HexArgb).toStdString();
    }
  }
}

TEST(ShapePreview, BorderInsideTheFrameClampedTo40) {
  const struct {
    Json width;
    int expected;
  } cases[] = {{nullptr, 0}, {0, 0}, {4, 4}, {60, 40}, {-3, 0}, {12.5, 12}};
  for (const auto& c : cases) {
    Json properties = {{"shapeFillColor", "#ff0000"}, {"shapeBorderColor", "#0000ff"}};
    // A null width stands for a property that is absent, not one stored as null.
    if (!c.width.is_null()) properties["shapeBorderWidth"] = c.width;
    const QImage image = render("shape", properties);
    const QColor blue(0, 0, 255), red(255, 0, 0);
    if (c.expected > 0) {
      EXPECT_TRUE(near(image.pixelColor(0, 50), blue, 3)) << c.width.dump();
      // Width 4 covers columns 0 to 3, so column 3 is the last blue one, and row 96 is its
      // counterpart at the bottom.
      EXPECT_TRUE(near(image.pixelColor(c.expected - 1, 50), blue, 3)) << c.width.dump();
      EXPECT_TRUE(near(image.pixelColor(50, 99 - (c.expected - 1)), blue, 3)) << c.width.dump();
    }
    // Column c.expected itself is skipped, since a width such as 12.5 may leave it mixed; column
    // 13 must be plain fill.
    if (c.expected < 50) EXPECT_TRUE(near(image.pixelColor(c.expected + 1, 50), red, 3)) << c.width.dump();
  }
  // The default border colour, and a full-opacity border over a faint fill.
  const QImage image = render("shape", {{"shapeBorderWidth", 2}, {"shapeFillOpacity", 10}});
  EXPECT_TRUE(near(image.pixelColor(0, 0), QColor::fromRgba(0xFF1C3F66), 3));
  // Ten percent of 255 is 25.5, rounded to 26; the border keeps its own full opacity.
  EXPECT_EQ(image.pixelColor(50, 50).alpha(), 26);
}

TEST(LinePreview, WholeFrameInTheLineColour) {
  const struct {
    Json properties;
    QColor color;
  } cases[] = {
      {Json::object(), QColor::fromRgba(0xFF3A7BD5)},
      {{{"lineColor", "#00ff00"}}, QColor(0, 255, 0)},
      {{{"lineColor", "#00ff00"}, {"lineOpacity", 50}}, QColor(0, 255, 0, 128)},
      {{{"lineColor", "#00ff00"}, {"lineOpacity", 400}}, QColor(0, 255, 0)},
      {{{"lineColor", "#0f0"}}, QColor::fromRgba(0xFF3A7BD5)},
  };
  for (const auto& c : cases) {
    const QImage image = render("line", c.properties);
    // Both corners and the centre match, so the colour fills the frame and is not a thin stroke
    // through it.
    for (const QPoint& p : {QPoint(0, 0), QPoint(50, 50), QPoint(99, 99)}) {
      EXPECT_TRUE(near(image.pixelColor(p), c.color, 3)) << c.properties.dump();
    }
  }
}

}  // namespace shape_line_preview_test
