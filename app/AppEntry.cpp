#include "app/AppEntry.h"

#include <QApplication>
#include <QMainWindow>

namespace orbisane::app {

int runApplication(const std::vector<std::string>& arguments) {
  QMainWindow window;
  window.setObjectName("main-window");
  window.setWindowTitle("Orbisane Configurator");
  window.setGeometry(10, 10, 1280, 720);
  window.show();
  return QApplication::exec();
}

}  // namespace orbisane::app
