/*
 * Drives one engine page through a state that only moves forward: Created, Initializing, then
 * Ready or Failed. The blank page is loaded first, and onLoadFinished uses the state to tell the
 * end of that load from the end of a requested one. Callers must wait for initialized() before
 * load(), which otherwise does nothing.
 */
#include "views/previews/WebBrowserController.h"

#include "views/previews/WebBrowserEngine.h"
#include "views/previews/WebBrowserEngineLoader.h"

namespace orbisane::views::previews {

WebBrowserController::WebBrowserController(QWidget* viewParent) {
  if (WebBrowserEngine* engine = WebBrowserEngineLoader::engine()) {
    page_ = engine->createPage(
        viewParent, [this](bool succeeded, const QString& error) { onLoadFinished(succeeded, error); });
  }
}

// Defined here, where WebBrowserPage is a complete type, as the unique_ptr needs to delete it.
WebBrowserController::~WebBrowserController() = default;

QWidget* WebBrowserController::view() const { return page_ ? page_->view() : nullptr; }

void WebBrowserController::initialize() {
  // A second call does nothing, even after a failed start.
  if (state_ != State::Created) return;
  state_ = State::Initializing;
  if (!page_) {
    // Without the web engine the start fails, as the engine's own failures do: from the event loop.
    QMetaObject::invokeMethod(
        this, [this] { onLoadFinished(false, WebBrowserEngineLoader::errorText()); }, Qt::QueuedConnection);
    return;
  }
  page_->load(WebBrowserPage::blankPage());
}

void WebBrowserController::load(const QString& url) {
  const QUrl address(url);
  if (!isInitialized()) return;
  requested_ = url;
  if (!WebBrowserPage::isAllowedAddress(address)) {
    // Queued, so the failure arrives after load() has returned; the address is copied because
    // requested_ may change before then.
    QMetaObject::invokeMethod(
        this, [this, url] { emit loadFailed(url, QStringLiteral("Only web addresses are shown.")); },
        Qt::QueuedConnection);
    return;
  }
  page_->load(address);
}

void WebBrowserController::onLoadFinished(bool succeeded, const QString& error) {
  if (state_ == State::Initializing) {
    state_ = succeeded ? State::Ready : State::Failed;
    if (succeeded) {
      emit initialized();
    } else {
      emit initializationFailed(error);
    }
    return;
  }
  // An end of load with no address requested yet is not reported.
  if (state_ != State::Ready || requested_.isEmpty()) return;
  if (succeeded) {
    emit loaded(requested_);
  } else {
    emit loadFailed(requested_, error);
  }
}

}  // namespace orbisane::views::previews
