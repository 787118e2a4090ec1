#pragma once

#include <QObject>

#include "views/previews/WebBrowserEngine.h"

namespace orbisane::plugins::webengine {

// The web engine plug-in: Qt WebEngine behind the WebBrowserEngine interface, in a library of its own
// (this folder) that the tool loads from beside the application library when its first web view is
// made (views/previews/WebBrowserEngineLoader.h).
//
// Its views draw through Qt Quick's software scene graph (the engine then composes pages on the
// processor too). A window draws the same way, so nothing in a window changes when its first web
// view arrives: with accelerated drawing the toolkit would make the window anew (a new native window
// and a black flash), or, prepared for it from the start, would make an OpenGL context for every
// window at its first frame.
class WebBrowserEnginePlugin : public QObject, public views::previews::WebBrowserEngine {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID ORBISANE_WEB_BROWSER_ENGINE_IID)
  Q_INTERFACES(orbisane::views::previews::WebBrowserEngine)

 public:
  WebBrowserEnginePlugin();

  std::unique_ptr<views::previews::WebBrowserPage> createPage(
      QWidget* viewParent, views::previews::WebBrowserPage::LoadFinished onLoadFinished) override;
};

}  // namespace orbisane::plugins::webengine
