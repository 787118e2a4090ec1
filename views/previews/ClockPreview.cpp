/*
 * Draws an analogue clock from a clock object's properties and a time. ClockPreviewPainter::of
 * collects the colours, second hand settings and time into one value, whose dial and hands can be
 * painted together or apart. ClockObjectBox uses that split: the dial is the still layer, the
 * hands are the changing layer, and the repaint interval runs to the next full second. Both parts
 * enter the same scaled frame on their own, so they line up when painted in separate passes.
 */
#include "views/previews/ClockPreview.h"

#include <QDateTime>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/SmartObject.h"
#include "models/ObjectTypeProperties.h"
#include "theme/QtColor.h"
#include "utils/ColorText.h"
#include "views/canvas/CanvasRules.h"
#include "views/previews/PreviewPaint.h"

namespace orbisane::views::previews {

namespace {

// The face is drawn in a frame of 100 x 100 units around the centre.
constexpr double kFaceRadius = 47;
// Stroked along the face's edge, the ring reaches 47 + 1.25 = 48.25 units, still inside the
// frame's 50.
constexpr double kRingWidth = 2.5;
constexpr double kTickOuter = 45;
constexpr double kMajorTickInner = 39;
constexpr double kMinorTickInner = 42;
constexpr double kMajorTickWidth = 2.5;
constexpr double kMinorTickWidth = 1.2;
constexpr QRgb kMinorTickColor = 0xFFB8BDC3;
constexpr double kHourHandLength = 24;
constexpr double kHourHandWidth = 4;
constexpr double kMinuteHandLength = 34;
constexpr double kMinuteHandWidth = 2.8;
constexpr double kSecondHandLength = 38;
constexpr double kCentreDotRadius = 2.5;

// The point at a length along an angle: 0 is twelve o'clock, angles grow clockwise.
QPointF pointAt(double angle, double length) { return {std::sin(angle) * length, -std::cos(angle) * length}; }

// The colour of the property; its default colour when the stored text does not read.
QColor clockColor(const SmartObject& object, const TextProperty& property) {
  if (const std::optional<QColor> stored = parseClockHexColor(property.stored(object))) return *stored;
  // If the default does not read either, the result is an invalid QColor, not an exception.
  return parseClockHexColor(std::string(property.fallback())).value_or(QColor());
}

}  // namespace

std::optional<QColor> parseClockHexColor(const std::optional<std::string>& text) {
  // The optional string is passed on as a view into text, which outlives the call; an absent text
  // stays absent.
  const std::optional<Color> color =
      object_colors::parseClockHexColor(text ? std::optional<std::string_view>(*text) : std::nullopt);
  if (!color) return std::nullopt;
  return theme::qColorOf(*color);
}

ClockHandAngles clockHandAngles(const QTime& time) {
  constexpr double pi = std::numbers::pi;
  const double hour = time.hour() % 12, minute = time.minute(), second = time.second();
  // In radians, clockwise from twelve. At 15:30:00 the hour is 3, so the hour hand stands at 3.5 *
  // pi / 6 (105 degrees) and the minute hand at pi. The hour hand moves on with the minutes and
  // the minute hand with the seconds.
  return {(hour + minute / 60) * pi / 6, (minute + second / 60) * pi / 30, second * pi / 30};
}

QTime clockTimeAt(qint64 timeMs) {
  const QTime local = QDateTime::fromMSecsSinceEpoch(timeMs).time();
  // Without the milliseconds, every moment within one second gives the same time.
  return QTime(local.hour(), local.minute(), local.second());
}

int msUntilNextSecond(qint64 timeMs) {
  // The remainder takes the sign of the time, so times before the epoch need the second step: -300
  // gives -300, then 700, which leaves 300 ms to wait.
  const qint64 intoSecond = ((timeMs % 1000) + 1000) % 1000;
  // From 1 to 1000, never 0: exactly on a second, the wait is a whole second.
  return static_cast<int>(1000 - intoSecond);
}

ClockPreviewPainter ClockPreviewPainter::of(const SmartObject& object, const QTime& time) {
  using Clock = ClockProperties;
  // The values are matched by position. Three neighbours are colours, so swapping two of them
  // would still compile and paint the wrong parts.
  return {time,
          clockColor(object, Clock::circleColor),
          clockColor(object, Clock::secondHandColor),
          clockColor(object, Clock::dialColor),
          Clock::secondHandThickness.read(object),
          Clock::secondHandRoundCap.read(object)};
}

void ClockPreviewPainter::paint(QPainter& painter, const QRectF& box) const {
  paintDial(painter, box);
  paintHands(painter, box);
}

// Moves the origin to the box's centre and scales the shorter side to 100 units: a box of 200 x
// 120 has a radius of 60 and a scale of 1.2. The painter stays changed, so callers save it before
// and restore it after, also when this returns false.
bool ClockPreviewPainter::enterFrame(QPainter& painter, const QRectF& box) {
  const double radius = std::min(box.width(), box.height()) / 2;
  // Written as a negation so that a radius that is not a number is turned away as well as zero or
  // less.
  if (!(radius > 0)) return false;
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(box.center());
  painter.scale(radius / 50, radius / 50);
  return true;
}

void ClockPreviewPainter::paintDial(QPainter& painter, const QRectF& box) const {
  painter.save();
  if (enterFrame(painter, box)) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(dialColor);
    painter.drawEllipse(QPointF(), kFaceRadius, kFaceRadius);
    painter.setPen(QPen(circleColor, kRingWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(), kFaceRadius, kFaceRadius);

    for (int i = 0; i < 12; ++i) {
      // Ticks 0, 3, 6 and 9 are the long ones; tick 3 has the angle pi / 2, three o'clock.
      const bool major = i % 3 == 0;
      const double angle = i / 12.0 * 2 * std::numbers::pi;
      const QColor color =
          major ? withOpacity(Qt::white, 0.85) : withOpacity(QColor::fromRgba(kMinorTickColor), 0.6);
      painter.setPen(QPen(color, major ? kMajorTickWidth : kMinorTickWidth, Qt::SolidLine, Qt::RoundCap));
      painter.drawLine(pointAt(angle, major ? kMajorTickInner : kMinorTickInner), pointAt(angle, kTickOuter));
    }
  }
  painter.restore();
}

// The order sets what lies on top: hour, minute, second hand, then the dot that covers the point
// where they meet.
void ClockPreviewPainter::paintHands(QPainter& painter, const QRectF& box) const {
  painter.save();
  if (enterFrame(painter, box)) {
    const ClockHandAngles angles = clockHandAngles(time);
    drawHand(painter, Qt::white, angles.hour, kHourHandLength, kHourHandWidth);
    drawHand(painter, Qt::white, angles.minute, kMinuteHandLength, kMinuteHandWidth);
    drawHand(painter, secondHandColor, angles.second, kSecondHandLength, secondHandThickness, roundCap);

    painter.setPen(Qt::NoPen);
    painter.setBrush(secondHandColor);
    painter.drawEllipse(QPointF(), kCentreDotRadius, kCentreDotRadius);
  }
  painter.restore();
}

void ClockPreviewPainter::drawHand(QPainter& painter, const QColor& color, double angle, double length,
                                   double width, bool round) {
  // A width of 0 draws a hairline, as the display does.
  painter.setPen(QPen(color, std::max(0.0, width), Qt::SolidLine, round ? Qt::RoundCap : Qt::FlatCap));
  // The hand starts at the centre of the frame set by enterFrame, so it has no tail on the other
  // side.
  painter.drawLine(QPointF(), pointAt(angle, length));
}

void ClockObjectBox::paint(QPainter& painter, const QRectF& box,
                           const canvas::PreviewContext& context) const {
  ClockPreviewPainter::of(context.object, clockTimeAt(context.timeMs)).paint(painter, box);
}

void ClockObjectBox::paintStillLayer(QPainter& painter, const QRectF& box,
                                     const canvas::PreviewContext& context) const {
  // paintDial does not read the time, so any value serves here and the layer does not depend on
  // the clock.
  ClockPreviewPainter::of(context.object, QTime(0, 0)).paintDial(painter, box);
}

void ClockObjectBox::paintChangingLayer(QPainter& painter, const QRectF& box,
                                        const canvas::PreviewContext& context) const {
  ClockPreviewPainter::of(context.object, clockTimeAt(context.timeMs)).paintHands(painter, box);
}

int ClockObjectBox::repaintIntervalMs(const canvas::PreviewContext& context) const {
  // Worked out anew from the context's time, so that a late repaint shortens the next wait instead
  // of shifting all later ones.
  return msUntilNextSecond(context.timeMs);
}

namespace {
const bool registered =
    canvas::registerObjectPreview({"clock"}, [] { return std::make_shared<ClockObjectBox>(); });
}

}  // namespace orbisane::views::previews
