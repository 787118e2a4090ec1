/*
 * Finds the folder of the module that holds this very function, from the function's own address.
 */
#include <windows.h>

#include <QFileInfo>

#include "views/previews/WebBrowserEngineLoader.h"

namespace orbisane::views::previews {

QString WebBrowserEngineLoader::libraryFolder() {
  HMODULE library = nullptr;
  if (!::GetModuleHandleExW(
          GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
          reinterpret_cast<LPCWSTR>(&WebBrowserEngineLoader::libraryFolder), &library)) {
    return {};
  }
  wchar_t path[MAX_PATH];
  const DWORD length = ::GetModuleFileNameW(library, path, MAX_PATH);
  // A length of MAX_PATH means that the path was cut off, so no folder is returned instead of a
  // wrong one.
  if (length == 0 || length == MAX_PATH) return {};
  return QFileInfo(QString::fromWCharArray(path, static_cast<int>(length))).absolutePath();
}

}  // namespace orbisane::views::previews
