#include "views/canvas/CanvasContextMenuArea.h"

#include <QApplication>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace orbisane::views {

// The transparent layer over the whole window that holds the open menu. A click on it, beside the
// menu, closes the menu and does nothing else. A right click closes it on release, so that the
// release does not reach the canvas beneath and open the menu again.
class ContextMenuLayer : public QWidget {
 public:
  ContextMenuLayer(QWidget* window, std::function<void()> onClickBeside)
      : QWidget(window), onClickBeside_(std::move(onClickBeside)) {
    setObjectName("canvas-context-menu-layer");
    setGeometry(window->rect());
  }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    event->accept();
    if (event->button() != Qt::RightButton) onClickBeside_();
  }

  void mouseReleaseEvent(QMouseEvent* event) override {
    event->accept();
    if (event->button() == Qt::RightButton) onClickBeside_();
  }

 private:
  std::function<void()> onClickBeside_;
};

CanvasContextMenuArea::CanvasContextMenuArea(QWidget* child, CanvasContextMenuInputs inputs, QWidget* parent)
    : QWidget(parent), child_(child), inputs_(std::move(inputs)) {
  setObjectName("canvas-context-menu-area");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(child);
  // The canvas and its panels take their own clicks; the release of the right button is seen on its
  // way to any of them.
  qApp->installEventFilter(this);
}

CanvasContextMenuArea::~CanvasContextMenuArea() { removeMenu(); }

void CanvasContextMenuArea::setInputs(CanvasContextMenuInputs inputs) { inputs_ = std::move(inputs); }

void CanvasContextMenuArea::showMenu(QPointF globalPoint) {
  removeMenu();
  QWidget* host = window();
  layer_ = new ContextMenuLayer(host, [this] { removeMenu(); });
  menu_ = new CanvasContextMenu(
      inputs_, host->mapFromGlobal(globalPoint), globalPoint, [this] { removeMenu(); }, layer_);
  layer_->show();
  layer_->raise();
}

void CanvasContextMenuArea::removeMenu() {
  if (!layer_) return;
  // Deleted once control is back in the event loop: the menu may be running the choice that closed it.
  layer_->hide();
  layer_->deleteLater();
  layer_ = nullptr;
  menu_ = nullptr;
}

bool CanvasContextMenuArea::wraps(const QWidget* widget) const {
  if (widget != this && !isAncestorOf(widget)) return false;
  // The menu's own layer lies inside the area when the area is the window itself.
  for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
    if (dynamic_cast<const ContextMenuLayer*>(w) != nullptr) return false;
  }
  return true;
}

bool CanvasContextMenuArea::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize && layer_ && watched == layer_->parentWidget()) {
    layer_->setGeometry(layer_->parentWidget()->rect());
    return false;
  }
  if (event->type() != QEvent::MouseButtonRelease) return false;
  const auto* mouse = static_cast<QMouseEvent*>(event);
  const auto* widget = qobject_cast<const QWidget*>(watched);
  if (mouse->button() != Qt::RightButton || widget == nullptr || !wraps(widget)) return false;
  showMenu(mouse->globalPosition());
  // Taken here, so that it does not travel on to the area's parents.
  return true;
}

}  // namespace orbisane::views
