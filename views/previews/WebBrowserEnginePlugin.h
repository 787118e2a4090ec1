#pragma once

#include <QObject>

#include "views/previews/WebBrowserEngine.h"

namespace orbisane::views::previews {

// The web engine plug-in: Qt WebEngine behind the WebBrowserEngine interface, in a library of its own
// that the tool loads when its first web view is made.
//
// Its views draw through Qt Quick's software scene graph (the engine then composes pages on the
// processor too). A window draws the same way, so nothing in a window changes when its first web
// view arrives: with accelerated drawing the toolkit would make the window anew (a new native window
// and a black flash), or, prepared for it from the start, would make an OpenGL context for every
// window at its first frame.
class WebBrowserEnginePlugin : public QObject, public WebBrowserEngine {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID ORBISANE_WEB_BROWSER_ENGINE_IID)
  Q_INTERFACES(orbisane::views::previews::WebBrowserEngine)

 public:
  WebBrowserEnginePlugin();

  std::unique_ptr<WebBrowserPage> createPage(QWidget* viewParent,
                                             WebBrowserPage::LoadFinished onLoadFinished) override;
};

}  // namespace orbisane::views::previews
