#pragma once

#include <functional>

#include <QColor>
#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QRectF>
#include <QString>
#include <QStringList>

#include "orbisane_app_export.h"

class QPainter;

// The tool's icons come from one icon set: the Material Icons font (Debian's
// fonts-material-design-icons-iconfont), compiled into the application. An icon is named by its
// ligature, e.g. "content_cut" or "roller_shades".
namespace orbisane::theme {

// The family name of the icon font, loaded on first use.
ORBISANE_APP_EXPORT QString iconFontFamily();

// Draws the icon filling the box (a square of the box's smaller side, centred) in the colour.
ORBISANE_APP_EXPORT void paintIcon(QPainter& painter, const QString& name, const QRectF& box,
                                   const QColor& color);

// Draws only the outline of the icon's shape (its contours stroked, not filled), for the outline
// form of an icon the set has filled only.
ORBISANE_APP_EXPORT void paintIconOutline(QPainter& painter, const QString& name, const QRectF& box,
                                          const QColor& color);

// The icon at a logical size in a colour, sharp on the given device pixel ratio; cached.
ORBISANE_APP_EXPORT QPixmap iconPixmap(const QString& name, int size, const QColor& color,
                                       qreal devicePixelRatio = 2, bool outlined = false);
// One icon of iconPixmap's, to be drawn ahead.
struct IconRequest {
  QString name;
  int size = 20;
  QColor color;
  qreal devicePixelRatio = 1;
  bool outlined = false;
};

// The work that draws the icons, to be run on another thread: until it has drawn an icon, iconPixmap on
// the window's thread waits for it rather than draw it a second time, and then takes it. The first
// frame's icons are drawn this way while the window is still being built.
ORBISANE_APP_EXPORT std::function<void()> drawIconsAhead(const QList<IconRequest>& requests);

ORBISANE_APP_EXPORT QIcon icon(const QString& name, const QColor& color, int size = 20);

// One of the window's own pictures, the PNG of that name under theme/assets/images
// ("orbisane-icon-purple"); a null picture when there is none.
ORBISANE_APP_EXPORT QPixmap bundledPicture(const QString& name);

// The work that reads the pictures, to be run on another thread: until it has read a picture,
// bundledPicture on the window's thread waits for it, and then takes it.
ORBISANE_APP_EXPORT std::function<void()> readPicturesAhead(const QStringList& names);

}  // namespace orbisane::theme
