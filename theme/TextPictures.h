#pragma once

#include <functional>

#include <QColor>
#include <QFont>
#include <QList>
#include <QSize>
#include <QString>

#include "orbisane_app_export.h"

class QPainter;
class QRect;

namespace orbisane::theme {

// A text the first frame draws: in its font and colour on a ground of one colour, aligned by the flags
// in a box whose size the drawing thread works out (it may measure text; the window's thread would load
// the font to do so). The ground is part of the picture: text is blended into an opaque ground as it
// would be on the window, where a transparent picture would blend the glyphs' edges otherwise.
struct TextPictureRequest {
  QFont font;
  QColor color;
  QColor ground;
  int flags = 0;
  QString text;
  qreal devicePixelRatio = 1;
  std::function<QSize()> box;
};

// The work that draws the texts into pictures, to be run on another thread. Until it has drawn a text,
// drawText on the window's thread waits for it, and then draws the picture, pixel for pixel what
// drawing the text would give. The window's thread then loads neither the fonts nor the glyphs of its
// first frame's texts.
ORBISANE_APP_EXPORT std::function<void()> drawTextAhead(const QList<TextPictureRequest>& requests);

// Draws the text as QPainter::drawText(box, flags, text) does, in the painter's font and pen colour, on
// the ground the caller has already filled around the box in that colour (opaque): from the picture
// drawn ahead for it when there is one for a box of that size (and then says so), else directly.
ORBISANE_APP_EXPORT bool drawText(QPainter& painter, const QRect& box, int flags, const QString& text,
                                  const QColor& ground);

}  // namespace orbisane::theme
