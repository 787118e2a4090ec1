#include "theme/Icons.h"

#include <QFontDatabase>
#include <QHash>
#include <QPainter>

namespace orbisane::theme {

QString iconFontFamily() {
  static const QString family = [] {
    const int id = QFontDatabase::addApplicationFont(":/assets/fonts/MaterialIcons-Regular.ttf");
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QString("Material Icons") : families.front();
  }();
  return family;
}

void paintIcon(QPainter& painter, const QString& name, const QRectF& box, const QColor& color) {
  const qreal side = std::min(box.width(), box.height());
  if (side <= 0) return;
  QFont font(iconFontFamily());
  font.setPixelSize(std::max(1, qRound(side)));
  font.setStyleStrategy(QFont::PreferAntialias);
  painter.save();
  painter.setFont(font);
  painter.setPen(color);
  const QRectF square(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
  // The name is one ligature: the font draws it as one glyph.
  painter.drawText(square, Qt::AlignCenter | Qt::TextDontClip, name);
  painter.restore();
}

QPixmap iconPixmap(const QString& name, int size, const QColor& color, qreal devicePixelRatio) {
  static QHash<QString, QPixmap> cache;
  const QString key =
      QStringLiteral("%1/%2/%3/%4").arg(name).arg(size).arg(color.rgba()).arg(devicePixelRatio);
  if (const auto it = cache.constFind(key); it != cache.constEnd()) return *it;
  QPixmap pixmap(qRound(size * devicePixelRatio), qRound(size * devicePixelRatio));
  pixmap.setDevicePixelRatio(devicePixelRatio);
  pixmap.fill(Qt::transparent);
  {
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paintIcon(painter, name, QRectF(0, 0, size, size), color);
  }
  cache.insert(key, pixmap);
  return pixmap;
}

QIcon icon(const QString& name, const QColor& color, int size) {
  return QIcon(iconPixmap(name, size, color));
}

}  // namespace orbisane::theme
