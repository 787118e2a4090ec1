/*
 * Paints a translucent rounded box and stacks its contents from the top: the optional label, a
 * status line, then the diagram or, without nodes, a hint. A running y position links the parts,
 * each moving it down by the height it used. The font size factor scales the texts here, while the
 * corner, insets and gap stay fixed and the diagram fits itself into the room that is left. The
 * type is registered under "network-tree" during static initialisation.
 */
#include "views/previews/NetworkTreePreview.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include "core/SmartObject.h"
#include "models/EngineBlockHolders.h"
#include "models/ObjectTypeProperties.h"
#include "utils/Text.h"
#include "views/canvas/CanvasRules.h"
#include "views/previews/NetworkDiagramPreview.h"
#include "views/previews/PreviewPaint.h"

namespace orbisane::views::previews {

namespace {

using canvas::textProperty;
using Tree = NetworkTreeProperties;

constexpr double kCornerRadius = 8;
constexpr double kInset = 8;
constexpr double kLabelSize = 11;
constexpr double kStatusSize = 13;
constexpr double kHintSize = 11;
constexpr double kStatusGap = 6;
constexpr QRgb kBoxColor = 0x33000000;

// A text that wraps at word boundaries within the width, drawn from the top; returns its height.
double paintParagraph(QPainter& painter, const QRectF& room, const QString& text, const QFont& font,
                      const QColor& color) {
  // The same flags serve measuring and drawing; otherwise the text could wrap differently from the
  // height returned.
  const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
  // The huge height lets the text take as many lines as its width demands. The height of the room
  // passed in is ignored, which is why callers give 0.
  const QRectF needed = QFontMetricsF(font, painter.device())
                            .boundingRect(QRectF(room.left(), room.top(), room.width(), 1e6), flags, text);
  painter.save();
  painter.setFont(font);
  painter.setPen(color);
  painter.drawText(QRectF(room.left(), room.top(), room.width(), needed.height()), flags, text);
  painter.restore();
  return needed.height();
}

}  // namespace

// Looks at whether there are nodes and whether the internet check is on, not at the result of a
// check.
QString networkTreeStatusText(const NetworkMonitorSettings& settings) {
  if (settings.nodes().empty()) return QStringLiteral("No nodes yet");
  return settings.internetEnabled() ? QStringLiteral("All nodes OK · Internet OK")
                                    : QStringLiteral("All nodes OK");
}

QString networkTreeEmptyHint() {
  return QStringLiteral(
      "Draw the tree in Server > Internal services > Network Monitor > Network tree and devices.");
}

// With an initial size of 15, a font size of 30 gives 2 and a status line of 26.
double networkTreeTextFactor(const SmartObject& object) {
  return Tree::fontSize.read(object) / Tree::fontSize.initial();
}

void NetworkTreePreview::paint(QPainter& painter, const QRectF& box,
                               const canvas::PreviewContext& context) const {
  const SmartObject& object = context.object;
  const NetworkMonitorSettings& monitor = context.engines.networkMonitor;
  QPainterPath outline;
  outline.addRoundedRect(box, kCornerRadius, kCornerRadius);
  painter.save();
  painter.fillPath(outline, QColor::fromRgba(kBoxColor));
  // Intersects with the clip already set, so text too long for the box ends at its rounded edge
  // without reaching outside an outer clip. The restore at the end lifts it.
  painter.setClipPath(outline, Qt::IntersectClip);

  const QRectF room = box.adjusted(kInset, kInset, -kInset, -kInset);
  const double k = networkTreeTextFactor(object);
  const QColor color = context.objectTextColor();
  const QColor dimmed = withOpacity(color, 0.6);
  // The family of the object's font throughout; the weights are the box's own.
  const QString family = canvas::resolveFontFamily(object).family;
  const QPaintDevice& device = *painter.device();
  double top = room.top();

  const std::string label = text::trim(object.label);
  // A factor of zero or less leaves out the texts, as they would have no valid font size; the
  // diagram is still drawn.
  if (Tree::showLabel.read(object) && !label.empty() && k > 0) {
    top += paintParagraph(painter, QRectF(room.left(), top, room.width(), 0), QString::fromStdString(label),
                          canvas::fontInPixels({family, 400}, kLabelSize * k, device), dimmed);
  }
  if (k > 0) {
    const TextLine status =
        measuredLine(networkTreeStatusText(monitor), {family, 600}, kStatusSize * k, color, device);
    // The measured line supplies height and font, but drawing goes through the eliding call
    // because the text may be wider than the room.
    drawElidedLine(painter, QRectF(room.left(), top, room.width(), status.height), status.text, status.font,
                   status.color, Qt::AlignLeft);
    top += status.height;
  }
  top += kStatusGap;

  if (monitor.nodes().empty()) {
    if (k > 0) {
      paintParagraph(painter, QRectF(room.left(), top, room.width(), 0), networkTreeEmptyHint(),
                     canvas::fontInPixels({family, 400}, kHintSize * k, device), dimmed);
    }
  } else {
    // Gets the height left under the texts. If they used it up, the height is not positive and
    // paintNetworkDiagram returns without drawing.
    paintNetworkDiagram(painter, QRectF(room.left(), top, room.width(), room.bottom() - top), monitor, color,
                        family);
  }
  painter.restore();
}

namespace {
const bool registered =
    canvas::registerObjectPreview({"network-tree"}, [] { return std::make_shared<NetworkTreePreview>(); });
}

}  // namespace orbisane::views::previews
