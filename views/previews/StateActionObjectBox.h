#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

#include <QFont>
#include <QStringList>

#include "core/Json.h"
#include "models/ObjectTypeProperties.h"
#include "orbisane_app_export.h"
#include "views/canvas/ObjectPreview.h"

class QPaintDevice;

namespace orbisane {
struct SmartObject;
}

namespace orbisane::views::previews {

// The feedback state a state action shows: the first state whose `id` is `previewStateId`, else the
// first whose `name` is `imageDisplayState` (when that is not empty), else the first state. Only the
// entries of `feedbackStates` that are maps count. Nothing when there are none.
ORBISANE_APP_EXPORT const Json* resolveActiveFeedbackState(const SmartObject& object);

// The flashing of a state action's content: on or off, and the period input in milliseconds.
struct ORBISANE_APP_EXPORT BlinkingOpacity {
  static constexpr double kDimmedOpacity = 0.18;
  static constexpr auto kDefaultPeriod =
      static_cast<std::int64_t>(FeedbackStateProperties::flashingTiming.initial());

  bool flashing = false;
  std::int64_t period = kDefaultPeriod;

  // The flashing of the active state (off, 500 ms, when there is none).
  static BlinkingOpacity of(const Json* state);

  // The time between two flips: the period clamped to 100 .. 2^30, halved (integer division).
  int intervalMs() const;
  // Whether the content is dimmed `elapsedMs` after the blinking (re)started: it starts undimmed and
  // flips every interval. Never dimmed while flashing is off.
  bool dimmedAfter(std::int64_t elapsedMs) const;
  // The time from `elapsedMs` to the next flip (0 while flashing is off).
  int msToNextFlip(std::int64_t elapsedMs) const;

  bool operator==(const BlinkingOpacity&) const = default;
};

// The lines of a state action's text: wrapped to the width, at most two, the second cut with an
// ellipsis when more text follows.
ORBISANE_APP_EXPORT QStringList twoLineText(const QString& text, const QFont& font, double width,
                                            const QPaintDevice& device);

// A state action: the active feedback state's image (or an amber rule icon) with the label hung
// above or below the frame, or, in the "Text" type, the state's text; flashing when the state says so.
class ORBISANE_APP_EXPORT StateActionObjectBox : public canvas::ObjectPreview {
 public:
  void paint(QPainter& painter, const QRectF& box, const canvas::PreviewContext& context) const override;
  QRectF paintedBounds(const QRectF& box, const canvas::PreviewContext& context) const override;
  int repaintIntervalMs(const canvas::PreviewContext& context) const override;

  // Whether the object's content is drawn dimmed at the context's time. The blinking of an object
  // starts undimmed when it is first drawn and again whenever its flashing settings change.
  bool dimmedAt(const canvas::PreviewContext& context) const;

 private:
  struct BlinkStart {
    BlinkingOpacity blink;
    std::int64_t startMs = 0;
  };
  // The start of each object's blinking, by object id; only painting moves it.
  std::int64_t blinkStart(const SmartObject& object, const BlinkingOpacity& blink, std::int64_t nowMs) const;
  std::optional<std::int64_t> knownBlinkStart(const SmartObject& object, const BlinkingOpacity& blink) const;

  mutable std::mutex blinkMutex_;
  mutable std::map<std::string, BlinkStart, std::less<>> blinkStarts_;
};

}  // namespace orbisane::views::previews
