/*
 * Checks the drawn preview of the power flow panel in two layers. The rules are called directly:
 * number formatting, node positions, diagram size and the curve between two nodes. The preview
 * itself is run on a panel object built from JSON, and the texts it draws are recorded with their
 * position, colour, weight and pixel size, so most checks search those records instead of
 * comparing pictures. Only the colour test also renders an image, and it uses the recorded letter
 * positions to know which pixels to look at.
 */
#include <gtest/gtest.h>

#include "RecordedPreview.h"
#include "views/previews/PowerFlowPanelPreview.h"
#include "views/previews/PowerFlowPanelRules.h"

namespace power_flow_panel_preview_test {

using namespace orbisane;
using namespace orbisane::testing;
using namespace orbisane::views::previews;

namespace {

// Prepares a run without drawing; texts() or image() on the result does that. The scale is only
// stored here, so a caller that changes it must also pass a box scaled to match, as the size test
// does.
PreviewRun powerFlowRun(Json properties, double scale = 1) {
  PreviewRun run;
  run.object = objectOf("power-flow-panel", std::move(properties));
  run.scale = scale;
  run.canvas = QSize(800, 900);
  return run;
}

const QRectF kBox(0, 0, 360, 480);
// Serves both as the panel's background and as the text colour on a highlighted light chip or
// circle.
const QColor kDark(0x3F, 0x3F, 0x3F);
const QColor kLight(0xED, 0xF3, 0xF7);

}  // namespace

TEST(PowerFlowPanelRules, FormatWatts) {
  struct Case {
    double value;
    const char* text;
  };
  // Below 100 there are two decimals, from 100 on there is one. The choice is made on the signed
  // value before rounding: 99.999 is below 100 and so becomes "100.00", and -250.5 keeps two
  // decimals although its size is over 100.
  const Case cases[] = {
      {477.9, "477.9 watt"},    {159.02, "159.0 watt"},   {182.31, "182.3 watt"},  {82.64, "82.64 watt"},
      {-5, "-5.00 watt"},       {100, "100.0 watt"},      {99.999, "100.00 watt"}, {0, "0.00 watt"},
      {1234.56, "1234.6 watt"}, {-250.5, "-250.50 watt"}, {3.14159, "3.14 watt"},
  };
  for (const Case& c : cases) EXPECT_EQ(formatWatts(c.value), c.text) << c.value;
}

TEST(PowerFlowPanelRules, NodePointsAndLinks) {
  struct Case {
    PowerFlowNodeId id;
    QPointF point;
  };
  // Positions are fractions of the diagram's size. At 320 by 200, Solar lies at 0.5 and 0.19,
  // which gives 160 and 38, and the lower row at 0.58, which gives 116, with x at 0.14, 0.5 and
  // 0.86.
  const Case cases[] = {{PowerFlowNodeId::Solar, {160, 38}},
                        {PowerFlowNodeId::Battery, {44.8, 116}},
                        {PowerFlowNodeId::Loads, {160, 116}},
                        {PowerFlowNodeId::Grid, {275.2, 116}}};
  const QSizeF size(320, 200);
  for (const Case& c : cases) {
    const auto& nodes = powerFlowNodes();
    // Looked up by id, so the test does not depend on the order of the node list.
    const auto node =
        std::find_if(nodes.begin(), nodes.end(), [&](const PowerFlowNode& n) { return n.id == c.id; });
    ASSERT_NE(node, nodes.end());
    const QPointF point = powerFlowNodePoint(*node, size);
    EXPECT_NEAR(point.x(), c.point.x(), 1e-9) << node->name;
    EXPECT_NEAR(point.y(), c.point.y(), 1e-9) << node->name;
  }
  // Infinity stands for a side without a limit. Each side is treated by itself: an unlimited width
  // becomes 320 and an unlimited height 200, while a given side is used as it is.
  const double unbounded = std::numeric_limits<double>::infinity();
  EXPECT_EQ(powerFlowDiagramSize({unbounded, unbounded}), QSizeF(320, 200));
  EXPECT_EQ(powerFlowDiagramSize({500, unbounded}), QSizeF(500, 200));
  EXPECT_EQ(powerFlowDiagramSize({500, 260}), QSizeF(500, 260));

  // The control point (50, 0) lies halfway across, level with the start; a quadratic curve is kept
  // as the cubic with control points two thirds of the way to it.
  const QPainterPath link = powerFlowLinkPath({0, 0}, {100, 50});
  // A cubic takes three elements after the starting move: two control points and the end.
  ASSERT_EQ(link.elementCount(), 4);
  EXPECT_NEAR(link.elementAt(1).x, 100.0 / 3, 1e-9);
  EXPECT_NEAR(link.elementAt(1).y, 0, 1e-9);
  // Counted from the end point: two thirds of the way from (100, 50) to (50, 0) is 100 - 33.3 =
  // 66.7 across and 50 - 33.3 = 16.7 down.
  EXPECT_NEAR(link.elementAt(2).x, 200.0 / 3, 1e-9);
  EXPECT_NEAR(link.elementAt(2).y, 50.0 / 3, 1e-9);
  EXPECT_EQ(QPointF(link.elementAt(3).x, link.elementAt(3).y), QPointF(100, 50));
}

TEST(PowerFlowPanelPreview, SampleValuesAndTheirDefaults) {
  struct Case {
    const char* name;
    Json properties;
    std::vector<const char*> values;
  };
  // A number written as a string is accepted, so "250" is drawn as 250.0. A boolean or a text that
  // is no number counts as missing and gives that field's default, without touching the other
  // fields.
  const Case cases[] = {
      {"no power keys", Json::object(), {"477.9 watt", "159.0 watt", "182.3 watt", "82.64 watt"}},
      {"own values",
       {{"powerFlowProductionPower", 1200},
        {"powerFlowConsumingPower", 35.5},
        {"powerFlowFromGridPower", -5},
        {"powerFlowToGridPower", "250"}},
       {"1200.0 watt", "35.50 watt", "-5.00 watt", "250.0 watt"}},
      {"wrong kinds",
       {{"powerFlowProductionPower", true}, {"powerFlowConsumingPower", "abc"}},
       {"477.9 watt", "159.0 watt", "182.3 watt", "82.64 watt"}},
  };
  for (const Case& c : cases) {
    const auto texts = powerFlowRun(c.properties).texts(kBox);
    // Must stay in the same order as the values in each case, since both are read with the same
    // index.
    const char* captions[] = {"Production:", "Consuming:", "From grid:", "To grid:"};
    for (int i = 0; i < 4; ++i) {
      const RecordedText* caption = findText(texts, captions[i]);
      const RecordedText* value = findText(texts, c.values[i]);
      ASSERT_NE(caption, nullptr) << c.name << " " << captions[i];
      ASSERT_NE(value, nullptr) << c.name << " " << c.values[i];
      // The value stands under its caption, in the same column.
      EXPECT_NEAR(value->origin.x(), caption->origin.x(), 0.5) << c.name;
      EXPECT_GT(value->origin.y(), caption->origin.y()) << c.name;
      EXPECT_EQ(value->weight, 700);
      EXPECT_TRUE(near(value->color, kLight, 0));
    }
  }
}

TEST(PowerFlowPanelPreview, HighlightedPeriodChip) {
  struct Case {
    Json properties;
    const char* highlighted;  // none when empty
  };
  // A missing key or a value that is not a string means "Now". An unknown string is different: it
  // highlights nothing, and the comparison is case-sensitive, so "Week" is unknown too.
  const Case cases[] = {
      {Json::object(), "Now"},
      {{{"powerFlowView", "week"}}, "Week"},
      {{{"powerFlowView", "year"}}, "Year"},
      {{{"powerFlowView", "hour"}}, ""},
      {{{"powerFlowView", "Week"}}, ""},
      {{{"powerFlowView", 3}}, "Now"},
  };
  for (const Case& c : cases) {
    const auto texts = powerFlowRun(c.properties).texts(kBox);
    for (const char* caption : {"Now", "Day", "Week", "Month", "Year"}) {
      const RecordedText* chip = findText(texts, caption);
      ASSERT_NE(chip, nullptr) << caption;
      const bool highlighted = QString(caption) == c.highlighted;
      // Compared with the expected flag instead of just expecting true, so a second chip
      // highlighted by mistake fails as well.
      EXPECT_EQ(near(chip->color, kDark, 0), highlighted) << c.properties.dump() << " " << caption;
      EXPECT_EQ(chip->weight, highlighted ? 600 : 400) << caption;
    }
  }
}

TEST(PowerFlowPanelPreview, SectionsAndNodes) {
  const auto texts = powerFlowRun(Json::object()).texts(kBox);
  for (const char* name : {"Home", "Solar", "Grid", "Battery", "Loads"}) {
    // Under a section circle and, but for Home, under a node of the diagram.
    EXPECT_EQ(textsOf(texts).count(name), QString(name) == "Home" ? 1 : 2) << name;
  }
  // Home is the current section: a dark letter on a light circle.
  EXPECT_TRUE(near(findText(texts, "H")->color, kDark, 0));
  // These letters are drawn in the section circles as well as in the nodes. The white ones belong
  // to the nodes, and there must be exactly one of each.
  for (const char* letter : {"S", "B", "L", "G"}) {
    int white = 0;
    for (const RecordedText& text : texts) {
      if (text.text == letter && near(text.color, Qt::white, 0)) {
        ++white;
        EXPECT_NEAR(text.pixels, 13, 0.05);
      }
    }
    EXPECT_EQ(white, 1) << letter;
  }
}

TEST(PowerFlowPanelPreview, PanelAndNodeColours) {
  // The same run gives the image and the texts, so the recorded positions can be used as pixel
  // coordinates.
  PreviewRun run = powerFlowRun(Json::object());
  const QImage image = run.image(kBox);
  EXPECT_EQ(image.pixelColor(3, 3).rgb(), kDark.rgb());
  // Each node's fill beside its white letter.
  const auto texts = run.texts(kBox);
  struct Case {
    const char* letter;
    QRgb color;
  };
  // Opaque colours, alpha first. A difference of up to 2 is allowed when the pixel is compared.
  const Case cases[] = {{"S", 0xFFEF7D52}, {"B", 0xFF46C8AA}, {"L", 0xFF4D9FB0}, {"G", 0xFF45C0CB}};
  for (const Case& c : cases) {
    for (const RecordedText& text : texts) {
      if (text.text != c.letter || !near(text.color, Qt::white, 0)) continue;
      // Just left of the letter, about the circle's middle height: inside the 34-pixel circle.
      const QPoint inside(qRound(text.origin.x()) - 5, qRound(text.origin.y()) - 4);
      EXPECT_TRUE(near(image.pixelColor(inside), QColor::fromRgba(c.color), 2)) << c.letter;
    }
  }
}

TEST(PowerFlowPanelPreview, SizesScaleWithTheStage) {
  // The box grows with the scale, so the proportions stay the same and only the text sizes are
  // tested: the 11-pixel value text becomes 5.5 at half scale and 22 at double.
  for (const double scale : {0.5, 1.0, 2.0}) {
    const auto texts = powerFlowRun(Json::object(), scale).texts(QRectF(0, 0, 360 * scale, 480 * scale));
    EXPECT_NEAR(findText(texts, "Home")->pixels, 9 * scale, 0.05);
    EXPECT_NEAR(findText(texts, "Now")->pixels, 10 * scale, 0.05);
    EXPECT_NEAR(findText(texts, "Production:")->pixels, 9 * scale, 0.05);
    EXPECT_NEAR(findText(texts, "477.9 watt")->pixels, 11 * scale, 0.05);
  }
}

}  // namespace power_flow_panel_preview_test
