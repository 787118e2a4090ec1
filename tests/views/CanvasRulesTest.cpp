/*
 * Checks the canvas rules as plain functions: objects, strings and numbers go in, and a scale,
 * colour, font, transform, hit box or geometry comes out. Most tests walk a table of cases through
 * one call and print the case's input on failure, so a broken row can be found without a debugger.
 * The tests share no state, and no widget is created. The expected values are written out by hand,
 * so a changed minimum, fallback or margin in the rules has to be changed here too.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/SmartObject.h"
#include "views/canvas/CanvasRules.h"

namespace canvas_rules_test {

using namespace orbisane;
using namespace orbisane::views::canvas;

namespace {

// Sets just the type and the properties; position, size, scale and label keep their defaults until
// a test assigns them. The properties are held as shared const Json, so they are passed in here
// rather than edited afterwards.
SmartObject objectOf(const std::string& type, Json properties = Json::object()) {
  SmartObject object;
  object.type = type;
  object.properties = std::make_shared<const Json>(std::move(properties));
  return object;
}

}  // namespace

TEST(CanvasRules, StageScale) {
  struct Case {
    double width;
    int designWidth;
    double scale;
  };
  // The scale is (width - 32) / designWidth with a floor of 0.2: 672 gives 640 / 1280 = 0.5. A
  // width of 32 or less yields 1 instead of the floor, so the result jumps from 0.2 to 1 between
  // 33 and 32.
  const Case cases[] = {
      {1312, 1280, 1.0},  // the window gives exactly the design width plus the margins
      {672, 1280, 0.5},   // half
      {2592, 1280, 2.0},  // no upper bound
      {288, 1280, 0.2},   // (288 - 32) / 1280 = 0.2
      {100, 1280, 0.2},   // below 0.2 the stage stays at 0.2 and is wider than the area
      {33, 1920, 0.2},    // a pixel left: still clamped to 0.2
      {32, 1280, 1.0},    // nothing left after the margins: 1
      {0, 1280, 1.0},    {-50, 1280, 1.0},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(stageScale(c.width, c.designWidth), c.scale) << "width " << c.width;
  }
}

TEST(CanvasRules, StageColourByTheme) {
  struct Case {
    const char* theme;
    std::optional<std::string> canvasColor;
    QRgb color;
  };
  // The canvas colour counts only under "custom", and theme names are case-sensitive. A colour may
  // lack its "#" and carry a trailing space, but the three-digit form is rejected and gives the
  // same dark default as a missing one.
  const Case cases[] = {
      {"white", "#102030", 0xFFFFFFFF},     {"custom", "#102030", 0xFF102030},
      {"custom", "1e1e22 ", 0xFF1E1E22},    {"custom", "#FFF", 0xFF2B2B2E},
      {"custom", std::nullopt, 0xFF2B2B2E}, {"dark", "#102030", 0xFF2B2B2E},
      {"White", std::nullopt, 0xFF2B2B2E},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(stageColor(c.theme, c.canvasColor).rgba(), c.color) << c.theme;
  }
}

TEST(CanvasRules, ResolveFontFamily) {
  struct Case {
    std::optional<std::string> name;
    const char* family;
    int weight;
  };
  const Case cases[] = {
      {"Arial Bold", "Arial", 700},
      {"Arial Regular", "Arial", 400},
      {"Georgia Bold", "Georgia", 700},
      {std::nullopt, "Arial", 400},
      {"Times New Roman Regular", "Times New Roman", 400},
      {"  Verdana ", "Verdana", 400},
      {"Courier New Regular Bold", "Courier New", 700},  // every " Regular" and " Bold" goes
      {"ArialBold", "ArialBold", 700},                   // ends with "Bold": bold, nothing to remove
  };
  for (const Case& c : cases) {
    const ResolvedFont font = resolveFontFamily(c.name);
    EXPECT_EQ(font.family, c.family) << c.name.value_or("(none)");
    EXPECT_EQ(font.weight, c.weight) << c.name.value_or("(none)");
  }
}

TEST(CanvasRules, RotationAndMirror) {
  struct Case {
    Json properties;
    double degrees;
    double mirrorX;
    double mirrorY;
  };
  // A rotation may be a number or numeric text; null or other text counts as 0. Mirroring is a
  // factor of -1 on the axis concerned.
  const Case cases[] = {
      {Json::object(), 0, 1, 1},
      {{{"rotation", 90}, {"mirror", "Both"}}, 90, -1, -1},
      {{{"rotation", -45.5}, {"mirror", "Horizontal"}}, -45.5, -1, 1},
      {{{"rotation", "180"}, {"mirror", "Vertical"}}, 180, 1, -1},
      {{{"rotation", nullptr}, {"mirror", "None"}}, 0, 1, 1},
      {{{"rotation", "quarter"}, {"mirror", "both"}}, 0, 1, 1},  // the mirror text is exact
  };
  for (const Case& c : cases) {
    const SmartObject object = objectOf("shape", c.properties);
    // The factor is pi / 180: the property holds degrees, the result is in radians.
    EXPECT_NEAR(rotationRadians(object), c.degrees * 0.017453292519943295, 1e-12) << c.properties.dump();
    EXPECT_EQ(mirrorScaleX(object), c.mirrorX) << c.properties.dump();
    EXPECT_EQ(mirrorScaleY(object), c.mirrorY) << c.properties.dump();
  }
}

TEST(CanvasRules, TextActionButtonFrameIsWidenedAndCentredOnItsBox) {
  SmartObject narrow =
      objectOf("action-button", {{"displayType", "Text"}, {"extraText", "Open all the blinds"}});
  narrow.x = 100;
  narrow.objectWidth = 40;
  const HitBox widened = actionButtonHitBox(narrow);
  EXPECT_GT(widened.width, 40 + 12);
  // The box spans 100 to 140, so its centre is 120, and the extra width is shared equally by both
  // sides.
  EXPECT_NEAR(widened.left + widened.width / 2, 120, 1e-9);  // centred on the box
  // Only the returned hit box is wider; the object's stored position and width must stay as they
  // were.
  EXPECT_EQ(narrow.x, 100);
  EXPECT_EQ(narrow.objectWidth, 40);

  // Its text at twice the scale needs about twice the room.
  SmartObject larger = narrow;
  larger.scale = 2;
  // The 12 is taken off before doubling because that part does not grow with the text: a width of
  // 112 at scale 1 must exceed 200 at scale 2, not 224.
  EXPECT_GT(actionButtonHitBox(larger).width, 2 * (widened.width - 12));

  const struct {
    const char* type;
    Json properties;
  } plain[] = {
      {"action-button", {{"extraText", "Open all the blinds"}}},  // "Image" when absent
      {"action-button", {{"displayType", "Image"}, {"extraText", "Open all the blinds"}}},
      {"action-button", {{"displayType", "Text"}, {"extraText", ""}}},  // empty label too
      {"switch", {{"displayType", "Text"}, {"extraText", "Open all the blinds"}}},
      {"generic-command", {{"displayType", "Text"}, {"extraText", "."}}},  // fits its box
  };
  for (const auto& c : plain) {
    SmartObject object = objectOf(c.type, c.properties);
    object.x = 100;
    object.objectWidth = 40;
    EXPECT_EQ(actionButtonHitBox(object), (HitBox{100, 40})) << c.type << " " << c.properties.dump();
  }

  // Without an "extraText", the object's label is the text that is measured.
  SmartObject labelled = objectOf("generic-command", {{"displayType", "Text"}});
  labelled.label = "A label that is far wider than forty pixels";
  labelled.objectWidth = 40;
  EXPECT_GT(actionButtonHitBox(labelled).width, 52);
}

TEST(CanvasRules, ResizeKeepsTheTypesMinimumWithTheOppositeEdgeFixed) {
  const FrameGeometry origin{100, 100, 200, 100};
  struct Case {
    const char* type;
    const char* handle;
    double dx;
    double dy;
    FrameGeometry result;
  };
  // The origin's edges are left 100, right 300, top 100 and bottom 200. When a minimum applies,
  // the edge opposite the handle stays put: camera "sw" by (100, -50) would be 100 x 50, becomes
  // 160 x 80, and its left is 300 - 160 = 140 while the top stays at 100.
  const Case cases[] = {
      {"shape", "se", 30, 20, {100, 100, 230, 120}},
      {"shape", "nw", 30, 20, {130, 120, 170, 80}},
      {"shape", "n", 30, 20, {100, 120, 200, 80}},   // "n" leaves the width alone
      {"shape", "e", 30, 20, {100, 100, 230, 100}},  // "e" leaves the height alone
      {"shape", "w", 500, 0, {284, 100, 16, 100}},   // past the right edge: 16 wide, right edge at 300
      {"shape", "n", 0, 500, {100, 184, 200, 16}},
      {"line", "s", 0, -500, {100, 100, 200, 2}},
      {"line", "e", -500, 0, {100, 100, 16, 100}},
      {"camera", "sw", 100, -50, {140, 100, 160, 80}},
      {"web-browser", "ne", -100, 40, {100, 120, 160, 80}},
      {"energy-flow-line", "se", -190, -95, {100, 100, 24, 12}},
      {"switch", "se", -190, -95, {100, 100, 40, 40}},  // any other type: 40 x 40
  };
  for (const Case& c : cases) {
    EXPECT_EQ(resizedGeometry(origin, c.handle, c.dx, c.dy, c.type), c.result) << c.type << " " << c.handle;
  }
}

TEST(CanvasRules, OnlyFiveTypesHaveResizeHandles) {
  for (const char* type : {"camera", "energy-flow-line", "web-browser", "shape", "line"}) {
    EXPECT_TRUE(hasResizeHandles(type)) << type;
  }
  // Type names match exactly, so "Shape" gets no handles. A switch has none either, although the
  // resize rule still has a minimum for it.
  for (const char* type : {"switch", "picture", "static-text", "Shape", ""}) {
    EXPECT_FALSE(hasResizeHandles(type)) << type;
  }
}

TEST(CanvasRules, HandlesLieInsideTheFrame) {
  const QRectF frame(10, 20, 100, 50);
  for (const ResizeHandle& handle : resizeHandles()) {
    const QRectF square = handleRect(frame, handle);
    EXPECT_EQ(square.size(), QSizeF(10, 10)) << handle.name;
    EXPECT_TRUE(frame.contains(square)) << handle.name;
  }
  // These indexes rely on the order of resizeHandles(): 0 is nw, 3 is se, 4 is n. The n square
  // touches the top edge from inside, so its centre is at 10 + 100 / 2 = 60 and 20 + 10 / 2 = 25.
  EXPECT_EQ(handleRect(frame, resizeHandles()[0]).topLeft(), QPointF(10, 20));       // nw
  EXPECT_EQ(handleRect(frame, resizeHandles()[3]).bottomRight(), QPointF(110, 70));  // se
  EXPECT_EQ(handleRect(frame, resizeHandles()[4]).center(), QPointF(60, 25));        // n
}

}  // namespace canvas_rules_test
