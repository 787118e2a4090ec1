#include "theme/Icons.h"

#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

namespace orbisane::theme {

QPixmap iconPixmap(const QString& name, int size, const QColor& color, qreal devicePixelRatio) {
  static QHash<QString, QPixmap> cache;
  const QString key =
      QStringLiteral("%1/%2/%3/%4").arg(name).arg(size).arg(color.rgba()).arg(devicePixelRatio);
  if (const auto it = cache.constFind(key); it != cache.constEnd()) return *it;

  const int pixels = qRound(size * devicePixelRatio);
  QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    QSvgRenderer(QStringLiteral(":/assets/icons/%1.svg").arg(name)).render(&painter);
    // The icons are drawn in white; the colour replaces it where the icon is opaque.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), color);
  }
  QPixmap pixmap = QPixmap::fromImage(image);
  pixmap.setDevicePixelRatio(devicePixelRatio);
  cache.insert(key, pixmap);
  return pixmap;
}

}  // namespace orbisane::theme
