#pragma once

#include <functional>
#include <optional>

#include <QRectF>

#include "orbisane_app_export.h"

namespace orbisane::document {

// The one process-wide handle by which the laid-out box of the canvas stage is found ("canvas-stage").
// The canvas attaches a reader of its stage box in global (screen) coordinates; without a canvas, or
// before it is laid out, there is no box.
class ORBISANE_APP_EXPORT CanvasStageKey {
 public:
  using BoxReader = std::function<std::optional<QRectF>()>;

  void attach(BoxReader reader) { reader_ = std::move(reader); }
  void detach() { reader_ = nullptr; }
  std::optional<QRectF> globalBox() const { return reader_ ? reader_() : std::nullopt; }

 private:
  BoxReader reader_;
};

ORBISANE_APP_EXPORT CanvasStageKey& canvasStageKey();

}  // namespace orbisane::document
