/*
 * Checks how the canvas preview of a state-action object picks its feedback state, blinks, and
 * paints an icon, an image or text. The helpers build a PreviewRun around one object; the tests
 * then question the preview directly or paint into kBox and look at recorded texts and sampled
 * pixels. Time is passed in through the context, so blinking is stepped through without waiting.
 * The preview remembers when an object's blinking began, so the order of calls within a blinking
 * test is part of that test.
 */
#include <gtest/gtest.h>

#include "views/PreviewImageSupport.h"
#include "views/RecordedPreview.h"
#include "views/previews/PreviewPaint.h"
#include "views/previews/StateActionObjectBox.h"

namespace state_action_preview_test {

using namespace orbisane;
using namespace orbisane::testing;
using orbisane::views::canvas::previewFor;
using namespace orbisane::views::previews;

namespace {

// The centre is (100, 90), the right edge 150 and the bottom 130; the expected positions below
// follow from these.
const QRectF kBox(50, 50, 100, 80);

// The id is Json so that a case can store the number 3 beside the string "3". An empty name leaves
// the key out, while an empty text is still written.
Json stateOf(Json id, const std::string& name, const std::string& text) {
  Json state = Json::object();
  state["id"] = std::move(id);
  if (!name.empty()) state["name"] = name;
  state["text"] = text;
  return state;
}

// The first and third share a name but not an id, which lets a test see that the first match by
// name wins.
Json threeStates() {
  return Json::array(
      {stateOf("s1", "State 1", "One"), stateOf("s2", "State 2", "Two"), stateOf("s3", "State 1", "Three")});
}

PreviewRun stateRun(Json properties, const std::string& label = "Porch", const std::string& id = "object-1") {
  PreviewRun run;
  run.object = objectOf("state-action", std::move(properties), label);
  run.object.id = id;
  run.canvas = QSize(300, 260);
  return run;
}

// The cast throws std::bad_cast when another type is registered under this name, so there is no
// null to check.
const StateActionObjectBox& statePreview() {
  return dynamic_cast<const StateActionObjectBox&>(previewFor("state-action"));
}

// Used in place of run.context() where the test must choose the clock. The fields are filled by
// position, so they have to follow the member order of PreviewContext.
views::canvas::PreviewContext contextAt(const PreviewRun& run, qint64 timeMs) {
  return {run.object, run.scale, false, run.engines, run.gatewayAddress, run.panelFontColor, timeMs};
}

// Returns a list of one state, ready to be stored as feedbackStates. A null timing leaves the key
// out, which is how the default period is reached.
Json flashingState(Json timing) {
  Json state = {{"id", "a"}, {"name", "A"}, {"flashingState", true}};
  if (!timing.is_null()) state["flashingTiming"] = timing;
  return Json::array({state});
}

}  // namespace

TEST(StateActionPreview, ActiveFeedbackStateChoice) {
  // A matching previewStateId goes before imageDisplayState, then comes the name, then the first
  // state: "s2" with the name "State 1" gives "Two", while "nope" with "State 2" falls through to
  // the name. Entries that aren't maps are passed over. Ids compare with their type, so "3" skips
  // the number 3 and finds "Txt".
  const struct {
    Json properties;
    std::optional<std::string> text;  // of the chosen state
  } cases[] = {
      {Json::object(), std::nullopt},
      {{{"feedbackStates", Json::array()}}, std::nullopt},
      {{{"feedbackStates", Json::array({1, "x", Json::array()})}}, std::nullopt},
      {{{"feedbackStates", "not a list"}}, std::nullopt},
      {{{"feedbackStates", threeStates()}}, "One"},
      {{{"feedbackStates", threeStates()}, {"previewStateId", "s2"}}, "Two"},
      {{{"feedbackStates", threeStates()}, {"previewStateId", "s2"}, {"imageDisplayState", "State 1"}},
       "Two"},
      {{{"feedbackStates", threeStates()}, {"previewStateId", "nope"}, {"imageDisplayState", "State 2"}},
       "Two"},
      {{{"feedbackStates", threeStates()}, {"previewStateId", "nope"}, {"imageDisplayState", "State 1"}},
       "One"},
      {{{"feedbackStates", threeStates()}, {"previewStateId", "nope"}, {"imageDisplayState", "Other"}},
       "One"},
      {{{"feedbackStates", threeStates()}, {"imageDisplayState", ""}}, "One"},
      {{{"feedbackStates", Json::array({7, stateOf("s9", "", "Nine")})}}, "Nine"},  // maps only
      {{{"feedbackStates", Json::array({stateOf(3, "", "Num"), stateOf("3", "", "Txt")})},
        {"previewStateId", "3"}},
       "Txt"},
  };
  for (const auto& c : cases) {
    const SmartObject object = objectOf("state-action", c.properties);
    const Json* state = resolveActiveFeedbackState(object);
    if (!c.text) {
      EXPECT_EQ(state, nullptr) << c.properties.dump();
    } else {
      ASSERT_NE(state, nullptr) << c.properties.dump();
      EXPECT_EQ(state->value("text", ""), *c.text) << c.properties.dump();
    }
  }
}

TEST(StateActionPreview, BlinkIntervalFromThePeriod) {
  // The interval is half the period in whole milliseconds, and at least 50: 999.9 is cut to 999
  // and gives 499, while 40 would give 20 and is raised to 50. Long periods are held at
  // 1073741824, so 1e12 gives 536870912. A missing or non-numeric timing counts as 500.
  const struct {
    Json timing;
    int interval;
  } cases[] = {{nullptr, 250},
               {500, 250},
               {150, 75},
               {40, 50},
               {0, 50},
               {-900, 50},
               {101, 50},
               {999.9, 499},
               {1e12, 536870912},
               {"700", 250},
               {2147483648.0, 536870912}};
  for (const auto& c : cases) {
    // The list is a temporary that lives until the end of this statement, so the pointer into it
    // is good for the call to of and no longer.
    const BlinkingOpacity blink = BlinkingOpacity::of(&flashingState(c.timing)[0]);
    EXPECT_TRUE(blink.flashing);
    EXPECT_EQ(blink.intervalMs(), c.interval) << c.timing.dump();
  }
  EXPECT_FALSE(BlinkingOpacity::of(nullptr).flashing);
  EXPECT_EQ(BlinkingOpacity::of(nullptr).period, 500);
}

TEST(StateActionPreview, BlinksFromUndimmedAndRestartsWhenTheTimingChanges) {
  const StateActionObjectBox& preview = statePreview();
  PreviewRun run = stateRun({{"feedbackStates", flashingState(500)}}, "Porch", "blink-1");
  const qint64 t0 = 1'000'000;
  // A period of 500 switches after each 250 ms: 760 holds three whole intervals, an odd number, so
  // it is dimmed; 1000 holds four, so it is not.
  const struct {
    qint64 at;
    bool dimmed;
  } steps[] = {{0, false}, {249, false}, {250, true}, {499, true}, {500, false}, {760, true}, {1000, false}};
  for (const auto& step : steps)
    EXPECT_EQ(preview.dimmedAt(contextAt(run, t0 + step.at)), step.dimmed) << step.at;
  // The next switch is due at 1250, so 150 ms remain.
  EXPECT_EQ(preview.repaintIntervalMs(contextAt(run, t0 + 1100)), 150);

  // A new period restarts the blinking undimmed, at 50 ms for 40.
  run.object = objectOf("state-action", {{"feedbackStates", flashingState(40)}}, "Porch");
  // objectOf builds a new object, so the id is set again; under another id this would be a first
  // sight and not a change of timing.
  run.object.id = "blink-1";
  // By the old rhythm 1260 falls between 1250 and 1500, a dimmed stretch, so an undimmed answer
  // here proves the restart.
  const qint64 t1 = t0 + 1260;
  EXPECT_FALSE(preview.dimmedAt(contextAt(run, t1)));
  EXPECT_FALSE(preview.dimmedAt(contextAt(run, t1 + 49)));
  EXPECT_TRUE(preview.dimmedAt(contextAt(run, t1 + 50)));
  EXPECT_FALSE(preview.dimmedAt(contextAt(run, t1 + 100)));
  EXPECT_EQ(preview.repaintIntervalMs(contextAt(run, t1 + 120)), 30);
}

TEST(StateActionPreview, DimmedContentIsDrawnFaint) {
  const QColor red(255, 0, 0);
  // A period of 1000 switches at 500, so t0 + 600 is dimmed and t0 + 1000 is full again.
  Json states = flashingState(1000);
  states[0]["imageAssetPath"] = solidPngDataUrl({10, 10}, red);
  PreviewRun run = stateRun({{"feedbackStates", states}, {"showLabel", false}}, "Porch", "blink-2");
  const qint64 t0 = 5'000'000;
  EXPECT_TRUE(near(imageAt(run, kBox, t0).pixelColor(100, 90), red, 8));
  const QColor faint = imageAt(run, kBox, t0 + 600).pixelColor(100, 90);
  EXPECT_NEAR(faint.alphaF(), 0.18, 0.02);
  EXPECT_TRUE(near(imageAt(run, kBox, t0 + 1000).pixelColor(100, 90), red, 8));
}

TEST(StateActionPreview, StillWithoutFlashing) {
  // The timing of 40 is there to be ignored: if it were followed, the samples at 50, 75 and 260
  // would be dimmed.
  const Json steady = Json::array({{{"id", "a"}, {"flashingState", false}, {"flashingTiming", 40}}});
  for (const Json& properties : {Json::object(), Json{{"feedbackStates", steady}}}) {
    PreviewRun run = stateRun(properties, "Porch", "still");
    EXPECT_EQ(statePreview().repaintIntervalMs(contextAt(run, 123456)), 0);
    for (qint64 t : {0, 25, 50, 75, 260}) EXPECT_FALSE(statePreview().dimmedAt(contextAt(run, 10'000 + t)));
  }
}

TEST(StateActionPreview, GraphicShowsTheStateImageOrTheRuleIcon) {
  PreviewRun none = stateRun({{"showLabel", false}});
  std::vector<RecordedText> texts = none.texts(kBox);
  ASSERT_EQ(textsOf(texts), QStringList{"rule"});
  EXPECT_TRUE(isIconGlyph("rule"));
  EXPECT_EQ(texts[0].color.rgba(), 0xFFFFD740);

  const QColor blue(0, 0, 255);
  Json states = threeStates();
  states[1]["imageAssetPath"] = solidPngDataUrl({10, 20}, blue);
  PreviewRun image = stateRun({{"feedbackStates", states}, {"previewStateId", "s2"}, {"showLabel", false}});
  EXPECT_TRUE(image.texts(kBox).empty());
  // Contain in the inset frame (96 x 76): 38 x 76 centred.
  const QImage contained = image.image(kBox);
  EXPECT_TRUE(near(contained.pixelColor(100, 90), blue, 8));
  // At 38 wide the image spans x 81 to 119, so 75 lies inside the frame, which starts at 52, but
  // beside the image. With Fill, further down, even (55, 55) is covered.
  EXPECT_LT(contained.pixelColor(75, 90).alpha(), 20);
  image.object = objectOf(
      "state-action",
      {{"feedbackStates", states}, {"previewStateId", "s2"}, {"showLabel", false}, {"imageFitting", "Fill"}});
  EXPECT_TRUE(near(image.image(kBox).pixelColor(55, 55), blue, 8));
}

TEST(StateActionPreview, CaptionAboveOrBelowWithAnUnscaledOffset) {
  // The font size follows the stage scale but the offset doesn't: "Bottom" with 10 at scale 2 puts
  // the caption's top at 130 + 10 = 140, not 150. An absent or unknown position counts as below.
  const struct {
    std::optional<std::string> position;
    double offset;
    double stageScale;
    bool shown;
    bool above;
  } cases[] = {
      {std::nullopt, 0, 1, true, false}, {"Bottom", 10, 0.5, true, false}, {"Bottom", 10, 2, true, false},
      {"Top", 0, 1, true, true},         {"Top", 10, 0.5, true, true},     {"Top", -8, 2, true, true},
      {"Disabled", 0, 1, false, false},  {"Whatever", 4, 1, true, false},
  };
  for (const auto& c : cases) {
    Json properties = {{"labelOffsetY", c.offset}, {"fontSize", 16}};
    if (c.position) properties["labelPosition"] = *c.position;
    PreviewRun run = stateRun(properties);
    run.scale = c.stageScale;
    const std::vector<RecordedText> texts = run.texts(kBox);
    const RecordedText* caption = findText(texts, "Porch");
    ASSERT_EQ(caption != nullptr, c.shown) << c.position.value_or("(none)");
    if (!caption) continue;
    EXPECT_NEAR(caption->pixels, 16 * c.stageScale, 0.01);
    const TextLine line =
        measuredLine("Porch", {"Arial", 400}, 16 * c.stageScale, Qt::white, measuringDevice());
    const double top = c.above ? kBox.top() + c.offset - line.height : kBox.bottom() + c.offset;
    // Recorded texts are placed by their baseline, hence the ascent added to the top of the line.
    EXPECT_NEAR(caption->origin.y(), top + line.ascent, 0.5) << c.position.value_or("(none)") << c.stageScale;
    // The caption can lie outside the box, so the painted bounds have to reach past it. One pixel
    // on each side is left for rounding.
    const QRectF bounds = previewFor("state-action").paintedBounds(kBox, run.context());
    EXPECT_TRUE(
        bounds.contains(QRectF(caption->origin.x(), top, line.width, line.height).adjusted(1, 1, -1, -1)));
  }
  PreviewRun hidden = stateRun({{"showLabel", false}});
  EXPECT_FALSE(textsOf(hidden.texts(kBox)).contains("Porch"));
  PreviewRun empty = stateRun(Json::object(), "");
  EXPECT_EQ(textsOf(empty.texts(kBox)), QStringList{"rule"});
}

TEST(StateActionPreview, TextTypeTextColourSizeAndFont) {
  const QColor panel(9, 9, 9);
  // The expected size is the font size times the stage scale of 2; the object's scale of 3 must
  // not enter, so the default 12 gives 24, not 72. A state's own value goes before the object's: 9
  // against 20 gives 18. The state's "#0a141e" isn't in the "r,g,b" form, so the object's colour
  // is taken. A state's font family needs customFont to count.
  const struct {
    Json state;
    Json object;
    QString text;
    QColor color;
    double pixels;  // at a stage scale of 2, object scale 3
    QString family;
    int weight;
  } cases[] = {
      {{{"text", "Open"}}, Json::object(), "Open", Qt::white, 24, "Arial", 400},
      {{{"text", ""}}, Json::object(), "Porch", Qt::white, 24, "Arial", 400},
      {{{"text", "Open"}, {"textColor", "10,20,30"}},
       {{"textColor", "1,2,3"}},
       "Open",
       QColor(10, 20, 30),
       24,
       "Arial",
       400},
      {{{"text", "Open"}, {"textColor", "#0a141e"}},
       {{"textColor", "1,2,3"}},
       "Open",
       QColor(1, 2, 3),
       24,
       "Arial",
       400},
      // The panel's font colour is not used, even for the default white.
      {{{"text", "Open"}}, {{"textColor", "255,255,255"}}, "Open", Qt::white, 24, "Arial", 400},
      {{{"text", "Open"}, {"fontSize", 9}}, {{"fontSize", 20}}, "Open", Qt::white, 18, "Arial", 400},
      {{{"text", "Open"}}, {{"fontSize", 20}}, "Open", Qt::white, 40, "Arial", 400},
      {{{"text", "Open"}, {"customFont", true}, {"fontFamily", "Georgia Bold"}},
       {{"fontFamily", "Verdana Regular"}},
       "Open",
       Qt::white,
       24,
       "Georgia",
       700},
      {{{"text", "Open"}, {"customFont", false}, {"fontFamily", "Georgia Bold"}},
       {{"fontFamily", "Verdana Bold"}},
       "Open",
       Qt::white,
       24,
       "Verdana",
       700},
  };
  for (const auto& c : cases) {
    Json properties = c.object;
    properties["stateActionType"] = "Text";
    properties["feedbackStates"] = Json::array({c.state});
    PreviewRun run = stateRun(properties);
    run.object.scale = 3;
    run.scale = 2;
    run.panelFontColor = panel;
    const std::vector<RecordedText> texts = run.texts(kBox);
    ASSERT_EQ(textsOf(texts), QStringList{c.text}) << c.state.dump();
    EXPECT_EQ(texts[0].color.rgba(), c.color.rgba()) << c.state.dump();
    EXPECT_NEAR(texts[0].pixels, c.pixels, 0.01) << c.state.dump();
    EXPECT_EQ(texts[0].family, c.family);
    EXPECT_EQ(texts[0].weight, c.weight);
  }
  // Without states: the label, white, no icon.
  PreviewRun bare = stateRun({{"stateActionType", "Text"}});
  EXPECT_EQ(textsOf(bare.texts(kBox)), QStringList{"Porch"});
}

TEST(StateActionPreview, TextPlacementComparedTrimmedInLowerCase) {
  // Values other than right and center end up at the left, "centre" and the empty string included.
  const struct {
    std::optional<std::string> alignment;
    char side;  // l, c, r
  } cases[] = {{std::nullopt, 'l'}, {"Left", 'l'},   {" RIGHT ", 'r'},
               {"Center", 'c'},     {"centre", 'l'}, {"", 'l'}};
  for (const auto& c : cases) {
    Json properties = {{"stateActionType", "Text"}, {"fontSize", 14}};
    if (c.alignment) properties["valueTextAlignment"] = *c.alignment;
    PreviewRun run = stateRun(properties, "Gate");
    const std::vector<RecordedText> texts = run.texts(kBox);
    ASSERT_EQ(texts.size(), 1u);
    const TextLine line = measuredLine("Gate", {"Arial", 400}, 14, Qt::white, measuringDevice());
    const double left = c.side == 'l'   ? kBox.left()
                        : c.side == 'r' ? kBox.right() - line.width
                                        : kBox.center().x() - line.width / 2;
    EXPECT_NEAR(texts[0].origin.x(), left, 0.5) << c.alignment.value_or("(none)");
    EXPECT_NEAR(texts[0].origin.y(), kBox.center().y() - line.height / 2 + line.ascent, 0.5);
  }
}

TEST(StateActionPreview, TextWrapsToAtMostTwoLinesWithAnEllipsis) {
  const QFont font = views::canvas::fontInPixels({"Arial", 400}, 14, measuringDevice());
  const QFontMetricsF metrics(font, &measuringDevice());
  // Wide enough for the first two words, with 2 pixels to spare for rounding, so the place of the
  // first break is known.
  const double width = metrics.horizontalAdvance("alpha beta") + 2;
  EXPECT_EQ(twoLineText("Short", font, width, measuringDevice()), QStringList{"Short"});
  EXPECT_TRUE(twoLineText("", font, width, measuringDevice()).isEmpty());
  EXPECT_EQ(twoLineText("alpha beta gamma", font, width, measuringDevice()),
            QStringList({"alpha beta", "gamma"}));
  // Text that would need a third line is cut on the second, and the ellipsis has to fit within the
  // width too.
  const QStringList cut =
      twoLineText("alpha beta gamma delta epsilon zeta eta theta", font, width, measuringDevice());
  ASSERT_EQ(cut.size(), 2);
  EXPECT_EQ(cut[0], "alpha beta");
  EXPECT_TRUE(cut[1].startsWith("gamma")) << cut[1].toStdString();
  EXPECT_TRUE(cut[1].endsWith(QChar(0x2026))) << cut[1].toStdString();
  for (const QString& line : cut) EXPECT_LE(metrics.horizontalAdvance(line), width + 0.5);
}

}  // namespace state_action_preview_test
