#pragma once

#include <functional>
#include <map>
#include <string>

#include <QImage>
#include <QRect>
#include <QTransform>

#include "core/SmartObject.h"
#include "orbisane_app_export.h"

class QPainter;

namespace orbisane::views::canvas {

class ObjectPreview;

// The previews of the still frames of one stage, each drawn once into an image of its painted
// bounds and then only copied onto the stage, so that a repaint of hundreds of objects costs little
// more than as many image copies.
//
// An image is used again only while everything it was drawn from is the same: the object value
// (objects are immutable, every edit gives a new one), the preview, the box, the bounds, the frame's
// transform and the device pixel ratio. What all previews draw from besides their object (the look:
// theme, scale, run test, engine records, panel font colour) is the stage's to watch: it clears the
// cache when that changes. The total size is bounded; a frame that does not fit is drawn directly.
//
// A turned (rotated or mirrored) frame paints through its transform, which costs several times what
// an upright one does, so it is kept up to a larger size. Such a large image is drawn only when the
// same frame is asked for a second time unchanged: while the frame changes at every repaint (a drag,
// a resize) it is drawn directly, as before, without the cost of an image. Large images together
// take at most half the budget, so that the ordinary frames of the page always have room.
class ORBISANE_APP_EXPORT PreviewImageCache {
 public:
  static constexpr qint64 kMaxFrameBytes = 4LL * 1024 * 1024;
  static constexpr qint64 kMaxTurnedFrameBytes = 32LL * 1024 * 1024;
  static constexpr qint64 kMaxTotalBytes = 96LL * 1024 * 1024;
  static constexpr qint64 kMaxLargeBytes = kMaxTotalBytes / 2;

  struct Key {
    SmartObjectPtr object;
    const ObjectPreview* preview = nullptr;
    QRectF box;
    QRect bounds;  // of the image on the stage
    QTransform transform;
    qreal pixelRatio = 1;
    double scrollOffset = 0;
    bool stillLayerOnly = false;  // the still layer of a preview that changes over time
    bool operator==(const Key& other) const;
  };

  // The image of the frame, drawn now through paint (with the painter in stage coordinates) when it
  // is missing or was drawn from something else; null when it is too large to keep, or large and not
  // yet asked for twice with this key.
  const QImage* imageFor(const std::string& objectId, const Key& key,
                         const std::function<void(QPainter&)>& paint);

  // Forgets every image (the look changed).
  void clear();
  // Forgets the images of objects that are gone or changed.
  void keepOnly(const std::function<bool(const std::string& objectId, const SmartObjectPtr& object)>& keep);

  qint64 totalBytes() const { return totalBytes_; }
  // The bytes of the images above kMaxFrameBytes.
  qint64 largeBytes() const { return largeBytes_; }
  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    Key key;
    QImage image;
  };
  void erase(std::map<std::string, Entry>::iterator entry);
  bool fits(const Key& key, qint64 bytes) const;

  std::map<std::string, Entry> entries_;
  qint64 totalBytes_ = 0;
  qint64 largeBytes_ = 0;
};

}  // namespace orbisane::views::canvas
