/*
 * Checks the intercom preview at three levels: the lookup that turns an object's device id into a
 * registration and hint, the picture painted for one object, and the named handle that a whole
 * stage places over the status dot. The picture is sampled at chosen pixels or recorded as texts,
 * so no reference image is needed. The dot's rectangle comes from the same function in the
 * painting and stage tests, which ties the drawn dot, its tooltip and its handle to one place.
 */
#include <gtest/gtest.h>

#include <QTransform>

#include "views/RecordedPreview.h"
#include "views/SingleObjectStage.h"
#include "views/canvas/CanvasFrameHandle.h"
#include "views/previews/IntercomPreview.h"

namespace intercom_preview_test {

using namespace orbisane;
using namespace orbisane::testing;
using namespace orbisane::views::previews;

namespace {

// The second device has an empty label on purpose: it counts as registered and its hint falls back
// to "(unnamed)".
SipGatewaySettings sipGateway() {
  return SipGatewaySettings::fromJson(Json::parse(R"({"intercomDevices": [
    {"id": "door-1", "label": "Front door"}, {"id": "door-2", "label": ""}]})"));
}

}  // namespace

TEST(IntercomPreview, RegistrationByTheNamedDevice) {
  // An unknown id, an empty id and a missing property all have to end in the same unregistered
  // hint.
  const struct {
    Json properties;
    bool registered;
    QString hint;
  } cases[] = {
      {{{"intercomDeviceSipGatewayId", "door-1"}}, true, "Registered: Front door"},
      {{{"intercomDeviceSipGatewayId", "door-2"}}, true, "Registered: (unnamed)"},
      {{{"intercomDeviceSipGatewayId", "door-3"}}, false, "No intercom device configured"},
      {{{"intercomDeviceSipGatewayId", ""}}, false, "No intercom device configured"},
      {Json::object(), false, "No intercom device configured"},
  };
  for (const auto& c : cases) {
    const IntercomRegistration r = intercomRegistration(objectOf("intercom", c.properties), sipGateway());
    EXPECT_EQ(r.registered, c.registered) << c.properties.dump();
    EXPECT_EQ(r.hint, c.hint) << c.properties.dump();
  }
}

TEST(IntercomPreview, ButtonsAndStatusDotAtSampledPixels) {
  for (const bool registered : {true, false}) {
    PreviewRun run;
    run.object = objectOf("intercom", {{"intercomDeviceSipGatewayId", registered ? "door-1" : "gone"}});
    run.engines.sipGateway = sipGateway();
    run.scale = 2;
    const QRectF box(0, 0, 420, 192);
    const QImage image = run.image(box);
    // Buttons 92 across, 44 apart, centred: accept left of the centre, hang-up right of it.
    const QPointF centre = box.center();
    // The button centres lie 68 from the middle, half of 92 plus 44. Sampling 38 lower stays
    // inside the radius of 46 but clear of the icon in the button's middle.
    EXPECT_TRUE(
        near(image.pixelColor((centre + QPointF(-68, 38)).toPoint()), QColor::fromRgba(0xFF2FAC66), 4));
    EXPECT_TRUE(
        near(image.pixelColor((centre + QPointF(68, 38)).toPoint()), QColor::fromRgba(0xFFF05B68), 4));
    // The middle of the box falls in the gap between the buttons, so it shows the box colour.
    EXPECT_TRUE(near(image.pixelColor(centre.toPoint()), QColor::fromRgba(0xFF3A3A3A), 2));
    // The dot: 20 across, 12 from the top and right edges.
    const QRectF dot = intercomStatusDotRect(box, 2);
    // The left edge is 420 less 12 less 20, which is 388.
    EXPECT_EQ(dot, QRectF(388, 12, 20, 20));
    EXPECT_TRUE(near(image.pixelColor(dot.center().toPoint()),
                     QColor::fromRgba(registered ? 0xFF2FAC66 : 0xFF9C9C9C), 4));
    // Its border is the box colour.
    EXPECT_TRUE(near(image.pixelColor(QPoint(398, 13)), QColor::fromRgba(0xFF3A3A3A), 40));

    const auto& preview = views::canvas::previewFor("intercom");
    // The hint belongs to the dot alone; elsewhere, as at the centre, the tooltip is empty.
    EXPECT_EQ(preview.toolTipAt(dot.center(), box, run.context()),
              registered ? "Registered: Front door" : "No intercom device configured");
    EXPECT_EQ(preview.toolTipAt(centre, box, run.context()), "");
  }
}

TEST(IntercomPreview, IconsScaleWithTheStage) {
  PreviewRun run;
  run.object = objectOf("intercom", Json::object());
  run.scale = 0.5;
  const std::vector<RecordedText> texts = run.texts(QRectF(0, 0, 105, 48));
  // Icons are drawn as text in an icon font, so the recorded texts are glyph names, in drawing
  // order.
  ASSERT_EQ(textsOf(texts), QStringList({"call", "call_end"}));
  for (const RecordedText& text : texts) {
    EXPECT_NEAR(text.pixels, 11, 0.5);
    EXPECT_EQ(text.color, QColor(Qt::white));
  }
}

TEST(IntercomPreview, TheStatusDotIsKeyedOnTheStageWhereverTheFrameTurnsIt) {
  for (const int rotation : {0, 90, 180}) {
    SingleObjectStage on(placedObject("intercom", 210, 96, {{"rotation", rotation}}));
    const QList<views::canvas::CanvasFrameHandle*> dots =
        on.stage.findChildren<views::canvas::CanvasFrameHandle*>("intercom-registration-status");
    ASSERT_EQ(dots.size(), 1) << rotation;
    const QRectF frame = on.frame();
    // Turns about the frame's centre. A QTransform applies the call made last first: a point is
    // moved to the origin, rotated and moved back. At 180 degrees the dot goes from the top right
    // to the bottom left.
    QTransform turn;
    turn.translate(frame.center().x(), frame.center().y());
    turn.rotate(rotation);
    turn.translate(-frame.center().x(), -frame.center().y());
    const QRectF dot = turn.mapRect(intercomStatusDotRect(frame, 1));
    // The handle has whole-pixel geometry, so the turned rectangle is widened to the integer
    // rectangle around it.
    EXPECT_EQ(dots.front()->frameRect(), dot.toAlignedRect()) << rotation;
    // The dot is drawn there: its grey (no device configured) at the keyed box's centre.
    EXPECT_TRUE(
        near(on.image().pixelColor(dots.front()->frameRect().center()), QColor::fromRgba(0xFF9C9C9C), 12))
        << rotation;
  }
  // Off the page, the key goes with the object.
  SingleObjectStage on(placedObject("intercom", 210, 96));
  // Changing the inputs has no effect until they are set again. The lookup follows at once, so the
  // handle must already have left the stage when setInputs returns; one merely scheduled for
  // deletion would still be found.
  on.inputs.page.objects.clear();
  on.stage.setInputs(on.inputs);
  EXPECT_EQ(on.stage.findChild<QObject*>("intercom-registration-status"), nullptr);
}

}  // namespace intercom_preview_test
