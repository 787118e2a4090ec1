/*
 * Wraps items into rows in one pass that either measures or places them. heightForWidth() only
 * measures and setGeometry() places, so the height promised and the height used come from the same
 * arithmetic. The layout owns its items: takeAt() hands one over to the caller, and the destructor
 * deletes those still held.
 */
#include "views/controls/FlowLayout.h"

#include <algorithm>

#include <QWidget>

namespace orbisane::views {

FlowLayout::FlowLayout(QWidget* parent, int horizontalGap, int verticalGap)
    : QLayout(parent), horizontalGap_(horizontalGap), verticalGap_(verticalGap) {
  setContentsMargins(0, 0, 0, 0);
}

FlowLayout::~FlowLayout() {
  while (QLayoutItem* item = takeAt(0)) delete item;
}

void FlowLayout::addItem(QLayoutItem* item) { items_.append(item); }
int FlowLayout::count() const { return items_.size(); }
QLayoutItem* FlowLayout::itemAt(int index) const { return items_.value(index); }

QLayoutItem* FlowLayout::takeAt(int index) {
  return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

Qt::Orientations FlowLayout::expandingDirections() const { return {}; }
bool FlowLayout::hasHeightForWidth() const { return true; }
int FlowLayout::heightForWidth(int width) const { return arrange(QRect(0, 0, width, 0), true); }

QSize FlowLayout::minimumSize() const {
  QSize size;
  for (const QLayoutItem* item : items_) size = size.expandedTo(item->minimumSize());
  const QMargins margins = contentsMargins();
  return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize FlowLayout::sizeHint() const { return minimumSize(); }

void FlowLayout::setGeometry(const QRect& rect) {
  QLayout::setGeometry(rect);
  arrange(rect, false);
}

int FlowLayout::arrange(const QRect& rect, bool testOnly) const {
  const QRect area = rect.marginsRemoved(contentsMargins());
  int x = area.x();
  int y = area.y();
  int rowHeight = 0;
  for (QLayoutItem* item : items_) {
    if (item->widget() != nullptr && item->widget()->isHidden()) continue;
    // An item wider than the row takes the row's width, as far as it can shrink.
    QSize size = item->sizeHint();
    size.setWidth(std::max(item->minimumSize().width(), std::min(size.width(), area.width())));
    // The first item of a row never wraps, so one too wide for the area still gets a place.
    // QRect::right() is x + width - 1, hence the + 1: in an area 100 wide from 0, two items of 46
    // with a gap of 8 end at 54 + 46 = 100 and still fit.
    if (x > area.x() && x + size.width() > area.right() + 1) {
      x = area.x();
      y += rowHeight + verticalGap_;
      rowHeight = 0;
    }
    if (!testOnly) item->setGeometry(QRect(QPoint(x, y), size));
    x += size.width() + horizontalGap_;
    rowHeight = std::max(rowHeight, size.height());
  }
  // y started below the top margin, so the result holds both margins; without items it is just
  // their sum.
  return y + rowHeight - rect.y() + contentsMargins().bottom();
}

}  // namespace orbisane::views
