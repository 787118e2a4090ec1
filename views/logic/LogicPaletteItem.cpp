/*
 * Sorts the left button's events on a palette label into a choice, an addition or a drag. The
 * handlers share pressed_: a press sets it, and a release, a double click or the start of a drag
 * clears it, so one press leads to at most one of these. Qt sends press, release, double click,
 * release for a double click, so the block is chosen first and then added, and the last release
 * does nothing.
 */
#include "views/logic/LogicPaletteItem.h"

#include <QApplication>
#include <QDrag>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include "views/logic/LogicBlockDrag.h"
#include "views/logic/LogicDialogFields.h"

namespace orbisane::views::logic {

namespace {

constexpr int kChipInset = 6;

// The dragged chip: the type's name on a light violet ground.
QPixmap chipOf(const QString& text, const QFont& font) {
  const QFontMetrics metrics(font);
  const QSize size(metrics.horizontalAdvance(text) + 2 * kChipInset, metrics.height() + 2 * kChipInset);
  QPixmap chip(size);
  chip.fill(QColor(0xED, 0xE7, 0xFF));
  QPainter painter(&chip);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, text);
  return chip;
}

}  // namespace

// The base class reads type before the member initializers move it away; the body must use
// category_ and type_, as the parameters are moved from by then.
LogicPaletteItem::LogicPaletteItem(std::string category, std::string type, Actions actions, QWidget* parent)
    : QLabel(QString::fromStdString(type), parent),
      category_(std::move(category)),
      type_(std::move(type)),
      actions_(std::move(actions)) {
  setObjectName(QString::fromStdString("logic-studio-palette-item-" + category_ + ":" + type_));
  setFont(logicFont(12.5));
  setCursor(Qt::PointingHandCursor);
  setContentsMargins(14, 5, 8, 5);
  setAutoFillBackground(false);
  setStyleSheet(QStringLiteral("border-radius: 4px;"));
}

void LogicPaletteItem::setChosen(bool chosen) {
  // The palette calls this for each entry at every state change, so an unchanged entry skips the
  // cost of a new style sheet.
  if (chosen == chosen_ && !styleSheet().isEmpty()) return;
  chosen_ = chosen;
  setStyleSheet(chosen ? QStringLiteral("border-radius: 4px; background: rgba(90, 63, 240, 26);")
                       : QStringLiteral("border-radius: 4px; background: transparent;"));
}

void LogicPaletteItem::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QLabel::mousePressEvent(event);
  pressed_ = true;
  pressedAt_ = event->position().toPoint();
}

void LogicPaletteItem::mouseMoveEvent(QMouseEvent* event) {
  if (!pressed_ || !(event->buttons() & Qt::LeftButton)) return QLabel::mouseMoveEvent(event);
  // Shorter moves still count as a click: with a start distance of 10, a move by (4, 5) has length
  // 9 and starts no drag.
  if ((event->position().toPoint() - pressedAt_).manhattanLength() < QApplication::startDragDistance())
    return;
  // Cleared before the drag, which runs its own event loop, so that no later release is taken for
  // a click.
  pressed_ = false;
  startDrag();
}

void LogicPaletteItem::mouseReleaseEvent(QMouseEvent* event) {
  if (pressed_ && event->button() == Qt::LeftButton && actions_.choose) actions_.choose();
  pressed_ = false;
}

void LogicPaletteItem::mouseDoubleClickEvent(QMouseEvent* event) {
  pressed_ = false;
  if (event->button() == Qt::LeftButton && actions_.add) actions_.add();
}

void LogicPaletteItem::startDrag() {
  const QPixmap chip = chipOf(text(), font());
  // The chip can be smaller than the label, so the grab point is kept inside it: x = 120 on a chip
  // 92 wide becomes 91.
  const QPoint grab(std::clamp(pressedAt_.x(), 0, chip.width() - 1),
                    std::clamp(pressedAt_.y(), 0, chip.height() - 1));
  auto* drag = new QDrag(this);
  drag->setMimeData(LogicBlockDrag{category_, type_, QPointF(grab)}.toMimeData());
  drag->setPixmap(chip);
  drag->setHotSpot(grab);
  drag->exec(Qt::CopyAction);
}

}  // namespace orbisane::views::logic
