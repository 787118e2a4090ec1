#pragma once

#include <functional>
#include <optional>

#include <QWidget>

#include "orbisane_app_export.h"

namespace orbisane::views {

// A strip that the user drags along one axis: it reports the movement of every drag step along that
// axis (positive to the right or down) and ignores the other. The splitters draw themselves on it.
class ORBISANE_APP_EXPORT DragStrip : public QWidget {
  Q_OBJECT
 public:
  DragStrip(Qt::Orientation axis, std::function<void(double delta)> onDrag, QWidget* parent = nullptr);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  double along(QMouseEvent* event) const;

  Qt::Orientation axis_;
  std::function<void(double)> onDrag_;
  std::optional<double> last_;
};

}  // namespace orbisane::views
