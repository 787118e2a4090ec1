#include "app/AppEntry.h"

#include <QApplication>
#include <QLocale>
#include <QTimer>

#include <cstdio>

#include "app/QuintrellApp.h"
#include "views/previews/WebBrowserEngineLoader.h"

namespace orbisane::app {

namespace {

// Writes "first frame" on the standard output once the window's first frame is drawn: the benchmark
// program measures the start-up this way. The window paints before its children, so this comes
// before anything that follows the first frame (the project manager).
class FirstFrameReport : public QObject {
 public:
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

}  // namespace

void prepareWebViews() { views::previews::WebBrowserEngineLoader::prepareBeforeApplication(); }

int runApplication(const std::vector<std::string>& arguments,
                   std::function<void(std::uintptr_t nativeWindow)> applySystemTheme) {
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  QuintrellApp::applyTheme();
  QuintrellApp window(projectFileFromArguments(arguments));
  window.setSystemThemeHook(std::move(applySystemTheme));
  // 1280 x 720 at (10, 10) in logical pixels; the platform scales them to the monitor.
  window.setGeometry(10, 10, 1280, 720);
  if (qEnvironmentVariableIsSet(FirstFrameReport::kVariable)) new FirstFrameReport(window);
  window.show();
  return QApplication::exec();
}

}  // namespace orbisane::app
