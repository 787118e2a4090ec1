#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include "orbisane_app_export.h"

class QWidget;
class QWebEngineView;
class QWebEnginePage;
class QWebEngineLoadingInfo;

namespace orbisane::views::previews {

// The embedded web view of one web-browser preview, kept behind this small interface so that only
// this file sees the web engine. Everything it reports arrives from the event loop.
//
// It is a viewer for design work, in a safe form: it opens only http and https addresses (any other
// address fails to load, and the page cannot navigate elsewhere), in an off-the-record profile that
// keeps nothing on disk, without access to local files, without pop-up windows, and muted.
class ORBISANE_APP_EXPORT WebBrowserController : public QObject {
  Q_OBJECT
 public:
  explicit WebBrowserController(QWidget* viewParent);
  ~WebBrowserController() override;

  // The view that shows the page (hidden until shown by its owner).
  QWidget* view() const;

  // Starts the web engine for this view: initialized() or initializationFailed() follows.
  void initialize();
  bool isInitialized() const { return state_ == State::Ready; }

  // Loads the address: loaded() or loadFailed() follows. A newer load replaces a pending one, which
  // then reports nothing.
  void load(const QString& url);

  // True for http and https addresses with a host.
  static bool isAllowedAddress(const QUrl& url);

 signals:
  void initialized();
  void initializationFailed(const QString& error);
  void loaded(const QString& url);
  void loadFailed(const QString& url, const QString& error);

 private:
  enum class State { Created, Initializing, Ready, Failed };
  void onLoadingChanged(const QWebEngineLoadingInfo& info);

  State state_ = State::Created;
  QPointer<QWebEngineView> view_;
  QWebEnginePage* page_ = nullptr;
  QString requested_;
};

}  // namespace orbisane::views::previews
