/*
 * Finds the folder of the binary that holds this very function, by asking the dynamic loader which
 * file the function's address was loaded from.
 */
#include <dlfcn.h>

#include <QFileInfo>

#include "views/previews/WebBrowserEngineLoader.h"

namespace orbisane::views::previews {

QString WebBrowserEngineLoader::libraryFolder() {
  Dl_info library{};
  if (::dladdr(reinterpret_cast<const void*>(&WebBrowserEngineLoader::libraryFolder), &library) == 0 ||
      library.dli_fname == nullptr) {
    return {};
  }
  return QFileInfo(QString::fromLocal8Bit(library.dli_fname)).absolutePath();
}

}  // namespace orbisane::views::previews
