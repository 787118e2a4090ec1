/*
 * Holds at most one entry per object id and answers a request with the stored image, a newly drawn
 * one or null. An entry whose image is null is a marker: it records that a large frame was asked
 * for once. The byte totals decide whether a new image may be kept, so they must change together
 * with the entries.
 */
#include "views/canvas/PreviewImageCache.h"

#include <QPainter>

#include <cmath>

#include "views/canvas/ObjectPreview.h"

namespace orbisane::views::canvas {

bool PreviewImageCache::Key::operator==(const Key& other) const {
  return object == other.object && preview == other.preview && box == other.box && bounds == other.bounds &&
         transform == other.transform && pixelRatio == other.pixelRatio &&
         scrollOffset == other.scrollOffset && stillLayerOnly == other.stillLayerOnly;
}

// The pointer refers into the map: it stays good while other ids are added, but not once this id's
// entry is erased or the cache is cleared.
const QImage* PreviewImageCache::imageFor(const std::string& objectId, const Key& key,
                                          const std::function<void(QPainter&)>& paint) {
  const auto found = entries_.find(objectId);
  // A large frame asked for before with this key, and then drawn directly.
  const bool seen = found != entries_.end() && found->second.key == key;
  if (seen && !found->second.image.isNull()) return &found->second.image;
  // The outdated entry goes first, so that its bytes no longer count against the new image.
  if (found != entries_.end()) erase(found);
  // Rounded up to hold a partly covered last pixel: 101 wide at a ratio of 1.5 gives 152.
  const QSize pixels(static_cast<int>(std::ceil(key.bounds.width() * key.pixelRatio)),
                     static_cast<int>(std::ceil(key.bounds.height() * key.pixelRatio)));
  // Four bytes a pixel, multiplied in 64 bits so that the product cannot overflow an int.
  const qint64 bytes = qint64(pixels.width()) * pixels.height() * 4;
  if (pixels.isEmpty() || !fits(key, bytes)) return nullptr;
  // A changed key drops the marker and starts again here, so two equal requests in a row are
  // needed.
  if (bytes > kMaxFrameBytes && !seen) {
    entries_[objectId] = {key, QImage()};
    return nullptr;
  }

  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) return nullptr;
  image.setDevicePixelRatio(key.pixelRatio);
  image.fill(Qt::transparent);
  {
    // The inner scope ends the painter before the image is moved into its entry.
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    // Stage coordinates, moved by whole pixels: the preview lands on exactly the pixels it would
    // cover if it were drawn on the stage itself.
    painter.translate(-key.bounds.topLeft());
    paint(painter);
  }
  Entry& entry = entries_[objectId];
  entry = {key, std::move(image)};
  // Only added, since an earlier entry of this id has already been subtracted by erase.
  totalBytes_ += entry.image.sizeInBytes();
  if (entry.image.sizeInBytes() > kMaxFrameBytes) largeBytes_ += entry.image.sizeInBytes();
  return &entry.image;
}

void PreviewImageCache::clear() {
  entries_.clear();
  totalBytes_ = 0;
  largeBytes_ = 0;
}

void PreviewImageCache::keepOnly(
    const std::function<bool(const std::string& objectId, const SmartObjectPtr& object)>& keep) {
  for (auto it = entries_.begin(); it != entries_.end();) {
    // Taken beforehand, because erasing invalidates the iterator.
    const auto next = std::next(it);
    if (!keep(it->first, it->second.key.object)) erase(it);
    it = next;
  }
}

void PreviewImageCache::erase(std::map<std::string, Entry>::iterator entry) {
  // A marker's null image counts 0 bytes, so erasing it leaves both totals alone.
  const qint64 bytes = entry->second.image.sizeInBytes();
  totalBytes_ -= bytes;
  if (bytes > kMaxFrameBytes) largeBytes_ -= bytes;
  entries_.erase(entry);
}

bool PreviewImageCache::fits(const Key& key, qint64 bytes) const {
  if (totalBytes_ + bytes > kMaxTotalBytes) return false;
  if (bytes <= kMaxFrameBytes) return true;
  // With a turned image of 32 MiB held, another large one may take at most 16 MiB.
  return !isUpright(key.transform) && bytes <= kMaxTurnedFrameBytes && largeBytes_ + bytes <= kMaxLargeBytes;
}

}  // namespace orbisane::views::canvas
