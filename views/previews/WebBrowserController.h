#pragma once

#include <memory>

#include <QObject>
#include <QString>
#include <QUrl>

#include "orbisane_app_export.h"

class QWidget;

namespace orbisane::views::previews {

class WebBrowserPage;

// The embedded web view of one web-browser preview, kept behind this small interface so that only
// the web engine plug-in sees the web engine (see WebBrowserEngineLoader.h). Everything it reports
// arrives from the event loop.
//
// It is a viewer for design work, in a safe form: it opens only http and https addresses (any other
// address fails to load, and the page cannot navigate elsewhere), in an off-the-record profile that
// keeps nothing on disk, without access to local files, without pop-up windows, and muted.
class ORBISANE_APP_EXPORT WebBrowserController : public QObject {
  Q_OBJECT
 public:
  // Loads the web engine when this is the program's first web view.
  explicit WebBrowserController(QWidget* viewParent);
  ~WebBrowserController() override;

  // The view that shows the page (hidden until shown by its owner); none without the web engine.
  QWidget* view() const;

  // Starts the web engine for this view: initialized() or initializationFailed() follows.
  void initialize();
  bool isInitialized() const { return state_ == State::Ready; }

  // Loads the address: loaded() or loadFailed() follows. A newer load replaces a pending one, which
  // then reports nothing.
  void load(const QString& url);

 signals:
  void initialized();
  void initializationFailed(const QString& error);
  void loaded(const QString& url);
  void loadFailed(const QString& url, const QString& error);

 private:
  enum class State { Created, Initializing, Ready, Failed };
  void onLoadFinished(bool succeeded, const QString& error);

  State state_ = State::Created;
  std::unique_ptr<WebBrowserPage> page_;
  QString requested_;
};

}  // namespace orbisane::views::previews
