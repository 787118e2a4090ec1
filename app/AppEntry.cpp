#include "app/AppEntry.h"

#include <QApplication>
#include <QLocale>
#include <QScreen>

#include "app/FirstFrameReport.h"
#include "app/QuintrellApp.h"
#include "app/StartupWork.h"
#include "theme/FontPreparation.h"
#include "theme/Icons.h"
#include "views/canvas/CanvasHeaderBar.h"
#include "views/controls/WheelGuard.h"
#include "views/previews/WebBrowserEngineLoader.h"
#include "views/shell/ConfiguratorTopBar.h"

namespace orbisane::app {

namespace {

// The fonts and the first frame's icons, made ready on another thread while the window is built.
std::function<void()> fontsAndIconsWork(std::function<void()> awaitFontConfiguration) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const qreal pixelRatio = screen ? screen->devicePixelRatio() : 1;
  std::function<void()> drawIcons = theme::drawIconsAhead(
      views::ConfiguratorTopBar::iconRequests(pixelRatio) + views::CanvasHeaderBar::iconRequests(pixelRatio));
  return [awaitFontConfiguration = std::move(awaitFontConfiguration), drawIcons = std::move(drawIcons)] {
    if (awaitFontConfiguration) awaitFontConfiguration();
    theme::prepareFonts();
    drawIcons();
  };
}

// The pictures of the first frame, read on another thread while the window is built: the logo first, as
// the window shows it before it sets its icon.
std::function<void()> picturesWork() {
  return theme::readPicturesAhead({views::ConfiguratorTopBar::kLogoPicture, QuintrellApp::kIconPicture});
}

}  // namespace

void prepareWebViews() { views::previews::WebBrowserEngineLoader::prepareBeforeApplication(); }

int runApplication(const std::vector<std::string>& arguments,
                   std::function<void(std::uintptr_t nativeWindow)> applySystemTheme,
                   std::function<void()> awaitFontConfiguration) {
  // Before any thread of the start: every default-made locale copies the default, which this replaces
  // unguarded (the start-up threads make such locales as they open the compiled-in pictures).
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  const StartupWork pictures(picturesWork());
  QuintrellApp::applyTheme();
  const StartupWork fontsAndIcons(fontsAndIconsWork(awaitFontConfiguration));
  views::guardWheelEverywhere();
  // The window measures text as it is built: by then the configuration must be read, or the toolkit
  // would read it a second time.
  if (awaitFontConfiguration) awaitFontConfiguration();
  QuintrellApp window(projectFileFromArguments(arguments));
  window.setSystemThemeHook(std::move(applySystemTheme));
  // 1280 x 720 at (10, 10) in logical pixels; the platform scales them to the monitor.
  window.setGeometry(10, 10, 1280, 720);
  if (qEnvironmentVariableIsSet(FirstFrameReport::kVariable)) new FirstFrameReport(window);
  window.show();
  return QApplication::exec();
}

}  // namespace orbisane::app
