/*
 * Previews a state action: it picks the feedback state to show, then draws either that state's
 * text on at most two lines or its image with a hanging caption. Values missing from the state, or
 * of the wrong JSON type, fall back to the object's own properties or to defaults. Blinking is
 * computed from the context's time and a start time remembered per object id under a mutex.
 * Painting records that start, while the repaint interval only looks it up, so asking when to
 * repaint does not restart the rhythm.
 */
#include "views/previews/StateActionObjectBox.h"

#include "models/FeedbackStates.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>

#include "core/SmartObject.h"
#include "models/ObjectTypeProperties.h"
#include "theme/Icons.h"
#include "theme/QtColor.h"
#include "utils/ColorText.h"
#include "utils/JsonRead.h"
#include "utils/Text.h"
#include "views/canvas/CanvasRules.h"
#include "views/previews/HangingCaption.h"
#include "views/previews/PreviewPaint.h"

namespace orbisane::views::previews {

namespace {

using canvas::PreviewContext;
using StateAction = StateActionProperties;
constexpr double kImageInset = 2;
constexpr QRgb kIconColor = 0xFFFFD740;
// The lower limit keeps the halved interval at 50 ms or more, so the divisions by it cannot hit
// zero.
constexpr std::int64_t kMinPeriod = 100;
// Half of this limit still fits an int, which makes the cast in intervalMs lossless.
constexpr std::int64_t kMaxPeriod = 1073741824;

// A value of a feedback state, or nullptr when the state or the key is missing or null.
const Json* stateValue(const Json* state, std::string_view key) {
  if (state == nullptr) return nullptr;
  const auto found = state->find(key);
  return found == state->end() || found->is_null() ? nullptr : &*found;
}

// A value of another type counts as missing: a number stored under a text key gives no text, and
// the caller's fallback applies.
std::optional<std::string> stateText(const Json* state, std::string_view key) {
  const Json* value = stateValue(state, key);
  return value && value->is_string() ? std::optional(value->get<std::string>()) : std::nullopt;
}

std::optional<double> stateNumber(const Json* state, std::string_view key) {
  const Json* value = stateValue(state, key);
  return value && value->is_number() ? std::optional(value->get<double>()) : std::nullopt;
}

bool stateFlag(const Json* state, std::string_view key) {
  const Json* value = stateValue(state, key);
  return value && value->is_boolean() && value->get<bool>();
}

bool isTextType(const SmartObject& object) { return StateAction::stateActionType.read(object) == "Text"; }

// ---- Text type ------------------------------------------------------------------------------------

struct StateText {
  QStringList lines;
  QFont font;
  QColor color;
  // Both metrics come from the font on the device given to stateTextOf. A line's baseline lies at
  // its top plus the ascent.
  double lineHeight = 0;
  double ascent = 0;
  Qt::Alignment alignment = Qt::AlignLeft;
};

// Case and surrounding blanks are ignored, so " Center " centres; an unknown value falls back to
// left.
Qt::Alignment stateTextAlignment(const SmartObject& object) {
  const std::string alignment = text::toLowerAscii(text::trim(StateAction::valueTextAlignment.read(object)));
  if (alignment == "right") return Qt::AlignRight;
  if (alignment == "center") return Qt::AlignHCenter;
  return Qt::AlignLeft;
}

// The state's own colour wins when it parses; a missing or unreadable one gives way to the
// object's text colour.
QColor stateTextColor(const Json* state, const SmartObject& object) {
  if (auto color = object_colors::parseRgb(stateText(state, "textColor"))) return theme::qColorOf(*color);
  return rgbColorProperty(object, CommonProperties::textColor);
}

// Resolves text, font and colour and breaks the lines in one place, so that painting and bounds
// follow the same rules. They differ only in the device: the painter's own for drawing, a
// measuring one for bounds.
StateText stateTextOf(const Json* state, const PreviewContext& context, double width,
                      const QPaintDevice& device) {
  const SmartObject& object = context.object;
  std::string text = stateText(state, "text").value_or("");
  // An empty state text counts as missing too, and the object's label takes its place.
  if (text.empty()) text = object.label;
  // The state's size replaces the object's before scaling: 20 at a stage scale of 1.5 gives 30
  // pixels.
  const double size =
      stateNumber(state, "fontSize").value_or(StateAction::fontSize.read(object)) * context.scale;
  // The state's `fontFamily` counts only while its `customFont` flag is true; otherwise the
  // object's font is used.
  const canvas::ResolvedFont family = stateFlag(state, "customFont")
                                          ? canvas::resolveFontFamily(stateText(state, "fontFamily"))
                                          : canvas::resolveFontFamily(object);
  StateText result;
  result.font = canvas::fontInPixels(family, size, device);
  result.color = stateTextColor(state, object);
  result.alignment = stateTextAlignment(object);
  const QFontMetricsF metrics(result.font, &device);
  result.lineHeight = metrics.height();
  result.ascent = metrics.ascent();
  result.lines = twoLineText(QString::fromStdString(text), result.font, width, device);
  return result;
}

QRectF textBlockRect(const StateText& text, const QRectF& box) {
  // The block may be taller than the frame: two lines of 18 make 36, which in a frame from 0 to 20
  // run from -8 to 28. No lines give a rectangle of zero height.
  const double height = text.lineHeight * text.lines.size();
  return {box.left(), box.center().y() - height / 2, box.width(), height};
}

void paintStateText(QPainter& painter, const StateText& text, const QRectF& box) {
  const QFontMetricsF metrics(text.font, painter.device());
  double top = textBlockRect(text, box).top();
  painter.setFont(text.font);
  painter.setPen(text.color);
  for (const QString& line : text.lines) {
    const double width = metrics.horizontalAdvance(line);
    double left = box.left();
    if (text.alignment & Qt::AlignRight) left = box.right() - width;
    if (text.alignment & Qt::AlignHCenter) left = box.center().x() - width / 2;
    // drawText takes the baseline, not the top of the line, hence the added ascent.
    painter.drawText(QPointF(left, top + text.ascent), line);
    top += text.lineHeight;
  }
}

// ---- Graphic type ---------------------------------------------------------------------------------

std::optional<HangingCaption> stateCaption(const PreviewContext& context, const QPaintDevice& device) {
  const SmartObject& object = context.object;
  const std::string position = StateAction::labelPosition.read(object);
  // Checked first, so that a disabled label is not measured at all.
  if (position == "Disabled") return std::nullopt;
  std::optional<HangingCaption> caption = objectCaption(context, device);
  if (!caption) return std::nullopt;
  // In screen pixels: the offset does not follow the stage scale.
  caption->offset = CaptionProperties::labelOffsetY.read(object);
  // Any position other than "Top" and "Disabled" hangs the caption below the frame.
  caption->above = position == "Top";
  return caption;
}

void paintGraphic(QPainter& painter, const Json* state, const QRectF& box, const PreviewContext& context) {
  const std::string path = stateText(state, "imageAssetPath").value_or("");
  if (path.empty()) {
    theme::paintIcon(painter, "rule", box, QColor::fromRgba(kIconColor));
  } else {
    // The inset applies on each side, so a frame of 40 by 40 leaves 36 by 36 for the image. The
    // icon above uses the whole frame.
    paintClipart(painter, box.adjusted(kImageInset, kImageInset, -kImageInset, -kImageInset),
                 QString::fromStdString(path),
                 controlImageFit(CommonProperties::imageFitting.read(context.object)));
  }
  if (const std::optional<HangingCaption> caption = stateCaption(context, *painter.device())) {
    caption->paint(painter, box);
  }
}

}  // namespace

// Painting, bounds and blinking all choose their state here, so they agree on it. A null result is
// allowed: the state readers treat it as a state without values.
const Json* resolveActiveFeedbackState(const SmartObject& object) {
  return feedback_states::shownState(object);
}

// ---- Blinking -------------------------------------------------------------------------------------

BlinkingOpacity BlinkingOpacity::of(const Json* state) {
  BlinkingOpacity blink;
  blink.flashing = stateFlag(state, "flashingState");
  // A missing or non-numeric timing leaves the default period in place. The period is kept
  // unclamped, so comparing two settings compares the raw input; intervalMs applies the limits.
  if (const Json* timing = stateValue(state, "flashingTiming"); timing && timing->is_number()) {
    blink.period = saturatingInteger<std::int64_t>(*timing);
  }
  return blink;
}

int BlinkingOpacity::intervalMs() const {
  // A period of 500 gives 250 ms, 101 gives 50, and 0 is first raised to 100 and also gives 50.
  return static_cast<int>(std::clamp(period, kMinPeriod, kMaxPeriod) / 2);
}

bool BlinkingOpacity::dimmedAfter(std::int64_t elapsedMs) const {
  if (!flashing || elapsedMs < 0) return false;
  // Odd intervals are dimmed. With a period of 500, 0 to 249 ms is undimmed, 250 to 499 dimmed,
  // and 600 / 250 = 2 is undimmed again.
  return (elapsedMs / intervalMs()) % 2 == 1;
}

int BlinkingOpacity::msToNextFlip(std::int64_t elapsedMs) const {
  if (!flashing) return 0;
  const int interval = intervalMs();
  if (elapsedMs < 0) return interval;
  // With a period of 500, 600 ms leaves 250 - 100 = 150. Exactly on a flip the result is a whole
  // interval, so it is never 0 while flashing.
  return static_cast<int>(interval - elapsedMs % interval);
}

QStringList twoLineText(const QString& text, const QFont& font, double width, const QPaintDevice& device) {
  if (text.isEmpty()) return {};
  QTextLayout layout(text, font, const_cast<QPaintDevice*>(&device));
  QTextOption option;
  // Breaks between words where possible, and inside a word only when it is wider than the line.
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  layout.beginLayout();
  QStringList lines;
  int secondStart = -1;
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(std::max(0.0, width));
    if (lines.size() == 1) secondStart = line.textStart();
    // A third layout line is created only to learn that the text does not fit. The second line is
    // then rebuilt from its start to the end of the text, with runs of whitespace collapsed, and
    // elided to the width.
    if (lines.size() == 2) {
      // More text follows: the second line takes the rest, cut with an ellipsis.
      const QFontMetricsF metrics(font, const_cast<QPaintDevice*>(&device));
      lines[1] = metrics.elidedText(text.mid(secondStart).simplified(), Qt::ElideRight, std::max(0.0, width));
      break;
    }
    lines.append(text.mid(line.textStart(), line.textLength()).trimmed());
  }
  layout.endLayout();
  return lines;
}

// ---- The preview ----------------------------------------------------------------------------------

std::int64_t StateActionObjectBox::blinkStart(const SmartObject& object, const BlinkingOpacity& blink,
                                              std::int64_t nowMs) const {
  const std::lock_guard lock(blinkMutex_);
  // An existing entry keeps its start, so repeated paints continue the same rhythm; only an
  // object's first call stores the current time.
  auto [entry, added] = blinkStarts_.try_emplace(object.id, BlinkStart{blink, nowMs});
  // A different period restarts the blinking at the current time, so the new rhythm begins
  // undimmed.
  if (!added && !(entry->second.blink == blink)) entry->second = {blink, nowMs};
  return entry->second.startMs;
}

// Looks up without inserting. A start stored for other settings counts as unknown, because the
// next paint will replace it.
std::optional<std::int64_t> StateActionObjectBox::knownBlinkStart(const SmartObject& object,
                                                                  const BlinkingOpacity& blink) const {
  const std::lock_guard lock(blinkMutex_);
  const auto found = blinkStarts_.find(object.id);
  if (found == blinkStarts_.end() || !(found->second.blink == blink)) return std::nullopt;
  return found->second.startMs;
}

bool StateActionObjectBox::dimmedAt(const PreviewContext& context) const {
  const BlinkingOpacity blink = BlinkingOpacity::of(resolveActiveFeedbackState(context.object));
  if (!blink.flashing) return false;
  // The first call for an object stores its start as a side effect, so the elapsed time is 0 and
  // the content is undimmed.
  return blink.dimmedAfter(context.timeMs - blinkStart(context.object, blink, context.timeMs));
}

void StateActionObjectBox::paint(QPainter& painter, const QRectF& box, const PreviewContext& context) const {
  const Json* state = resolveActiveFeedbackState(context.object);
  painter.save();
  // Multiplied with the painter's current opacity, so a caller's own fading is kept: 0.5 becomes
  // 0.09.
  if (dimmedAt(context)) painter.setOpacity(painter.opacity() * BlinkingOpacity::kDimmedOpacity);
  if (isTextType(context.object)) {
    paintStateText(painter, stateTextOf(state, context, box.width(), *painter.device()), box);
  } else {
    paintGraphic(painter, state, box, context);
  }
  painter.restore();
}

QRectF StateActionObjectBox::paintedBounds(const QRectF& box, const PreviewContext& context) const {
  if (isTextType(context.object)) {
    const Json* state = resolveActiveFeedbackState(context.object);
    // United with the frame because two lines can reach above and below it.
    return box.united(textBlockRect(stateTextOf(state, context, box.width(), measuringDevice()), box));
  }
  return boundsWithCaption(box, stateCaption(context, measuringDevice()));
}

int StateActionObjectBox::repaintIntervalMs(const PreviewContext& context) const {
  const BlinkingOpacity blink = BlinkingOpacity::of(resolveActiveFeedbackState(context.object));
  if (!blink.flashing) return 0;
  const std::optional<std::int64_t> start = knownBlinkStart(context.object, blink);
  // Before the first paint there is no start, so a whole interval is returned. With a period of
  // 500, a start at 1000 and a time of 1600, the next flip is 150 ms away.
  return start ? blink.msToNextFlip(context.timeMs - *start) : blink.intervalMs();
}

namespace {

const bool registered =
    canvas::registerObjectPreview({"state-action"}, [] { return std::make_shared<StateActionObjectBox>(); });

}  // namespace

}  // namespace orbisane::views::previews
