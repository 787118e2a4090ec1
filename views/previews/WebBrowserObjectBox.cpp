/*
 * Starts a web view in the background and switches between it and a painted fallback. The
 * controller sits in starting_ until its start ends; success moves it to controller_, failure or
 * the time limit releases it. Later addresses go through setUrl to loadIfNeeded, which decides
 * from error_, lastLoaded_ and pending_ whether to ask for a load. A change of state that affects
 * the picture goes through updateDisplay.
 */
#include "views/previews/WebBrowserObjectBox.h"

#include <QPainter>

#include "views/previews/WebBrowserController.h"
#include "views/previews/WebBrowserFallback.h"

namespace orbisane::views::previews {

WebBrowserObjectBox::WebBrowserObjectBox(QWidget* parent, int initializationLimitMs) : QWidget(parent) {
  setObjectName("web-browser-object-box");
  initialize(initializationLimitMs);
}

WebBrowserObjectBox::~WebBrowserObjectBox() {
  initTimer_.stop();
  // The controllers' views are children of this box: they go first, with their pages.
  starting_.reset();
  controller_.reset();
}

// ---- Starting the web view -------------------------------------------------------------------------

void WebBrowserObjectBox::initialize(int limitMs) {
  starting_ = std::make_unique<WebBrowserController>(this);
  // Connected before initialize() is called, so an outcome reported during that call is not lost.
  connect(starting_.get(), &WebBrowserController::initialized, this, &WebBrowserObjectBox::onInitialized);
  connect(starting_.get(), &WebBrowserController::initializationFailed, this,
          &WebBrowserObjectBox::onInitializationFailed);
  initTimer_.setSingleShot(true);
  connect(&initTimer_, &QTimer::timeout, this,
          [this] { onInitializationFailed(QStringLiteral("The web view did not start within 5 seconds.")); });
  // The timer runs before the start is attempted, so an outcome that comes at once can stop it.
  initTimer_.start(limitMs);
  starting_->initialize();
}

void WebBrowserObjectBox::onInitialized() {
  if (!starting_) return;  // the time limit came first
  initTimer_.stop();
  // The move empties starting_, which is how both outcome handlers know that the start has been
  // decided.
  controller_ = std::move(starting_);
  connect(controller_.get(), &WebBrowserController::loaded, this, &WebBrowserObjectBox::onLoaded);
  connect(controller_.get(), &WebBrowserController::loadFailed, this, &WebBrowserObjectBox::onLoadFailed);
  updateDisplay();
  loadIfNeeded();
}

void WebBrowserObjectBox::onInitializationFailed(const QString& error) {
  if (!starting_) return;  // whatever comes after the first outcome is ignored
  initTimer_.stop();
  releaseStarting();
  keepError(error);
}

void WebBrowserObjectBox::releaseStarting() {
  // Released from the event loop: this may run inside the controller's own signal.
  WebBrowserController* controller = starting_.release();
  // Signals sent between now and the deferred deletion no longer reach the box.
  controller->disconnect(this);
  if (QWidget* view = controller->view()) view->hide();
  controller->deleteLater();
}

// ---- Loading -------------------------------------------------------------------------------------

void WebBrowserObjectBox::setUrl(const QString& url) {
  if (url != url_) {
    url_ = url;
    updateDisplay();
  }
  loadIfNeeded();
}

void WebBrowserObjectBox::loadIfNeeded() {
  // An address already loaded or on its way is not asked for again: three calls of setUrl with one
  // address during its load make one request. A kept error stops further loads.
  if (!isReady() || error_ || url_.isEmpty() || url_ == lastLoaded_ || url_ == pending_) return;
  pending_ = url_;
  ++loadRequests_;
  controller_->load(url_);
}

void WebBrowserObjectBox::onLoaded(const QString& url) {
  lastLoaded_ = url;
  // A result for an earlier address leaves a newer request pending: if B was asked for while A
  // loads, the end of A does not clear B.
  if (pending_ == url) pending_.clear();
}

void WebBrowserObjectBox::onLoadFailed(const QString& url, const QString& error) {
  if (pending_ == url) pending_.clear();
  keepError(error);
}

void WebBrowserObjectBox::keepError(const QString& error) {
  // The first error wins; later ones do not replace it.
  if (error_) return;
  error_ = error.isEmpty() ? QStringLiteral("The web page did not load.") : error;
  updateDisplay();
}

// ---- Display -------------------------------------------------------------------------------------

bool WebBrowserObjectBox::isReady() const { return controller_ && controller_->isInitialized(); }

bool WebBrowserObjectBox::showsWebView() const { return !error_ && isReady() && !url_.isEmpty(); }

std::optional<QString> WebBrowserObjectBox::fallbackText() const {
  if (showsWebView()) return std::nullopt;
  return webBrowserFallbackText(url_, error_);
}

void WebBrowserObjectBox::updateDisplay() {
  if (controller_ && controller_->view()) {
    QWidget* view = controller_->view();
    view->setGeometry(rect());
    view->setVisible(showsWebView());
  }
  update();
  emit displayChanged();
}

void WebBrowserObjectBox::paintEvent(QPaintEvent*) {
  if (showsWebView()) return;
  QPainter painter(this);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  paintWebBrowserFallback(painter, QRectF(rect()), url_, error_);
}

void WebBrowserObjectBox::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (controller_ && controller_->view()) controller_->view()->setGeometry(rect());
}

}  // namespace orbisane::views::previews
