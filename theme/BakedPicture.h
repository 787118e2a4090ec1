#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include "orbisane_app_export.h"

namespace orbisane::theme {

// A picture baked at build time into its pixels: "ORBARGB1", its width and height as 32-bit
// little-endian numbers, then its rows of premultiplied ARGB32 pixels, each pixel a 32-bit
// little-endian number. Reading it asks no image decoder, so the window's first pictures cost no
// search of the image plug-ins.
class ORBISANE_APP_EXPORT BakedPicture {
 public:
  static QByteArray bake(const QImage& picture);
  // The picture of the bytes; a null image when they are not a baked picture.
  static QImage read(const QByteArray& bytes);
  // The picture baked from the named PNG of the window's assets ("orbisane-icon-purple").
  static QImage bundled(const QString& name);
};

}  // namespace orbisane::theme
