/*
 * Checks how control objects such as switches, lamps and shutters are previewed on the canvas:
 * which image or icon fills the frame, and where and how the caption is drawn. Tests build a
 * `PreviewRun` through `controlRun`, adjust its scale or panel colour if needed, and then read the
 * recorded texts, the rendered pixels or the painted bounds. Recorded texts give exact fonts,
 * colours and positions, while rendered pixels show what really covers the frame. Expected
 * positions are worked out from the one shared box, so moving it breaks the literal pixel
 * coordinates.
 */
#include <gtest/gtest.h>

#include "views/PreviewImageSupport.h"
#include "views/RecordedPreview.h"
#include "views/previews/ControlObjectBoxes.h"
#include "views/previews/PreviewPaint.h"

namespace control_object_preview_test {

using namespace orbisane;
using namespace orbisane::testing;
using orbisane::views::canvas::previewFor;
using namespace orbisane::views::previews;

namespace {

// Its right edge is 150, its bottom edge 140 and its centre (100, 90), since a QRectF's edges are
// position plus size.
const QRectF kBox(50, 40, 100, 100);
const QColor kRed(255, 0, 0);

// The canvas leaves 120 pixels under `kBox`, room for the captions. Pass an empty label when a
// test wants the icon or image alone.
PreviewRun controlRun(const std::string& type, Json properties, const std::string& label = "Kitchen") {
  PreviewRun run;
  run.object = objectOf(type, std::move(properties), label);
  run.canvas = QSize(300, 260);
  return run;
}

}  // namespace

// A missing `imageDisplay` selects the off image, while a value other than "Off image", even an
// unknown one, selects the on image. A path that is absent, empty or not a string gives no path.
TEST(ControlObjectPreview, ImageOfTheChosenState) {
  const struct {
    Json properties;
    std::optional<QString> path;
  } cases[] = {
      {{{"offImageAssetPath", "off.svg"}, {"onImageAssetPath", "on.svg"}}, "off.svg"},
      {{{"imageDisplay", "Off image"}, {"offImageAssetPath", "off.svg"}, {"onImageAssetPath", "on.svg"}},
       "off.svg"},
      {{{"imageDisplay", "On image"}, {"offImageAssetPath", "off.svg"}, {"onImageAssetPath", "on.svg"}},
       "on.svg"},
      {{{"imageDisplay", "Something"}, {"offImageAssetPath", "off.svg"}, {"onImageAssetPath", "on.svg"}},
       "on.svg"},
      // The other state's image never stands in.
      {{{"imageDisplay", "On image"}, {"offImageAssetPath", "off.svg"}}, std::nullopt},
      {{{"onImageAssetPath", "on.svg"}}, std::nullopt},
      {{{"offImageAssetPath", ""}}, std::nullopt},
      {{{"offImageAssetPath", 5}}, std::nullopt},
      {Json::object(), std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(controlImagePath(objectOf("switch", c.properties)), c.path) << c.properties.dump();
  }
}

TEST(ControlObjectPreview, EachTypeDrawsItsIconInItsColourWithoutAnImage) {
  const struct {
    std::string type;
    QString icon;
    QRgb color;
  } cases[] = {
      {"switch", "bolt", 0xFFFFD740},        {"dimmer-light", "lightbulb_outline", 0xFFFFD740},
      {"rgb-lamp", "lightbulb", 0xFFFF4081}, {"hvac", "thermostat", 0xFF40C4FF},
      {"ceiling-fan", "air", 0xFF18FFFF},    {"roller-shutter", "blinds", 0xFF607D8B},
      {"scene", "movie_filter", 0xFF7C4DFF},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(isIconGlyph(c.icon)) << c.icon.toStdString();
    // The on state is chosen but only the off path is set, so no image applies and the icon is
    // drawn. The empty label leaves the icon as the only text.
    PreviewRun run = controlRun(c.type, {{"imageDisplay", "On image"}, {"offImageAssetPath", "x.svg"}}, "");
    const std::vector<RecordedText> texts = run.texts(kBox);
    ASSERT_EQ(textsOf(texts), QStringList{c.icon}) << c.type;
    EXPECT_EQ(texts[0].color.rgba(), c.color) << c.type;
    // The icon's square fills the frame.
    EXPECT_NEAR(texts[0].pixels, 100, 0.5) << c.type;
    // The recorded text proves the request, this the paint: over 500 of the frame's 10,000 pixels
    // must come close to the colour.
    EXPECT_GT(pixelsNear(run.image(kBox), QColor::fromRgba(c.color), 8), 500) << c.type;
  }
}

TEST(ControlObjectPreview, ImageFillsTheInsetFrameByItsFitting) {
  // A 20 x 10 red image in a 100 x 100 frame at (50, 40), inset by 2 to 96 x 96 at (52, 42).
  const std::string image = solidPngDataUrl(QSize(20, 10), kRed);
  // The points sit just inside and just outside the expected edges. Contain scales by 4.8, so the
  // image spans y 66 to 114, leaving 60 and 120 clear. Cover scales by 9.6 to 192 x 96 and loses
  // its sides beyond x 52 and 148. None spans x 90 to 110 and y 85 to 95.
  const struct {
    std::string fitting;
    QPoint red[2];
    QPoint clear[2];
  } cases[] = {
      {"Contain", {{100, 90}, {53, 90}}, {{100, 60}, {100, 120}}},   // 96 x 48, centred
      {"Cover", {{100, 43}, {147, 137}}, {{51, 90}, {100, 41}}},     // covers the inset box, cut there
      {"Fill", {{53, 43}, {147, 137}}, {{51, 90}, {149, 90}}},       // stretched to the inset box
      {"None", {{100, 90}, {91, 86}}, {{85, 90}, {100, 80}}},        // 20 x 10 centred
      {"Whatever", {{100, 90}, {53, 90}}, {{100, 60}, {100, 120}}},  // contain
  };
  for (const auto& c : cases) {
    PreviewRun run = controlRun("hvac", {{"offImageAssetPath", image}, {"imageFitting", c.fitting}}, "");
    const QImage rendered = run.image(kBox);
    for (const QPoint& p : c.red)
      EXPECT_TRUE(near(rendered.pixelColor(p), kRed, 20)) << c.fitting << " " << p.x() << "," << p.y();
    for (const QPoint& p : c.clear)
      EXPECT_LT(rendered.pixelColor(p).alpha(), 20) << c.fitting << " " << p.x() << "," << p.y();
    EXPECT_TRUE(run.texts(kBox).empty()) << "no icon under an image";
  }
}

// Offset and font size are multiplied by the stage scale, but the box is used as given. At scale
// 2, offset 4 and size 20, the text is 40 pixels high and its line starts at 140 + 8 = 148. The
// offset of -6 at scale 0.5 lifts the line to 137, inside the box.
TEST(ControlObjectPreview, CaptionHangsUnderTheBoxAtTheStageScale) {
  const struct {
    double stageScale;
    double offset;
    double fontSize;
  } cases[] = {{1, 0, 12}, {0.5, 10, 12}, {2, 4, 20}, {0.5, -6, 16}};
  for (const auto& c : cases) {
    PreviewRun run = controlRun("switch", {{"labelOffsetY", c.offset}, {"fontSize", c.fontSize}});
    run.object.scale = 3;  // the object scale does not size captions
    run.scale = c.stageScale;
    const std::vector<RecordedText> texts = run.texts(kBox);
    const RecordedText* caption = findText(texts, "Kitchen");
    ASSERT_NE(caption, nullptr);
    EXPECT_NEAR(caption->pixels, c.fontSize * c.stageScale, 0.01);
    const TextLine line =
        measuredLine("Kitchen", {"Arial", 400}, c.fontSize * c.stageScale, Qt::white, measuringDevice());
    EXPECT_NEAR(caption->origin.y(), kBox.bottom() + c.offset * c.stageScale + line.ascent, 0.5)
        << c.stageScale;
    // The recorded origin is the left end of the baseline, so half the line's width leads to its
    // centre.
    EXPECT_NEAR(caption->origin.x() + line.width / 2, kBox.center().x(), 0.5);
    const QRectF bounds = previewFor(run.object.type).paintedBounds(kBox, run.context());
    EXPECT_NEAR(bounds.bottom(), kBox.bottom() + c.offset * c.stageScale + line.height, 0.5);
  }
}

TEST(ControlObjectPreview, NoCaptionWhenHiddenOrEmpty) {
  const struct {
    Json properties;
    std::string label;
  } cases[] = {{{{"showLabel", false}}, "Kitchen"}, {Json::object(), ""}, {{{"showLabel", false}}, ""}};
  for (const auto& c : cases) {
    PreviewRun run = controlRun("dimmer-light", c.properties, c.label);
    EXPECT_EQ(textsOf(run.texts(kBox)), QStringList{"lightbulb_outline"}) << c.properties.dump();
    // Without a caption the bounds must be the box exactly, with no room kept for an empty line.
    EXPECT_EQ(previewFor("dimmer-light").paintedBounds(kBox, run.context()), kBox);
  }
  // A showLabel of another kind counts as shown.
  PreviewRun shown = controlRun("dimmer-light", {{"showLabel", "false"}});
  EXPECT_TRUE(textsOf(shown.texts(kBox)).contains("Kitchen"));
}

TEST(ControlObjectPreview, LongCaptionStaysOnOneCentredLineWiderThanTheBox) {
  const std::string label = "A very long caption under a small control box";
  PreviewRun run = controlRun("scene", Json::object(), label);
  const std::vector<RecordedText> texts = run.texts(kBox);
  // The order matters: the icon comes first, so `texts[1]` below is the caption.
  ASSERT_EQ(textsOf(texts), QStringList({"movie_filter", QString::fromStdString(label)}));
  const QRectF bounds = previewFor("scene").paintedBounds(kBox, run.context());
  EXPECT_GT(bounds.width(), kBox.width() + 50);
  EXPECT_NEAR(bounds.center().x(), kBox.center().x(), 0.5);
  EXPECT_NEAR(texts[1].origin.x(), bounds.left(), 0.5);
}

// Missing, empty and white text colours all give way to the panel's colour, or to white if there
// is none. Text that can't be read as a colour gives white even when the panel has one.
TEST(ControlObjectPreview, CaptionColourByThePanelRule) {
  const QColor panel(20, 30, 40);
  const struct {
    std::optional<std::string> textColor;
    std::optional<QColor> panelColor;
    QColor expected;
  } cases[] = {
      {"255,255,255", panel, panel},
      {std::nullopt, panel, panel},
      {"", panel, panel},
      {" 255, 255 ,255 ", panel, panel},
      {"#FFFFFF", panel, panel},
      {"105,113,122", panel, QColor(105, 113, 122)},
      {"105,113,122", std::nullopt, QColor(105, 113, 122)},
      {"255,255,255", std::nullopt, Qt::white},
      {"#00ff00", panel, Qt::white},  // a hex text other than #ffffff is not read
      {"#fff", panel, Qt::white},
      {"300,0,0", std::nullopt, Qt::white},
  };
  for (const auto& c : cases) {
    Json properties = Json::object();
    // No value leaves the key out altogether, a different case from the empty string.
    if (c.textColor) properties["textColor"] = *c.textColor;
    PreviewRun run = controlRun("roller-shutter", properties);
    run.panelFontColor = c.panelColor;
    const std::vector<RecordedText> texts = run.texts(kBox);
    const RecordedText* caption = findText(texts, "Kitchen");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->color.rgba(), c.expected.rgba()) << c.textColor.value_or("(none)");
  }
}

// A last word naming the weight is split off the family, so "Courier New Regular" keeps both words
// of "Courier New" and gets 400. Without a name the caption uses Arial at 400.
TEST(ControlObjectPreview, CaptionFontByItsName) {
  const struct {
    std::optional<std::string> name;
    QString family;
    int weight;
  } cases[] = {{std::nullopt, "Arial", 400},
               {"Georgia Bold", "Georgia", 700},
               {"Courier New Regular", "Courier New", 400}};
  for (const auto& c : cases) {
    Json properties = Json::object();
    if (c.name) properties["fontFamily"] = *c.name;
    PreviewRun run = controlRun("rgb-lamp", properties);
    const std::vector<RecordedText> texts = run.texts(kBox);
    const RecordedText* caption = findText(texts, "Kitchen");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->family, c.family);
    EXPECT_EQ(caption->weight, c.weight);
  }
}

}  // namespace control_object_preview_test
