#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace orbisane::app {

// Writes "first frame" on the standard output once the window's first frame is drawn: the benchmark
// program measures the start-up of the tool, and of its floor, a bare window, this way. The window
// paints before its children, so this comes before anything that follows the first frame (the project
// manager). Header only: the floor program uses it without the application library.
class FirstFrameReport : public QObject {
 public:
  // The tool reports its first frame when this variable is set.
  static constexpr const char* kVariable = "ORBISANE_REPORT_FIRST_FRAME";

  explicit FirstFrameReport(QWidget& window) : QObject(&window) { window.installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      QTimer::singleShot(0, [] {
        std::fputs("first frame\n", stdout);
        std::fflush(stdout);
      });
    }
    return false;
  }
};

}  // namespace orbisane::app
