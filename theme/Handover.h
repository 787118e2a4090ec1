#pragma once

#include <QHash>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWaitCondition>

#include <optional>

namespace orbisane::theme {

// Values made on one thread and used on another: the icons and pictures a start-up thread draws or
// reads ahead are handed to the window's thread by key. A key that is promised is waited for; one that
// is neither promised nor handed over gives none, and the caller makes the value itself.
template <typename Value>
class Handover {
 public:
  // Called before the thread that makes the values starts, so that no caller misses them.
  void promise(const QStringList& keys) {
    const QMutexLocker lock(&mutex_);
    for (const QString& key : keys) promised_.insert(key);
  }

  void put(const QString& key, Value value) {
    const QMutexLocker lock(&mutex_);
    promised_.remove(key);
    values_.insert(key, std::move(value));
    handed_.wakeAll();
  }

  // The value, given up by the handover: the caller keeps it (in a cache of its own).
  std::optional<Value> take(const QString& key) {
    QMutexLocker lock(&mutex_);
    waitFor(key);
    const auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    std::optional<Value> value(std::move(*it));
    values_.erase(it);
    return value;
  }

 private:
  void waitFor(const QString& key) {
    while (promised_.contains(key)) handed_.wait(&mutex_);
  }

  QMutex mutex_;
  QWaitCondition handed_;
  QSet<QString> promised_;
  QHash<QString, Value> values_;
};

}  // namespace orbisane::theme
