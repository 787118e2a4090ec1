#include "app/AppEntry.h"

#include <QApplication>
#include <QLocale>

#include "app/FirstFrameReport.h"
#include "app/QuintrellApp.h"
#include "views/controls/WheelGuard.h"
#include "views/previews/WebBrowserEngineLoader.h"

namespace orbisane::app {

void prepareWebViews() { views::previews::WebBrowserEngineLoader::prepareBeforeApplication(); }

int runApplication(const std::vector<std::string>& arguments,
                   std::function<void(std::uintptr_t nativeWindow)> applySystemTheme) {
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  QuintrellApp::applyTheme();
  views::guardWheelEverywhere();
  QuintrellApp window(projectFileFromArguments(arguments));
  window.setSystemThemeHook(std::move(applySystemTheme));
  // 1280 x 720 at (10, 10) in logical pixels; the platform scales them to the monitor.
  window.setGeometry(10, 10, 1280, 720);
  if (qEnvironmentVariableIsSet(FirstFrameReport::kVariable)) new FirstFrameReport(window);
  window.show();
  return QApplication::exec();
}

}  // namespace orbisane::app
