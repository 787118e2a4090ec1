#include "views/clipart/ClipartImageAsset.h"

#include <QBuffer>
#include <QCache>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <memory>

namespace orbisane::views {

namespace {

// One decoded picture: a vector drawing or a raster image; neither when the bytes cannot be drawn.
struct DecodedPicture {
  std::shared_ptr<QSvgRenderer> svg;
  QImage image;

  QSizeF size() const { return svg ? QSizeF(svg->defaultSize()) : QSizeF(image.size()); }
  bool isNull() const { return !svg && image.isNull(); }
};

// One entry of the process-wide cache: the decoded bytes of a data URL payload, or the decoded
// picture of a payload or an asset path (a picture that cannot be drawn is kept too, so that it is
// not decoded again on every paint).
struct CacheEntry {
  QByteArray bytes;
  DecodedPicture picture;
};

// The one cache of the clipart views, bounded by the total size of what it holds (the keys included:
// a payload can be megabytes of text); the least recently used entries go first.
QCache<QString, CacheEntry>& imageCache() {
  static QCache<QString, CacheEntry> cache(ClipartImageAsset::kImageCacheBytes);
  return cache;
}

qint64 costOf(const QString& key, const CacheEntry& entry) {
  qint64 cost = key.size() * qint64(sizeof(QChar)) + entry.bytes.size() + 64;
  if (entry.picture.svg) cost += 16 * 1024;  // a parsed drawing: a rough measure
  cost += entry.picture.image.sizeInBytes();
  return cost;
}

void remember(const QString& key, CacheEntry entry) {
  const qint64 cost = costOf(key, entry);
  // Larger than the whole cache: used once and not kept.
  if (cost <= imageCache().maxCost()) imageCache().insert(key, new CacheEntry(std::move(entry)), cost);
}

bool isCheckedSvg(const QByteArray& bytes);

// Whether the image reader takes the bytes for a drawing: it tells the format by the bytes themselves,
// whatever the media type says.
bool readsAsDrawing(const QByteArray& bytes) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  return QImageReader(&buffer).format().startsWith("svg");
}

// A picture a drawing carries as a data URL is decoded by the toolkit from what follows the last
// "base64,"; a drawing carried that way is checked like the one around it. Character references
// ("&...;") would be read differently here and by the toolkit, so they are refused.
bool isCheckedEmbeddedPicture(const QString& target) {
  if (target.contains('&')) return false;
  const qsizetype start = target.lastIndexOf(QLatin1String("base64,"));
  if (start < 0) return true;  // the toolkit draws nothing for it
  const QByteArray bytes = QByteArray::fromBase64(target.mid(start + 7).toLatin1());
  return !readsAsDrawing(bytes) || isCheckedSvg(bytes);
}

// Vector drawings from a project may name only what they carry inside themselves: a reference to a
// file or an address ("href" other than "#..." or "data:...") or an entity declaration is refused.
bool isSelfContainedSvg(const QByteArray& bytes) {
  if (bytes.contains("<!ENTITY")) return false;
  static const QRegularExpression reference(QStringLiteral(R"(href\s*=\s*(["'])\s*(.*?)\1)"),
                                            QRegularExpression::DotMatchesEverythingOption);
  const QString text = QString::fromUtf8(bytes);
  for (auto match = reference.globalMatch(text); match.hasNext();) {
    const QString target = match.next().captured(2);
    if (target.startsWith('#')) continue;
    if (!target.startsWith(QLatin1String("data:"), Qt::CaseInsensitive) || !isCheckedEmbeddedPicture(target))
      return false;
  }
  return true;
}

// A drawing packed in the gzip format (".svgz") is unpacked by the toolkit before it is read: its
// references cannot be checked, so from a project it is not drawn.
bool isCheckedSvg(const QByteArray& bytes) {
  return !bytes.startsWith("\x1f\x8b") && isSelfContainedSvg(bytes);
}

DecodedPicture decode(const QByteArray& bytes, bool vector, bool fromProject) {
  DecodedPicture picture;
  if (bytes.isEmpty()) return picture;
  if (vector) {
    if (fromProject && !isCheckedSvg(bytes)) return picture;
    auto renderer = std::make_shared<QSvgRenderer>(bytes);
    if (renderer->isValid()) picture.svg = std::move(renderer);
  } else {
    // A drawing under a raster media type is read by the same vector reader, and is checked the same way.
    if (fromProject && readsAsDrawing(bytes) && !isCheckedSvg(bytes)) return picture;
    picture.image = QImage::fromData(bytes);
  }
  return picture;
}

QByteArray assetBytes(const QString& path) {
  QFile file(":/" + path);  // the application's own resources, never the disk
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The decoded picture of a path, from the cache or decoded now; a null picture when it cannot be drawn.
DecodedPicture pictureOf(const QString& path) {
  QString key;
  bool vector = false;
  const bool dataUrl = path.startsWith(QLatin1String("data:"));
  QString payload;
  if (dataUrl) {
    const qsizetype comma = path.indexOf(',');
    if (comma < 0) return {};
    payload = path.mid(comma + 1);
    vector = path.mid(5, comma - 5).contains(QLatin1String("svg"));
    key = (vector ? QLatin1String("svg:") : QLatin1String("image:")) + payload;
  } else {
    if (!ClipartImageAsset::isSafeAssetPath(path)) return {};
    vector = path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive);
    key = QLatin1String("asset:") + path;
  }
  if (const CacheEntry* cached = imageCache().object(key)) return cached->picture;
  const QByteArray bytes = dataUrl ? ClipartImageAsset::decodedDataUriBytes(payload) : assetBytes(path);
  CacheEntry entry{{}, decode(bytes, vector, dataUrl)};
  const DecodedPicture picture = entry.picture;
  remember(key, std::move(entry));
  return picture;
}

}  // namespace

bool ClipartImageAsset::isSafeAssetPath(const QString& path) {
  if (path.isEmpty() || path.startsWith('/') || path.startsWith('\\') || path.startsWith(':')) return false;
  if (path.contains(':')) return false;  // a drive ("C:") or a scheme ("http:", "file:")
  const QStringList parts = QString(path).replace('\\', '/').split('/');
  return !parts.contains("..") && path.startsWith(QLatin1String("assets/"));
}

QByteArray ClipartImageAsset::decodedDataUriBytes(const QString& payload) {
  const QString key = QLatin1String("bytes:") + payload;
  if (const CacheEntry* cached = imageCache().object(key)) return cached->bytes;
  // Line breaks and blanks are skipped; any other text that is not Base64 decodes to nothing, and so
  // draws nothing.
  QByteArray text = payload.toLatin1();
  text.removeIf([](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; });
  const auto decoded = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
  const QByteArray bytes = decoded ? decoded.decoded : QByteArray();
  remember(key, CacheEntry{bytes, {}});
  return bytes;
}

qint64 ClipartImageAsset::cachedBytes() { return imageCache().totalCost(); }

void ClipartImageAsset::paint(QPainter& painter, const QRectF& box, const QString& path) {
  const DecodedPicture picture = pictureOf(path);
  if (picture.isNull() || box.isEmpty()) return;
  QSizeF fitted = picture.size();
  if (fitted.isEmpty()) fitted = box.size();
  fitted.scale(box.size(), Qt::KeepAspectRatio);
  const QRectF target(box.center().x() - fitted.width() / 2, box.center().y() - fitted.height() / 2,
                      fitted.width(), fitted.height());
  if (picture.svg) {
    picture.svg->render(&painter, target);
  } else {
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
