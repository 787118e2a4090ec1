#pragma once

#include <functional>

#include "orbisane_app_export.h"
#include "views/controls/DragStrip.h"

namespace orbisane::views {

// The bar between the canvas column and the inspector: 7 pixels wide, light grey with a darker line
// on its left edge. It reports every horizontal drag step (positive to the right).
class ORBISANE_APP_EXPORT VerticalSplitter : public DragStrip {
  Q_OBJECT
 public:
  static constexpr int kWidth = 7;

  explicit VerticalSplitter(std::function<void(double dx)> onDrag, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace orbisane::views
