// Quintrell: the host program that starts the configurator's application code in one window.
#include <QApplication>

#include <cstdlib>
#include <future>

#ifndef _WIN32
#include <unistd.h>
#endif

#include "app/AppEntry.h"
#include "host/Platform.h"

namespace {

// The embedded web view runs Chromium, whose sandbox refuses to start for the superuser.
void prepareWebView() {
#ifndef _WIN32
  if (::geteuid() == 0) ::setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
#endif
  orbisane::app::prepareWebViews();
}

}  // namespace

int main(int argc, char* argv[]) {
  // The font configuration is read while the toolkit starts, rather than after it, at the first text.
  const std::shared_future<void> fontConfiguration =
      std::async(std::launch::async, orbisane::host::loadFontConfiguration).share();
  orbisane::host::attachConsole();
  orbisane::host::initialiseUiThread();
  const std::vector<std::string> arguments = orbisane::host::argumentsAfterProgram(argc, argv);
  prepareWebView();
  QApplication application(argc, argv);
  QApplication::setApplicationName("Orbisane Configurator");
  QApplication::setApplicationVersion("1.0.24");
  QApplication::setOrganizationDomain("com.orbisane");
  const int code = orbisane::app::runApplication(arguments, orbisane::host::applySystemTheme,
                                                 [fontConfiguration] { fontConfiguration.wait(); });
  orbisane::host::finishUiThread();
  return code;
}
