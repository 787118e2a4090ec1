/*
 * Creates the shared stage key on first use and returns that same object to every caller.
 */
#include "document/CanvasStageKey.h"

namespace orbisane::document {

CanvasStageKey& canvasStageKey() {
  static CanvasStageKey key;
  return key;
}

}  // namespace orbisane::document
