/*
 * Draws icons by setting their names as text in the icon font and loads the bundled PNG pictures,
 * either on demand or early on another thread. The functions that work ahead promise their keys at
 * once and return the work to run; its results pass through two shared handovers to iconPixmap and
 * bundledPicture, which make the image themselves when none was promised. Images cross between
 * threads as QImage and become a QPixmap only where they are taken. The returned work must be run,
 * because a promised key that is not put leaves its taker waiting.
 */
#include "theme/Icons.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QResource>
#include <QTextLayout>

#include "theme/Handover.h"

namespace orbisane::theme {

QString iconFontFamily() {
  static const QString family = [] {
    // Compiled in uncompressed, the font is used where it lies: reading it as a file would copy it
    // onto the heap twice (once for the font database, once for the typesetter).
    const QResource resource(":/assets/fonts/MaterialIcons-Regular.ttf");
    // The raw form copies nothing, so its bytes must outlive the font's use of them, as
    // compiled-in data does. A compressed resource is unpacked into an array that owns its bytes.
    const QByteArray data =
        resource.compressionAlgorithm() == QResource::NoCompression
            ? QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size())
            : resource.uncompressedData();
    const int id = QFontDatabase::addApplicationFontFromData(data);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    // A font that could not be registered has no families; the fixed name then stands in.
    return families.isEmpty() ? QString("Material Icons") : families.front();
  }();
  return family;
}

namespace {

QFont iconFont(qreal side) {
  QFont font(iconFontFamily());
  font.setPixelSize(std::max(1, qRound(side)));
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

// The glyph's shape, placed as a centred one-line text in the square.
QPainterPath iconPath(const QString& name, const QRectF& square) {
  // Laying the name out as text lets the font replace its letters with the ligature's glyph, which
  // looking up the letters one by one would not do.
  QTextLayout layout(name, iconFont(square.width()));
  layout.beginLayout();
  QTextLine line = layout.createLine();
  layout.endLayout();
  QPainterPath path;
  for (const QGlyphRun& run : layout.glyphRuns()) {
    const QRawFont font = run.rawFont();
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    // A glyph's path starts from its own origin on the baseline, so it is moved to the position
    // the layout gave it.
    for (qsizetype i = 0; i < glyphs.size(); ++i)
      path.addPath(font.pathForGlyph(glyphs[i]).translated(positions[i]));
  }
  const QPointF offset((square.width() - line.naturalTextWidth()) / 2, (square.height() - line.height()) / 2);
  return path.translated(square.topLeft() + offset);
}

}  // namespace

void paintIconOutline(QPainter& painter, const QString& name, const QRectF& box, const QColor& color) {
  const qreal side = std::min(box.width(), box.height());
  if (side <= 0) return;
  const QRectF square(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // The line grows with the icon but is at least 1 wide: a side of 28 gives 2, a side of 10 gives
  // 1.
  painter.strokePath(iconPath(name, square), QPen(color, std::max(1.0, side / 14)));
  painter.restore();
}

void paintIcon(QPainter& painter, const QString& name, const QRectF& box, const QColor& color) {
  const qreal side = std::min(box.width(), box.height());
  if (side <= 0) return;
  const QFont font = iconFont(side);
  painter.save();
  painter.setFont(font);
  painter.setPen(color);
  const QRectF square(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
  // The name is one ligature: the font draws it as one glyph.
  painter.drawText(square, Qt::AlignCenter | Qt::TextDontClip, name);
  painter.restore();
}

namespace {

// An image drawn ahead is found only if the request and the later call give the same five values.
// IconRequest starts with a ratio of 1 while iconPixmap defaults to 2, so a request has to name
// the ratio that will be asked for.
QString iconKey(const QString& name, int size, const QColor& color, qreal devicePixelRatio, bool outlined) {
  return QStringLiteral("%1/%2/%3/%4/%5")
      .arg(name)
      .arg(size)
      .arg(color.rgba())
      .arg(devicePixelRatio)
      .arg(outlined);
}

QImage iconImage(const QString& name, int size, const QColor& color, qreal devicePixelRatio, bool outlined) {
  QImage image(qRound(size * devicePixelRatio), qRound(size * devicePixelRatio),
               QImage::Format_ARGB32_Premultiplied);
  // Set before the painter opens, the ratio lets the drawing use logical units: size 20 at ratio 2
  // has 40 by 40 pixels but is painted as a box of 20 by 20.
  image.setDevicePixelRatio(devicePixelRatio);
  // A new QImage holds uninitialised pixels, and the icon covers only part of them.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::TextAntialiasing);
  if (outlined) {
    paintIconOutline(painter, name, QRectF(0, 0, size, size), color);
  } else {
    paintIcon(painter, name, QRectF(0, 0, size, size), color);
  }
  return image;
}

// Icons drawn ahead on another thread, until the window's thread first asks for them.
Handover<QImage>& iconsDrawnAhead() {
  static Handover<QImage> images;
  return images;
}

// The window's pictures read ahead on another thread, until the window's thread asks for them.
Handover<QImage>& picturesReadAhead() {
  static Handover<QImage> images;
  return images;
}

// Read as PNG by name: a reader left to guess the format would load every image plug-in to ask it
// first.
QImage readPicture(const QString& name) {
  QImageReader reader(":/assets/images/" + name + ".png", "png");
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}

}  // namespace

std::function<void()> drawIconsAhead(const QList<IconRequest>& requests) {
  QStringList keys;
  for (const IconRequest& request : requests) {
    keys << iconKey(request.name, request.size, request.color, request.devicePixelRatio, request.outlined);
  }
  iconsDrawnAhead().promise(keys);
  return [requests, keys] {
    for (qsizetype i = 0; i < requests.size(); ++i) {
      const IconRequest& request = requests[i];
      iconsDrawnAhead().put(keys[i], iconImage(request.name, request.size, request.color,
                                               request.devicePixelRatio, request.outlined));
    }
  };
}

QPixmap iconPixmap(const QString& name, int size, const QColor& color, qreal devicePixelRatio,
                   bool outlined) {
  static QHash<QString, QPixmap> cache;
  const QString key = iconKey(name, size, color, devicePixelRatio, outlined);
  if (const auto it = cache.constFind(key); it != cache.constEnd()) return *it;
  // Taking removes the image from the handover, so the cache below has to keep it. That cache has
  // no lock, which ties this function to the window's thread.
  QImage image = iconsDrawnAhead().take(key).value_or(QImage());
  if (image.isNull()) image = iconImage(name, size, color, devicePixelRatio, outlined);
  const QPixmap pixmap = QPixmap::fromImage(std::move(image));
  cache.insert(key, pixmap);
  return pixmap;
}

QIcon icon(const QString& name, const QColor& color, int size) {
  return QIcon(iconPixmap(name, size, color));
}

std::function<void()> readPicturesAhead(const QStringList& names) {
  picturesReadAhead().promise(names);
  return [names] {
    // A picture that cannot be read is put as a null image too, which ends the promise and
    // releases a waiting taker.
    for (const QString& name : names) picturesReadAhead().put(name, readPicture(name));
  };
}

// Nothing is cached here: the first call takes the picture read ahead, and a later call for the
// same name decodes the PNG again.
QPixmap bundledPicture(const QString& name) {
  QImage image = picturesReadAhead().take(name).value_or(QImage());
  if (image.isNull()) image = readPicture(name);
  return QPixmap::fromImage(std::move(image));
}

}  // namespace orbisane::theme
