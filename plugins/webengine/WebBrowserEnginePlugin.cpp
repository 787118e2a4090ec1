/*
 * Supplies web previews made with Qt WebEngine. Constructing the plug-in selects software drawing,
 * and createPage then pairs a view with a guarded page on one shared profile. Addresses go in
 * through load, pass the page's navigation check, and the outcome comes back through the callback
 * given at creation. The view may be deleted by its parent widget before the page object that
 * wraps it, so both are held by pointers that turn null.
 */
#include "plugins/webengine/WebBrowserEnginePlugin.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQuickWindow>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace orbisane::plugins::webengine {

using views::previews::WebBrowserPage;

namespace {

// One off-the-record profile for every preview: no cookies, cache or history on disk.
QWebEngineProfile* previewProfile() {
  // The application owns the profile, which lets it outlive the pages that use it, as Qt requires.
  // The QPointer turns null when the application deletes it, so no stale pointer is handed out.
  static QPointer<QWebEngineProfile> profile;
  if (!profile) {
    profile = new QWebEngineProfile(QCoreApplication::instance());
    QWebEngineSettings* settings = profile->settings();
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    settings->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    settings->setAttribute(QWebEngineSettings::FullScreenSupportEnabled, false);
  }
  return profile;
}

// A page that goes only to web addresses (and the blank page it starts with).
class GuardedPage : public QWebEnginePage {
 public:
  using QWebEnginePage::QWebEnginePage;

 protected:
  // Qt asks here before a navigation, links and redirects included, and false refuses it. The
  // frame flag is ignored, so an embedded frame meets the same rule as the main page.
  bool acceptNavigationRequest(const QUrl& url, NavigationType, bool) override {
    return url == WebBrowserPage::blankPage() || WebBrowserPage::isAllowedAddress(url);
  }
  // A null page refuses the new window, which also covers links that ask for a new tab.
  QWebEnginePage* createWindow(WebWindowType) override { return nullptr; }
  // The empty body keeps page console output out of the program's log.
  void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int, const QString&) override {
  }
};

class EnginePage : public WebBrowserPage {
 public:
  EnginePage(QWidget* viewParent, LoadFinished onLoadFinished) : view_(new QWebEngineView(viewParent)) {
    view_->setObjectName("web-browser-view");
    view_->setContextMenuPolicy(Qt::NoContextMenu);
    view_->setFocusPolicy(Qt::NoFocus);
    view_->hide();
    // The view is the page's parent, so deleting the view deletes the page too.
    page_ = new GuardedPage(previewProfile(), view_);
    page_->setAudioMuted(true);
    view_->setPage(page_);
    // With the view as context the connection ends when the view goes, so the callback is not
    // called through it after that. It can run many times, once for each load that ends in success
    // or failure.
    QObject::connect(page_, &QWebEnginePage::loadingChanged, view_,
                     [finished = std::move(onLoadFinished)](const QWebEngineLoadingInfo& info) {
                       const auto status = info.status();
                       if (status == QWebEngineLoadingInfo::LoadStartedStatus ||
                           status == QWebEngineLoadingInfo::LoadStoppedStatus) {
                         return;  // a start, or a load replaced by a newer one
                       }
                       finished(status == QWebEngineLoadingInfo::LoadSucceededStatus, info.errorString());
                     });
  }
  // If the parent widget has already deleted the view, the pointer is null and the delete does
  // nothing.
  ~EnginePage() override { delete view_.data(); }  // with its page

  QWidget* view() const override { return view_; }
  void load(const QUrl& url) override {
    // The page is null once the view is gone, and a late load is then ignored.
    if (page_) page_->load(url);
  }

 private:
  QPointer<QWebEngineView> view_;
  QPointer<QWebEnginePage> page_;
};

}  // namespace

WebBrowserEnginePlugin::WebBrowserEnginePlugin() {
  // Before the first Qt Quick window of the program (a web view's) exists.
  QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

std::unique_ptr<WebBrowserPage> WebBrowserEnginePlugin::createPage(
    QWidget* viewParent, WebBrowserPage::LoadFinished onLoadFinished) {
  return std::make_unique<EnginePage>(viewParent, std::move(onLoadFinished));
}

}  // namespace orbisane::plugins::webengine
