/*
 * Draws a clickable tile and turns a left click, Enter or Space into one call of the callback it
 * was built with. The mouse and key handlers both go through choose(), which checks that the tile
 * is choosable. Entering and leaving with the pointer rebuild the style sheet through
 * setHovered(). The enabled state is fixed at construction and decides cursor, focus and fading
 * there.
 */
#include "views/export/ChoiceTile.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "theme/Icons.h"
#include "theme/Palette.h"
#include "views/controls/DialogParts.h"

namespace orbisane::views {

namespace {

constexpr int kIconSize = 26;

// The "#%1" selector limits the rule to the tile itself. QLabel derives from QFrame, so a plain
// QFrame rule would draw a border around the icon and texts too.
QString tileStyle(const QString& key, bool hovered) {
  return QStringLiteral("QFrame#%1 { border: 1px solid %2; border-radius: 10px; background: %3; }")
      .arg(key, hovered ? theme::accentColor().name() : QStringLiteral("#E4E6EE"),
           hovered ? QStringLiteral("#F5F3FF") : QStringLiteral("#FFFFFF"));
}

}  // namespace

ChoiceTile::ChoiceTile(const QString& key, const QString& iconName, const QString& title,
                       const QString& description, bool enabled, std::function<void()> onChoose,
                       QWidget* parent)
    : QFrame(parent), choosable_(enabled), onChoose_(std::move(onChoose)) {
  setObjectName(key);
  setStyleSheet(tileStyle(key, false));
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(14, 12, 14, 12);
  row->setSpacing(14);
  auto* icon = new QLabel;
  // The device pixel ratio is passed along so that the icon can be rendered for the screen's
  // scaling.
  icon->setPixmap(theme::iconPixmap(iconName, kIconSize, theme::accentColor(), devicePixelRatioF()));
  row->addWidget(icon, 0, Qt::AlignTop);
  auto* texts = new QVBoxLayout;
  texts->setSpacing(3);
  auto* heading = new QLabel(title);
  heading->setObjectName(key + "-title");
  QFont semibold = heading->font();
  semibold.setWeight(QFont::DemiBold);
  heading->setFont(semibold);
  texts->addWidget(heading);
  QLabel* explanation = mutedLabel(description);
  explanation->setObjectName(key + "-description");
  explanation->setTextFormat(Qt::PlainText);  // it may name a project that came from a gateway
  explanation->setWordWrap(true);
  texts->addWidget(explanation);
  row->addLayout(texts, 1);
  if (choosable_) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
  } else {
    // The effect covers the tile with its children, so icon and texts fade together. Without a
    // focus policy set here, the tile is also not made a tab stop.
    auto* fade = new QGraphicsOpacityEffect(this);
    fade->setOpacity(kDisabledOpacity);
    setGraphicsEffect(fade);
  }
}

void ChoiceTile::choose() {
  if (choosable_ && onChoose_) onChoose_();
}

void ChoiceTile::setHovered(bool hovered) {
  // Relies on the object name still being the key given to the constructor, since the selector is
  // built from it.
  if (choosable_) setStyleSheet(tileStyle(objectName(), hovered));
}

void ChoiceTile::mouseReleaseEvent(QMouseEvent* event) {
  // The release has to fall inside the tile, so a press can be called off by dragging out before
  // letting go.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    choose();
    return;
  }
  QFrame::mouseReleaseEvent(event);
}

void ChoiceTile::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
    choose();
    return;
  }
  QFrame::keyPressEvent(event);
}

void ChoiceTile::enterEvent(QEnterEvent* event) {
  setHovered(true);
  QFrame::enterEvent(event);
}

void ChoiceTile::leaveEvent(QEvent* event) {
  setHovered(false);
  QFrame::leaveEvent(event);
}

}  // namespace orbisane::views
