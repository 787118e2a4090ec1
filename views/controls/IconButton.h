#pragma once

#include <QColor>
#include <QString>

#include "orbisane_app_export.h"

class QToolButton;
class QWidget;

namespace orbisane::views {

// A flat button of one glyph of the icon font (a close, back, zoom or move button): raised only under
// the pointer, with the pointing hand. The glyph is drawn `glyphSize` pixels square and shown at that
// size, or at the style's own icon size where `shownAtGlyphSize` is false.
struct IconButtonSpec {
  QString objectName;
  QString glyph;
  QColor color;
  QString toolTip;
  int glyphSize = 20;
  bool shownAtGlyphSize = true;
};

ORBISANE_APP_EXPORT QToolButton* iconButton(const IconButtonSpec& spec, QWidget* parent = nullptr);

}  // namespace orbisane::views
