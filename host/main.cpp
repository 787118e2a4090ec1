// Quintrell: the host program that starts the configurator's application code.
#include <QApplication>

#include "app/AppEntry.h"
#include "host/Platform.h"

int main(int argc, char* argv[]) {
  orbisane::host::attachConsole();
  orbisane::host::initialiseUiThread();
  const std::vector<std::string> arguments = orbisane::host::argumentsAfterProgram(argc, argv);
  QApplication application(argc, argv);
  return orbisane::app::runApplication(arguments);
}
