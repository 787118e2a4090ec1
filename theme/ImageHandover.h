#pragma once

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWaitCondition>

namespace orbisane::theme {

// Images made on one thread and taken, once each, on another: what a start-up thread draws or reads
// ahead is handed to the window's thread by key. A key that is promised is waited for; one that is
// neither promised nor handed over (or taken already) gives a null image, and the taker makes the image
// itself.
class ImageHandover {
 public:
  // Called before the thread that makes the images starts, so that no taker misses them.
  void promise(const QStringList& keys) {
    const QMutexLocker lock(&mutex_);
    for (const QString& key : keys) promised_.insert(key);
  }

  void put(const QString& key, QImage image) {
    const QMutexLocker lock(&mutex_);
    promised_.remove(key);
    images_.insert(key, std::move(image));
    handed_.wakeAll();
  }

  QImage take(const QString& key) {
    QMutexLocker lock(&mutex_);
    while (promised_.contains(key)) handed_.wait(&mutex_);
    return images_.take(key);
  }

 private:
  QMutex mutex_;
  QWaitCondition handed_;
  QSet<QString> promised_;
  QHash<QString, QImage> images_;
};

}  // namespace orbisane::theme
