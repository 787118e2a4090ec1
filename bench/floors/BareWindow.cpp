// The floor of the start-up measures: a bare Qt window of the tool's size that shows, writes
// "first frame" on its standard output once its first frame is drawn, and ends (as the tool does with
// ORBISANE_EXIT_AFTER_FIRST_FRAME set).
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

class ExitAfterFirstFrame : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      QTimer::singleShot(0, [] {
        std::fputs("first frame\n", stdout);
        std::fflush(stdout);
        QCoreApplication::exit(0);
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
  ExitAfterFirstFrame exitAfterFirstFrame;
  window.installEventFilter(&exitAfterFirstFrame);
  window.show();
  return QApplication::exec();
}
