#pragma once

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QString>

namespace orbisane::theme {

// Images made on one thread and taken, once each, on another: what a start-up thread draws or reads
// ahead is handed to the window's thread by key. A key not (yet) handed over gives a null image, and
// the taker makes the image itself.
class ImageHandover {
 public:
  void put(const QString& key, QImage image) {
    const QMutexLocker lock(&mutex_);
    images_.insert(key, std::move(image));
  }

  QImage take(const QString& key) {
    const QMutexLocker lock(&mutex_);
    return images_.take(key);
  }

 private:
  QMutex mutex_;
  QHash<QString, QImage> images_;
};

}  // namespace orbisane::theme
