/*
 * Turns the monitor's settings into a flat list of items, places these as a tree and paints the
 * result. Items refer to each other by id, so the list is first given usable ids and parents, and
 * the layout then measures subtrees and sets one centre per id. Positions and sizes are in the
 * diagram's own units; one painter transform fits them to the box, so the drawing helpers use
 * fixed sizes. Cables go first, then discs and labels over them. Parents can form a loop, which
 * both the measuring and the placing must bring to an end.
 */
#include "views/previews/NetworkDiagramPreview.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextLayout>

#include <algorithm>
#include <array>
#include <functional>
#include <set>
#include <string_view>

#include "models/NetworkMonitorSettings.h"
#include "theme/Icons.h"
#include "theme/PanelFontScope.h"
#include "utils/JsonRead.h"
#include "utils/Text.h"
#include "views/previews/PreviewPaint.h"
#include "views/previews/RoundBadge.h"

namespace orbisane::views::previews {

namespace {

constexpr std::string_view kInternetId = "internet";
constexpr double kMargin = 12;
constexpr double kCentreTop = 34;
// Room from the deepest level's top to the diagram's bottom. The disc's centre is 34 down, which
// leaves 74 for half the disc (22), the gap (4) and a two-line label (27.3).
constexpr double kBottomAllowance = 108;
constexpr double kDiscSize = 44;
constexpr double kIconSize = 24;
// The turn lies under a two-line label, which ends about 53 below the parent's centre, and above
// the child's disc, which starts at 112 - 22 = 90.
constexpr double kCableDrop = 68;  // below the parent's centre, where the cable turns
constexpr double kLabelGap = 4;
constexpr double kLabelSize = 11;
constexpr double kLabelLineHeight = 1.15;
constexpr double kChipPaddingX = 5;
constexpr double kChipPaddingY = 1;
constexpr double kChipRadius = 6;
constexpr QRgb kMonitoredColor = 0xFF2ECC71;
constexpr QRgb kUnmonitoredColor = 0xFF9E9E9E;

QColor baseColor(bool monitored) { return QColor::fromRgba(monitored ? kMonitoredColor : kUnmonitoredColor); }

// Blends the colour channels linearly, 0 giving the first colour and 1 the second; the alpha stays
// that of the first.
QColor mixed(const QColor& from, const QColor& to, double amount) {
  return QColor::fromRgbF(from.redF() + (to.redF() - from.redF()) * amount,
                          from.greenF() + (to.greenF() - from.greenF()) * amount,
                          from.blueF() + (to.blueF() - from.blueF()) * amount, from.alphaF());
}

// ---- Layout ----

class LayoutBuilder {
 public:
  // Two passes, because a child may be listed before its parent: isRoot needs the full set of ids
  // to tell an unknown parent from a later one. The list is kept by reference and must outlive the
  // builder.
  explicit LayoutBuilder(const std::vector<NetworkDiagramItem>& items) : items_(items) {
    for (const NetworkDiagramItem& item : items) ids_.insert(item.id);
    for (const NetworkDiagramItem& item : items) {
      if (isRoot(item)) continue;
      childrenOf(*item.parentId).push_back(item.id);
    }
  }

  // Gives each root a slot as wide as its subtree, from left to right. A root with three leaves
  // followed by a lone root gets slots at 12 and 12 + 312 = 324, and the width becomes 324 + 104 +
  // 12 = 440. With no items the size is 24 by 108.
  NetworkDiagramLayout build() {
    double x = kMargin;
    for (const NetworkDiagramItem& item : items_) {
      if (!isRoot(item)) continue;
      place(item.id, x, 0);
      x += widthOf(item.id);
    }
    // Only items in a loop of parents are left.
    for (const NetworkDiagramItem& item : items_) {
      // Placing one member of a loop also places what hangs below it, so later members may already
      // have a centre.
      if (layout_.centres.count(item.id)) continue;
      place(item.id, x, 0);
      x += kNetworkNodeWidth;
    }
    layout_.width = x + kMargin;
    layout_.height = deepest_ * kNetworkLevelHeight + kBottomAllowance;
    // Moves the result out of the member, so a builder is good for one build.
    return std::move(layout_);
  }

 private:
  // The test for a missing parent has to come first, as the other two dereference it. The
  // constructor relies on this as well: an item that is no root has a parent id to read.
  bool isRoot(const NetworkDiagramItem& item) const {
    return !item.parentId || *item.parentId == item.id || !ids_.count(*item.parentId);
  }

  // Finds or adds the parent's entry; the linear search over a vector keeps the order in which
  // parents were met. The reference lasts only until another parent is added, because growing the
  // vector can move its entries.
  std::vector<std::string>& childrenOf(const std::string& parent) {
    for (auto& [id, children] : layout_.children) {
      if (id == parent) return children;
    }
    return layout_.children.emplace_back(parent, std::vector<std::string>{}).second;
  }

  // Lookup that adds nothing, so measuring and placing leave the list of parents as the
  // constructor built it. Null means a leaf.
  const std::vector<std::string>* knownChildren(const std::string& parent) const {
    for (const auto& [id, children] : layout_.children) {
      if (id == parent) return &children;
    }
    return nullptr;
  }

  // Width of the slot for an item and its descendants, remembered per id so that repeated
  // questions from build and place don't walk the subtree again.
  double widthOf(const std::string& id) {
    if (const auto known = widths_.find(id); known != widths_.end()) return known->second;
    widths_[id] = kNetworkNodeWidth;  // ends a loop of parents
    double sum = 0;
    if (const auto* children = knownChildren(id)) {
      for (const std::string& child : *children) sum += widthOf(child);
    }
    // Replaces the provisional width. A leaf keeps 104, one child that is a leaf also gives 104,
    // and three leaves give 312.
    return widths_[id] = std::max(kNetworkNodeWidth, sum);
  }

  // Places the children first and then the item above them, since its x depends on theirs. With
  // left = 12 and three leaves, the children stand at 64, 168 and 272 and the parent at 168.
  void place(const std::string& id, double left, int depth) {
    // An item in progress counts as placed, so that a loop of parents ends.
    if (layout_.centres.count(id) || !placing_.insert(id).second) return;
    deepest_ = std::max(deepest_, depth);
    // Children that are neither placed nor in progress. Those left out get no slot here, otherwise
    // a loop would leave a hole in the row.
    std::vector<std::string> open;
    if (const auto* children = knownChildren(id)) {
      for (const std::string& child : *children) {
        if (!layout_.centres.count(child) && !placing_.count(child)) open.push_back(child);
      }
    }
    double sum = 0;
    for (const std::string& child : open) sum += widthOf(child);
    // In a tree without loops the children fill the slot exactly and this starts at left; the
    // offset centres the row when some children were left out.
    double x = left + (widthOf(id) - sum) / 2;
    for (const std::string& child : open) {
      place(child, x, depth + 1);
      x += widthOf(child);
    }
    std::vector<double> placed;
    for (const std::string& child : open) {
      if (const auto at = layout_.centres.find(child); at != layout_.centres.end())
        placed.push_back(at->second.x());
    }
    // Midway between the first and last child, which need not be the middle of the slot. At left =
    // 12, a child with two leaves and a leaf beside it stand at 116 and 272, so the parent goes to
    // 194, not 168.
    const double centreX = placed.empty() ? left + widthOf(id) / 2 : (placed.front() + placed.back()) / 2;
    layout_.centres[id] = QPointF(centreX, depth * kNetworkLevelHeight + kCentreTop);
    // Dropped only after the centre is stored, so the id is covered by one of the two checks at
    // the top throughout.
    placing_.erase(id);
  }

  const std::vector<NetworkDiagramItem>& items_;
  std::set<std::string> ids_;
  std::map<std::string, double> widths_;
  // Ids on the current path of recursion, from the slot's top item down.
  std::set<std::string> placing_;
  int deepest_ = 0;
  NetworkDiagramLayout layout_;
};

// ---- Drawing ----

void paintCables(QPainter& painter, const NetworkDiagramLayout& layout,
                 const std::map<std::string, const NetworkDiagramItem*>& items) {
  painter.save();
  for (const auto& [parent, children] : layout.children) {
    const auto from = layout.centres.find(parent);
    if (from == layout.centres.end()) continue;
    for (const std::string& child : children) {
      const auto to = layout.centres.find(child);
      const auto item = items.find(child);
      if (to == layout.centres.end() || item == items.end()) continue;
      // Down from the parent's disc, across, and down to the child's disc. From (168, 34) to (64,
      // 146) the points are (168, 56), (168, 102), (64, 102) and (64, 124).
      QPainterPath path(QPointF(from->second.x(), from->second.y() + kDiscSize / 2));
      path.lineTo(from->second.x(), from->second.y() + kCableDrop);
      path.lineTo(to->second.x(), from->second.y() + kCableDrop);
      path.lineTo(to->second.x(), to->second.y() - kDiscSize / 2);
      // The wide stroke takes the colour of the child's state, not the parent's; the thin white
      // one must follow it to show as a highlight along its middle.
      painter.strokePath(path, QPen(withOpacity(baseColor(item->second->monitored), 0.95), 4.5, Qt::SolidLine,
                                    Qt::RoundCap, Qt::RoundJoin));
      painter.strokePath(path,
                         QPen(withOpacity(Qt::white, 0.55), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
  }
  painter.restore();
}

void paintNodeDisc(QPainter& painter, const QPointF& centre, const NetworkDiagramItem& item) {
  const QColor base = baseColor(item.monitored);
  const double half = kDiscSize / 2;
  paintDiscShadow(painter, centre, kDiscSize, withOpacity(Qt::black, 0.4), QPointF(0, 2), 5);
  // The bright spot sits up and left of the centre, by 7.7 and 8.8, so that the disc looks lit
  // from that side and darkens towards the opposite edge.
  QRadialGradient gradient(centre + QPointF(-0.35 * half, -0.4 * half), 0.95 * kDiscSize);
  gradient.setColorAt(0, mixed(base, Qt::white, 0.35));
  gradient.setColorAt(0.5, base);
  gradient.setColorAt(1, mixed(base, Qt::black, 0.3));
  painter.save();
  painter.setPen(Qt::NoPen);
  painter.setBrush(gradient);
  painter.drawEllipse(centre, half, half);
  painter.restore();
  // The transparent fill leaves the gradient visible and adds just the white rim.
  paintDisc(painter, centre, kDiscSize, Qt::transparent, withOpacity(Qt::white, 0.7), 1.5);
  const QString icon = item.type == kInternetId ? QStringLiteral("public") : networkNodeIcon(item.type);
  theme::paintIcon(painter, icon,
                   QRectF(centre.x() - kIconSize / 2, centre.y() - kIconSize / 2, kIconSize, kIconSize),
                   Qt::white);
}

// The label broken at word boundaries into at most two lines, the second cut with an ellipsis.
QStringList labelLines(const QString& text, const QFont& font, double width, const QPaintDevice& device) {
  QTextLayout layout(text, font, const_cast<QPaintDevice*>(&device));
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  layout.beginLayout();
  // Only the first line is laid out. Its length tells where the remaining text begins, and that
  // remainder is shortened as one piece for the second line.
  QTextLine first = layout.createLine();
  if (!first.isValid()) {
    layout.endLayout();
    return {};
  }
  // The width must be set before the line's length is read, as it decides where the text breaks.
  first.setLineWidth(width);
  layout.endLayout();
  const QString head = text.mid(first.textStart(), first.textLength()).trimmed();
  const QString rest = text.mid(first.textStart() + first.textLength()).trimmed();
  if (rest.isEmpty()) return {head};
  return {head, QFontMetricsF(font, &device).elidedText(rest, Qt::ElideRight, width)};
}

void paintNodeLabel(QPainter& painter, const QPointF& centre, const NetworkDiagramItem& item,
                    const QColor& textColor, const QString& family) {
  const QPaintDevice& device = *painter.device();
  const QFont font = canvas::fontInPixels({family, 600}, kLabelSize, device);
  const double room = kNetworkNodeWidth - 2 * kChipPaddingX;
  const QStringList lines = labelLines(item.label, font, room, device);
  if (lines.isEmpty()) return;
  const QFontMetricsF metrics(font, &device);
  double textWidth = 0;
  for (const QString& line : lines) textWidth = std::max(textWidth, metrics.horizontalAdvance(line));
  // Caps the chip at 94 + 2 * 5 = 104, the width of one node, so that it stays inside its own
  // slot.
  textWidth = std::min(textWidth, room);
  const double lineHeight = kLabelSize * kLabelLineHeight;
  const QRectF chip(centre.x() - textWidth / 2 - kChipPaddingX, centre.y() + kDiscSize / 2 + kLabelGap,
                    textWidth + 2 * kChipPaddingX, lines.size() * lineHeight + 2 * kChipPaddingY);
  // Light text gets a dark chip and dark text a light one. Both colours are translucent, and
  // fromRgba keeps that alpha where the plain QRgb constructor would drop it.
  const QColor chipColor =
      theme::relativeLuminance(textColor) > 0.5 ? QColor::fromRgba(0xAA000000) : QColor::fromRgba(0xCCFFFFFF);
  paintRoundedCard(painter, chip, kChipRadius, chipColor);
  painter.save();
  painter.setFont(font);
  painter.setPen(item.monitored ? textColor : withOpacity(textColor, 0.55));
  double top = chip.top() + kChipPaddingY;
  for (const QString& line : lines) {
    // The rows are 11 * 1.15 = 12.65 high, which can be less than a font's own line height;
    // without TextDontClip tall glyphs could be cut.
    painter.drawText(QRectF(chip.left(), top, chip.width(), lineHeight),
                     Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip, line);
    top += lineHeight;
  }
  painter.restore();
}

}  // namespace

QString networkNodeDisplayName(const NetworkNode& node) { return QString::fromStdString(node.displayName()); }

QString networkNodeIcon(const std::string& type) {
  // The qualification is needed: the bare name would find this function again and recurse. The
  // view's size is passed along because a string_view need not end in a null character.
  const std::string_view icon = orbisane::networkNodeIcon(type);
  return QString::fromUtf8(icon.data(), static_cast<qsizetype>(icon.size()));
}

std::vector<NetworkDiagramItem> networkDiagramItems(const NetworkMonitorSettings& settings) {
  const bool internet = settings.internetEnabled();
  std::vector<NetworkDiagramItem> items;
  if (internet)
    items.push_back({std::string(kInternetId), std::nullopt, QStringLiteral("Internet"), "internet", true});
  std::set<std::string> nodeIds;
  std::vector<NetworkDiagramItem> nodes;
  int index = 0;
  for (const NetworkNode& node : settings.nodes()) {
    ++index;
    NetworkDiagramItem item;
    item.id = node.id();
    // A node stored with an empty id: a stand-in that no real id looks like keeps it apart.
    if (item.id.empty()) item.id = "\x1fnode-" + std::to_string(index);
    item.parentId = node.parentId();
    item.label = networkNodeDisplayName(node);
    item.type = node.type();
    item.monitored = node.enabled();
    // Collected for the whole list before parents are judged, since a node may name a parent that
    // comes later.
    nodeIds.insert(item.id);
    nodes.push_back(std::move(item));
  }
  for (NetworkDiagramItem& item : nodes) {
    // The internet's id is not in nodeIds, so a node that names it as parent counts as loose too,
    // unless a node bears that id. It is tied to the internet again below, or moves to the top
    // when the check is off.
    const bool hangsLoose = !item.parentId || *item.parentId == item.id || !nodeIds.count(*item.parentId);
    if (hangsLoose) {
      item.parentId = internet ? std::optional(std::string(kInternetId)) : std::nullopt;
    }
    items.push_back(std::move(item));
  }
  return items;
}

NetworkDiagramLayout networkDiagramLayout(const std::vector<NetworkDiagramItem>& items) {
  return LayoutBuilder(items).build();
}

void paintNetworkDiagram(QPainter& painter, const QRectF& box, const NetworkMonitorSettings& settings,
                         const QColor& textColor, const QString& family) {
  const std::vector<NetworkDiagramItem> items = networkDiagramItems(settings);
  const NetworkDiagramLayout layout = networkDiagramLayout(items);
  if (layout.width <= 0 || layout.height <= 0 || box.width() <= 0 || box.height() <= 0) return;
  // Holds pointers into items, so that list must stay unchanged while the cables are drawn. Where
  // an id occurs twice, the first item is kept.
  std::map<std::string, const NetworkDiagramItem*> byId;
  for (const NetworkDiagramItem& item : items) byId.emplace(item.id, &item);

  // A layout of 440 by 220 in a box of 220 by 200 gives min(1, 0.5, 0.91) = 0.5.
  const double fit = std::min({1.0, box.width() / layout.width, box.height() / layout.height});
  painter.save();
  // Translating before scaling keeps this offset in the box's units; what is drawn afterwards is
  // in layout units.
  painter.translate(box.center().x() - layout.width * fit / 2, box.top());
  painter.scale(fit, fit);
  paintCables(painter, layout, byId);
  for (const NetworkDiagramItem& item : items) {
    const auto centre = layout.centres.find(item.id);
    if (centre == layout.centres.end()) continue;
    paintNodeDisc(painter, centre->second, item);
    paintNodeLabel(painter, centre->second, item, textColor, family);
  }
  painter.restore();
}

}  // namespace orbisane::views::previews
