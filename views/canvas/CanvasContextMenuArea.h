#pragma once

#include <QPointer>
#include <QWidget>

#include "orbisane_app_export.h"
#include "views/canvas/CanvasContextMenu.h"

namespace orbisane::views {

class ContextMenuLayer;

// Wraps the canvas area (the canvas and, when shown, the arrange panel): a release of the right button
// anywhere inside it opens the canvas context menu at that point, over the whole window. At most one
// menu is open; it closes on any choice, on a click beside it and when the area goes away.
class ORBISANE_APP_EXPORT CanvasContextMenuArea : public QWidget {
  Q_OBJECT
 public:
  CanvasContextMenuArea(QWidget* child, CanvasContextMenuInputs inputs, QWidget* parent = nullptr);
  ~CanvasContextMenuArea() override;

  // New inputs for the next menu (the subject and selection change with the editing state).
  void setInputs(CanvasContextMenuInputs inputs);
  const CanvasContextMenuInputs& inputs() const { return inputs_; }

  QWidget* child() const { return child_; }
  // The open menu, or none.
  CanvasContextMenu* menu() const { return menu_; }

  // Closes an open menu, then opens a new one at the global point on top of the whole window.
  void showMenu(QPointF globalPoint);
  void removeMenu();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool wraps(const QWidget* widget) const;

  QWidget* child_;
  CanvasContextMenuInputs inputs_;
  QPointer<ContextMenuLayer> layer_;
  QPointer<CanvasContextMenu> menu_;
};

}  // namespace orbisane::views
