#include "views/previews/WebBrowserEngineLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QOpenGLContext>
#include <QPluginLoader>

#include "views/previews/AppLibraryFolder.h"
#include "views/previews/WebBrowserEngine.h"

// The toolkit's own setter of the context that OpenGL contexts share (Qt WebEngine calls it too).
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
QT_END_NAMESPACE

namespace orbisane::views::previews {

namespace {

struct LoadedEngine {
  WebBrowserEngine* engine = nullptr;
  QString error;
  // Never unloaded: the engine's threads run until the program ends. Kept here, the loader stays
  // reachable for the life of the program.
  QPluginLoader* loader = nullptr;
};

void dropShareContext() {
  QOpenGLContext* context = QOpenGLContext::globalShareContext();
  qt_gl_set_global_share_context(nullptr);
  delete context;
}

// The web engine reads the shared context's format when it starts: it needs one to exist.
void ensureShareContext() {
  if (QOpenGLContext::globalShareContext() != nullptr) return;
  auto* context = new QOpenGLContext;
  context->setFormat(QSurfaceFormat::defaultFormat());
  qt_gl_set_global_share_context(context);
  qAddPostRoutine(dropShareContext);
}

LoadedEngine loadEngine(const QString& file) {
  ensureShareContext();
  auto* loader = new QPluginLoader(file);
  QObject* instance = loader->instance();
  auto* engine = qobject_cast<WebBrowserEngine*>(instance);
  if (engine != nullptr) return {engine, {}, loader};
  const QString error =
      instance == nullptr ? loader->errorString() : QStringLiteral("not the web engine plug-in");
  return {nullptr, QStringLiteral("The web view is not available (%1).").arg(error), loader};
}

const LoadedEngine& loadedEngine() {
  static const LoadedEngine loaded =
      loadEngine(QDir(QString::fromStdWString(appLibraryFolder().wstring()))
                     .filePath(QStringLiteral(ORBISANE_WEB_ENGINE_PLUGIN_FILE)));
  return loaded;
}

}  // namespace

void WebBrowserEngineLoader::prepareBeforeApplication() {
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  ensureShareContext();
}

WebBrowserEngine* WebBrowserEngineLoader::engine() { return loadedEngine().engine; }

QString WebBrowserEngineLoader::errorText() { return loadedEngine().error; }

}  // namespace orbisane::views::previews
