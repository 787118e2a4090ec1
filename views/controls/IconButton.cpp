/*
 * Builds a flat tool button from a spec, drawing its glyph as an icon in the spec's colour and
 * leaving the icon size to the style when the spec says so.
 */
#include "views/controls/IconButton.h"

#include <QToolButton>

#include "theme/Icons.h"

namespace orbisane::views {

QToolButton* iconButton(const IconButtonSpec& spec, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setObjectName(spec.objectName);
  button->setToolTip(spec.toolTip);
  button->setIcon(theme::icon(spec.glyph, spec.color, spec.glyphSize));
  if (spec.shownAtGlyphSize) button->setIconSize(QSize(spec.glyphSize, spec.glyphSize));
  button->setAutoRaise(true);
  button->setCursor(Qt::PointingHandCursor);
  return button;
}

}  // namespace orbisane::views
