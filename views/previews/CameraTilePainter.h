#pragma once

#include <QImage>
#include <QRectF>
#include <QString>

#include "orbisane_app_export.h"
#include "views/previews/CameraPreviewRules.h"

class QPainter;

// Painting of the camera tile: the card, the header with label, connection badge and play button,
// and the body with the live picture or the no-signal pattern. Sizes grow with the stage scale k.
namespace orbisane::views::previews {

struct CameraTileLook {
  QString label;
  QString badge;  // "L" or "R"
  CameraPreviewStatus status = CameraPreviewStatus::idle;
  const QImage* picture = nullptr;  // the last decoded frame, drawn only while playing
  double scale = 1;                 // k
  bool paintPlaySymbol = true;      // false when a live play button draws its own symbol
  double ringPhase = 0;             // 0 .. 1: the turn of the progress ring while connecting
};

// The header bar across the top and the body below it.
ORBISANE_APP_EXPORT QRectF cameraHeaderRect(const QRectF& tile, double scale);
ORBISANE_APP_EXPORT QRectF cameraBodyRect(const QRectF& tile, double scale);
// The play button's square (20k) at the right end of the header: its whole tap area.
ORBISANE_APP_EXPORT QRectF cameraPlayButtonRect(const QRectF& tile, double scale);

ORBISANE_APP_EXPORT void paintCameraTile(QPainter& painter, const QRectF& tile, const CameraTileLook& look);

// The symbol of the play button in its square: a progress ring while connecting, a stop symbol
// while playing, a play symbol otherwise.
ORBISANE_APP_EXPORT void paintCameraPlaySymbol(QPainter& painter, const QRectF& button,
                                               CameraPreviewStatus status, double scale, double ringPhase);

// Hairlines of white at 5 % every `spacing` pixels, from the body's left and top edges up to and
// including its width and height; nothing for a spacing that is not positive.
ORBISANE_APP_EXPORT void paintCameraNoSignal(QPainter& painter, const QRectF& body, double spacing);

}  // namespace orbisane::views::previews
