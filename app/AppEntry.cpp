#include "app/AppEntry.h"

#include <QApplication>
#include <QLocale>
#include <QScreen>

#include "app/FirstFrameReport.h"
#include "app/QuintrellApp.h"
#include "app/StartupWork.h"
#include "theme/FontPreparation.h"
#include "theme/Icons.h"
#include "theme/TextPictures.h"
#include "theme/TextWidths.h"
#include "views/canvas/CanvasHeaderBar.h"
#include "views/canvas/ProjectCanvas.h"
#include "views/controls/WheelGuard.h"
#include "views/previews/WebBrowserEngineLoader.h"
#include "views/shell/ConfiguratorTopBar.h"

namespace orbisane::app {

namespace {

// The fonts, the widths of the texts the window measures as it is made and the first frame's icons and
// texts, made ready on another thread while the window is built. The texts' fonts derive from the
// application's font: the theme is applied before.
std::function<void()> fontsAndIconsWork(std::function<void()> awaitFontConfiguration) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const qreal pixelRatio = screen ? screen->devicePixelRatio() : 1;
  std::function<void()> measureTexts = theme::measureTextAhead(
      views::ConfiguratorTopBar::textWidthRequests() + views::CanvasHeaderBar::textWidthRequests() +
      views::canvas::ProjectCanvas::textWidthRequests());
  std::function<void()> drawIcons = theme::drawIconsAhead(
      views::ConfiguratorTopBar::iconRequests(pixelRatio) + views::CanvasHeaderBar::iconRequests(pixelRatio));
  std::function<void()> drawTexts =
      theme::drawTextAhead(views::CanvasHeaderBar::textPictureRequests(pixelRatio));
  return [awaitFontConfiguration = std::move(awaitFontConfiguration), measureTexts = std::move(measureTexts),
          drawIcons = std::move(drawIcons), drawTexts = std::move(drawTexts)] {
    if (awaitFontConfiguration) awaitFontConfiguration();
    theme::prepareFonts();
    measureTexts();
    drawIcons();
    drawTexts();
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
  const StartupWork pictures(picturesWork());
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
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
