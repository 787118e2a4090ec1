#pragma once

#include <memory>
#include <optional>

#include <QString>
#include <QTimer>
#include <QWidget>

#include "orbisane_app_export.h"

namespace orbisane::views::previews {

class WebBrowserController;

// The live web page over a web-browser object's frame. The web view starts once, when the box is
// made, within a time limit; the configured address is then loaded, and loaded again only when it
// changes. Until the view is ready, without an address and after any failure the box shows the
// fallback instead. A failure is kept for the life of the box.
class ORBISANE_APP_EXPORT WebBrowserObjectBox : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kInitializationLimitMs = 5000;

  explicit WebBrowserObjectBox(QWidget* parent = nullptr, int initializationLimitMs = kInitializationLimitMs);
  ~WebBrowserObjectBox() override;

  // The object's `browserUrl` as stored, given on every redraw of the stage.
  void setUrl(const QString& url);

  const QString& url() const { return url_; }
  const std::optional<QString>& errorText() const { return error_; }
  const QString& lastLoadedUrl() const { return lastLoaded_; }
  int loadRequests() const { return loadRequests_; }
  bool isReady() const;
  bool showsWebView() const;
  // The text of the fallback shown, or nothing while the web view shows the page.
  std::optional<QString> fallbackText() const;

 signals:
  // The box changed between the web view and the fallback, or the fallback's text changed.
  void displayChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void initialize(int limitMs);
  void onInitialized();
  void onInitializationFailed(const QString& error);
  void releaseStarting();
  void loadIfNeeded();
  void onLoaded(const QString& url);
  void onLoadFailed(const QString& url, const QString& error);
  void keepError(const QString& error);
  void updateDisplay();

  std::unique_ptr<WebBrowserController> starting_;    // until its initialisation ends
  std::unique_ptr<WebBrowserController> controller_;  // once initialised
  std::optional<QString> error_;
  QString url_;
  QString lastLoaded_;
  QString pending_;
  int loadRequests_ = 0;
  QTimer initTimer_;
};

}  // namespace orbisane::views::previews
