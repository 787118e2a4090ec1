/*
 * Paints a sample list of switchable actions: an optional title, three fixed rows and a footer,
 * stacked from the top of the box. paint() resolves the font, colour and base size once into a
 * ListLook, from which every text line is measured. Each part returns or adds its height to a
 * running top, so the order of drawing is the layout. The object's settings affect the look,
 * title, times and footer wording, but not the rows themselves.
 */
#include "views/previews/EventActionsPreview.h"

#include <QPainter>

#include "core/SmartObject.h"
#include "models/ObjectTypeProperties.h"
#include "theme/Icons.h"
#include "views/canvas/CanvasRules.h"
#include "views/previews/PreviewPaint.h"

namespace orbisane::views::previews {

namespace {

using canvas::textProperty;
using Events = EventActionsProperties;

constexpr QRgb kSwitchedOn = 0xFF2ECC71;

// Sizes are multiples of b, the font size after object and preview scaling. The device is borrowed
// from the painter and must be set before line() is called, which dereferences it.
struct ListLook {
  double b = 0;
  QColor color;
  canvas::ResolvedFont font;
  const QPaintDevice* device = nullptr;

  TextLine line(const QString& text, double size, double opacity) const {
    return measuredLine(text, font, size * b, withOpacity(color, opacity), *device);
  }
};

// Draws one row at the top; returns its height.
double paintRow(QPainter& painter, const QRectF& room, double top, const EventActionSample& sample,
                bool showTime, const ListLook& look) {
  const double b = look.b;
  const double toggle = 2 * b;
  const TextLine name = look.line(QString::fromUtf8(sample.name), 1, 1);
  const TextLine time = look.line(QString::fromUtf8(sample.time), 0.9, 0.7);
  const double height = std::max({name.height, toggle, showTime ? time.height : 0.0});
  double right = room.right() - toggle;
  theme::paintIcon(painter, sample.on ? QStringLiteral("toggle_on") : QStringLiteral("toggle_off"),
                   QRectF(right, top + (height - toggle) / 2, toggle, toggle),
                   sample.on ? QColor::fromRgba(kSwitchedOn) : withOpacity(look.color, 0.5));
  if (showTime) {
    right -= 0.6 * b + time.width;
    drawLine(painter, time, QRectF(right, top + (height - time.height) / 2, time.width, time.height));
  }
  // In a box too narrow for the toggle and time the width would turn negative, so it stops at 0.
  drawElidedLine(painter, QRectF(room.left(), top, std::max(0.0, right - room.left()), height), name.text,
                 name.font, name.color, Qt::AlignLeft);
  return height;
}

}  // namespace

const std::array<EventActionSample, 3>& eventActionSamples() {
  static const std::array<EventActionSample, 3> samples{{
      {"Fajr Adhan", "04:58", true},
      {"Duhr Adhan", "12:10", true},
      {"Asr Adhan", "15:28", false},
  }};
  return samples;
}

QString eventActionsTitle(const SmartObject& object) {
  return object.label.empty() ? QStringLiteral("Action Switches") : QString::fromStdString(object.label);
}

QString eventActionsFooter(const SmartObject& object) {
  // A missing list and an empty one both count as no choice. The count changes only this text:
  // five chosen ids still show three rows.
  const Json* ids = Events::eventActionIds.read(object);
  const std::size_t count = ids != nullptr ? ids->size() : 0;
  if (count == 0) return QStringLiteral("Example rows: a client lists every action of the events");
  return QStringLiteral("Example rows: a client lists the %1 chosen actions").arg(count);
}

void EventActionsPreview::paint(QPainter& painter, const QRectF& box,
                                const canvas::PreviewContext& context) const {
  const SmartObject& object = context.object;
  const ListLook look{Events::fontSize.read(object) * object.scale * context.scale, context.objectTextColor(),
                      canvas::resolveFontFamily(object), painter.device()};
  // Returns before save(), so the painter's save and restore stay paired.
  if (look.b <= 0 || box.width() <= 0) return;
  const double b = look.b;
  painter.save();
  // Intersecting keeps a clip the caller has already set. Rows aren't checked against the bottom
  // of the box, so this clip is what cuts them off.
  painter.setClipRect(box, Qt::IntersectClip);
  double top = box.top();
  if (Events::showLabel.read(object)) {
    const TextLine title = look.line(eventActionsTitle(object), 0.9, 0.75);
    drawElidedLine(painter, QRectF(box.left(), top, box.width(), title.height), title.text, title.font,
                   title.color, Qt::AlignLeft);
    top += title.height + 0.3 * b;
  }
  const bool showTime = Events::showTime.read(object);
  for (const EventActionSample& sample : eventActionSamples()) {
    // Equal space above and below each row: with b = 20 that is 4 pixels each, 8 between rows.
    top += 0.2 * b;
    top += paintRow(painter, box, top, sample, showTime, look) + 0.2 * b;
  }
  const TextLine footer = look.line(eventActionsFooter(object), 0.7, 0.55);
  drawElidedLine(painter, QRectF(box.left(), top, box.width(), footer.height), footer.text, footer.font,
                 footer.color, Qt::AlignLeft);
  painter.restore();
}

namespace {
// The constant exists for its initialiser, which registers the factory while static objects are
// being set up.
const bool registered =
    canvas::registerObjectPreview({"event-actions"}, [] { return std::make_shared<EventActionsPreview>(); });
}

}  // namespace orbisane::views::previews
