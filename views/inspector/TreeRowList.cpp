/*
 * Draws the visible part of a list of fixed-height rows and turns presses, arrow keys and pointer
 * moves into highlights, toggles and tooltips. The geometry rests on rowRect and its inverse
 * rowAt, which both take in the scroll position, so painting and hit testing agree. Rows arrive
 * through setRows, which also rebuilds the node index and the scroll range. The highlight and the
 * collapsed nodes are kept by node id and so outlive a rebuild. A toggle or tap ends in a callback
 * that may replace the rows, so row numbers and references taken before it are stale after it.
 */
#include "views/inspector/TreeRowList.h"

#include <algorithm>

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScrollBar>
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>

#include "theme/Fonts.h"
#include "theme/Icons.h"
#include "theme/Palette.h"
#include "views/inspector/GatewayTreeRows.h"

namespace orbisane::views::inspector {

namespace {

const QColor kText(0x1F, 0x24, 0x30);
const QColor kIcon(0x5B, 0x61, 0x70);
const QColor kLine(0xA4, 0xA9, 0xB6);
const QColor kEnabled(0x1E, 0x8E, 0x4E);
const QColor kDisabled(0x8A, 0x8F, 0x9C);
constexpr int kBadgeGap = 8;
constexpr int kBadgePadding = 5;
constexpr int kExpanderSlack = 3;  // the expander takes taps a little around its box

QPen dashedPen() {
  QPen pen(kLine, 1);
  pen.setDashPattern({2, 2});  // 2-pixel dashes every 4 pixels
  return pen;
}

QFont rowFont() { return theme::pixelSized(theme::monospaceFont(), 13); }
QFont badgeFont() { return theme::pixelSized(theme::monospaceFont(), 11); }

}  // namespace

TreeRowList::TreeRowList(Style style, TreeTap onTap, std::function<void()> onCollapsedChanged,
                         QWidget* parent)
    : QAbstractScrollArea(parent),
      style_(style),
      onTap_(std::move(onTap)),
      onCollapsedChanged_(std::move(onCollapsedChanged)) {
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  verticalScrollBar()->setSingleStep(kRowHeight);
  viewport()->setMouseTracking(true);
  viewport()->setBackgroundRole(QPalette::Base);
  tooltipTimer_ = new QTimer(this);
  tooltipTimer_->setSingleShot(true);
  tooltipTimer_->setInterval(kTooltipDelayMs);
  connect(tooltipTimer_, &QTimer::timeout, this, [this] { showRowTooltip(); });
}

void TreeRowList::setRows(TreeRows rows) {
  rows_ = std::move(rows);
  // The old keys view node ids that went with the old rows, so the index is refilled from the new
  // ones. Changing a nodeId or resizing rows_ elsewhere would leave keys dangling.
  rowOfNode_.clear();
  rowOfNode_.reserve(rows_.size());
  for (std::size_t row = 0; row < rows_.size(); ++row) {
    rowOfNode_.try_emplace(rows_[row].nodeId, static_cast<int>(row));  // the first row of a node counts
  }
  updateScrollRange();
  viewport()->update();
}

void TreeRowList::setRowText(const std::string& nodeId, std::string text) {
  const int row = rowOf(nodeId);
  if (row < 0 || rows_[static_cast<std::size_t>(row)].text == text) return;
  rows_[static_cast<std::size_t>(row)].text = std::move(text);
  viewport()->update(rowRect(row));
}

void TreeRowList::setHighlight(std::optional<std::string> nodeId) {
  if (highlight_ == nodeId) return;
  // Only the row that loses the highlight and the row that takes it are drawn again.
  updateRowOf(highlight_);
  highlight_ = std::move(nodeId);
  updateRowOf(highlight_);
}

void TreeRowList::updateRowOf(const std::optional<std::string>& nodeId) {
  if (!nodeId) return;
  const int row = rowOf(*nodeId);
  if (row >= 0) viewport()->update(rowRect(row));
}

int TreeRowList::rowOf(const std::string& nodeId) const {
  const auto found = rowOfNode_.find(nodeId);
  return found == rowOfNode_.end() ? -1 : found->second;
}

// The row number is not checked. With the list scrolled by 10, row 3 has its top at 4 + 3 * 24 -
// 10 = 66.
QRect TreeRowList::rowRect(int row) const {
  return QRect(0, kMargin + row * kRowHeight - verticalScrollBar()->value(), viewport()->width(), kRowHeight);
}

// Where the expander begins. By depth, a row at depth 2 starts at 8 + 2 * 20 = 48. By guides, two
// guide columns and a connector column, which a depth above 0 adds, give 8 + 40 + 20 = 68.
int TreeRowList::leadingWidth(const TreeRow& row) const {
  if (style_.indent == Indent::ByDepth) return kInset + kIndent * row.depth;
  return kInset + kIndent * static_cast<int>(row.guides.size()) + (row.depth > 0 ? kIndent : 0);
}

QRect TreeRowList::expanderRect(int row) const {
  const QRect box = rowRect(row);
  const int x = leadingWidth(rows_[static_cast<std::size_t>(row)]);
  return QRect(x, box.top() + (kRowHeight - kExpander) / 2, kExpander, kExpander);
}

// The inverse of rowRect: scrolled by 10, y = 70 gives 70 + 10 - 4 = 76, and 76 / 24 is row 3. The
// result is -1 in the top margin and below the last row.
int TreeRowList::rowAt(int y) const {
  const int content = y + verticalScrollBar()->value() - kMargin;
  // Tested before the division, which rounds towards zero: -3 / 24 would be 0 and make the top
  // margin part of the first row.
  if (content < 0) return -1;
  const int row = content / kRowHeight;
  return row < static_cast<int>(rows_.size()) ? row : -1;
}

// Must run when the row count or the viewport height changes. Ten rows take 2 * 4 + 240 = 248
// pixels, so a viewport of 200 scrolls from 0 to 48; a list that fits does not scroll.
void TreeRowList::updateScrollRange() {
  const int content = 2 * kMargin + static_cast<int>(rows_.size()) * kRowHeight;
  verticalScrollBar()->setRange(0, std::max(0, content - viewport()->height()));
  verticalScrollBar()->setPageStep(viewport()->height());
}

void TreeRowList::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  updateScrollRange();
}

void TreeRowList::scrollToCentre(int row) {
  QScrollBar* bar = verticalScrollBar();
  // Puts the row's middle at the viewport's middle: row 10 in a viewport of 200 gives 4 + 240 + 12
  // - 100 = 156. The clamp below leaves rows near either end off centre.
  const int target = kMargin + row * kRowHeight + kRowHeight / 2 - viewport()->height() / 2;
  // Two animations would fight over the bar's value. A stopped or finished one deletes itself, and
  // the QPointer then reads null.
  if (scrolling_) scrolling_->stop();
  auto* animation = new QPropertyAnimation(bar, "value", this);
  animation->setDuration(kScrollMs);
  animation->setEndValue(std::clamp(target, bar->minimum(), bar->maximum()));
  animation->start(QAbstractAnimation::DeleteWhenStopped);
  scrolling_ = animation;
}

void TreeRowList::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QPoint at = event->position().toPoint();
  const int row = rowAt(at.y());
  if (row < 0) return;
  const QRect expander =
      expanderRect(row).adjusted(-kExpanderSlack, -kExpanderSlack, kExpanderSlack, kExpanderSlack);
  if (rows_[static_cast<std::size_t>(row)].hasChildren && expander.contains(at)) {
    toggle(row);
  } else {
    tap(row);
  }
}

void TreeRowList::keyPressEvent(QKeyEvent* event) {
  const int step = event->key() == Qt::Key_Down ? 1 : event->key() == Qt::Key_Up ? -1 : 0;
  if (step == 0 || event->modifiers() != Qt::NoModifier || rows_.empty()) {
    QAbstractScrollArea::keyPressEvent(event);
    return;
  }
  event->accept();
  const int current = highlight_ ? rowOf(*highlight_) : -1;
  const int last = static_cast<int>(rows_.size()) - 1;
  // With no highlighted row shown, Down starts at the first row and Up at the last. At either end
  // the clamp gives the current row again, and the tree is not told of it.
  const int next = current < 0 ? (step > 0 ? 0 : last) : std::clamp(current + step, 0, last);
  if (next == current) return;
  const std::string nodeId = rows_[static_cast<std::size_t>(next)].nodeId;
  tap(next);
  // The tree may have built its rows anew for the selection.
  if (const int shown = rowOf(nodeId); shown >= 0) scrollIntoView(shown);
}

void TreeRowList::scrollIntoView(int row) {
  const QRect box = rowRect(row);
  QScrollBar* bar = verticalScrollBar();
  if (box.top() < 0) {
    bar->setValue(bar->value() + box.top());
  } else if (box.bottom() >= viewport()->height()) {
    // QRect's bottom is its last pixel row, hence the 1: a bottom of 209 in a viewport of 200
    // scrolls by 10, and the row then ends on pixel 199.
    bar->setValue(bar->value() + box.bottom() + 1 - viewport()->height());
  }
}

void TreeRowList::tap(int row) {
  // The tree may build its rows again while it handles the tap: it gets copies.
  const std::string nodeId = rows_[static_cast<std::size_t>(row)].nodeId;
  const std::string text = rows_[static_cast<std::size_t>(row)].text;
  setHighlight(nodeId);
  onTap_(nodeId, text);
}

// Changes only the collapsed set; the row's expanded flag stays as it is until the tree builds its
// rows again. An erase that removes nothing means the node was expanded.
void TreeRowList::toggle(int row) {
  const std::string nodeId = rows_[static_cast<std::size_t>(row)].nodeId;
  if (collapsed_.erase(nodeId) == 0) collapsed_.insert(nodeId);
  onCollapsedChanged_();
}

QRect TreeRowList::expanderRectOfKey(const std::string& key, const std::string& prefix) const {
  // Searching backwards from position 0 can match only at the start, so a prefix found later in
  // the key does not count.
  if (key.rfind(prefix, 0) != 0) return {};
  const int row = rowOf(key.substr(prefix.size()));
  if (row < 0 || !rows_[static_cast<std::size_t>(row)].hasChildren) return {};
  return expanderRect(row);
}

bool TreeRowList::viewportEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::ToolTip: return true;  // the row's own delay decides
    case QEvent::MouseMove: pointerMoved(static_cast<QMouseEvent*>(event)->position().toPoint()); break;
    case QEvent::Leave:
      tooltipTimer_->stop();
      // Forgets the row, so that coming back to the same one counts as a new row and starts the
      // delay again.
      pointerRow_ = -1;
      break;
    default: break;
  }
  return QAbstractScrollArea::viewportEvent(event);
}

void TreeRowList::pointerMoved(const QPoint& at) {
  pointer_ = at;
  const int row = rowAt(at.y());
  // Moves within a row do not restart the delay, which runs from entering it. The position is
  // stored first so that the tooltip opens where the pointer is by then.
  if (row == pointerRow_) return;
  pointerRow_ = row;
  QToolTip::hideText();
  // Only a row whose text is cut has a tooltip: one that repeats the row would cover the row below.
  if (row >= 0 && textIsCut(row)) {
    tooltipTimer_->start();
  } else {
    tooltipTimer_->stop();
  }
}

void TreeRowList::showRowTooltip() {
  // Looked up anew: the list may have scrolled or its rows changed since the timer started.
  const int row = rowAt(pointer_.y());
  if (row < 0 || !textIsCut(row)) return;
  // Escaped: Qt would take a name that looks like markup ("<b>Hall</b>") as rich text.
  QToolTip::showText(viewport()->mapToGlobal(pointer_),
                     Qt::convertFromPlainText(QString::fromStdString(rows_[static_cast<std::size_t>(row)].text),
                                              Qt::WhiteSpaceNormal),
                     viewport(), rowRect(row));
}

void TreeRowList::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  const int first = std::max(0, rowAt(0));
  for (int row = first; row < static_cast<int>(rows_.size()); ++row) {
    const QRect box = rowRect(row);
    if (box.top() >= viewport()->height()) break;
    if (box.bottom() < 0) continue;
    paintRow(painter, rows_[static_cast<std::size_t>(row)], box);
  }
}

void TreeRowList::paintRow(QPainter& painter, const TreeRow& row, const QRect& box) const {
  if (highlight_ && *highlight_ == row.nodeId) {
    QColor fill = theme::accentColor();
    fill.setAlphaF(static_cast<float>(style_.highlightOpacity));
    painter.fillRect(box, fill);
  }
  if (style_.indent == Indent::ByGuides) paintGuides(painter, row, box);
  if (row.hasChildren) paintExpander(painter, row, box);
  const int x = textLeft(row);
  if (!row.icon.empty()) {
    const QRectF icon(x - kIconSize - kGap, box.top() + (kRowHeight - kIconSize) / 2.0, kIconSize, kIconSize);
    theme::paintIcon(painter, QString::fromLatin1(row.icon.data(), static_cast<int>(row.icon.size())), icon,
                     kIcon);
  }
  const QString badge = badgeOf(row);
  const int badgeWidth = badgeWidthOf(badge);
  const QFont small = badgeFont();
  // Set before the metrics are read, as they size the cut text and place the badge after it.
  // textIsCut must measure with the same font and room, or tooltips would not match what is drawn.
  painter.setFont(rowFont());
  painter.setPen(kText);
  const int room = textRoom(row, box);
  const QString full = QString::fromStdString(row.text);
  const QString shown = painter.fontMetrics().elidedText(full, Qt::ElideRight, room);
  const QRect textBox(x, box.top(), room, kRowHeight);
  painter.drawText(textBox, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, shown);
  // A width above 0 also means that enabled holds a value, which the dereference below relies on.
  if (badgeWidth == 0) return;
  const int badgeX = x + painter.fontMetrics().horizontalAdvance(shown) + kBadgeGap;
  const QColor colour = *row.enabled ? kEnabled : kDisabled;
  QColor fill = colour;
  fill.setAlphaF(0.12f);
  const QRectF pill(badgeX, box.top() + 4, badgeWidth, kRowHeight - 8);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(Qt::NoPen);
  painter.setBrush(fill);
  painter.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setFont(small);
  painter.setPen(colour);
  painter.drawText(pill, Qt::AlignCenter, badge);
}

QString TreeRowList::badgeOf(const TreeRow& row) {
  if (!row.enabled) return {};
  const std::string_view text = badgeText(*row.enabled);
  return QString::fromLatin1(text.data(), static_cast<int>(text.size()));
}

int TreeRowList::badgeWidthOf(const QString& badge) {
  return badge.isEmpty() ? 0 : QFontMetrics(badgeFont()).horizontalAdvance(badge) + 2 * kBadgePadding;
}

int TreeRowList::textLeft(const TreeRow& row) const {
  return leadingWidth(row) + kExpander + kGap + (row.icon.empty() ? 0 : kIconSize + kGap);
}

// Keeps space for the badge, its gap and 6 pixels at the right. In a box 300 wide, whose right is
// 299, with text at 86, 207 pixels remain without a badge and 299 - 86 - (40 + 8 + 6) = 159 with
// one 40 wide.
int TreeRowList::textRoom(const TreeRow& row, const QRect& box) const {
  const int badgeWidth = badgeWidthOf(badgeOf(row));
  return std::max(0, box.right() - textLeft(row) - (badgeWidth > 0 ? badgeWidth + kBadgeGap + kGap : kGap));
}

bool TreeRowList::textIsCut(int row) const {
  if (row < 0 || row >= static_cast<int>(rows_.size())) return false;
  const TreeRow& shown = rows_[static_cast<std::size_t>(row)];
  const QString full = QString::fromStdString(shown.text);
  return QFontMetrics(rowFont()).elidedText(full, Qt::ElideRight, textRoom(shown, rowRect(row))) != full;
}

// Each column is 20 wide with its line in the middle. Guides run the full row height so that they
// join across rows; the connector takes the next column and sends a short arm towards the
// expander.
void TreeRowList::paintGuides(QPainter& painter, const TreeRow& row, const QRect& box) const {
  painter.save();
  painter.setPen(dashedPen());
  const int centre = kIndent / 2;
  int x = kInset;
  for (const bool guide : row.guides) {
    if (guide) painter.drawLine(x + centre, box.top(), x + centre, box.bottom());
    x += kIndent;
  }
  if (row.depth > 0) {
    const int middle = box.top() + kRowHeight / 2;
    painter.drawLine(x + centre, box.top(), x + centre, row.isLastChild ? middle : box.bottom());
    painter.drawLine(x + centre, middle, x + kIndent - 1, middle);
  }
  painter.restore();
}

void TreeRowList::paintExpander(QPainter& painter, const TreeRow& row, const QRect& box) const {
  // One less than kExpander because drawRect with a 1-pixel pen covers one pixel more than the
  // rectangle's size: 10 gives the 11 pixels that expanderRect reports.
  const QRect square(leadingWidth(row), box.top() + (kRowHeight - kExpander) / 2, kExpander - 1,
                     kExpander - 1);
  painter.save();
  painter.setPen(kLine);
  painter.setBrush(Qt::white);
  painter.drawRect(square);
  painter.setPen(kText);
  const QPoint centre = square.center();
  painter.drawLine(square.left() + 2, centre.y(), square.right() - 2, centre.y());
  if (!row.expanded) painter.drawLine(centre.x(), square.top() + 2, centre.x(), square.bottom() - 2);
  painter.restore();
}

}  // namespace orbisane::views::inspector
