/*
 * Draws the card of a graph object: title and range chips, sample curves, axis captions and
 * legend. layoutGraphCard cuts the box into parts, placing the header from the top and the legend
 * and captions from the bottom up, and the plot gets what remains. GraphObjectBox::paint reads the
 * series once for both curves and legend and draws each part into its rectangle, clipped to the
 * box. Layout and painting measure text separately, so they must use the same device and widths.
 * The sizes are constants and do not follow the context's scale.
 */
#include "views/previews/GraphPreview.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <cmath>

#include "core/SmartObject.h"
#include "models/GraphSeries.h"
#include "models/ObjectTypeProperties.h"
#include "theme/Palette.h"
#include "theme/QtColor.h"
#include "utils/ColorText.h"
#include "views/canvas/CanvasRules.h"
#include "views/previews/PreviewPaint.h"

namespace orbisane::views::previews {

namespace {

constexpr QRgb kSampleSeriesColor = 0xFF36C5FF;
constexpr QRgb kCardColor = 0xFFFFFFFF;
constexpr QRgb kTitleColor = 0xFF212121;
constexpr QRgb kChipColor = 0xFFEEEEEE;
constexpr QRgb kChipTextColor = 0xFF616161;
constexpr QRgb kCaptionColor = 0xFF757575;
constexpr QRgb kLegendTextColor = 0xFF424242;
constexpr QRgb kAxisColor = 0xFFD9D9D9;

constexpr double kPadding = 8;
constexpr double kCardRadius = 6;
constexpr double kTitleSize = 13;
constexpr double kChipTextSize = 11;
constexpr double kChipPaddingX = 8;
constexpr double kChipPaddingY = 3;
constexpr double kChipRadius = 4;
constexpr double kChipSpacing = 4;
constexpr double kTitleToChips = 8;
constexpr double kHeaderToPlot = 4;
constexpr double kPlotToAxisRow = 2;
constexpr double kCaptionSize = 10;
constexpr double kToLegend = 4;
constexpr double kLegendSize = 10;
constexpr double kSwatch = 8;
constexpr double kSwatchToText = 4;
constexpr double kLegendSpacing = 10;
constexpr double kLegendRunSpacing = 2;
// With graphSamplePoint's step of 12 the last point lies at x = 92, just inside the axis that ends
// at 96.
constexpr int kPointsPerSeries = 8;

const char* const kRanges[] = {"Day", "Week", "Month"};
constexpr int kMarkedRange = 0;  // "Day" is always the chosen range

const canvas::ResolvedFont kPlainFont{QString(), 400};
const canvas::ResolvedFont kTitleFont{QString(), 600};

// The line colour of a series; light blue when its text does not read.
QColor colorOf(const orbisane::GraphSeries& series) {
  // Text that cannot be parsed yields no colour, and the sample colour takes its place.
  const std::optional<Color> color = object_colors::parseHexColor(series.color());
  return color ? theme::qColorOf(*color) : QColor::fromRgba(kSampleSeriesColor);
}

QString graphTitle(const SmartObject& object) {
  return object.label.empty() ? QStringLiteral("Graph") : QString::fromStdString(object.label);
}

// The axis captions: y at the left, x at the right.
struct AxisCaptions {
  QString left;
  QString right;
  bool any() const { return !left.isEmpty() || !right.isEmpty(); }
};

AxisCaptions axisCaptionsOf(const SmartObject& object) {
  // The order matters: the y caption fills the left field and the x caption the right one.
  return {QString::fromStdString(GraphProperties::yAxisLabel.read(object)),
          QString::fromStdString(GraphProperties::xAxisLabel.read(object))};
}

bool legendShown(const SmartObject& object) { return GraphProperties::showLegend.read(object); }

TextLine chipLine(int index, const QPaintDevice& device) {
  const QColor color = index == kMarkedRange ? QColor(Qt::white) : QColor::fromRgba(kChipTextColor);
  return measuredLine(kRanges[index], kPlainFont, kChipTextSize, color, device);
}

// A text of 20 x 13 gives a chip of 36 x 19.
QSizeF chipSize(const TextLine& line) {
  return {line.width + 2 * kChipPaddingX, line.height + 2 * kChipPaddingY};
}

double headerHeight(const QPaintDevice& device) {
  // Measures a fixed word, so the header's height does not change with the object's label. One
  // chip is enough, since the chips share font and padding.
  const TextLine title = measuredLine("Graph", kTitleFont, kTitleSize, Qt::black, device);
  return std::max(title.height, chipSize(chipLine(0, device)).height());
}

std::vector<TextLine> legendLines(const std::vector<GraphSeries>& series, const QPaintDevice& device) {
  std::vector<TextLine> lines;
  for (const GraphSeries& entry : series) {
    lines.push_back(
        measuredLine(entry.label, kPlainFont, kLegendSize, QColor::fromRgba(kLegendTextColor), device));
  }
  return lines;
}

// The rectangles are relative to the legend's corner. An item is swatch, gap and text: a text 30
// wide makes 8 + 4 + 30 = 42.
std::vector<QRectF> legendItems(const std::vector<TextLine>& lines, double width) {
  std::vector<QSizeF> sizes;
  for (const TextLine& line : lines) {
    sizes.emplace_back(kSwatch + kSwatchToText + line.width, std::max(kSwatch, line.height));
  }
  return wrapLayout(sizes, width, kLegendSpacing, kLegendRunSpacing, true);
}

double extentBelow(const std::vector<QRectF>& rects) {
  // No rectangles give a height of 0.
  double bottom = 0;
  for (const QRectF& rect : rects) bottom = std::max(bottom, rect.bottom());
  return bottom;
}

void paintHeader(QPainter& painter, const QRectF& header, const QString& title) {
  const QPaintDevice& device = *painter.device();
  double right = header.right();
  std::vector<std::pair<QRectF, TextLine>> chips;
  // Chips are placed from the right edge leftwards, so the last range comes first and the row
  // still reads in the order of kRanges.
  for (int i = 2; i >= 0; --i) {
    const TextLine line = chipLine(i, device);
    const QSizeF size = chipSize(line);
    chips.emplace_back(
        QRectF(right - size.width(), header.center().y() - size.height() / 2, size.width(), size.height()),
        line);
    right -= size.width() + kChipSpacing;
  }
  for (const auto& [rect, line] : chips) {
    // The chips are stored in reverse, so the marked one is found by its text and not by its
    // index.
    const bool marked = line.text == kRanges[kMarkedRange];
    paintRoundedCard(painter, rect, kChipRadius,
                     marked ? theme::accentColor() : QColor::fromRgba(kChipColor));
    drawLine(painter, line, placedLineRect(line, rect, Qt::AlignHCenter));
  }
  // After the loop, right lies one chip spacing left of the leftmost chip. That spacing is added
  // back before the title's gap is taken off: a chip starting at 200 leaves right at 196 and ends
  // the title at 192.
  const QRectF titleBox(header.left(), header.top(),
                        std::max(0.0, right + kChipSpacing - kTitleToChips - header.left()), header.height());
  drawElidedLine(painter, titleBox, title, canvas::fontInPixels(kTitleFont, kTitleSize, device),
                 QColor::fromRgba(kTitleColor), Qt::AlignLeft);
}

void paintAxisRow(QPainter& painter, const QRectF& row, const AxisCaptions& captions) {
  const QFont font = canvas::fontInPixels(kPlainFont, kCaptionSize, *painter.device());
  // Each caption is elided within its own half, so long ones cannot run into each other.
  const QRectF half(row.left(), row.top(), row.width() / 2, row.height());
  drawElidedLine(painter, half, captions.left, font, QColor::fromRgba(kCaptionColor), Qt::AlignLeft);
  drawElidedLine(painter, half.translated(row.width() / 2, 0), captions.right, font,
                 QColor::fromRgba(kCaptionColor), Qt::AlignRight);
}

void paintLegend(QPainter& painter, const QRectF& legend, const std::vector<GraphSeries>& series) {
  const std::vector<TextLine> lines = legendLines(series, *painter.device());
  // Wraps at the width that layoutGraphCard used to reserve the height; another width could need
  // more rows than there is room for.
  const std::vector<QRectF> items = legendItems(lines, legend.width());
  for (std::size_t i = 0; i < items.size(); ++i) {
    const QRectF item = items[i].translated(legend.topLeft());
    // Items, lines and series are matched by index, so all three must keep the same order.
    painter.fillRect(QRectF(item.left(), item.center().y() - kSwatch / 2, kSwatch, kSwatch), series[i].color);
    const QRectF text(item.left() + kSwatch + kSwatchToText, item.top(), lines[i].width, item.height());
    drawLine(painter, lines[i], placedLineRect(lines[i], text, Qt::AlignLeft));
  }
}

}  // namespace

std::vector<GraphSeries> graphSeriesOf(const SmartObject& object) {
  std::vector<GraphSeries> series;
  // A null pointer means there is no list, and the sample series below is used.
  if (const Json* list = GraphProperties::series.read(object)) {
    for (const Json& entry : *list) {
      // The qualified name is needed: in this namespace plain GraphSeries is the card's own
      // struct.
      const orbisane::GraphSeries read = drawnGraphSeries(entry);
      QString label = QString::fromStdString(read.label());
      // Each entry adds one series, so the size plus one is the entry's position: an unlabelled
      // third entry becomes "Series 3".
      if (label.isEmpty()) label = QStringLiteral("Series %1").arg(series.size() + 1);
      series.push_back({colorOf(read), label});
    }
  }
  if (series.empty()) series.push_back({QColor::fromRgba(kSampleSeriesColor), QStringLiteral("Series 1")});
  return series;
}

QPointF graphSamplePoint(int seriesIndex, int pointIndex) {
  // The sine keeps y between 34 and 78, above the axis at 80, and the series index shifts the
  // phase so that curves differ. Point 0 of series 0 is (8, 56).
  return {8.0 + 12.0 * pointIndex, 78.0 - (22.0 * std::sin(0.9 * pointIndex + seriesIndex) + 22.0)};
}

void GraphPreviewPainter::paint(QPainter& painter, const QRectF& plot) const {
  if (plot.width() <= 0 || plot.height() <= 0) return;
  // Width and height scale separately, and pens use the mean: a plot of 200 x 90 has factors 2 and
  // 1, so a curve is 1.5 * 1.5 = 2.25 thick.
  const double sx = plot.width() / 100, sy = plot.height() / 90, m = (sx + sy) / 2;
  // Points are mapped one by one instead of scaling the painter, which would also stretch the pens
  // unevenly.
  const auto at = [&](const QPointF& unit) { return plot.topLeft() + QPointF(unit.x() * sx, unit.y() * sy); };
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // Without this a brush left on the painter would fill the area under each curve, as drawPath
  // fills open paths too.
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor::fromRgba(kAxisColor), 0.5 * m));
  painter.drawLine(at({8, 4}), at({8, 80}));
  painter.drawLine(at({8, 80}), at({96, 80}));
  for (std::size_t i = 0; i < series.size(); ++i) {
    QPainterPath curve(at(graphSamplePoint(static_cast<int>(i), 0)));
    for (int j = 1; j < kPointsPerSeries; ++j) curve.lineTo(at(graphSamplePoint(static_cast<int>(i), j)));
    painter.setPen(QPen(series[i].color, 1.5 * m, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(curve);
  }
  painter.restore();
}

GraphCardLayout layoutGraphCard(const SmartObject& object, const QRectF& box, const QPaintDevice& device) {
  GraphCardLayout layout;
  layout.card = box;
  const QRectF inner = box.adjusted(kPadding, kPadding, -kPadding, -kPadding);
  layout.header = QRectF(inner.left(), inner.top(), inner.width(), headerHeight(device));
  // Moves upwards as parts are placed. In a box 200 high it starts at 192; a legend of 14 takes
  // 178 to 192, a caption row of 12 takes 162 to 174, and the plot ends at 160.
  double bottom = inner.bottom();
  if (legendShown(object)) {
    // The height depends on how many rows the items wrap into at the inner width.
    const double height = extentBelow(legendItems(legendLines(graphSeriesOf(object), device), inner.width()));
    layout.legend = QRectF(inner.left(), bottom - height, inner.width(), height);
    bottom -= height + kToLegend;
  }
  if (axisCaptionsOf(object).any()) {
    // A fixed sample with a capital and a descender gives the row one height whatever the captions
    // say.
    const double height = measuredLine("Xy", kPlainFont, kCaptionSize, Qt::black, device).height;
    layout.axisRow = QRectF(inner.left(), bottom - height, inner.width(), height);
    bottom -= height + kPlotToAxisRow;
  }
  const double plotTop = layout.header.bottom() + kHeaderToPlot;
  // In a low box the height stops at 0, and GraphPreviewPainter then draws nothing.
  layout.plot = QRectF(inner.left(), plotTop, inner.width(), std::max(0.0, bottom - plotTop));
  return layout;
}

void GraphObjectBox::paint(QPainter& painter, const QRectF& box,
                           const canvas::PreviewContext& context) const {
  if (box.width() <= 0 || box.height() <= 0) return;
  const SmartObject& object = context.object;
  const GraphCardLayout layout = layoutGraphCard(object, box, *painter.device());
  const std::vector<GraphSeries> series = graphSeriesOf(object);
  painter.save();
  // Intersecting keeps a clip the caller has already set; parts that do not fit a small box are
  // cut at its edge.
  painter.setClipRect(box, Qt::IntersectClip);
  paintRoundedCard(painter, layout.card, kCardRadius, QColor::fromRgba(kCardColor));
  paintHeader(painter, layout.header, graphTitle(object));
  GraphPreviewPainter{series}.paint(painter, layout.plot);
  if (layout.axisRow) paintAxisRow(painter, *layout.axisRow, axisCaptionsOf(object));
  if (layout.legend) paintLegend(painter, *layout.legend, series);
  painter.restore();
}

namespace {
// Initialising this constant registers the preview for the type "graph".
const bool registered =
    canvas::registerObjectPreview({"graph"}, [] { return std::make_shared<GraphObjectBox>(); });
}

}  // namespace orbisane::views::previews
