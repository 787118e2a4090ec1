/*
 * Draws one block of the logic canvas: the box first, then three centred lines of text, then the
 * port captions at the left edge. The captions decide how far the text column moves right, so
 * leftInset and paint take them from the same function. Fonts come from a cache shared by the
 * boxes, keyed by device resolution, size and weight.
 */
#include "views/logic/LogicNodeBoxPainter.h"

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>

#include "models/LogicNode.h"
#include "utils/Text.h"
#include "views/logic/LogicCanvasColours.h"
#include "views/logic/LogicCanvasScene.h"

namespace orbisane::views::logic {

namespace {

constexpr double kCornerRadius = 6;
constexpr double kBorder = 1.5;
constexpr double kSelectedBorder = 2;
constexpr double kCaptionLeft = 11;
constexpr double kCaptionRise = 6;

// The interface font at a size in logical pixels (fractions kept), made once per size and device.
const QFont& fontOf(const QPainter& painter, double pixels, QFont::Weight weight) {
  // References into a std::map stay valid while other entries are added, so fontOf can hand them
  // out.
  static std::map<std::tuple<int, double, int>, QFont> fonts;
  const int dpi = painter.device() ? painter.device()->logicalDpiY() : 96;
  auto [found, made] = fonts.try_emplace({dpi, pixels, int(weight)});
  if (made) {
    // Pixels to points at the device's resolution: 12 pixels are 9 points at 96 dots per inch and
    // 7.2 at 120. The lower bound of 1 avoids a division by zero.
    found->second.setPointSizeF(pixels * 72.0 / std::max(1, dpi));
    found->second.setWeight(weight);
  }
  return found->second;
}

// Rounded to the nearest step of 255: an opacity of 0.45 gives 114.75, so 115.
QColor blackAt(double opacity) { return QColor(0, 0, 0, static_cast<int>(opacity * 255 + 0.5)); }

QString qt(const std::string& text) { return QString::fromStdString(text); }

std::vector<std::string> captionsOf(const LogicSceneNode& node) {
  if (node.layout.portCount < 2) return {};
  return logicInputPortLabels(*node.node, node.layout.portCount);
}

struct Line {
  QString text;
  QFont font;
  QColor colour;
};

void paintLines(QPainter& painter, const std::vector<Line>& lines, const QRectF& column) {
  double total = 0;
  for (const Line& line : lines) total += QFontMetricsF(line.font).height();
  // Centres the stack of lines; when it is taller than the column the offset is negative and it
  // sticks out equally above and below.
  double top = column.top() + (column.height() - total) / 2;
  for (const Line& line : lines) {
    const QFontMetricsF metrics(line.font);
    painter.setFont(line.font);
    painter.setPen(line.colour);
    const QString shown = metrics.elidedText(line.text, Qt::ElideRight, column.width());
    painter.drawText(QRectF(column.left(), top, column.width(), metrics.height()), Qt::AlignCenter, shown);
    top += metrics.height();
  }
}

void paintCaptions(QPainter& painter, const LogicSceneNode& node, const std::vector<std::string>& captions) {
  if (captions.empty()) return;
  const QFont& font = fontOf(painter, 9, QFont::Normal);
  const QFontMetricsF metrics(font);
  painter.setFont(font);
  painter.setPen(blackAt(0.45));
  const auto caption = [&](const std::string& text, double offset) {
    painter.drawText(
        QPointF(node.node->x() + kCaptionLeft, node.node->y() + offset - kCaptionRise + metrics.ascent()),
        qt(text));
  };
  // Ports count from 1, the captions from 0.
  for (int k = 1; k <= static_cast<int>(captions.size()); ++k)
    caption(captions[k - 1], node.layout.inputY(k));
  if (node.layout.hasGate) caption("Gate", node.layout.gateY());
}

}  // namespace

double LogicNodeBoxPainter::leftInset(const LogicSceneNode& node) {
  const std::vector<std::string> captions = captionsOf(node);
  if (captions.empty()) return kInset;
  std::size_t longest = 0;
  for (const std::string& caption : captions) longest = std::max(longest, text::characterCount(caption));
  // A longest caption of 4 characters gives 5 * 4 + 14 = 34.
  return 5.0 * static_cast<double>(longest) + 14;
}

void LogicNodeBoxPainter::paint(QPainter& painter, const LogicSceneNode& node, bool selected) {
  const LogicNode& block = *node.node;
  const QRectF box(block.x(), block.y(), LogicGeometry::kNodeWidth, node.layout.height);
  const QColor colour = logicColour(node.colour);
  // The hint, brush, pen and font set from here on are undone by restore, so they do not leak into
  // what is drawn next.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(Qt::white);
  painter.setPen(selected ? QPen(logicAccent(), kSelectedBorder) : QPen(colour, kBorder));
  painter.drawRoundedRect(box, kCornerRadius, kCornerRadius);
  const double left = leftInset(node);
  const QRectF column = box.adjusted(left, kInset, -kInset, -kInset);
  paintLines(painter,
             {{qt(block.category()), fontOf(painter, 9, QFont::DemiBold), colour},
              {qt(getLogicNodeDisplayLabel(block)), fontOf(painter, 12.5, QFont::DemiBold), Qt::black},
              {qt(getLogicNodeTechnicalLabel(block)), fontOf(painter, 10, QFont::Normal), blackAt(0.54)}},
             column);
  paintCaptions(painter, node, captionsOf(node));
  painter.restore();
}

}  // namespace orbisane::views::logic
