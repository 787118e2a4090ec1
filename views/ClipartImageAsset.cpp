/*
 * Turns a clip-art path, either a data URL or a resource below assets/, into a decoded picture and
 * paints it centred in a box with its proportions kept. Painting and measuring both go through
 * pictureOf, which asks the picture cache before it decodes. The caches are function statics used
 * without a lock, so the calls belong on one thread.
 */
#include "views/ClipartImageAsset.h"

#include <QCache>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <memory>

namespace orbisane::views {

namespace {

// One decoded picture: a vector drawing or a raster image.
struct DecodedPicture {
  // Shared, so the copies that pictureOf hands out use one parsed drawing and stay usable after
  // the cache drops its entry.
  std::shared_ptr<QSvgRenderer> svg;
  QImage image;

  QSizeF size() const { return svg ? QSizeF(svg->defaultSize()) : QSizeF(image.size()); }
  bool isNull() const { return !svg && image.isNull(); }
};

// The process-wide cache of decoded pictures, keyed by the data URL payload or the asset path, with
// the decoded size in kilobytes as cost.
QCache<QString, DecodedPicture>& pictureCache() {
  // The limit is in kilobytes to match the unit of costOf.
  static QCache<QString, DecodedPicture> cache(ClipartImageAsset::kImageCacheBytes / 1024);
  return cache;
}

DecodedPicture decode(const QByteArray& bytes, bool vector) {
  DecodedPicture picture;
  if (vector) {
    auto renderer = std::make_shared<QSvgRenderer>(bytes);
    // An invalid drawing leaves both members empty, which isNull reports as a failure.
    if (renderer->isValid()) picture.svg = std::move(renderer);
  } else {
    picture.image = QImage::fromData(bytes);
  }
  return picture;
}

// At least 1, so that an image under a kilobyte still counts towards the limit. A 100 by 100 image
// of four bytes a pixel costs 40000 / 1024 = 39.
qint64 costOf(const DecodedPicture& picture) {
  // A vector drawing costs little to keep; an image its decoded size.
  return std::max<qint64>(1, picture.svg ? 16 : picture.image.sizeInBytes() / 1024);
}

// The decoded picture of a path, from the cache or decoded now; a null picture when it cannot be drawn.
DecodedPicture pictureOf(const QString& path) {
  const bool dataUrl = path.startsWith("data:");
  QString key;
  QByteArray bytes;
  bool vector = false;
  if (dataUrl) {
    const qsizetype comma = path.indexOf(',');
    if (comma < 0) return {};
    key = path.mid(comma + 1);
    // Looks only at the media type between "data:" and the comma: "data:image/svg+xml;base64,..."
    // gives "image/svg+xml;base64", a vector drawing.
    vector = path.mid(5, comma - 5).contains("svg");
  } else {
    if (!ClipartImageAsset::isSafeAssetPath(path)) return {};
    key = path;
    vector = path.endsWith(".svg", Qt::CaseInsensitive);
  }
  // Returns a copy, because the cache owns the object and a later insert may delete it.
  if (DecodedPicture* cached = pictureCache().object(key)) return *cached;
  if (dataUrl) {
    bytes = ClipartImageAsset::decodedDataUriBytes(key);
  } else {
    QFile file(":/" + path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    bytes = file.readAll();
  }
  DecodedPicture picture = decode(bytes, vector);
  // The cache takes ownership and may delete the new object at once if it costs too much, so it
  // gets its own copy. Failures are not stored and are tried again on the next call.
  if (!picture.isNull()) pictureCache().insert(key, new DecodedPicture(picture), costOf(picture));
  return picture;
}

}  // namespace

bool ClipartImageAsset::isSafeAssetPath(const QString& path) {
  if (path.isEmpty() || path.startsWith('/') || path.startsWith('\\') || path.startsWith(':')) return false;
  if (path.contains(':')) return false;  // a drive ("C:") or a scheme ("http:", "file:")
  // Backslashes become slashes first, so that ".." is found with either separator. Whole parts are
  // compared, so a name such as "a..b.png" passes.
  const QStringList parts = QString(path).replace('\\', '/').split('/');
  return !parts.contains("..") && path.startsWith("assets/");
}

QByteArray ClipartImageAsset::decodedDataUriBytes(const QString& payload) {
  static QHash<QString, QByteArray> cache;
  if (const auto it = cache.constFind(payload); it != cache.constEnd()) return *it;
  const auto decoded = QByteArray::fromBase64Encoding(payload.toLatin1());
  const QByteArray bytes = decoded ? *decoded : QByteArray();
  cache.insert(payload, bytes);
  return bytes;
}

void ClipartImageAsset::paint(QPainter& painter, const QRectF& box, const QString& path) {
  const DecodedPicture picture = pictureOf(path);
  if (picture.isNull() || box.isEmpty()) return;
  QSizeF fitted = picture.size();
  // A picture without a size of its own fills the box; an empty size could not be scaled in
  // proportion.
  if (fitted.isEmpty()) fitted = box.size();
  // A 200 by 100 picture in a 50 by 50 box becomes 50 by 25, with 12.5 left free above and below.
  fitted.scale(box.size(), Qt::KeepAspectRatio);
  const QRectF target(box.center().x() - fitted.width() / 2, box.center().y() - fitted.height() / 2,
                      fitted.width(), fitted.height());
  if (picture.svg) {
    picture.svg->render(&painter, target);
  } else {
    // Keeps the smoothing hint from leaking into the caller's painter.
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, picture.image);
    painter.restore();
  }
}

QSizeF ClipartImageAsset::naturalSize(const QString& path) { return pictureOf(path).size(); }

ClipartImageView::ClipartImageView(QString path, QWidget* parent) : QWidget(parent), path_(std::move(path)) {}

void ClipartImageView::setPath(const QString& path) {
  if (path == path_) return;
  path_ = path;
  update();
}

void ClipartImageView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  ClipartImageAsset::paint(painter, rect(), path_);
}

}  // namespace orbisane::views
