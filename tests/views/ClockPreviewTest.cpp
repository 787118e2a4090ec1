#include <gtest/gtest.h>

#include <QDateTime>

#include <cmath>
#include <numbers>

#include "views/RecordedPreview.h"
#include "views/previews/ClockPreview.h"

namespace clock_preview_test {

using namespace orbisane;
using namespace orbisane::testing;
using namespace orbisane::views::previews;

namespace {

constexpr double kDegree = std::numbers::pi / 180;
const QRectF kBox(0, 0, 240, 120);  // face 120 pixels across, centred at (120, 60), 1.2 pixels a unit
constexpr double kUnit = 1.2;

qint64 localMs(int hour, int minute, int second, int ms = 0) {
  return QDateTime(QDate(2026, 3, 14), QTime(hour, minute, second, ms)).toMSecsSinceEpoch();
}

QImage clockImage(const Json& properties, qint64 timeMs, const QRectF& box = kBox) {
  const SmartObject object = objectOf("clock", properties);
  const EngineBlockHolders engines;
  const QString address;
  const views::canvas::PreviewContext context{object, 1, false, engines, address, std::nullopt, timeMs};
  QImage image(240, 120, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  views::canvas::previewFor("clock").paint(painter, box, context);
  return image;
}

// The pixel at a number of face units from the centre along a clock angle in degrees.
QColor pixelAt(const QImage& image, double degrees, double units) {
  const double x = 120 + std::sin(degrees * kDegree) * units * kUnit;
  const double y = 60 - std::cos(degrees * kDegree) * units * kUnit;
  return image.pixelColor(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)));
}

const Json kColours = {
    {"clockDialColor", "#102030"}, {"clockCircleColor", "#00C000"}, {"clockSecondHandColor", "#E00000"}};

}  // namespace

TEST(ClockPreview, ColourRule) {
  const struct {
    std::optional<std::string> text;
    std::optional<QRgb> argb;
  } cases[] = {
      {"#5A3FF0", 0xFF5A3FF0},
      {"5A3FF0", 0xFF5A3FF0},
      {"5A#3FF0", 0xFF5A3FF0},
      {"#5a3ff0", 0xFF5A3FF0},
      {"#5A3FF080", 0x805A3FF0},
      {"1234567", 0x67012345},
      {"#FFF", 0xFF000FFF},
      {"#0", 0xFF000000},
      {"#FFFFFFFF", 0xFFFFFFFF},
      {std::nullopt, {}},
      {"", {}},
      {"#", {}},
      {"red", {}},
      {"##5A3FF0", {}},
      {"+5A3FF0", {}},
      {"-5A3FF0", {}},
      {" 5A3FF0", {}},
      {"5A3FF0 ", {}},
      {"123456789", {}},
      {"0x5A3FF0", {}},
  };
  for (const auto& c : cases) {
    const std::optional<QColor> color = parseClockHexColor(c.text);
    ASSERT_EQ(color.has_value(), c.argb.has_value()) << c.text.value_or("(none)");
    if (color) EXPECT_EQ(color->rgba(), *c.argb) << *c.text;
  }
}

TEST(ClockPreview, HandAngles) {
  const struct {
    QTime time;
    double hour, minute, second;  // degrees
  } cases[] = {
      {QTime(15, 30, 45), 105, 184.5, 270},
      {QTime(0, 0, 0), 0, 0, 0},
      {QTime(12, 0, 0), 0, 0, 0},
      {QTime(6, 15, 30), 187.5, 93, 180},
      {QTime(23, 59, 59), 359.5, 359.9, 354},
      {QTime(9, 0, 15), 270, 1.5, 90},
  };
  for (const auto& c : cases) {
    const ClockHandAngles angles = clockHandAngles(c.time);
    EXPECT_NEAR(angles.hour / kDegree, c.hour, 1e-9) << c.time.toString().toStdString();
    EXPECT_NEAR(angles.minute / kDegree, c.minute, 1e-9) << c.time.toString().toStdString();
    EXPECT_NEAR(angles.second / kDegree, c.second, 1e-9) << c.time.toString().toStdString();
  }
}

TEST(ClockPreview, TimeOfTheFrameInWholeSeconds) {
  EXPECT_EQ(clockTimeAt(localMs(15, 30, 45, 678)), QTime(15, 30, 45));
  EXPECT_EQ(clockTimeAt(localMs(0, 0, 0, 999)), QTime(0, 0, 0));
  const struct {
    qint64 ms;
    int until;
  } cases[] = {
      {1'700'000'000'000, 1000}, {1'700'000'000'001, 999}, {1'700'000'000'999, 1}, {0, 1000}, {-1, 1}};
  for (const auto& c : cases) EXPECT_EQ(msUntilNextSecond(c.ms), c.until) << c.ms;
}

TEST(ClockPreview, PropertiesAndDefaults) {
  const QTime time(10, 9, 8);
  const ClockPreviewPainter defaults = ClockPreviewPainter::of(objectOf("clock", Json::object()), time);
  EXPECT_EQ(defaults.time, time);
  EXPECT_EQ(defaults.dialColor.rgba(), 0xFF303030u);
  EXPECT_EQ(defaults.circleColor.rgba(), 0xFF5A3FF0u);
  EXPECT_EQ(defaults.secondHandColor.rgba(), 0xFF5A3FF0u);
  EXPECT_DOUBLE_EQ(defaults.secondHandThickness, 1.2);
  EXPECT_TRUE(defaults.roundCap);

  const ClockPreviewPainter unreadable = ClockPreviewPainter::of(
      objectOf("clock",
               {{"clockDialColor", "##303030"}, {"clockCircleColor", ""}, {"clockSecondHandColor", "nope"}}),
      time);
  EXPECT_EQ(unreadable, defaults);

  const ClockPreviewPainter set =
      ClockPreviewPainter::of(objectOf("clock", {{"clockDialColor", "#11223380"},
                                                 {"clockSecondHandThickness", 4},
                                                 {"clockSecondHandRoundCap", false},
                                                 {"showLabel", true},
                                                 {"fontSize", 30}}),
                              time);
  EXPECT_EQ(set.dialColor.rgba(), 0x80112233u);
  EXPECT_DOUBLE_EQ(set.secondHandThickness, 4);
  EXPECT_FALSE(set.roundCap);
}

TEST(ClockPreview, FaceIsAHundredUnitFrameCentredInTheSmallerSide) {
  const QImage image = clockImage(kColours, localMs(3, 30, 45));
  // Along 225 degrees nothing else is drawn: dial inside, ring at 47 units, nothing beyond.
  EXPECT_TRUE(near(pixelAt(image, 225, 30), QColor(0x10, 0x20, 0x30)));
  EXPECT_TRUE(near(pixelAt(image, 225, 47), QColor(0x00, 0xC0, 0x00), 40));
  EXPECT_EQ(pixelAt(image, 225, 51).alpha(), 0);
  // 112.8 pixels across (plus the ring's width): nothing outside 120 +- 58 on the middle row.
  EXPECT_EQ(image.pixelColor(61, 60).alpha(), 0);
  EXPECT_EQ(image.pixelColor(179, 60).alpha(), 0);
  EXPECT_GT(image.pixelColor(64, 60).alpha(), 200);
  EXPECT_GT(image.pixelColor(176, 60).alpha(), 200);
  // The box's sides beyond the face stay empty.
  EXPECT_EQ(image.pixelColor(20, 60).alpha(), 0);
  EXPECT_EQ(image.pixelColor(220, 60).alpha(), 0);
}

TEST(ClockPreview, HandsPointAtTheTime) {
  // 03:30:45: hour hand at 105 degrees, minute hand at 184.5, second hand at 270 (made thick enough
  // to cover whole pixels).
  Json properties = kColours;
  properties["clockSecondHandThickness"] = 3;
  const QImage image = clockImage(properties, localMs(3, 30, 45, 500));
  EXPECT_TRUE(near(pixelAt(image, 105, 16), Qt::white, 30));
  EXPECT_TRUE(near(pixelAt(image, 184.5, 30), Qt::white, 30));
  EXPECT_TRUE(near(pixelAt(image, 270, 35), QColor(0xE0, 0, 0), 30));
  EXPECT_TRUE(near(pixelAt(image, 0, 30), QColor(0x10, 0x20, 0x30)));  // no hand at twelve
  // Major ticks are white, minor ones grey; the centre dot has the second hand's colour.
  EXPECT_TRUE(near(pixelAt(image, 0, 42), QColor(219, 222, 224), 30));  // white at 85 % on the dial
  const QColor minor = pixelAt(image, 30, 43.5);
  EXPECT_FALSE(near(minor, QColor(219, 222, 224), 40));
  EXPECT_FALSE(near(minor, QColor(0x10, 0x20, 0x30), 20));
  EXPECT_TRUE(near(image.pixelColor(120, 60), QColor(0xE0, 0, 0), 30));
}

TEST(ClockPreview, OnlyTheSecondHandFollowsTheCapSetting) {
  Json properties = kColours;
  properties["clockSecondHandThickness"] = 4;
  // 47 seconds: the second hand at 282 degrees, away from every tick. A round end reaches 2 units
  // past the hand's 38; a square-cut end stops there.
  properties["clockSecondHandRoundCap"] = true;
  EXPECT_TRUE(near(pixelAt(clockImage(properties, localMs(3, 30, 47)), 282, 39.3), QColor(0xE0, 0, 0), 60));
  properties["clockSecondHandRoundCap"] = false;
  const QImage squareCut = clockImage(properties, localMs(3, 30, 47));
  EXPECT_TRUE(near(pixelAt(squareCut, 282, 39.3), QColor(0x10, 0x20, 0x30), 20));
  EXPECT_TRUE(near(pixelAt(squareCut, 282, 37), QColor(0xE0, 0, 0), 30));
  // The minute hand keeps its round end: at 3:00:30 it points at 3 degrees, white past its 34 units.
  EXPECT_TRUE(near(pixelAt(clockImage(properties, localMs(3, 0, 30)), 3, 34.8), Qt::white, 60));
}

TEST(ClockPreview, BoxWithAZeroSideDrawsNothing) {
  for (const QRectF box : {QRectF(10, 10, 0, 100), QRectF(10, 10, 100, 0)}) {
    const QImage image = clockImage(kColours, localMs(3, 30, 45), box);
    QImage empty(image.size(), image.format());
    empty.fill(Qt::transparent);
    EXPECT_EQ(image, empty);
  }
}

TEST(ClockPreview, TicksOncePerSecond) {
  const SmartObject object = objectOf("clock", kColours);
  const EngineBlockHolders engines;
  const QString address;
  const auto& preview = views::canvas::previewFor("clock");
  const qint64 start = localMs(8, 20, 10, 250);
  const views::canvas::PreviewContext context{object, 1, false, engines, address, std::nullopt, start};
  // The canvas is asked back exactly when the shown second changes.
  EXPECT_EQ(preview.repaintIntervalMs(context), 750);
  // Within one second the face is the same; the next second moves the second hand.
  EXPECT_EQ(clockImage(kColours, start), clockImage(kColours, start + 700));
  const QImage next = clockImage(kColours, start + 750);
  EXPECT_NE(clockImage(kColours, start), next);
  EXPECT_TRUE(near(pixelAt(next, 66, 35), QColor(0xE0, 0, 0), 30));  // 11 seconds
  EXPECT_EQ(ClockPreviewPainter::of(object, clockTimeAt(start)),
            ClockPreviewPainter::of(object, clockTimeAt(start + 700)));
}

}  // namespace clock_preview_test
