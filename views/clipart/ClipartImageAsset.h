#pragma once

#include <QByteArray>
#include <QRectF>
#include <QString>
#include <QWidget>

#include "orbisane_app_export.h"

class QPainter;

namespace orbisane::views {

// Draws one clipart reference: the asset path of a built-in image ("assets/clipart/...") or the data
// URL of a custom image ("data:<media type>;base64,<bytes>"). SVG drawings are rendered as vectors,
// other images decoded and fitted into the box keeping their aspect ratio.
//
// A path from a project names only the tool's own assets: an absolute path, a path with "..", a drive
// or a URL draws nothing and opens no file; nor does a vector drawing from a data URL that refers to
// anything outside itself. Decoded bytes and pictures are kept in one process-wide cache bounded by
// total size (the least recently used go first), so a payload is decoded once however often it is
// drawn.
class ORBISANE_APP_EXPORT ClipartImageAsset {
 public:
  static constexpr qint64 kImageCacheBytes = 256LL * 1024 * 1024;

  // Draws the reference fitted into the box; nothing for a path that cannot be drawn.
  static void paint(QPainter& painter, const QRectF& box, const QString& path);

  // The natural size of the image (zero when it cannot be drawn).
  static QSizeF naturalSize(const QString& path);

  // True when the path is one of the tool's own asset paths (relative, inside the assets).
  static bool isSafeAssetPath(const QString& path);

  // The bytes of a data URL's Base64 payload (empty when it is not Base64), decoded once per distinct
  // payload while the cache keeps it.
  static QByteArray decodedDataUriBytes(const QString& payload);

  // What the cache holds now, in bytes (never above kImageCacheBytes).
  static qint64 cachedBytes();
};

// A widget that shows one clipart reference, filling itself.
class ORBISANE_APP_EXPORT ClipartImageView : public QWidget {
  Q_OBJECT
 public:
  explicit ClipartImageView(QString path = {}, QWidget* parent = nullptr);
  void setPath(const QString& path);
  const QString& path() const { return path_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString path_;
};

}  // namespace orbisane::views
