#pragma once

#include <QString>

#include "orbisane_app_export.h"

namespace orbisane::views::previews {

class WebBrowserEngine;

// Loads the web engine plug-in when the program's first web view is made, from the folder of the
// application library (appLibraryFolder). The tool starts without the web engine's libraries; without the
// plug-in every web-browser preview keeps its painted form.
class ORBISANE_APP_EXPORT WebBrowserEngineLoader {
 public:
  // Before the application object exists (the host program calls it): the web engine wants the
  // toolkit's OpenGL contexts shared, which has to be asked for before the application object. The
  // context to share is handed to the toolkit here, not yet made: web views draw in software and
  // never draw with it, and the application object would otherwise make one at once (an OpenGL
  // context at start-up: tens of megabytes and a tenth of a second with a software OpenGL driver).
  static void prepareBeforeApplication();

  // The engine, loaded on the first call; none when it cannot be loaded.
  static WebBrowserEngine* engine();
  // Why the engine could not be loaded (empty when it was).
  static QString errorText();
};

}  // namespace orbisane::views::previews
