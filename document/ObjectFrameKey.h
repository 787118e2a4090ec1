#pragma once

#include <QObject>
#include <QPointer>

namespace orbisane::document {

// The handle of one object's frame on the canvas, made when it is first asked for and attached to
// the frame once the canvas builds it; the window scrolls an object into view through it.
struct ObjectFrameKey {
  QPointer<QObject> frame;  // null until the frame exists, and again after it is gone
};

}  // namespace orbisane::document
