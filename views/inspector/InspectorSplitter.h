#pragma once

#include <functional>

#include "orbisane_app_export.h"
#include "views/controls/DragStrip.h"

namespace orbisane::views::inspector {

// The 8-pixel strip between the tree pane and the properties, with a centred grey pill as its
// handle. It reports the vertical movement of every drag step; horizontal movement is ignored.
class ORBISANE_APP_EXPORT InspectorSplitter : public DragStrip {
  Q_OBJECT
 public:
  static constexpr int kHeight = 8;

  explicit InspectorSplitter(std::function<void(double dy)> onDrag, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace orbisane::views::inspector
