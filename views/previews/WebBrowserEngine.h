#pragma once

#include <functional>
#include <memory>

#include <QString>
#include <QUrl>
#include <QtPlugin>

class QWidget;

namespace orbisane::views::previews {

// One page of the web engine in a view: what a web-browser preview needs of the engine.
class WebBrowserPage {
 public:
  // A load ended: it succeeded, or failed with the engine's error text. A load replaced by a newer one
  // reports nothing.
  using LoadFinished = std::function<void(bool succeeded, const QString& error)>;

  // The page a view starts with; its load tells that the engine is ready.
  static QUrl blankPage() { return QUrl(QStringLiteral("about:blank")); }
  // The addresses a page goes to besides the blank page: http and https addresses with a host. Here, in
  // the interface, so that the plug-in keeps to it without the application library.
  static bool isAllowedAddress(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == "http" || scheme == "https") && !url.host().isEmpty();
  }

  virtual ~WebBrowserPage() = default;
  // The view that shows the page, a child of the parent the page was made for (hidden at first).
  virtual QWidget* view() const = 0;
  virtual void load(const QUrl& url) = 0;
};

// The web engine, a plug-in of its own (see WebBrowserEngineLoader.h). Its pages go only to http and
// https addresses with a host (and the blank page), in an off-the-record profile that keeps nothing
// on disk, without access to local files, without pop-up windows, and muted.
class WebBrowserEngine {
 public:
  virtual ~WebBrowserEngine() = default;
  virtual std::unique_ptr<WebBrowserPage> createPage(QWidget* viewParent,
                                                     WebBrowserPage::LoadFinished onLoadFinished) = 0;
};

}  // namespace orbisane::views::previews

#define ORBISANE_WEB_BROWSER_ENGINE_IID "com.orbisane.Configurator.WebBrowserEngine/1"
Q_DECLARE_INTERFACE(orbisane::views::previews::WebBrowserEngine, ORBISANE_WEB_BROWSER_ENGINE_IID)
