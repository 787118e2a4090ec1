/*
 * Shows a row of tabs inside a scroll area without visible scroll bars and moves it through the
 * hidden horizontal bar, whose value is the single record of the scroll position. Arrow clicks and
 * reveals go through animateTo, while the wheel sets the value directly after stopping an
 * animation. Changes to the value, range or layout lead to updateEdges, which decides which arrows
 * show. Work that depends on finished geometry is put off with zero timers until control is back
 * in the event loop.
 */
#include "views/controls/ScrollingTabStrip.h"

#include <QEasingCurve>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

#include "theme/Icons.h"

namespace orbisane::views {

namespace {

constexpr int kArrowIconSize = 22;

QString chevronName(bool left) { return left ? "chevron_left" : "chevron_right"; }

// The arrow glyph of a side, at the given size.
QIcon chevronIcon(bool left, const QColor& color, int size) {
  return theme::icon(chevronName(left), color, size);
}

}  // namespace

// Uses the same glyph names and size as setTabs, so the requests match the icons it draws; a
// change to one side has to reach the other.
QList<theme::IconRequest> ScrollingTabStrip::arrowIconRequests(const QColor& arrowColor) {
  QList<theme::IconRequest> requests;
  for (const bool left : {true, false}) {
    // theme::icon draws at twice the size, sharp on any screen.
    requests.append({chevronName(left), kArrowIconSize, arrowColor, 2, false});
  }
  return requests;
}

ScrollingTabStrip::ScrollingTabStrip(QWidget* parent) : QWidget(parent) {
  setObjectName("scrolling-tab-strip");
  scrollArea_ = new QScrollArea(this);
  scrollArea_->setFrameShape(QFrame::NoFrame);
  scrollArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scrollArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The row keeps its own width instead of being squeezed into the viewport; what sticks out
  // becomes the scroll range.
  scrollArea_->setWidgetResizable(false);
  // Tabs that change their width lay the row out anew at their own height: it stays centred.
  scrollArea_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  scrollArea_->viewport()->setAutoFillBackground(false);
  scrollArea_->setStyleSheet("background: transparent;");
  row_ = new QWidget;
  row_->setObjectName("scrolling-tab-strip-row");
  auto* rowLayout = new QHBoxLayout(row_);
  rowLayout->setContentsMargins(0, 0, 0, 0);
  rowLayout->setSpacing(0);
  rowLayout->setSizeConstraint(QLayout::SetFixedSize);
  scrollArea_->setWidget(row_);
  // The wheel can reach the viewport or the row, so both are filtered; the row also reports its
  // layout requests.
  scrollArea_->viewport()->installEventFilter(this);
  row_->installEventFilter(this);
  QScroller::grabGesture(scrollArea_->viewport(), QScroller::LeftMouseButtonGesture);
  connect(scrollArea_->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { updateEdges(); });
  connect(scrollArea_->horizontalScrollBar(), &QScrollBar::rangeChanged, this,
          [this] { QTimer::singleShot(0, this, [this] { updateEdges(); }); });

  leftArrow_ = makeArrow(true);
  rightArrow_ = makeArrow(false);
  syncKeys();
  // Runs from the event loop, after the creator may have called setTabs; with no selection yet,
  // reveal() does nothing.
  scheduleReveal();
}

QToolButton* ScrollingTabStrip::makeArrow(bool left) {
  auto* arrow = new QToolButton(this);
  arrow->setObjectName(left ? "tab-strip-scroll-left" : "tab-strip-scroll-right");
  arrow->setAutoRaise(true);
  arrow->setCursor(Qt::PointingHandCursor);
  arrow->setIconSize(QSize(kArrowIconSize, kArrowIconSize));
  arrow->hide();
  connect(arrow, &QToolButton::clicked, this, [this, left] { scrollBy(left ? -kArrowStep : kArrowStep); });
  return arrow;
}

void ScrollingTabStrip::setTabs(const QList<QWidget*>& tabs, int selectedIndex, const QColor& background,
                                const QColor& arrowColor) {
  // Compared before the members are overwritten. A redraw with the same selection and count leaves
  // the user's scroll position alone.
  const bool revealNeeded = selectedIndex != selectedIndex_ || tabs.size() != tabs_.size();
  for (QWidget* old : std::as_const(tabs_)) {
    // A tab passed in again is reused, so only widgets absent from the new list are deleted.
    if (!tabs.contains(old)) old->deleteLater();
  }
  // The row is rebuilt in place; the scroll position stays where it was.
  const int keptOffset = offset();
  // The cast relies on the constructor having given the row a QHBoxLayout. Deleting the taken
  // items frees only the layout's entries; the tab widgets live on.
  auto* rowLayout = static_cast<QHBoxLayout*>(row_->layout());
  while (rowLayout->count() > 0) delete rowLayout->takeAt(0);
  for (QWidget* tab : tabs) {
    rowLayout->addWidget(tab, 0, Qt::AlignVCenter);
    tab->show();
  }
  // The row must have its new width before the offset is put back, as the scroll bar limits the
  // value to its current range.
  rowLayout->activate();
  row_->adjustSize();
  scrollArea_->horizontalScrollBar()->setValue(keptOffset);
  tabs_ = tabs;
  selectedIndex_ = selectedIndex;

  QColor fill = background;
  // The arrows lie over the tabs, and HexArgb carries this alpha into the style sheet, so tabs
  // beneath show through faintly.
  fill.setAlphaF(0.92);
  for (QToolButton* arrow : {leftArrow_, rightArrow_}) {
    arrow->setIcon(chevronIcon(arrow == leftArrow_, arrowColor, kArrowIconSize));
    arrow->setStyleSheet(
        QStringLiteral("QToolButton { background: %1; border: none; }").arg(fill.name(QColor::HexArgb)));
  }
  syncKeys();
  if (revealNeeded) scheduleReveal();
  QTimer::singleShot(0, this, [this] { updateEdges(); });
}

int ScrollingTabStrip::offset() const { return scrollArea_->horizontalScrollBar()->value(); }

int ScrollingTabStrip::maximumScrollExtent() const { return scrollArea_->horizontalScrollBar()->maximum(); }

void ScrollingTabStrip::scrollBy(int distance) {
  if (!isVisible()) return;
  // The distance counts from the current offset and stops at the ends: at offset 100, a left arrow
  // click asks for -140 and gets 0.
  animateTo(std::clamp(offset() + distance, 0, maximumScrollExtent()), kArrowScrollMs);
}

void ScrollingTabStrip::animateTo(int target, int durationMs) {
  // Two animations would fight over the same scroll bar value. The new one starts at the current
  // offset, so an interrupted scroll goes on from where it is.
  if (animation_) animation_->stop();
  auto* animation = new QPropertyAnimation(scrollArea_->horizontalScrollBar(), "value", this);
  animation->setDuration(durationMs);
  animation->setStartValue(offset());
  animation->setEndValue(target);
  animation->setEasingCurve(QEasingCurve::OutCubic);
  animation_ = animation;
  // The animation deletes itself when it ends or is stopped; animation_ is a QPointer, so it then
  // becomes null rather than dangling.
  animation->start(QAbstractAnimation::DeleteWhenStopped);
}

// Keys are dropped and added at the end, and numbers are not reused: 0, 1, 2 shrinks to 0, 1 and
// grows again to 0, 1, 3.
void ScrollingTabStrip::syncKeys() {
  if (keys_.size() == tabs_.size()) return;
  while (keys_.size() > tabs_.size()) keys_.removeLast();
  while (keys_.size() < tabs_.size()) keys_.append(nextKey_++);
}

void ScrollingTabStrip::scheduleReveal() {
  QTimer::singleShot(0, this, [this] { reveal(); });
}

void ScrollingTabStrip::reveal() {
  // syncKeys keeps one key per tab, so this also bounds the index into tabs_.
  if (!isVisible() || selectedIndex_ < 0 || selectedIndex_ >= keys_.size()) return;
  QWidget* tab = tabs_.value(selectedIndex_);
  if (tab == nullptr || tab->width() <= 0) return;
  const int centre = tab->x() + tab->width() / 2;
  // Puts the tab's middle at the viewport's middle where the range allows. A tab at 400, 100 wide,
  // has its centre at 450; in a 300 wide viewport the target is 300, or 250 if that is the
  // maximum.
  const int target = std::clamp(centre - scrollArea_->viewport()->width() / 2, 0, maximumScrollExtent());
  animateTo(target, kRevealMs);
}

void ScrollingTabStrip::updateEdges() {
  if (!isVisible()) return;
  // Offsets are whole pixels, so with a maximum of 300 the left arrow shows from 1 on and the
  // right one up to 299.
  const bool left = offset() > 0.5;
  const bool right = offset() < maximumScrollExtent() - 0.5;
  if (left == canScrollLeft_ && right == canScrollRight_) return;
  canScrollLeft_ = left;
  canScrollRight_ = right;
  leftArrow_->setVisible(left);
  rightArrow_->setVisible(right);
  placeArrows();
}

void ScrollingTabStrip::placeArrows() {
  leftArrow_->setGeometry(0, 0, kArrowWidth, height());
  rightArrow_->setGeometry(width() - kArrowWidth, 0, kArrowWidth, height());
  // The scroll area is a sibling that fills the strip, so the arrows have to be above it to be
  // seen and clicked.
  leftArrow_->raise();
  rightArrow_->raise();
}

void ScrollingTabStrip::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  scrollArea_->setGeometry(rect());
  row_->setMinimumHeight(height());
  // updateEdges returns early when neither edge changes, but the right arrow's place still depends
  // on the new width.
  placeArrows();
  QTimer::singleShot(0, this, [this] { updateEdges(); });
}

bool ScrollingTabStrip::handleWheel(QWheelEvent* event) {
  if (!isVisible() || maximumScrollExtent() <= 0) return false;
  const QPoint pixels = event->pixelDelta();
  const QPoint angle = event->angleDelta();
  // Pixel deltas, as trackpads send them, are preferred; a plain wheel gives only the angle.
  const QPoint delta = pixels.isNull() ? angle : pixels;
  // The toolkit's wheel deltas point the other way: rolling down gives a negative delta.
  const int distance = -(delta.x() != 0 ? delta.x() : delta.y());
  if (animation_) animation_->stop();
  scrollArea_->horizontalScrollBar()->setValue(std::clamp(offset() + distance, 0, maximumScrollExtent()));
  event->accept();
  return true;
}

bool ScrollingTabStrip::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Wheel) {
    // Not ours when nothing can scroll: it then goes on to the surroundings.
    return handleWheel(static_cast<QWheelEvent*>(event));
  }
  if (watched == row_ && event->type() == QEvent::LayoutRequest) {
    // The request arrives before the row is laid out, so the edges are checked afterwards.
    QTimer::singleShot(0, this, [this] { updateEdges(); });
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace orbisane::views
