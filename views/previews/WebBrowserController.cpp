#include "views/previews/WebBrowserController.h"

#include <QCoreApplication>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace orbisane::views::previews {

namespace {

const QUrl kBlankPage(QStringLiteral("about:blank"));

// One off-the-record profile for every preview: no cookies, cache or history on disk.
QWebEngineProfile* previewProfile() {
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
  bool acceptNavigationRequest(const QUrl& url, NavigationType, bool) override {
    return url == kBlankPage || WebBrowserController::isAllowedAddress(url);
  }
  QWebEnginePage* createWindow(WebWindowType) override { return nullptr; }
  void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int, const QString&) override {
  }
};

}  // namespace

WebBrowserController::WebBrowserController(QWidget* viewParent) : view_(new QWebEngineView(viewParent)) {
  view_->setObjectName("web-browser-view");
  view_->setContextMenuPolicy(Qt::NoContextMenu);
  view_->setFocusPolicy(Qt::NoFocus);
  view_->hide();
  page_ = new GuardedPage(previewProfile(), view_);
  page_->setAudioMuted(true);
  view_->setPage(page_);
  connect(page_, &QWebEnginePage::loadingChanged, this, &WebBrowserController::onLoadingChanged);
}

WebBrowserController::~WebBrowserController() { delete view_.data(); }

QWidget* WebBrowserController::view() const { return view_; }

bool WebBrowserController::isAllowedAddress(const QUrl& url) {
  const QString scheme = url.scheme().toLower();
  return url.isValid() && (scheme == "http" || scheme == "https") && !url.host().isEmpty();
}

void WebBrowserController::initialize() {
  if (state_ != State::Created) return;
  state_ = State::Initializing;
  page_->load(kBlankPage);
}

void WebBrowserController::load(const QString& url) {
  const QUrl address(url);
  if (!isInitialized()) return;
  requested_ = url;
  if (!isAllowedAddress(address)) {
    QMetaObject::invokeMethod(
        this, [this, url] { emit loadFailed(url, QStringLiteral("Only web addresses are shown.")); },
        Qt::QueuedConnection);
    return;
  }
  page_->load(address);
}

void WebBrowserController::onLoadingChanged(const QWebEngineLoadingInfo& info) {
  const auto status = info.status();
  if (status == QWebEngineLoadingInfo::LoadStartedStatus ||
      status == QWebEngineLoadingInfo::LoadStoppedStatus) {
    return;  // a start, or a load replaced by a newer one
  }
  const bool succeeded = status == QWebEngineLoadingInfo::LoadSucceededStatus;
  if (state_ == State::Initializing) {
    state_ = succeeded ? State::Ready : State::Failed;
    if (succeeded) {
      emit initialized();
    } else {
      emit initializationFailed(info.errorString());
    }
    return;
  }
  if (state_ != State::Ready || requested_.isEmpty()) return;
  if (succeeded) {
    emit loaded(requested_);
  } else {
    emit loadFailed(requested_, info.errorString());
  }
}

}  // namespace orbisane::views::previews
