#pragma once

#include <optional>
#include <string>

#include <QColor>
#include <QTime>

#include "orbisane_app_export.h"
#include "views/canvas/ObjectPreview.h"

class QPainter;
class QRectF;

namespace orbisane {
struct SmartObject;
}

// The analogue clock of "clock" objects: a face drawn in the object's colours that shows the local
// wall-clock time of the frame. The hour and minute hands move smoothly; the second hand jumps once a
// second.
namespace orbisane::views::previews {

// The clock's own colour rule (object_colors::parseClockHexColor of utils/ColorText.h, which the clock
// form reads by too) as Qt paints it: the first "#" is removed wherever it stands; six digits are an
// opaque RRGGBB, more digits are RRGGBBAA with the opacity last. Short forms are not expanded ("#FFF" is
// 0x000FFF). Nothing for an empty or non-hexadecimal text.
ORBISANE_APP_EXPORT std::optional<QColor> parseClockHexColor(const std::optional<std::string>& text);

// The angles of the three hands in radians, clockwise from twelve o'clock.
struct ClockHandAngles {
  double hour = 0;
  double minute = 0;
  double second = 0;
};
ORBISANE_APP_EXPORT ClockHandAngles clockHandAngles(const QTime& time);

// The local wall-clock time at a moment (milliseconds since the epoch), in whole seconds.
ORBISANE_APP_EXPORT QTime clockTimeAt(qint64 timeMs);

// Milliseconds from the moment until the shown second changes (1 ... 1000).
ORBISANE_APP_EXPORT int msUntilNextSecond(qint64 timeMs);

// Everything the face shows; two equal values draw the same face.
struct ORBISANE_APP_EXPORT ClockPreviewPainter {
  QTime time;
  QColor circleColor;
  QColor secondHandColor;
  QColor dialColor;
  double secondHandThickness = 1.2;
  bool roundCap = true;

  // The face of the object's colours at the time.
  static ClockPreviewPainter of(const SmartObject& object, const QTime& time);

  // Draws the face centred in the box in a 100 x 100 unit frame scaled to the box's smaller side: the
  // dial, which does not change over time, then the hands.
  void paint(QPainter& painter, const QRectF& box) const;
  void paintDial(QPainter& painter, const QRectF& box) const;
  void paintHands(QPainter& painter, const QRectF& box) const;

  bool operator==(const ClockPreviewPainter&) const = default;

 private:
  // Sets the painter up for the 100 x 100 unit frame in the box; false when the box is empty.
  static bool enterFrame(QPainter& painter, const QRectF& box);
  static void drawHand(QPainter& painter, const QColor& color, double angle, double length, double width,
                       bool round = true);
};

// The "clock" preview. It changes only when the shown second does, so it asks the canvas for a
// repaint exactly then; its dial is a still layer that the canvas keeps.
class ORBISANE_APP_EXPORT ClockObjectBox : public canvas::ObjectPreview {
 public:
  void paint(QPainter& painter, const QRectF& box, const canvas::PreviewContext& context) const override;
  int repaintIntervalMs(const canvas::PreviewContext& context) const override;
  bool hasStillLayer() const override { return true; }
  void paintStillLayer(QPainter& painter, const QRectF& box,
                       const canvas::PreviewContext& context) const override;
  void paintChangingLayer(QPainter& painter, const QRectF& box,
                          const canvas::PreviewContext& context) const override;
};

}  // namespace orbisane::views::previews
