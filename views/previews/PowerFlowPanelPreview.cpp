/*
 * Paints a still power-flow panel from top to bottom: section discs, period chips, statistics,
 * then the node diagram in whatever height is left. The first three painters get the rectangle
 * from the current top down and return the height they used; paint() moves down by that plus a
 * gap, so the order of the calls sets the layout. Captions, node colours and node positions come
 * from the tables in PowerFlowPanelRules, while the object supplies the chosen period and the
 * figures.
 */
#include "views/previews/PowerFlowPanelPreview.h"

#include <QPainter>

#include <algorithm>
#include <memory>

#include "core/SmartObject.h"
#include "models/ObjectTypeProperties.h"
#include "views/previews/PowerFlowPanelRules.h"
#include "views/previews/PreviewPaint.h"
#include "views/previews/RoundBadge.h"

namespace orbisane::views::previews {

namespace {

using canvas::PreviewContext;
using canvas::ResolvedFont;

// Doubles as the text colour on the light disc and the light chip. The leading FF is the alpha,
// which QColor::fromRgba takes from the value.
constexpr QRgb kPanelColor = 0xFF3F3F3F;
constexpr QRgb kLight = 0xFFEDF3F7;
constexpr QRgb kMuted = 0xFFB7C2C9;
constexpr QRgb kLightGrey = 0xFFCFD6DB;

constexpr int kNormal = 400;
constexpr int kSemiBold = 600;
constexpr int kBold = 700;

// Lengths in design pixels; each is multiplied by the stage scale.
constexpr double kPaddingX = 16;
constexpr double kPaddingY = 14;
constexpr double kSectionGap = 10;
constexpr double kSectionDiameter = 26;
constexpr double kChipPaddingX = 8;
constexpr double kChipPaddingY = 3;
constexpr double kChipGap = 6;
constexpr double kNodeDiameter = 34;
constexpr double kNodeNameGap = 2;
constexpr double kNodeNameWidth = 68;

// Measures on the painter's own device so that the layout agrees with what is drawn there, which
// means the painter must already be active on a device.
TextLine textLine(QPainter& painter, const QString& text, double pixels, int weight, QRgb color) {
  return measuredLine(text, ResolvedFont{QString(), weight}, pixels, QColor::fromRgba(color),
                      *painter.device());
}

// A line centred across the box's width at the given top, cut with an ellipsis.
void drawCentred(QPainter& painter, const TextLine& line, double centreX, double top, double width) {
  // The box is exactly one line high, so the vertical centring inside drawElidedLine leaves the
  // text at the given top.
  drawElidedLine(painter, QRectF(centreX - width / 2, top, width, line.height), line.text, line.font,
                 line.color, Qt::AlignHCenter);
}

// The sections spread over the width, each in an equal slot; returns the row's height.
double paintSections(QPainter& painter, const QRectF& row, double s) {
  const auto& sections = powerFlowSections();
  const double slot = row.width() / sections.size();
  const double diameter = kSectionDiameter * s;
  double height = 0;
  for (std::size_t i = 0; i < sections.size(); ++i) {
    const bool current = i == 0;
    // The half step puts the disc in the middle of its slot: a row 300 wide has slots of 60 and
    // centres at 30, 90, 150, 210 and 270 from its left.
    const double centreX = row.left() + slot * (i + 0.5);
    const QPointF centre(centreX, row.top() + diameter / 2);
    paintDisc(painter, centre, diameter, current ? QColor::fromRgba(kLight) : QColor(255, 255, 255, 26));
    const TextLine letter =
        textLine(painter, sections[i].letter, 11 * s, kBold, current ? kPanelColor : kLightGrey);
    drawCentred(painter, letter, centreX, centre.y() - letter.height / 2, diameter);
    const TextLine name = textLine(painter, sections[i].name, 9 * s, kNormal, kMuted);
    drawCentred(painter, name, centreX, row.top() + diameter + 3 * s, slot);
    // The names share one font and size, so the height from the last pass serves for the whole
    // row.
    height = diameter + 3 * s + name.height;
  }
  return height;
}

// The period chips from the left; returns the row's height.
double paintChips(QPainter& painter, const QRectF& row, double s, const std::string& view) {
  double x = row.left();
  double height = 0;
  for (const PowerFlowPeriod& period : powerFlowPeriods()) {
    // A view that matches no key leaves every chip outlined and none filled.
    const bool chosen = view == period.key;
    const TextLine caption = textLine(painter, period.caption, 10 * s, chosen ? kSemiBold : kNormal,
                                      chosen ? kPanelColor : kLightGrey);
    const QRectF chip(x, row.top(), caption.width + 2 * kChipPaddingX * s,
                      caption.height + 2 * kChipPaddingY * s);
    // Half the height as radius gives the chip fully round ends: a caption 12 high at scale 1
    // makes a chip 18 high with radius 9.
    const double radius = chip.height() / 2;
    if (chosen) {
      paintRoundedCard(painter, chip, radius, QColor::fromRgba(kLight));
    } else {
      // The outline stays 1 wide at any stage scale, unlike the paddings and the text.
      paintRoundedCard(painter, chip, radius, Qt::transparent, QColor(255, 255, 255, 61), 1);
    }
    drawLine(painter, caption,
             QRectF(chip.left() + kChipPaddingX * s, chip.top() + kChipPaddingY * s, caption.width,
                    caption.height));
    // Chips follow one another by their measured widths with no wrapping, so in a narrow panel
    // they run on to the right until the clip set in paint() cuts them.
    x = chip.right() + kChipGap * s;
    height = std::max(height, chip.height());
  }
  return height;
}

// Four equal columns of a caption over its value; returns the row's height.
double paintStatistics(QPainter& painter, const QRectF& row, double s, const SmartObject& object) {
  const auto& statistics = powerFlowStatistics();
  const double column = row.width() / statistics.size();
  double height = 0;
  for (std::size_t i = 0; i < statistics.size(); ++i) {
    const PowerFlowStatistic& statistic = statistics[i];
    // The table holds pointers to property descriptors, so the figure is read from this object at
    // each paint.
    const double value = statistic.value->read(object);
    const TextLine caption = textLine(painter, statistic.caption, 9 * s, kNormal, kLightGrey);
    const TextLine shown =
        textLine(painter, QString::fromStdString(formatWatts(value)), 11 * s, kBold, kLight);
    const double left = row.left() + column * i;
    drawElidedLine(painter, QRectF(left, row.top(), column, caption.height), caption.text, caption.font,
                   caption.color, Qt::AlignLeft);
    // The value sits directly under its caption, and both are cut at the column width so that
    // neither runs into the next column.
    drawElidedLine(painter, QRectF(left, row.top() + caption.height, column, shown.height), shown.text,
                   shown.font, shown.color, Qt::AlignLeft);
    height = caption.height + shown.height;
  }
  return height;
}

// Draws the links first and the discs over them, so each line can run from centre to centre and
// still seem to end at the disc's edge. The points are worked out relative to the area's top-left
// corner.
void paintDiagram(QPainter& painter, const QRectF& area, double s) {
  const QSizeF size = powerFlowDiagramSize(area.size());
  const auto& nodes = powerFlowNodes();
  const auto pointOf = [&](const PowerFlowNode& node) {
    return area.topLeft() + powerFlowNodePoint(node, size);
  };
  // The result is dereferenced without a check against end(), so the node table must keep its
  // Loads entry.
  const PowerFlowNode& loads = *std::find_if(
      nodes.begin(), nodes.end(), [](const PowerFlowNode& n) { return n.id == PowerFlowNodeId::Loads; });
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(Qt::NoBrush);
  for (const PowerFlowNode& node : nodes) {
    // Loads is the end of every link and gets none of its own.
    if (node.id == PowerFlowNodeId::Loads) continue;
    painter.setPen(QPen(withOpacity(QColor::fromRgba(node.color), 0.6), 2));
    painter.drawPath(powerFlowLinkPath(pointOf(node), pointOf(loads)));
  }
  // Drops the pen, brush and antialiasing of the links before the discs and texts are drawn.
  painter.restore();
  const double diameter = kNodeDiameter * s;
  for (const PowerFlowNode& node : nodes) {
    const QPointF centre = pointOf(node);
    paintDisc(painter, centre, diameter, QColor::fromRgba(node.color));
    const TextLine letter = textLine(painter, node.letter, 13 * s, kBold, 0xFFFFFFFF);
    drawCentred(painter, letter, centre.x(), centre.y() - letter.height / 2, diameter);
    const TextLine name = textLine(painter, node.name, 9 * s, kNormal, kLight);
    drawCentred(painter, name, centre.x(), centre.y() + diameter / 2 + kNodeNameGap * s, kNodeNameWidth * s);
  }
}

}  // namespace

void PowerFlowPanelObjectBox::paint(QPainter& painter, const QRectF& box,
                                    const PreviewContext& context) const {
  const double s = context.scale;
  const std::string view = PowerFlowProperties::view.read(context.object);
  painter.save();
  // Intersecting keeps a clip the caller has already set, and cuts rows that are taller or wider
  // than the box.
  painter.setClipRect(box, Qt::IntersectClip);
  painter.fillRect(box, QColor::fromRgba(kPanelColor));
  // A box of 400 by 300 at scale 1 leaves a content area of 368 by 272, starting 16 across and 14
  // down.
  const QRectF content = box.adjusted(kPaddingX * s, kPaddingY * s, -kPaddingX * s, -kPaddingY * s);
  const double gap = kSectionGap * s;
  double y = content.top();
  // Captures y by reference, so each call gives the rectangle from the current top to the
  // content's bottom; y must be advanced before the next row asks for it.
  const auto rowAt = [&] { return QRectF(content.left(), y, content.width(), content.bottom() - y); };
  y += paintSections(painter, rowAt(), s) + gap;
  y += paintChips(painter, rowAt(), s, view) + gap;
  y += paintStatistics(painter, rowAt(), s, context.object) + gap;
  // In a low box the rows above may use up the whole height; the diagram is then left out, as its
  // area would be empty or negative.
  if (content.width() > 0 && content.bottom() > y) paintDiagram(painter, rowAt(), s);
  painter.restore();
}

namespace {
// Initialising this constant performs the registration as the program or library loads. The lambda
// puts off creating the preview until the registry calls it.
const bool registered = canvas::registerObjectPreview(
    {"power-flow-panel"}, [] { return std::make_shared<PowerFlowPanelObjectBox>(); });
}  // namespace

}  // namespace orbisane::views::previews
