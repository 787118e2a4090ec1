// The floor of the start-up measures: a bare Qt window of the tool's size that shows and writes
// "first frame" on its standard output once its first frame is drawn (as the tool does with
// ORBISANE_REPORT_FIRST_FRAME set), then waits to be ended.
#include <QApplication>
#include <QWidget>

#include "app/FirstFrameReport.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  window.setGeometry(10, 10, 1280, 720);
  new orbisane::app::FirstFrameReport(window);
  window.show();
  return QApplication::exec();
}
