// Large turned (rotated or mirrored) frames on the canvas: kept as images once painted twice
// unchanged, shown exactly as a direct paint shows them, drawn anew on any change.
#include <gtest/gtest.h>

#include <QPainter>

#include <algorithm>
#include <cstdlib>

#include "core/SmartObject.h"
#include "views/canvas/CanvasStage.h"
#include "views/canvas/ObjectPreview.h"
#include "views/canvas/PreviewImageCache.h"

namespace canvas_turned_preview_test {

using namespace orbisane;
using namespace orbisane::views::canvas;

namespace {

// A preview of a type of its own that counts its paints. It fills its box in the object's
// "probeColor" (green in run test), rings it with an antialiased ellipse and writes its label, so
// that edges, curves and text all go through the frame's transform.
class TurnedProbePreview : public ObjectPreview {
 public:
  mutable int paints = 0;

  void paint(QPainter& painter, const QRectF& box, const PreviewContext& context) const override {
    ++paints;
    const QColor fill = context.runTest
                            ? QColor(Qt::green)
                            : QColor::fromRgb(static_cast<QRgb>(
                                  numberProperty(context.object, "probeColor").value_or(0x3050C0)));
    painter.fillRect(box, fill);
    painter.setPen(QPen(Qt::white, 7));
    painter.drawEllipse(box.adjusted(40, 40, -40, -40));
    QFont font = painter.font();
    font.setPixelSize(90);
    painter.setFont(font);
    painter.drawText(box, Qt::AlignCenter, QString::fromStdString(context.object.label));
  }
};

TurnedProbePreview& probe() {
  static const auto preview = [] {
    auto made = std::make_shared<TurnedProbePreview>();
    registerObjectPreview({"canvas-test-turned-probe"}, [made] { return made; });
    return made;
  }();
  return *preview;
}

SmartObjectPtr probeAt(double x, double y, double width, double height, Json properties) {
  probe();
  SmartObject object;
  object.id = "probe";
  object.pageId = "page-1";
  object.type = "canvas-test-turned-probe";
  object.label = "Living room";
  object.x = x;
  object.y = y;
  object.objectWidth = width;
  object.objectHeight = height;
  object.properties = std::make_shared<const Json>(std::move(properties));
  return std::make_shared<const SmartObject>(std::move(object));
}

// A 1920 x 1080 page at scale 1 (larger than the images kept for ordinary frames), not shown: it
// paints only when grabbed.
struct WideStage {
  CanvasStage stage;
  CanvasInputs inputs;

  WideStage() {
    stage.setAvailableSize(1952, 1952);
    inputs.designSize = DesignSize{1920, 1080};
    inputs.showGrid = true;
  }
  void show(SmartObjectPtr object) {
    inputs.page.objects = {std::move(object)};
    stage.setInputs(inputs);
  }
  QImage image() { return stage.grab().toImage(); }
};

// The largest difference of one colour channel between the images, and how many pixels differ.
struct Difference {
  int largest = 0;
  int pixels = 0;
};

Difference differenceOf(const QImage& a, const QImage& b) {
  Difference difference;
  const QImage left = a.convertToFormat(QImage::Format_ARGB32);
  const QImage right = b.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < left.height(); ++y) {
    const auto* l = reinterpret_cast<const QRgb*>(left.constScanLine(y));
    const auto* r = reinterpret_cast<const QRgb*>(right.constScanLine(y));
    for (int x = 0; x < left.width(); ++x) {
      const int d = std::max({std::abs(qRed(l[x]) - qRed(r[x])), std::abs(qGreen(l[x]) - qGreen(r[x])),
                              std::abs(qBlue(l[x]) - qBlue(r[x])), std::abs(qAlpha(l[x]) - qAlpha(r[x]))});
      difference.largest = std::max(difference.largest, d);
      difference.pixels += d > 0 ? 1 : 0;
    }
  }
  return difference;
}

}  // namespace

// The first paint of a large frame is direct; a large turned frame asked for again unchanged is drawn
// into an image once and then only copied, and looks as the direct paint did.
TEST(CanvasTurnedPreview, LargeTurnedFramesAreKeptAfterTheirSecondPaintAndLookAsPaintedDirectly) {
  enum class Kept { Large, Ordinary, None };
  const struct {
    const char* name;
    QRectF frame;  // design pixels
    Json properties;
    Kept kept;
  } cases[] = {
      {"rotated 20", {300, 100, 1200, 900}, {{"rotation", 20}}, Kept::Large},
      {"rotated 90", {300, 100, 1400, 1000}, {{"rotation", 90}}, Kept::Large},
      {"rotated 200, mirrored vertically",
       {300, 100, 1200, 900},
       {{"rotation", 200}, {"mirror", "Vertical"}},
       Kept::Large},
      {"mirrored only", {300, 100, 1200, 900}, {{"mirror", "Horizontal"}}, Kept::Large},
      {"rotated 35, half off the stage", {900, 300, 1200, 900}, {{"rotation", 35}}, Kept::Large},
      // Within the bound of ordinary frames once cut to the stage: kept from the first paint, as before.
      {"rotated 35, mostly off the stage", {1500, 700, 1200, 900}, {{"rotation", 35}}, Kept::Ordinary},
      // Upright frames paint cheaply and keep the bound of ordinary frames: always drawn directly.
      {"upright", {300, 100, 1200, 900}, Json::object(), Kept::None},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WideStage s;
    const PreviewImageCache& cache = s.stage.previewCache();
    s.show(probeAt(c.frame.x(), c.frame.y(), c.frame.width(), c.frame.height(), c.properties));
    const QImage first = s.image();
    EXPECT_EQ(cache.largeBytes(), 0);
    EXPECT_EQ(cache.totalBytes() > 0, c.kept == Kept::Ordinary);
    const QImage second = s.image();
    const int paints = probe().paints;
    const QImage third = s.image();
    EXPECT_EQ(cache.largeBytes() > 0, c.kept == Kept::Large);
    EXPECT_LE(cache.largeBytes(), PreviewImageCache::kMaxLargeBytes);
    EXPECT_EQ(probe().paints == paints, c.kept != Kept::None);  // a kept image is only copied
    if (c.kept == Kept::Ordinary) continue;
    // The kept image is drawn through the same transform as the direct paint and copied unscaled:
    // the pixels are the same (a blend in two steps may round an edge pixel by one step on some
    // processors; nothing more).
    for (const QImage& shown : {second, third}) {
      const Difference difference = differenceOf(first, shown);
      EXPECT_LE(difference.largest, 1);
      EXPECT_LT(difference.pixels, first.width() * first.height() / 100);
    }
  }
}

TEST(CanvasTurnedPreview, AKeptLargeTurnedFrameIsDrawnAnewWhenTheObjectOrTheLookChanges) {
  WideStage s;
  const auto shown = [&s](Json properties) {
    s.show(probeAt(300, 100, 1200, 900, std::move(properties)));
    s.image();
    return s.image();  // kept now
  };
  const QPoint centre = s.stage.stageBox().topLeft().toPoint() + QPoint(900, 550);
  const QPoint fill = centre + QPoint(0, 250);  // inside the box, off the ellipse and the text
  EXPECT_EQ(shown({{"rotation", 20}, {"probeColor", 0xFF0000}}).pixel(fill), 0xFFFF0000u);
  ASSERT_GT(s.stage.previewCache().largeBytes(), 0);

  EXPECT_EQ(shown({{"rotation", 20}, {"probeColor", 0x0000FF}}).pixel(fill), 0xFF0000FFu);
  const QImage turnedBack = shown({{"rotation", 200}, {"probeColor", 0x0000FF}});
  EXPECT_EQ(turnedBack.pixel(fill), 0xFF0000FFu);
  EXPECT_EQ(turnedBack.pixel(centre + QPoint(0, -250)), 0xFF0000FFu);

  s.inputs.runTest = true;  // something every preview draws from
  s.stage.setInputs(s.inputs);
  EXPECT_EQ(s.image().pixel(fill), 0xFF00FF00u);
  EXPECT_EQ(s.image().pixel(fill), 0xFF00FF00u);
  // One image per frame: the images of the earlier values are gone.
  EXPECT_EQ(s.stage.previewCache().size(), 1u);
  EXPECT_EQ(s.stage.previewCache().totalBytes(), s.stage.previewCache().largeBytes());
}

}  // namespace canvas_turned_preview_test
