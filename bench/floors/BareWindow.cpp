// The floor of the start-up measures: a bare Qt window of the tool's size that shows and writes
// "first frame" on its standard output once its first frame is drawn (as the tool does with
// ORBISANE_REPORT_FIRST_FRAME set), then waits to be ended.
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

class FirstFrameReport : public QObject {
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

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  window.setGeometry(10, 10, 1280, 720);
  FirstFrameReport firstFrameReport;
  window.installEventFilter(&firstFrameReport);
  window.show();
  return QApplication::exec();
}
