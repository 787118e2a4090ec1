/*
 * Checks how a gate object is previewed on the canvas, from the plain functions that work out its
 * icons, view and layout to the painted result. The painting tests build a run with gateRun, which
 * joins one object's properties to a fixed set of four gates, and then ask it for the recorded
 * texts or for an image of a given frame. Texts give wording, size, colour and position; sampled
 * pixels cover what is not text, such as circle, border and picture. Nothing is carried from one
 * test to another, so each can be read and changed alone.
 */
#include <gtest/gtest.h>

#include "views/RecordedPreview.h"
#include "views/previews/GatePreview.h"

namespace gate_preview_test {

using namespace orbisane;
using namespace orbisane::testing;
using namespace orbisane::views::previews;

namespace {

// Read as ARGB, so the first FF makes it opaque; the circle's tint is this same colour with an
// alpha of 56.
const QColor kAccent = QColor::fromRgba(0xFFF39C12);

// Each gate is here for one trait: a name with spaces around it and auto-close on, no name,
// auto-close present but off, and an id that looks like a number with neither pulse mode nor
// auto-close given. Changing one shifts the expectations of several tests.
GateControllerSettings gates() {
  return GateControllerSettings::fromJson(Json::parse(R"({"gates": [
    {"id": "gate-1", "name": "  Front gate ", "pulseMode": "open-close", "autoClose": {"enabled": true}},
    {"id": "gate-2", "name": "", "pulseMode": "open-stop-close"},
    {"id": "gate-3", "name": "Garage", "pulseMode": "toggle-open-close", "autoClose": {"enabled": false}},
    {"id": "7", "name": "Numbered"}
  ]})"));
}

// Without a label the object shows the gate's own name. The run is returned by value, so a test
// can still change it, such as its scale, before painting.
PreviewRun gateRun(Json properties, const std::string& label = {}) {
  PreviewRun run;
  run.object = objectOf("gate", std::move(properties), label);
  run.engines.gateController = gates();
  return run;
}

}  // namespace

TEST(GatePreview, ButtonsFollowThePulseMode) {
  // Icons are listed from left to right as they are drawn. Both one-button modes share a single
  // icon, since the one button opens as well as closes.
  const struct {
    std::string mode;
    QStringList icons;
  } cases[] = {
      {"open-close", {"arrow_upward", "arrow_downward"}},
      {"open-stop-close", {"arrow_upward", "stop", "arrow_downward"}},
      {"toggle", {"swap_vert"}},
      {"toggle-open-close", {"swap_vert"}},
      {"", {"swap_vert"}},
  };
  for (const auto& c : cases) EXPECT_EQ(gateButtonIcons(c.mode), c.icons) << c.mode;
}

// The last of the three flags in an expected view is the countdown, which needs two things: the
// gate's auto-close and the object's gateShowCountdown, on when left out. So gate-1 shows it by
// default, while gate-3 does not even with the property set to true. Styles are matched by exact
// case, which is why "Round" falls back to the full style.
TEST(GatePreview, ViewOfTheNamedGate) {
  const struct {
    const char* name;
    Json properties;
    std::string label;
    GateView expected;
  } cases[] = {
      {"no gate id", Json::object(), "", {}},
      {"unknown gate", {{"gateId", "gate-9"}}, "", {}},
      {"label falls back to the gate's name, trimmed",
       {{"gateId", "gate-1"}},
       "",
       {true, GateStyle::Full, "Front gate", true, true, true, {"arrow_upward", "arrow_downward"}}},
      {"an empty gate name reads Gate; no auto-close, no countdown",
       {{"gateId", "gate-2"}},
       "",
       {true, GateStyle::Full, "Gate", true, true, false, {"arrow_upward", "stop", "arrow_downward"}}},
      {"the object's label wins; auto-close off hides the countdown",
       {{"gateId", "gate-3"}, {"gateShowCountdown", true}},
       "Drive",
       {true, GateStyle::Full, "Drive", true, true, false, {"swap_vert"}}},
      {"a numeric gate id is read as text",
       {{"gateId", 7}},
       "",
       {true, GateStyle::Full, "Numbered", true, true, false, {"swap_vert"}}},
      {"flags switch parts off",
       {{"gateId", "gate-1"},
        {"showLabel", false},
        {"gateShowState", false},
        {"gateShowCountdown", false},
        {"gateShowButtons", false}},
       "",
       {true, GateStyle::Full, "Front gate", false, false, false, {}}},
      {"image style never has buttons",
       {{"gateId", "gate-1"}, {"gateStyle", "image"}},
       "",
       {true, GateStyle::Image, "Front gate", true, true, true, {}}},
      {"round style never has buttons",
       {{"gateId", "gate-1"}, {"gateStyle", "round"}},
       "",
       {true, GateStyle::Round, "Front gate", true, true, true, {}}},
      {"an unknown style is the full one",
       {{"gateId", "gate-1"}, {"gateStyle", "Round"}},
       "",
       {true, GateStyle::Full, "Front gate", true, true, true, {"arrow_upward", "arrow_downward"}}},
  };
  for (const auto& c : cases) {
    GateView expected = c.expected;
    if (!expected.hasGate) expected.style = GateStyle::Full;
    const GateView view = gateViewOf(objectOf("gate", c.properties, c.label), gates());
    EXPECT_EQ(view.hasGate, expected.hasGate) << c.name;
    // For an object without a known gate only hasGate is compared; the other fields are not pinned
    // down.
    if (!expected.hasGate) continue;
    EXPECT_EQ(view, expected) << c.name;
  }
}

TEST(GatePreview, UnknownGateShowsChooseAGateInEveryStyle) {
  for (const char* style : {"full", "round", "image"}) {
    PreviewRun run =
        gateRun({{"gateId", "nope"}, {"gateStyle", style}, {"textColor", "255,0,0"}, {"fontSize", 20}});
    const std::vector<RecordedText> texts = run.texts(QRectF(0, 0, 300, 120));
    // The hint stands alone: no door, state or button may be drawn beside it, whatever the style.
    ASSERT_EQ(texts.size(), 1u) << style;
    EXPECT_EQ(texts[0].text, "Choose a gate");
    EXPECT_NEAR(texts[0].pixels, 20, 0.01);
    // The hint uses the object's own text colour at 0.7 opacity and its font size unscaled.
    EXPECT_EQ(texts[0].color, QColor(255, 0, 0, qRound(0.7 * 255)));
  }
}

TEST(GatePreview, FullLayoutPlacesCircleColumnAndButtons) {
  const QRectF box(10, 20, 300, 100);
  const GateFullLayout layout = gateFullLayout(box, 10, 2);
  // The circle is 60 across in this box of height 100 and centred in it: 20 + (100 - 60) / 2 = 40.
  // It does not grow with b, as the drawing test below finds 60 again with b = 20.
  EXPECT_EQ(layout.circle, QRectF(10, 40, 60, 60));
  // 0.7 b after the circle; two buttons of 2.2 b each after 0.4 b of space.
  EXPECT_DOUBLE_EQ(layout.column.left(), 77);
  // A button takes 2.2 b + 0.4 b = 26, so the column ends at 258. The first button starts 4
  // further on at 262 and ends at 284, the second runs from 288 to 310, exactly the right edge of
  // the box. Their top is the middle less half a button: 70 - 11 = 59.
  EXPECT_DOUBLE_EQ(layout.column.right(), 310 - 2 * 26);
  ASSERT_EQ(layout.buttons.size(), 2u);
  EXPECT_EQ(layout.buttons[0], QRectF(262, 59, 22, 22));
  EXPECT_EQ(layout.buttons[1], QRectF(288, 59, 22, 22));
  // Without buttons no space is set aside and the column runs to the edge of the box.
  EXPECT_DOUBLE_EQ(gateFullLayout(box, 10, 0).column.right(), 310);
}

TEST(GatePreview, FullStyleDrawsLabelStateCountdownAndButtons) {
  PreviewRun run = gateRun({{"gateId", "gate-1"}, {"fontSize", 10}, {"textColor", "0,0,255"}}, "");
  run.scale = 2;  // b = 10 x 1 x 2
  const std::vector<RecordedText> texts = run.texts(QRectF(0, 0, 360, 100));
  const RecordedText* label = findText(texts, "Front gate");
  // The test sets neither a state nor a time left; "Open" and "4:59" are what the preview shows
  // without them.
  const RecordedText* state = findText(texts, "Open");
  const RecordedText* countdown = findText(texts, "Closes in 4:59");
  ASSERT_TRUE(label && state && countdown) << textsOf(texts).join('|').toStdString();
  // With b = 20 the label and the countdown are 0.85 b = 17 and the state is 1.2 b = 24. The label
  // is dimmed to 0.75 opacity while the countdown keeps the full text colour.
  EXPECT_NEAR(label->pixels, 17, 0.01);
  EXPECT_EQ(label->color, QColor(0, 0, 255, qRound(0.75 * 255)));
  EXPECT_NEAR(state->pixels, 24, 0.01);
  EXPECT_EQ(state->weight, 700);
  EXPECT_EQ(state->color, kAccent);
  EXPECT_NEAR(countdown->pixels, 17, 0.01);
  EXPECT_EQ(countdown->color, QColor(0, 0, 255));
  EXPECT_EQ(label->family, "Arial");
  // Lines stacked in order, left-aligned after the circle.
  EXPECT_LT(label->origin.y(), state->origin.y());
  EXPECT_LT(state->origin.y(), countdown->origin.y());
  // The circle ends at 60 and the column starts 0.7 b = 14 after it.
  EXPECT_NEAR(label->origin.x(), 60 + 14, 0.5);
  // The door in the circle and one icon per button, in the accent and text colours.
  const RecordedText* door = findText(texts, "door_front");
  ASSERT_TRUE(door);
  EXPECT_EQ(door->color, kAccent);
  EXPECT_NEAR(door->pixels, 0.55 * 60, 0.5);
  const RecordedText* up = findText(texts, "arrow_upward");
  const RecordedText* down = findText(texts, "arrow_downward");
  ASSERT_TRUE(up && down);
  EXPECT_EQ(up->color, QColor(0, 0, 255));
  EXPECT_NEAR(up->pixels, 24, 0.5);
  EXPECT_LT(up->origin.x(), down->origin.x());
  // Each button takes 2.6 b = 52, so both icons lie to the right of 360 - 104 = 256.
  EXPECT_GT(up->origin.x(), 360 - 2 * 52);
}

TEST(GatePreview, FullStyleColoursAtSampledPixels) {
  PreviewRun run = gateRun({{"gateId", "gate-1"}, {"fontSize", 15}});
  const QImage image = run.image(QRectF(0, 0, 300, 100));
  // The circle (60 across at the left): its tint near the edge, its border on the edge.
  const QColor tint = image.pixelColor(8, 50);
  EXPECT_TRUE(near(tint, QColor(0xF3, 0x9C, 0x12, 56), 6)) << tint.name(QColor::HexArgb).toStdString();
  // On the very edge the border blends with what is around it, hence the wide tolerance.
  EXPECT_TRUE(near(image.pixelColor(30, 21), kAccent, 40));
  // Nothing beyond the frame.
  EXPECT_EQ(image.pixelColor(350, 50).alpha(), 0);
}

// The round badge is as wide as the frame is high, 100, and centred on x = 150, so it spans 100 to
// 200. It has no buttons and shows the bare time instead of the sentence.
TEST(GatePreview, RoundStyleIsABadgeWithTheShortCountdown) {
  PreviewRun run = gateRun({{"gateId", "gate-1"}, {"gateStyle", "round"}, {"fontSize", 10}});
  const QRectF box(0, 0, 300, 100);
  const std::vector<RecordedText> texts = run.texts(box);
  EXPECT_FALSE(findText(texts, "arrow_upward"));
  EXPECT_FALSE(findText(texts, "Closes in 4:59"));
  const RecordedText* state = findText(texts, "Open");
  const RecordedText* countdown = findText(texts, "4:59");
  const RecordedText* label = findText(texts, "Front gate");
  ASSERT_TRUE(state && countdown && label);
  EXPECT_EQ(state->weight, 800);
  EXPECT_EQ(label->color.alpha(), qRound(0.8 * 255));
  // Shrunk into the badge's inner square (100 across, 12 inside), centred on the frame.
  for (const RecordedText* text : {state, countdown, label}) {
    // The inner square is 100 - 2 x 12 = 76 wide, 38 to each side of the centre, so no line may
    // start before 112. Centred lines also have to start left of the centre.
    EXPECT_GE(text->origin.x(), 150 - 38 - 0.5);
    EXPECT_LE(text->origin.x(), 150);
  }
  // An upper bound and not an exact size, as the shrinking may make the label smaller; the 1e-9
  // absorbs rounding of the scale factor.
  EXPECT_LE(label->pixels, 7.5 + 1e-9);
  const QImage image = run.image(box);
  EXPECT_TRUE(near(image.pixelColor(150, 1), kAccent, 50));  // the border at the top of the badge
  EXPECT_EQ(image.pixelColor(20, 50).alpha(), 0);            // beside the badge (beyond the glow)
}

TEST(GatePreview, ImageStyleHangsItsTextsBelowTheFrame) {
  PreviewRun run = gateRun({{"gateId", "gate-1"}, {"gateStyle", "image"}, {"fontSize", 10}});
  const QRectF box(50, 20, 100, 80);
  const std::vector<RecordedText> texts = run.texts(box);
  // The whole list is compared, so this fixes the order of painting and also shows that the image
  // style draws no button icons.
  EXPECT_EQ(textsOf(texts), QStringList({"door_front", "Front gate", "Open", "Closes in 4:59"}));
  const RecordedText* state = findText(texts, "Open");
  // The state is 1.15 b here, 11.5 with b = 10, and not the 1.2 b of the full style.
  EXPECT_NEAR(state->pixels, 11.5, 0.01);
  EXPECT_GT(findText(texts, "Front gate")->origin.y(), box.bottom());
  // Without a picture, the door icon: 48 in a 64 square, shrunk into the 80 circle: whole.
  EXPECT_NEAR(findText(texts, "door_front")->pixels, 48, 0.5);
  // The texts hang outside the object's frame, so the painted bounds have to grow downwards to
  // take them in; anything that repaints or clips by these bounds would cut them off otherwise.
  // The top edge stays where the frame has it.
  const QRectF bounds = views::canvas::previewFor("gate").paintedBounds(box, run.context());
  EXPECT_GT(bounds.bottom(), box.bottom() + 30);
  EXPECT_EQ(bounds.top(), box.top());
}

// gate-2 has no auto-close, so even with gateShowCountdown on there is no countdown. With label
// and state off as well, nothing hangs below and the bounds must equal the frame exactly, with no
// empty strip added.
TEST(GatePreview, ImageStyleWithNothingToShowStaysInItsFrame) {
  PreviewRun run = gateRun({{"gateId", "gate-2"},
                            {"gateStyle", "image"},
                            {"showLabel", false},
                            {"gateShowState", false},
                            {"gateShowCountdown", true}});
  const QRectF box(0, 0, 100, 80);
  EXPECT_EQ(textsOf(run.texts(box)), QStringList({"door_front"}));
  EXPECT_EQ(views::canvas::previewFor("gate").paintedBounds(box, run.context()), box);
}

TEST(GatePreview, ImageStyleDrawsThePictureInsteadOfTheDoor) {
  PreviewRun run = gateRun(
      {{"gateId", "gate-1"},
       {"gateStyle", "image"},
       {"onImageAssetPath", ""},
       {"offImageAssetPath",
        "data:image/"
        "svg+xml;base64,PHN2ZyB4bWxucz0iaHR0cDovL3d3dy53My5vcmcvMjAwMC9zdmciIHdpZHRoPSIxMCIgaGVpZ2h0PSIxMCI+"
        "PHJlY3Qgd2lkdGg9IjEwIiBoZWlnaHQ9IjEwIiBmaWxsPSJyZWQiLz48L3N2Zz4="}});
  const QRectF box(0, 0, 100, 80);
  EXPECT_FALSE(textsOf(run.texts(box)).contains("door_front"));
  const QImage image = run.image(box);
  // A red square fitted in the frame inset by 2: 76 x 76 centred.
  EXPECT_TRUE(near(image.pixelColor(50, 40), Qt::red, 8));
  // The inset frame is 96 x 76, so the square is limited by the height and centred from x = 12 to
  // x = 88. At x = 5 nothing is painted, which shows that the picture is fitted and not stretched
  // to the frame's width.
  EXPECT_EQ(image.pixelColor(5, 40).alpha(), 0);
}

}  // namespace gate_preview_test
