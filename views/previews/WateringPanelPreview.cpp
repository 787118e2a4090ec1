/*
 * Paints a still picture of a watering screen from text lines that are measured first and then
 * drawn. The frame is cut into a left column of limited width and a right column that gets the
 * rest; both are filled downwards with a running y that grows by the measured heights, so a taller
 * text moves what follows it. A PanelPen carries the painter and the stage scale through the
 * helpers. The manager supplies its switch and its zones, while the schedule, pump and rain texts
 * are fixed. Zone cards that are too tall are shrunk through the painter's transform.
 */
#include "views/previews/WateringPanelPreview.h"

#include <QPainter>

#include <algorithm>
#include <memory>

#include "models/EngineBlockHolders.h"
#include "views/previews/PreviewPaint.h"
#include "views/previews/RoundBadge.h"
#include "views/previews/WateringZoneLayout.h"

namespace orbisane::views::previews {

namespace {

using canvas::PreviewContext;
using canvas::ResolvedFont;

// Written as alpha, red, green, blue, and read with QColor::fromRgba, which keeps the alpha part.
constexpr QRgb kPanelColor = 0xFFEFEFEF;
constexpr QRgb kGrey = 0xFF8C8C8C;
constexpr QRgb kNearBlack = 0xFF262626;
constexpr QRgb kRingGrey = 0xFFD9D9D9;
constexpr QRgb kCardBorder = 0xFFE3E3E3;
constexpr QRgb kDivider = 0xFFEDEDED;
constexpr QRgb kGreen = 0xFF52C41A;
constexpr QRgb kRed = 0xFFF5222D;
constexpr QRgb kBlue = 0xFF1890FF;

constexpr int kLight = 300;
constexpr int kNormal = 400;
constexpr int kMedium = 500;
constexpr int kSemiBold = 600;
constexpr int kBold = 700;

// Lengths in design pixels; each is multiplied by the stage scale.
constexpr double kPadding = 16;
constexpr double kLeftColumnWidth = 210;
constexpr double kColumnGap = 20;
constexpr double kRingDiameter = 44;
constexpr double kRingWidth = 3;
constexpr double kCardRadius = 4;
constexpr double kCardPadding = 12;
constexpr double kZoneRowPaddingX = 14;
constexpr double kZoneRowPaddingY = 10;
constexpr double kEmptyCardPadding = 14;

// Draws the texts of one preview at the stage scale on the painter's device.
class PanelPen {
 public:
  PanelPen(QPainter& painter, double scale) : painter_(painter), s_(scale) {}

  double s() const { return s_; }
  QPainter& painter() { return painter_; }

  // Takes the size in design pixels and applies the scale here, so callers must not scale it
  // themselves. Measuring against the painter's device makes the widths and heights fit what is
  // drawn there.
  TextLine line(const QString& text, double size, int weight, QRgb color, const QString& family = {}) const {
    return measuredLine(text, ResolvedFont{family, weight}, size * s_, QColor::fromRgba(color),
                        *painter_.device());
  }

  // Draws the line with its top left at the point, cut with an ellipsis at maxWidth.
  void draw(const TextLine& line, const QPointF& topLeft, double maxWidth) {
    // Callers subtract buttons and gaps from the width and can end below zero in a narrow frame;
    // such a width becomes 0 here.
    drawElidedLine(painter_, QRectF(topLeft, QSizeF(std::max(0.0, maxWidth), line.height)), line.text,
                   line.font, line.color, Qt::AlignLeft);
  }

  // Draws the line at the top of a column and returns the height it took.
  double stack(const TextLine& line, const QPointF& topLeft, double maxWidth) {
    draw(line, topLeft, maxWidth);
    return line.height;
  }

 private:
  // Held by reference, so the pen must not outlive the painter.
  QPainter& painter_;
  double s_;
};

// ---- Outlined buttons -------------------------------------------------------------------------------

struct OutlinedButton {
  TextLine caption;
  QSizeF size;
};

OutlinedButton outlinedButton(const PanelPen& pen, const QString& caption, QRgb color) {
  TextLine line = pen.line(caption, 11, kMedium, color);
  // The caption gets 10 design pixels on the left and right and 4 above and below: at scale 2 a
  // caption of 40 by 16 makes a button of 80 by 32. The size has to be taken before the line is
  // moved into the result.
  const QSizeF size(line.width + 2 * 10 * pen.s(), line.height + 2 * 4 * pen.s());
  return {std::move(line), size};
}

void paintOutlinedButton(PanelPen& pen, const OutlinedButton& button, const QPointF& topLeft) {
  const QRectF box(topLeft, button.size);
  QPainter& painter = pen.painter();
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(Qt::NoBrush);
  // The border takes the caption's colour and stays 1 unit wide at every stage scale.
  painter.setPen(QPen(button.caption.color, 1));
  const double radius = 2 * pen.s();
  // Half the border's width is taken off each side, because the stroke is centred on the path and
  // would otherwise reach outside the box.
  painter.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
  painter.restore();
  // Taking off both side paddings leaves the caption its measured width, so it is not cut.
  pen.draw(button.caption, box.topLeft() + QPointF(10 * pen.s(), 4 * pen.s()), box.width() - 20 * pen.s());
}

// ---- Left column ------------------------------------------------------------------------------------

// A grey label followed by its green value on one line.
double paintStatusLine(PanelPen& pen, const QString& label, const QString& value, const QPointF& topLeft,
                       double width) {
  const TextLine caption = pen.line(label, 11, kNormal, kGrey, "Roboto");
  const TextLine shown = pen.line(value, 11, kBold, kGreen, "Roboto");
  pen.draw(caption, topLeft, width);
  // A label wider than the column is cut at the column's edge, and the value is then left with a
  // width of 0.
  const double used = std::min(caption.width, width);
  pen.draw(shown, topLeft + QPointF(used, (caption.height - shown.height) / 2), width - used);
  return std::max(caption.height, shown.height);
}

void paintLeftColumn(PanelPen& pen, const QRectF& column, bool managerEnabled) {
  const double s = pen.s();
  const double width = column.width();
  double y = column.top();
  // Captures y by reference, so each call gives the current position. In the sums below, at() is
  // read before += stores the new y, which puts each text at the old position and moves on
  // afterwards.
  const auto at = [&] { return QPointF(column.left(), y); };

  const double ring = kRingDiameter * s;
  // The point is half a ring right of and below the column's corner, so the ring's outline touches
  // the left edge and the top.
  paintDisc(pen.painter(), at() + QPointF(ring / 2, ring / 2), ring, Qt::transparent,
            QColor::fromRgba(kRingGrey), kRingWidth * s);
  y += kRingDiameter * s + 12 * s;
  y += pen.stack(pen.line("Next Schedule", 10, kNormal, kGrey), at(), width) + 2 * s;
  y += pen.stack(pen.line("Main schedule", 15, kSemiBold, kNearBlack), at(), width) + 2 * s;
  y += pen.stack(pen.line("Starts at 09:30", 11, kNormal, kGrey), at(), width) + 16 * s;
  y += pen.stack(pen.line("Watering history of last week", 10, kNormal, kGrey), at(), width) + 12 * s;

  const OutlinedButton stop = outlinedButton(pen, "Stop All", kRed);
  const OutlinedButton toggle = outlinedButton(pen, wateringToggleCaption(managerEnabled), kBlue);
  paintOutlinedButton(pen, stop, at());
  // Placed by the measured width of the first button, so a longer caption there moves this one to
  // the right.
  paintOutlinedButton(pen, toggle, at() + QPointF(stop.size.width() + 8 * s, 0));
  y += std::max(stop.size.height(), toggle.size.height()) + 16 * s;

  y += paintStatusLine(pen, "Watering schedule: ", wateringScheduleStatus(managerEnabled), at(), width) +
       6 * s;
  y += paintStatusLine(pen, "Pump feedback: ", "PUMP IS OFF", at(), width) + 6 * s;
  // Nothing follows in this column, so the returned height is not needed.
  paintStatusLine(pen, "Rain detection: ", "No rain", at(), width);
}

// ---- Zones --------------------------------------------------------------------------------------------

struct ZoneRowTexts {
  TextLine name;
  TextLine status;
  TextLine minutes;
};

// Shared by measuring and painting, so that the row height and the drawn row rest on the same
// fonts. Only the name and the minutes come from the zone; the status text is the same for every
// zone.
ZoneRowTexts zoneRowTexts(const PanelPen& pen, const WateringZone& zone) {
  return {pen.line(QString::fromStdString(zone.name()), 14, kSemiBold, kNearBlack),
          pen.line("Enabled", 11, kSemiBold, kGreen),
          pen.line(wateringZoneMinutes(zone.defaultTime()), 12, kNormal, kGrey)};
}

// Gives all rows one height, taken from a default zone, since only the line heights of name and
// status count. With lines of 18 and 14 at scale 1 that is 2 * 10 + 18 + 14 = 52.
double zoneRowHeight(const PanelPen& pen) {
  const ZoneRowTexts sample = zoneRowTexts(pen, WateringZone());
  return 2 * kZoneRowPaddingY * pen.s() + sample.name.height + sample.status.height;
}

void paintZoneRow(PanelPen& pen, const WateringZone& zone, const QRectF& row) {
  const double s = pen.s();
  const ZoneRowTexts texts = zoneRowTexts(pen, zone);
  const QRectF inner =
      row.adjusted(kZoneRowPaddingX * s, kZoneRowPaddingY * s, -kZoneRowPaddingX * s, -kZoneRowPaddingY * s);
  // The minutes get their room first and sit at the right edge, centred over the row's height;
  // name and status share what is left. With 160 inside the padding and minutes 45 wide, at scale
  // 1 the name may take 160 - 45 - 8 = 107.
  const double minutesWidth = std::min(texts.minutes.width, inner.width());
  pen.draw(texts.minutes,
           QPointF(inner.right() - minutesWidth, inner.center().y() - texts.minutes.height / 2),
           minutesWidth);
  const double nameWidth = std::max(0.0, inner.width() - minutesWidth - 8 * s);
  pen.draw(texts.name, inner.topLeft(), nameWidth);
  pen.draw(texts.status, inner.topLeft() + QPointF(0, texts.name.height), nameWidth);
}

void paintNoZones(PanelPen& pen, const QRectF& area) {
  const double s = pen.s();
  const TextLine text = pen.line("No zones configured.", 12, kNormal, kGrey);
  const double padding = kEmptyCardPadding * s;
  // The card is as high as its one line of text needs, not as high as the area.
  const QRectF card(area.topLeft(), QSizeF(area.width(), text.height + 2 * padding));
  paintRoundedCard(pen.painter(), card, kCardRadius * s, Qt::white);
  pen.draw(text, card.topLeft() + QPointF(padding, padding), card.width() - 2 * padding);
}

void paintZoneArea(PanelPen& pen, const QRectF& area, const std::vector<WateringZone>& zones) {
  // The headings above can use up the column's height, which leaves a zero or negative height
  // here.
  if (area.width() <= 0 || area.height() <= 0) return;
  if (zones.empty()) {
    paintNoZones(pen, area);
    return;
  }
  const double s = pen.s();
  // Already contains the stage scale, so the layout must not apply it again.
  const double rowHeight = zoneRowHeight(pen);
  const WateringZoneCards layout =
      wateringZoneCards(static_cast<int>(zones.size()), area.size(), s, rowHeight);
  QPainter& painter = pen.painter();
  painter.save();
  // Set before the transform changes, because the area is given in the outer coordinates.
  // Intersecting keeps the clip to the frame that paint() has set.
  painter.setClipRect(area, Qt::IntersectClip);
  // The cards are laid out from (0, 0). Moving before scaling leaves the area's corner in place,
  // so the cards shrink towards its top left.
  painter.translate(area.topLeft());
  painter.scale(layout.fit, layout.fit);
  const int perColumn = layout.columns.zonesPerColumn;
  for (std::size_t column = 0; column < layout.cards.size(); ++column) {
    const QRectF& card = layout.cards[column];
    paintRoundedCard(painter, card, kCardRadius * s, Qt::white);
    for (int row = 0; row < perColumn; ++row) {
      // Zones run down one column before the next begins. With 7 zones at 3 per column, the third
      // column starts at index 6, and its second row would be index 7, which ends the loop.
      const std::size_t index = column * perColumn + row;
      if (index >= zones.size()) break;
      // The added 1 must match the divider width that the layout counts into a card's height. Rows
      // of 59 then start at 0, 60 and 120, and the third ends at 179, the height of a three-row
      // card.
      const QRectF rowBox(card.left(), card.top() + row * (rowHeight + 1), card.width(), rowHeight);
      // Fills the 1-unit gap above the row; the first row has no gap.
      if (row > 0)
        painter.fillRect(QRectF(card.left(), rowBox.top() - 1, card.width(), 1), QColor::fromRgba(kDivider));
      paintZoneRow(pen, zones[index], rowBox);
    }
  }
  painter.restore();
}

// ---- Right column -------------------------------------------------------------------------------------

// A title in the light heading style; returns its height.
double paintHeading(PanelPen& pen, const QString& title, const QPointF& topLeft, double width) {
  return pen.stack(pen.line(title, 20, kLight, kGrey), topLeft, width);
}

double paintScheduleHeader(PanelPen& pen, const QRectF& column) {
  const OutlinedButton edit = outlinedButton(pen, "Edit Schedule", kBlue);
  const TextLine title = pen.line("Schedule", 20, kLight, kGrey);
  const double height = std::max(title.height, edit.size.height());
  // Keeps the button at the right edge, but not left of the column's start. In a column narrower
  // than the button, the title's width falls below zero and draw() turns it into 0.
  const double buttonLeft = std::max(column.left(), column.right() - edit.size.width());
  pen.draw(title, QPointF(column.left(), column.top() + (height - title.height) / 2),
           buttonLeft - column.left() - 8 * pen.s());
  paintOutlinedButton(pen, edit, QPointF(buttonLeft, column.top() + (height - edit.size.height()) / 2));
  return height;
}

double paintScheduleCard(PanelPen& pen, const QRectF& column, double top) {
  const double s = pen.s();
  const double padding = kCardPadding * s;
  const TextLine name = pen.line("Main schedule", 14, kSemiBold, kNearBlack);
  const TextLine times = pen.line("09:30 - 20 mins - Every day", 11, kNormal, kGrey);
  const OutlinedButton start = outlinedButton(pen, "Start", kBlue);
  // The content is as high as the taller of the two text lines together and the button; the other
  // is centred against it.
  const double inner = std::max(name.height + times.height, start.size.height());
  const QRectF card(column.left(), top, column.width(), inner + 2 * padding);
  paintRoundedCard(pen.painter(), card, kCardRadius * s, Qt::white, QColor::fromRgba(kCardBorder), 1);
  const double buttonLeft = std::max(card.left() + padding, card.right() - padding - start.size.width());
  // One padding lies before the text and one between text and button. In a card 300 wide at scale
  // 1 with a button 50 wide, the button starts at 300 - 12 - 50 = 238, and the text may take 238 -
  // 24 = 214.
  const double textWidth = buttonLeft - card.left() - 2 * padding;
  const double textTop = card.top() + padding + (inner - name.height - times.height) / 2;
  pen.draw(name, QPointF(card.left() + padding, textTop), textWidth);
  pen.draw(times, QPointF(card.left() + padding, textTop + name.height), textWidth);
  paintOutlinedButton(pen, start,
                      QPointF(buttonLeft, card.top() + padding + (inner - start.size.height()) / 2));
  return card.height();
}

void paintRightColumn(PanelPen& pen, const QRectF& column, const std::vector<WateringZone>& zones) {
  // In a narrow frame the left column and the gap can take the whole width.
  if (column.width() <= 0) return;
  const double s = pen.s();
  double y = column.top();
  y += paintScheduleHeader(pen, column) + 12 * s;
  y += paintScheduleCard(pen, column, y) + 16 * s;
  y += paintHeading(pen, "Zones", QPointF(column.left(), y), column.width()) + 12 * s;
  // The zones get whatever height is left down to the column's bottom.
  paintZoneArea(pen, QRectF(column.left(), y, column.width(), column.bottom() - y), zones);
}

}  // namespace

QString wateringToggleCaption(bool managerEnabled) { return managerEnabled ? "Disable" : "Enable"; }

QString wateringScheduleStatus(bool managerEnabled) { return managerEnabled ? "ENABLED" : "DISABLED"; }

QString wateringZoneMinutes(int defaultTime) { return QString::number(defaultTime) + " mins"; }

void WateringPanelObjectBox::paint(QPainter& painter, const QRectF& box,
                                   const PreviewContext& context) const {
  const WateringManagerSettings& manager = context.engines.wateringManager;
  const double s = context.scale;
  painter.save();
  // Texts and buttons may run past a small frame, so everything is cut at the box, within any clip
  // already set.
  painter.setClipRect(box, Qt::IntersectClip);
  painter.fillRect(box, QColor::fromRgba(kPanelColor));
  const QRectF content = box.adjusted(kPadding * s, kPadding * s, -kPadding * s, -kPadding * s);
  PanelPen pen(painter, s);
  const QRectF left(content.topLeft(),
                    QSizeF(std::min(kLeftColumnWidth * s, content.width()), content.height()));
  paintLeftColumn(pen, left, manager.enabled());
  const double rightLeft = left.right() + kColumnGap * s;
  paintRightColumn(pen, QRectF(rightLeft, content.top(), content.right() - rightLeft, content.height()),
                   manager.zones());
  painter.restore();
}

namespace {
// The initialiser does the work: it registers the factory during static initialisation, without a
// call from elsewhere.
const bool registered = canvas::registerObjectPreview(
    {"irrigation-panel"}, [] { return std::make_shared<WateringPanelObjectBox>(); });
}  // namespace

}  // namespace orbisane::views::previews
