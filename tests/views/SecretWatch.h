#pragma once

// What a test of a secret (a password typed in a form) watches, so that it can check the secret shows
// nowhere it should not: Qt's message output and the texts every window shows.
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QtGlobal>

namespace orbisane::testing {

// Every line of Qt's debug, info, warning and critical output from its making until `stop` (or its
// end); the handler it replaces is restored then.
class QtMessageCapture {
 public:
  QtMessageCapture();
  ~QtMessageCapture();
  QtMessageCapture(const QtMessageCapture&) = delete;
  QtMessageCapture& operator=(const QtMessageCapture&) = delete;

  void stop();
  const QStringList& lines() const { return captured_; }

 private:
  static void record(QtMsgType, const QMessageLogContext&, const QString& text);
  static inline QStringList* lines_ = nullptr;
  QStringList captured_;
  QtMessageHandler previous_ = nullptr;
  bool capturing_ = true;
};

// What every window shows, read every few milliseconds and on `read`: labels, tool tips, titles, the
// entries of the drop-downs and the plain (not masked) text fields.
class ShownTexts {
 public:
  ShownTexts();
  void read();
  const QSet<QString>& seen() const { return seen_; }

 private:
  void add(const QString& text);
  QTimer timer_;
  QSet<QString> seen_;
};

}  // namespace orbisane::testing
