/*
 * Checks how an energy-flow line is worked out from its JSON properties and then drawn. The rule
 * tests feed case tables to plain functions: properties become a look, clock time becomes a phase,
 * and the phase becomes dash offsets and dot places along a measured contour. The painting tests
 * lay overrides over the default properties, build an object, draw its preview on a black image
 * and read single pixels or compare whole pictures. Time is passed in as a number and no timer
 * runs, so a picture depends only on its inputs.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cmath>

#include "RecordedPreview.h"
#include "views/previews/EnergyFlowLinePreview.h"
#include "views/previews/EnergyFlowLineRules.h"
#include "views/previews/PreviewBlur.h"

namespace energy_flow_line_preview_test {

using namespace orbisane;
using namespace orbisane::testing;
using namespace orbisane::views::previews;
using orbisane::views::canvas::PreviewContext;
using orbisane::views::canvas::previewFor;

namespace {

// The properties of a new energy-flow line, with the given ones laid over them.
Json lineProperties(const Json& overrides = Json::object()) {
  // The value 0 lies below the threshold 1, so the line is idle until a test overrides one of
  // them. No style or dot colour is set here, so a test that leaves them out also exercises their
  // defaults.
  Json properties = {{"displayValue", 0},
                     {"energyFlowColor", "#36c5ff"},
                     {"energyFlowIdleColor", "80,86,94"},
                     {"energyFlowThickness", 10},
                     {"energyFlowSpeed", 1.4},
                     {"energyFlowThreshold", 1},
                     {"energyFlowDirection", "forward"},
                     {"energyFlowBendPercent", 50},
                     {"energyFlowCornerRadius", 12},
                     {"energyFlowShape", "straight"},
                     {"energyFlowOrientation", "horizontal"}};
  // An override replaces the whole value of its key, and a key missing above, such as
  // energyFlowStyle, is added. A null override stays in the object as null; it does not remove the
  // key.
  for (const auto& [key, value] : overrides.items()) properties[key] = value;
  return properties;
}

// The object scale given here belongs to the object and is separate from the preview scale, which
// a test hands to energyFlowLineLook or which render fixes at 1. The stroke width is multiplied by
// both.
SmartObject lineObject(const Json& overrides = Json::object(), double objectScale = 1) {
  return objectOf("energy-flow-line", lineProperties(overrides), "", objectScale);
}

// Paints the object's preview at a time onto an opaque black image.
QImage render(const SmartObject& object, bool runTest, qint64 timeMs, const QRectF& box,
              QSize size = {300, 100}) {
  const EngineBlockHolders engines;
  const QString address;
  // With preview scale 1 and no transform on the painter, box coordinates are image pixels, so the
  // tests can work out by hand which pixel to read.
  const PreviewContext context{object, 1, runTest, engines, address, std::nullopt, timeMs};
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  // On opaque black a translucent colour shows up as its channels times its opacity, and a pixel
  // nothing was drawn on stays exactly black. The pixel checks rely on both.
  image.fill(Qt::black);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  previewFor("energy-flow-line").paint(painter, box, context);
  return image;
}

// The index counts path elements, not segments. A curve takes three elements, two control points
// and then its end, so a curve that starts at index 2 ends at index 4.
QPointF elementPoint(const QPainterPath& path, int index) {
  const QPainterPath::Element element = path.elementAt(index);
  return {element.x, element.y};
}

// Expected points are products of percentages and box sides, such as 0.04 * 200, so they are
// compared with a tiny tolerance instead of exactly.
void expectPoint(const QPointF& actual, const QPointF& expected, const char* what) {
  EXPECT_NEAR(actual.x(), expected.x(), 1e-9) << what;
  EXPECT_NEAR(actual.y(), expected.y(), 1e-9) << what;
}

// The ends are inset by four percent of the width: 220 * 0.04 = 8.8, giving 20 + 8.8 and 240 -
// 8.8. The height's middle is 20 + 22.
const QRectF kBox(20, 20, 220, 44);  // a straight line runs from x 28.8 to 231.2 at y 42

}  // namespace

// ---- What the properties mean --------------------------------------------------------------------------

TEST(EnergyFlowLineRules, ActiveReverseAndBusFollowTheSampleValue) {
  struct Case {
    const char* name;
    Json overrides;
    bool runTest;
    bool active;
    bool reverse;
    bool bus;
  };
  // The cases fit one rule: in a run test the line is active when the value without its sign is
  // strictly above the threshold. So -5 is active against 1, 1 is not, and 0 is active against -1.
  // The sign matters only for the direction "auto", where a negative value reverses the flow.
  const Case cases[] = {
      {"new line", Json::object(), true, false, false, false},
      {"positive in run test", {{"displayValue", 5}}, true, true, false, false},
      {"positive outside run test", {{"displayValue", 5}}, false, false, false, false},
      {"negative forward", {{"displayValue", -5}}, true, true, false, false},
      {"negative auto runs reversed",
       {{"displayValue", -5}, {"energyFlowDirection", "auto"}},
       true,
       true,
       true,
       false},
      {"positive auto", {{"displayValue", 5}, {"energyFlowDirection", "auto"}}, true, true, false, false},
      {"reverse", {{"displayValue", 5}, {"energyFlowDirection", "reverse"}}, true, true, true, false},
      {"inactive reverse", {{"energyFlowDirection", "reverse"}}, true, false, true, false},
      {"equal to the threshold", {{"displayValue", 1}}, true, false, false, false},
      {"just above the threshold", {{"displayValue", 1.001}}, true, true, false, false},
      {"negative threshold", {{"displayValue", 0}, {"energyFlowThreshold", -1}}, true, true, false, false},
      {"bus", {{"displayValue", 5}, {"energyFlowDirection", "bus"}}, true, true, false, true},
      {"inactive bus", {{"energyFlowDirection", "bus"}}, true, false, false, true},
      {"value stored as text", {{"displayValue", "7"}}, true, true, false, false},
  };
  for (const Case& c : cases) {
    const EnergyFlowLineLook look = energyFlowLineLook(lineObject(c.overrides), 1, c.runTest);
    EXPECT_EQ(look.active, c.active) << c.name;
    // Reverse and bus are reported for an idle line too. They come from the direction setting, so
    // code that wants to know whether something moves has to ask moving() and not these flags.
    EXPECT_EQ(look.reverse, c.reverse) << c.name;
    EXPECT_EQ(look.bus, c.bus) << c.name;
    // A bus can be active, but it glows in place and so never counts as moving.
    EXPECT_EQ(look.moving(), c.active && !c.bus) << c.name;
  }
}

TEST(EnergyFlowLineRules, PeriodFromSpeedAndStyle) {
  struct Case {
    Json speed;
    const char* style;
    int periodMs;
  };
  // The speed is the period in seconds, so a larger number is slower. It is held to 0.2 to 8,
  // turned into rounded milliseconds, and doubled for the two dot styles: 20 becomes 8 and then
  // 8000, or 16000 for dots. 2.0004 rounds to 2000 and 2.0006 to 2001. Text that is no number
  // gives 1.4 seconds, and an unknown style is timed like dashes.
  const Case cases[] = {
      {1.4, "dashes", 1400},    {1.4, "dots", 2800},      {1.4, "dot", 2800},      {0, "dashes", 200},
      {20, "dashes", 8000},     {20, "dots", 16000},      {0.2, "dot", 400},       {0.0004, "dashes", 200},
      {2.0004, "dashes", 2000}, {2.0006, "dashes", 2001}, {"abc", "dashes", 1400}, {1, "zigzag", 1000},
  };
  for (const Case& c : cases) {
    const EnergyFlowLineLook look =
        energyFlowLineLook(lineObject({{"energyFlowSpeed", c.speed}, {"energyFlowStyle", c.style}}), 1, true);
    EXPECT_EQ(look.periodMs, c.periodMs) << c.speed.dump() << " " << c.style;
  }
}

TEST(EnergyFlowLineRules, StrokeWidthIsClampedThenScaled) {
  struct Case {
    Json thickness;
    double objectScale;
    double previewScale;
    double width;
  };
  // The thickness is held to 2 to 48 before the two scales are applied. Thickness 1 at scales 1.5
  // and 2 becomes 2 and then 6; scaling first would give 3. A value that is no number counts as
  // 10, and fractions are kept.
  const Case cases[] = {
      {10, 1, 1, 10},
      {1, 1, 1, 2},
      {1, 1.5, 2, 6},
      {100, 1, 1, 48},
      {12, 2, 0.5, 12},
      {"abc", 1, 2, 20},
      {Json(nullptr), 1, 1, 10},
      {24.5, 1, 1, 24.5},
  };
  for (const Case& c : cases) {
    const EnergyFlowLineLook look = energyFlowLineLook(
        lineObject({{"energyFlowThickness", c.thickness}}, c.objectScale), c.previewScale, false);
    EXPECT_DOUBLE_EQ(look.strokeWidth, c.width) << c.thickness.dump();
  }
}

TEST(EnergyFlowLineRules, ColoursAndOptionTexts) {
  // This object has no properties at all, so what follows are the defaults of the rules themselves
  // and not those laid down by lineProperties.
  const EnergyFlowLineLook plain = energyFlowLineLook(objectOf("energy-flow-line", Json::object()), 1, false);
  EXPECT_EQ(plain.activeColor.rgba(), 0xFF36C5FFu);
  EXPECT_EQ(plain.idleColor.rgba(), 0xFF50565Eu);
  // The dot colour has no default of its own. It stays absent, so a caller can tell "not set" from
  // a chosen colour.
  EXPECT_FALSE(plain.dotColor.has_value());
  EXPECT_EQ(plain.shape, "straight");
  EXPECT_FALSE(plain.vertical);
  EXPECT_EQ(plain.style, EnergyFlowStyle::Dashes);
  EXPECT_DOUBLE_EQ(plain.bendPercent, 50);
  EXPECT_DOUBLE_EQ(plain.cornerRadiusPercent, 12);

  // Accepted spellings are loose: the idle colour is a decimal triple with spaces allowed around
  // its numbers (10, 20, 30 is 0A 14 1E), and the dot colour works without the leading hash sign.
  const EnergyFlowLineLook set = energyFlowLineLook(lineObject({{"energyFlowColor", "#FF8000"},
                                                                {"energyFlowIdleColor", " 10, 20 ,30"},
                                                                {"energyFlowDotColor", "00ff00"},
                                                                {"energyFlowOrientation", "vertical"},
                                                                {"energyFlowStyle", "dots"},
                                                                {"energyFlowBendPercent", 5},
                                                                {"energyFlowCornerRadius", 90}}),
                                                    1, false);
  EXPECT_EQ(set.activeColor.rgba(), 0xFFFF8000u);
  EXPECT_EQ(set.idleColor.rgba(), 0xFF0A141Eu);
  ASSERT_TRUE(set.dotColor.has_value());
  EXPECT_EQ(set.dotColor->rgba(), 0xFF00FF00u);
  EXPECT_TRUE(set.vertical);
  EXPECT_EQ(set.style, EnergyFlowStyle::Dots);
  // The bend 5 is raised to its lower limit 15, and the corner radius 90 below is lowered to its
  // upper limit 35.
  EXPECT_DOUBLE_EQ(set.bendPercent, 15);
  EXPECT_DOUBLE_EQ(set.cornerRadiusPercent, 35);

  // Values of the wrong kind or form fall back to the defaults.
  const EnergyFlowLineLook wrong = energyFlowLineLook(lineObject({{"energyFlowColor", "#FFF"},
                                                                  {"energyFlowIdleColor", "#50565E"},
                                                                  {"energyFlowShape", 5},
                                                                  {"energyFlowOrientation", true},
                                                                  {"energyFlowDirection", 3}}),
                                                      1, false);
  // The three-digit form "#FFF" is not widened to white; it counts as unreadable and gives the
  // default blue.
  EXPECT_EQ(wrong.activeColor.rgba(), 0xFF36C5FFu);
  EXPECT_EQ(wrong.idleColor.rgba(), 0xFF50565Eu);
  EXPECT_EQ(wrong.shape, "straight");
  EXPECT_FALSE(wrong.vertical);
  EXPECT_FALSE(wrong.bus);
}

// ---- Animation phase --------------------------------------------------------------------------------------

TEST(EnergyFlowLineRules, PhaseRunsWithTheClock) {
  struct Case {
    qint64 timeMs;
    int periodMs;
    double phase;
  };
  // The phase is the time within the current period divided by the period, and it stays at or
  // above 0 for times before zero: -350 lies 1050 into a 1400 period, hence 0.75. For the very
  // large time the remainder has to be taken before dividing, as a quotient of that size keeps too
  // few decimals for the 1e-12 tolerance. A period of 0 gives phase 0 instead of a division by
  // zero.
  const Case cases[] = {
      {0, 1400, 0},
      {700, 1400, 0.5},
      {1400, 1400, 0},
      {2100, 1400, 0.5},
      {-350, 1400, 0.75},
      {350, 2800, 0.125},
      {1765000000123, 1000, 0.123},
      {5, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(energyFlowPhase(c.timeMs, c.periodMs), c.phase, 1e-12) << c.timeMs << " / " << c.periodMs;
  }
}

TEST(EnergyFlowLineRules, DashOffsetMovesOneStepPerPeriod) {
  struct Case {
    double phase;
    bool reverse;
    double offset;
  };
  // Forward the offset is the phase times the pattern length 20; reversed it is 20 minus that, so
  // 0.25 gives 5 or 15. Reversed phase 0 gives 0 and not 20, which keeps the offset below one full
  // pattern.
  const Case cases[] = {
      {0, false, 0}, {0.25, false, 5}, {0.5, false, 10}, {0.99, false, 19.8},
      {0, true, 0},  {0.25, true, 15}, {0.5, true, 10},  {0.99, true, 0.2},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(energyFlowDashOffset(c.phase, c.reverse), c.offset, 1e-9) << c.phase << " " << c.reverse;
  }
}

TEST(EnergyFlowLineRules, DashSpansAreEightEveryTwenty) {
  struct Case {
    double length;
    double offset;
    std::vector<DashSpan> spans;
  };
  // The offset pulls the pattern back towards the start, and dashes are cut at both ends of the
  // line. With offset 5 the first dash would run from -5 to 3 and is cut to (0, 3). With offset 12
  // it has left the line entirely, so the list starts with (8, 16), and the last dash, 48 to 56,
  // is cut at length 50. A line without length has no dashes.
  const Case cases[] = {
      {50, 0, {{0, 8}, {20, 28}, {40, 48}}},
      {45, 0, {{0, 8}, {20, 28}, {40, 45}}},
      {50, 5, {{0, 3}, {15, 23}, {35, 43}}},
      {50, 12, {{8, 16}, {28, 36}, {48, 50}}},
      {6, 0, {{0, 6}}},
      {0, 0, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(energyFlowDashSpans(c.length, c.offset), c.spans) << c.length << " " << c.offset;
  }
}

TEST(EnergyFlowLineRules, DashesOfAStretchAreTheWholeDashesReachingIntoIt) {
  // A stretch selects dashes but does not cut them: 22 to 36 touches (15, 23) and (35, 43), and
  // both come back whole. Only the line's own ends cut a dash, so the stretch up to 250 still
  // yields (95, 100). The place of a dash's ends therefore does not depend on which part of the
  // line is asked for.
  struct Case {
    DashSpan stretch;
    std::vector<DashSpan> spans;
  };
  // Along 100 with the pattern shifted back by 5: (0, 3), (15, 23), (35, 43) ... (95, 100).
  const Case cases[] = {
      {{30, 45}, {{35, 43}}},   {{22, 36}, {{15, 23}, {35, 43}}},        {{0, 1}, {{0, 3}}},
      {{90, 250}, {{95, 100}}}, {{0, 100}, energyFlowDashSpans(100, 5)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(energyFlowDashSpans(100, 5, c.stretch), c.spans) << c.stretch.from << " " << c.stretch.to;
  }
}

TEST(EnergyFlowLineRules, StretchesWithinAnAreaFollowTheContour) {
  // The contour is 200 long with its corner at 100. The first area holds the last 50 before the
  // corner and the first 50 after it, and they come back joined as one stretch, 50 to 150.
  const FlowContour corner({{0, 0}, {100, 0}, {100, 100}});
  EXPECT_EQ(corner.stretchesWithin(QRectF(50, -10, 100, 60)), (std::vector<DashSpan>{{50, 150}}));
  EXPECT_EQ(corner.stretchesWithin(QRectF(-10, -10, 30, 120)), (std::vector<DashSpan>{{0, 20}}));
  // This area lies inside the contour's bounding rectangle, but neither segment passes through it,
  // so a test against the bounding rectangle alone would not be enough.
  EXPECT_EQ(corner.stretchesWithin(QRectF(-10, 40, 30, 20)), std::vector<DashSpan>{});
  // The way back runs over the same points, so one area is crossed twice, at two distances along
  // the line. Both stretches are needed, or the dashes of the way back would be missing there.
  const FlowContour turnBack({{0, 0}, {100, 0}, {0, 0}});
  EXPECT_EQ(turnBack.stretchesWithin(QRectF(-10, -10, 30, 20)), (std::vector<DashSpan>{{0, 20}, {180, 200}}));
}

TEST(EnergyFlowLineRules, DotsTravelAndFadeAtTheEnds) {
  struct Case {
    EnergyFlowStyle style;
    double phase;
    bool reverse;
    std::vector<double> t;
    std::vector<double> fade;
  };
  // A single dot stands at the phase, or at 1 minus the phase when reversed. The style with two
  // dots puts the second half a path further on, wrapped at the end, so 0.75 is joined by 0.25.
  // The fade is 0 at the ends and 0.5 at a distance of 0.03 from either, so the jump from one end
  // to the other when the phase wraps happens while the dot is invisible.
  const Case cases[] = {
      {EnergyFlowStyle::Dot, 0.25, false, {0.25}, {1}},
      {EnergyFlowStyle::Dot, 0.25, true, {0.75}, {1}},
      {EnergyFlowStyle::Dots, 0.25, false, {0.25, 0.75}, {1, 1}},
      {EnergyFlowStyle::Dots, 0.75, false, {0.75, 0.25}, {1, 1}},
      {EnergyFlowStyle::Dot, 0, false, {0}, {0}},
      {EnergyFlowStyle::Dot, 0.03, false, {0.03}, {0.5}},
      {EnergyFlowStyle::Dot, 0.03, true, {0.97}, {0.5}},
      {EnergyFlowStyle::Dot, 0.5, false, {0.5}, {1}},
  };
  for (const Case& c : cases) {
    const std::vector<DotPlacement> dots = energyFlowDotPlacements(c.style, c.phase, c.reverse);
    // The loop below indexes the dots by the expected list, so a wrong count has to stop the test
    // here.
    ASSERT_EQ(dots.size(), c.t.size());
    for (std::size_t i = 0; i < dots.size(); ++i) {
      EXPECT_NEAR(dots[i].t, c.t[i], 1e-9) << c.phase;
      EXPECT_NEAR(dots[i].fade, c.fade[i], 1e-9) << c.phase;
    }
  }
  // The radius fits nine tenths of the stroke width, but at least 4: 10 gives 9, while 4.4 would
  // give 3.96 and is raised to 4.
  EXPECT_DOUBLE_EQ(energyFlowDotRadius(10), 9);
  EXPECT_DOUBLE_EQ(energyFlowDotRadius(2), 4);
  EXPECT_DOUBLE_EQ(energyFlowDotRadius(4.4), 4);
}

TEST(EnergyFlowLineRules, DashesAndDotsTravelInOppositeSenses) {
  for (const bool reverse : {false, true}) {
    // The first dash start after the path's start, a little later in the period.
    const double dashBefore = energyFlowDashSpans(100, energyFlowDashOffset(0.2, reverse))[1].from;
    // The second dash is followed because the first may be cut at the start, where its beginning
    // stays at 0 while the pattern moves. Forward, the offsets 4 and 6 put the second dash at 16
    // and then 14; reversed, the offsets 16 and 14 put it at 24 and then 26.
    const double dashAfter = energyFlowDashSpans(100, energyFlowDashOffset(0.3, reverse))[1].from;
    const double dotBefore = energyFlowDotPlacements(EnergyFlowStyle::Dot, 0.2, reverse)[0].t;
    const double dotAfter = energyFlowDotPlacements(EnergyFlowStyle::Dot, 0.3, reverse)[0].t;
    // Both sides are yes-or-no answers to "did it move towards the start", so their being unequal
    // means dash and dot went opposite ways.
    EXPECT_NE(dashAfter < dashBefore, dotAfter < dotBefore) << "reverse " << reverse;
    // Forward dashes move towards the start, forward dots towards the end.
    EXPECT_EQ(dashAfter < dashBefore, !reverse);
  }
}

// ---- Shapes ---------------------------------------------------------------------------------------------

TEST(EnergyFlowLineRules, RoundedPolylineCutsCornersByAtMostHalfTheShorterSegment) {
  // Without points there is no first point to move to, so the path stays empty.
  EXPECT_TRUE(roundedPolylinePath({}, 10).isEmpty());

  const std::vector<QPointF> points = {{0, 0}, {100, 0}, {100, 20}};
  const QPainterPath sharp = roundedPolylinePath(points, 0);
  ASSERT_EQ(sharp.elementCount(), 3);
  for (int i = 0; i < 3; ++i) expectPoint(elementPoint(sharp, i), points[i], "sharp corner");

  // The radius 50 is limited to half of the 20-long segment.
  const QPainterPath limited = roundedPolylinePath(points, 50);
  // Neighbouring corners share a segment, and taking at most half of it each keeps their curves
  // from overlapping. Here the cut is the smallest of 50, 100 / 2 and 20 / 2, which is 10: the
  // curve is entered at x 90 and left at y 10.
  ASSERT_EQ(limited.elementCount(), 6);  // move, line, curve (three elements), line
  expectPoint(elementPoint(limited, 1), {90, 0}, "corner entry");
  EXPECT_EQ(limited.elementAt(2).type, QPainterPath::CurveToElement);
  expectPoint(elementPoint(limited, 4), {100, 10}, "corner exit");
  expectPoint(elementPoint(limited, 5), {100, 20}, "end");

  // A radius of 4 is below the limit of 10 and is used as it is.
  const QPainterPath small = roundedPolylinePath(points, 4);
  expectPoint(elementPoint(small, 1), {96, 0}, "small corner entry");
  expectPoint(elementPoint(small, 4), {100, 4}, "small corner exit");

  // Two points or a repeated point: straight lines only.
  EXPECT_EQ(roundedPolylinePath({{0, 0}, {10, 10}}, 5).elementCount(), 2);
  const QPainterPath repeated = roundedPolylinePath({{0, 0}, {0, 0}, {10, 0}}, 5);
  // A repeated point makes a segment of length 0, which has no direction to round along. The
  // number of elements is left open; what counts is that no curve appears and that the line still
  // reaches its last point.
  for (int i = 0; i < repeated.elementCount(); ++i) {
    EXPECT_NE(repeated.elementAt(i).type, QPainterPath::CurveToElement) << "repeated point";
  }
  expectPoint(elementPoint(repeated, repeated.elementCount() - 1), {10, 0}, "repeated point");
}

TEST(EnergyFlowLineRules, OpenShapesFollowTheOrientation) {
  struct Case {
    const char* shape;
    bool vertical;
    QSizeF box;
    QPointF start;
    QPointF end;
  };
  // Along its direction a line is inset by four percent of the box: 8 of 200, or 1.6 of 40 for the
  // vertical one. Across it, a straight line runs in the middle, a curve has its ends at 76
  // percent (up) or 24 percent (down), and an elbow goes between 90 and 10 percent. An unknown
  // shape name is drawn as a straight line.
  const Case cases[] = {
      {"straight", false, {200, 40}, {8, 20}, {192, 20}},
      {"straight", true, {200, 40}, {100, 1.6}, {100, 38.4}},
      {"anything", false, {200, 40}, {8, 20}, {192, 20}},
      {"curve-up", false, {200, 100}, {8, 76}, {192, 76}},
      {"curve-down", false, {200, 100}, {8, 24}, {192, 24}},
      {"curve-up", true, {100, 200}, {76, 8}, {76, 192}},
      {"elbow-up", false, {200, 100}, {8, 90}, {192, 10}},
      {"elbow-down", false, {200, 100}, {8, 10}, {192, 90}},
      {"elbow-up", true, {100, 200}, {90, 8}, {10, 192}},
  };
  for (const Case& c : cases) {
    const QPainterPath path = energyFlowPath(c.shape, c.vertical, 50, 12, c.box);
    expectPoint(elementPoint(path, 0), c.start, c.shape);
    expectPoint(elementPoint(path, path.elementCount() - 1), c.end, c.shape);
  }

  // The curve is a single cubic whose control points lie at 30 and 70 percent of the width and 18
  // percent of the height. They pull the line without lying on it: halfway it reaches y = (76 + 3
  // * 18 + 3 * 18 + 76) / 8 = 32.5.
  const QPainterPath curve = energyFlowPath("curve-up", false, 50, 12, {200, 100});
  ASSERT_EQ(curve.elementCount(), 4);
  expectPoint(elementPoint(curve, 1), {60, 18}, "first control point");
  expectPoint(elementPoint(curve, 2), {140, 18}, "second control point");
}

TEST(EnergyFlowLineRules, ElbowTurnsAtTheBendWithRadiusAcrossTheLine) {
  // With radius 0 the path is just its four points, so the bend can be read directly: 30 percent
  // of the width 200 is x 60 for both turns.
  const QPainterPath sharp = energyFlowPath("elbow-up", false, 30, 0, {200, 100});
  ASSERT_EQ(sharp.elementCount(), 4);
  expectPoint(elementPoint(sharp, 1), {60, 90}, "bend bottom");
  expectPoint(elementPoint(sharp, 2), {60, 10}, "bend top");
  // The bend is clamped to 15 .. 85 %.
  expectPoint(elementPoint(energyFlowPath("elbow-down", false, 99, 0, {200, 100}), 1), {170, 10},
              "bend 85 %");

  // Radius 12 % of the height (50) is 6, not 12 % of the width.
  const QPainterPath horizontal = energyFlowPath("elbow-up", false, 50, 12, {200, 50});
  // The bend is at x 100 and the corner starts 6 before it, on the lower level at 90 percent of
  // the height 50. A radius taken from the width would be 24 and start the corner at 76.
  expectPoint(elementPoint(horizontal, 1), {94, 45}, "horizontal corner entry");
  // Vertical: 12 % of the width.
  const QPainterPath vertical = energyFlowPath("elbow-up", true, 50, 12, {50, 200});
  expectPoint(elementPoint(vertical, 1), {45, 94}, "vertical corner entry");
}

TEST(EnergyFlowLineRules, CornerShapesIgnoreTheOrientation) {
  // The same points are expected for both orientations. Each side is inset by four percent of its
  // own length, 4 across and 2 down in a box of 100 by 50.
  for (const bool vertical : {false, true}) {
    const QPainterPath sharp = energyFlowPath("l-top-left", vertical, 50, 0, {100, 50});
    ASSERT_EQ(sharp.elementCount(), 3);
    expectPoint(elementPoint(sharp, 0), {4, 48}, "start");
    expectPoint(elementPoint(sharp, 1), {4, 2}, "corner");
    expectPoint(elementPoint(sharp, 2), {96, 2}, "end");
    // Radius 12 % of the shorter side (50) is 6.
    expectPoint(elementPoint(energyFlowPath("l-top-left", vertical, 50, 12, {100, 50}), 1), {4, 8},
                "rounded");
  }
  // The rectangle begins and ends in the middle of its top side, so the place where the flow
  // starts over lies on a straight stretch and not at a corner.
  const QPainterPath rectangle = energyFlowPath("rectangle", false, 50, 0, {100, 100});
  expectPoint(elementPoint(rectangle, 0), {50, 4}, "rectangle start");
  expectPoint(elementPoint(rectangle, 1), {96, 4}, "rectangle runs right first");
  expectPoint(elementPoint(rectangle, rectangle.elementCount() - 1), {50, 4}, "rectangle end");
}

TEST(EnergyFlowLineRules, ContoursAreMeasuredAlongTheirLength) {
  const FlowContour contour({{0, 0}, {10, 0}, {10, 10}});
  EXPECT_DOUBLE_EQ(contour.length(), 20);
  // Distances are measured from the start: 15 is the whole first segment of 10 and 5 of the next.
  // Distances outside the contour are held to its ends.
  expectPoint(contour.pointAt(15), {10, 5}, "along the second segment");
  expectPoint(contour.pointAt(-3), {0, 0}, "before the start");
  expectPoint(contour.pointAt(25), {10, 10}, "past the end");
  const QPainterPath piece = contour.piece(5, 15);
  // The piece keeps the corner between its ends as a point of its own. Without it the piece would
  // cut straight across from (5, 0) to (10, 5).
  ASSERT_EQ(piece.elementCount(), 3);
  expectPoint(elementPoint(piece, 0), {5, 0}, "piece start");
  expectPoint(elementPoint(piece, 1), {10, 0}, "piece corner");
  expectPoint(elementPoint(piece, 2), {10, 5}, "piece end");
  // An empty range gives an empty path and not a single point.
  EXPECT_TRUE(contour.piece(8, 8).isEmpty());

  const std::vector<FlowContour> contours =
      flowContours(energyFlowPath("straight", false, 50, 12, {200, 40}));
  ASSERT_EQ(contours.size(), 1u);
  // The length is that of the inset line, 192 - 8, and not the box width of 200.
  EXPECT_NEAR(contours[0].length(), 184, 1e-9);
}

// ---- Painting
// -----------------------------------------------------------------------------------------------

TEST(EnergyFlowLinePreview, IdleLineIsTheIdleColourAtSeventyTwoPercent) {
  for (const bool runTest : {false, true}) {
    // The two rounds reach the idle state in different ways: a value above the threshold outside a
    // run test, and a value below it in one.
    const QImage image = render(lineObject({{"displayValue", runTest ? 0 : 5}}), runTest, 0, kBox);
    const QColor expected(qRound(80 * 0.72), qRound(86 * 0.72), qRound(94 * 0.72));
    EXPECT_TRUE(near(image.pixelColor(130, 42), expected, 3))
        << image.pixelColor(130, 42).name().toStdString();
    // The 10-pixel stroke covers y 37 to 47. With a tolerance of 0 this also shows that an idle
    // line has no glow around it.
    EXPECT_TRUE(near(image.pixelColor(130, 30), Qt::black, 0)) << "above the stroke";
  }
}

TEST(EnergyFlowLinePreview, DashesMoveWithTheCanvasClock) {
  // A 6-pixel line: the dashes (8 long, round caps) stand clear of the gaps.
  const SmartObject object = lineObject({{"displayValue", 5}, {"energyFlowThickness", 6}});
  const int period = 1400;
  const QImage start = render(object, true, 0, kBox);                         // dashes from 0, 20, 40 ...
  // A hundred whole periods are added to show that only the time within a period counts. The half
  // period shifts the dashes by 10, which moves a gap to where the second dash stood and a dash to
  // where the gap was.
  const QImage half = render(object, true, 100 * period + period / 2, kBox);  // shifted back by 10
  const int dashAtStart = qRound(28.8 + 24);                                  // 4 pixels into the second dash
  // Round caps of a 6-pixel line add 3 at both ends of a dash, so the second dash (20 to 28) is
  // painted up to 31 and the third starts at 37. Position 34 is clear of both; with the default
  // 10-pixel line only 2 pixels would be left between caps.
  const int gapAtStart = qRound(28.8 + 34);
  EXPECT_GT(start.pixelColor(dashAtStart, 42).green(), half.pixelColor(dashAtStart, 42).green() + 30);
  EXPECT_GT(half.pixelColor(gapAtStart, 42).green(), start.pixelColor(gapAtStart, 42).green() + 30);
  // A whole period later the picture is the same.
  EXPECT_EQ(render(object, true, 3 * period, kBox), start);
}

TEST(EnergyFlowLinePreview, DotsTravelAlongAndAgainstThePath) {
  const double length = 231.2 - 28.8;
  const int early = qRound(28.8 + 0.25 * length);
  const int late = qRound(28.8 + 0.75 * length);
  const int aboveLine = 42 - 7;  // inside the 9-pixel dot, outside the 10-pixel stroke
  const QColor red(255, 0, 0);
  for (const bool reverse : {false, true}) {
    const SmartObject object = lineObject({{"displayValue", 5},
                                           {"energyFlowStyle", "dot"},
                                           {"energyFlowDotColor", "#ff0000"},
                                           {"energyFlowDirection", reverse ? "reverse" : "forward"}});
    // One period of the default speed with dots is 2800 ms, so 700 ms is phase 0.25: the early
    // position going forward, the late one in reverse.
    const QImage image = render(object, true, 700, kBox);  // a quarter of the 2.8 s period
    const int dot = reverse ? late : early;
    const int empty = reverse ? early : late;
    EXPECT_TRUE(near(image.pixelColor(dot, aboveLine), red, 8)) << "reverse " << reverse;
    EXPECT_TRUE(near(image.pixelColor(empty, aboveLine), Qt::black, 0)) << "reverse " << reverse;
  }
  // At the very start of the path a dot has faded out completely.
  const QImage faded =
      render(lineObject({{"displayValue", 5}, {"energyFlowStyle", "dot"}, {"energyFlowDotColor", "#ff0000"}}),
             true, 0, kBox);
  EXPECT_LT(faded.pixelColor(29, 42 - 7).red(), 10);
}

TEST(EnergyFlowLinePreview, BusGlowsWithoutMoving) {
  const SmartObject bus = lineObject({{"displayValue", 5}, {"energyFlowDirection", "bus"}});
  const QImage image = render(bus, true, 0, kBox);
  EXPECT_TRUE(near(image.pixelColor(130, 42), QColor(0x36, 0xC5, 0xFF), 3));
  const QColor glow = image.pixelColor(130, 42 - 8);  // beyond the stroke's edge
  // The glow takes the active colour, which has far more blue than red, so comparing the two tells
  // it from a grey or white halo.
  EXPECT_GT(glow.blue(), 20);
  EXPECT_GT(glow.blue(), glow.red());
  // A bus does not depend on the clock, so another time must give the identical picture.
  EXPECT_EQ(render(bus, true, 700, kBox), image);

  const QImage idle = render(lineObject({{"energyFlowDirection", "bus"}}), true, 0, kBox);
  EXPECT_TRUE(near(idle.pixelColor(130, 42 - 8), Qt::black, 0));
}

TEST(EnergyFlowLinePreview, VerticalStraightLineStandsInTheMiddle) {
  const QRectF box(20, 10, 44, 220);
  const QImage image = render(lineObject({{"energyFlowOrientation", "vertical"}}), false, 0, box, {100, 250});
  // The box spans x 20 to 64, so the line stands at x 42 and its stroke covers 37 to 47. The idle
  // green is about 62 here, and x 30 is outside the stroke.
  EXPECT_GT(image.pixelColor(42, 120).green(), 40);
  EXPECT_TRUE(near(image.pixelColor(30, 120), Qt::black, 0));
}

TEST(EnergyFlowLinePreview, OnlyAMovingLineAsksForFrames) {
  const EngineBlockHolders engines;
  const QString address;
  struct Case {
    Json overrides;
    bool runTest;
    int interval;
  };
  // An interval of 0 means no timed repaints. The results follow moving(): an active bus and a
  // line outside a run test stay at 0, while a value of -5 counts as running.
  const Case cases[] = {
      {{{"displayValue", 5}}, true, EnergyFlowLineObjectBox::kFrameIntervalMs},
      {{{"displayValue", 5}}, false, 0},
      {Json::object(), true, 0},
      {{{"displayValue", 5}, {"energyFlowDirection", "bus"}}, true, 0},
      {{{"displayValue", -5}, {"energyFlowStyle", "dots"}}, true, EnergyFlowLineObjectBox::kFrameIntervalMs},
  };
  for (const Case& c : cases) {
    const SmartObject object = lineObject(c.overrides);
    const PreviewContext context{object, 1, c.runTest, engines, address, std::nullopt, 0};
    EXPECT_EQ(previewFor("energy-flow-line").repaintIntervalMs(context), c.interval) << c.overrides.dump();
  }
}

TEST(EnergyFlowLinePreview, PaintedBoundsHoldTheGlow) {
  const EngineBlockHolders engines;
  const QString address;
  const SmartObject active = lineObject({{"displayValue", 5}, {"energyFlowStyle", "dots"}});
  const PreviewContext running{active, 1, true, engines, address, std::nullopt, 0};
  const QRectF bounds = previewFor("energy-flow-line").paintedBounds(kBox, running);
  // The dot (9) with its glow ring (2) and the blur (three times 6) reach beyond the box.
  EXPECT_TRUE(bounds.contains(kBox.adjusted(-29, -29, 29, 29)));
  // The same object is idle outside a run test, so its bounds only need to hold half of the
  // 10-pixel stroke around the box.
  const PreviewContext idle{active, 1, false, engines, address, std::nullopt, 0};
  EXPECT_TRUE(previewFor("energy-flow-line").paintedBounds(kBox, idle).contains(kBox.adjusted(-5, -5, 5, 5)));
}

// A running line stored far larger than the page (a hand-edited project) glows through a blurred
// layer: only what the device shows, and the blur's reach around it, is worked out, instead of a
// layer as large as the line (gigabytes, redrawn every frame); what shows is the same.
TEST(EnergyFlowLinePreview, BlurredLayerCoversOnlyWhatTheDeviceShows) {
  constexpr double kSigma = 6;
  // The layer over the area, with a shape at (1150, 1030), on a device of the size whose top-left
  // corner shows the point `at` of the area.
  const auto blurred = [](const QRectF& area, QSize device, QPointF at, QSize* layerSize) {
    QImage image(device, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter painter(&image);
    // The shape at (1150, 1030) lands at (150, 30) on a device that shows (1000, 1000) in its
    // corner. The blur reaches 3 * 6 = 18 pixels, so on the 200-pixel wide device it runs over the
    // right edge.
    painter.translate(-at);
    paintBlurredLayer(painter, area, kSigma, Qt::white, [&](QPainter& layer) {
      // The layer's size can only be read from inside the drawing callback, while the painter for
      // the layer is at hand.
      if (layerSize) *layerSize = QSize(layer.device()->width(), layer.device()->height());
      layer.fillRect(QRectF(1150, 1030, 40, 20), Qt::black);
    });
    // Painting ends before the image is handed back, so no painter is still attached to it.
    painter.end();
    return image;
  };
  QSize layer;
  const QImage huge = blurred(QRectF(0, 0, 20000, 20000), {200, 100}, {1000, 1000}, &layer);
  // Worked out on a grid of half the pixels; the device with twice the blur's reach on every side.
  EXPECT_LE(layer.width(), (200 + 4 * 3 * kSigma) / 2 + 2);
  // In numbers the limits are 138 by 88 pixels, where the whole area on the same half grid would
  // be 10000 by 10000.
  EXPECT_LE(layer.height(), (100 + 4 * 3 * kSigma) / 2 + 2);
  // The same pixels as the part of the whole layer that the device shows.
  const QImage whole = blurred(QRectF(3, 3, 2000, 2000), {2100, 2100}, {0, 0}, nullptr);
  // The area starts at the odd coordinate 3. A layer cut down to the device has to keep its
  // half-size grid in step with that of the whole layer, or the blurred pixels would differ
  // slightly.
  EXPECT_EQ(blurred(QRectF(3, 3, 2000, 2000), {200, 100}, {1000, 1000}, nullptr),
            whole.copy(1000, 1000, 200, 100));
  // Two areas with the same origin but different sizes have to look alike, since what lies far off
  // the device must not influence the picture.
  EXPECT_EQ(huge, blurred(QRectF(0, 0, 5000, 5000), {200, 100}, {1000, 1000}, nullptr));
}

// Dashes moving along a running line stored far longer than the page are laid out only where the
// device shows them: the line's whole length would take billions of dashes every frame and freeze the
// canvas. The dashes in view are those of a short line that starts at the same place.
TEST(EnergyFlowLinePreview, DashesOfAFarLongerLineAreLaidOutOnlyWhereTheyShow) {
  const SmartObject object = lineObject({{"displayValue", 5}, {"energyFlowThickness", 6}});
  // At this width the line is 0.92e12 long, which at one dash every 20 would be 46 billion dashes.
  constexpr double kLongWidth = 1e12;
  // Both straight lines start at x 28.8 (four percent into the box) and run along y 42.
  const QRectF longBox(28.8 - 0.04 * kLongWidth, 20, kLongWidth, 44);
  const QImage longLine = render(object, true, 0, longBox);  // dashes from 0, 20, 40 ...
  // The short line ends at x 231.2, so the comparison stops at x 220, before its end can make a
  // difference.
  EXPECT_EQ(longLine.copy(0, 20, 220, 44), render(object, true, 0, kBox).copy(0, 20, 220, 44));
  // Equal pictures alone could both be blank or solid, so this also asks for a visible dash at 24
  // along the line and a gap at 34.
  EXPECT_GT(longLine.pixelColor(qRound(28.8 + 24), 42).green(),
            longLine.pixelColor(qRound(28.8 + 34), 42).green() + 30)
      << "a dash stands clear of the gap after it";
}

}  // namespace energy_flow_line_preview_test
