/*
 * Hands every caller the same key, constructed on first call.
 */
#include "app/CanvasStageKey.h"

namespace orbisane::app {

CanvasStageKey& canvasStageKey() {
  static CanvasStageKey key;
  return key;
}

}  // namespace orbisane::app
