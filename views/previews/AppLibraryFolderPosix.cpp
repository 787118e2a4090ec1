/*
 * Asks the dynamic linker which loaded file holds this very function and returns that file's
 * folder.
 */
#include "views/previews/AppLibraryFolder.h"

#include <dlfcn.h>

namespace orbisane::views::previews {

std::filesystem::path appLibraryFolder() {
  Dl_info library{};
  // dladdr returns zero on failure.
  if (::dladdr(reinterpret_cast<const void*>(&appLibraryFolder), &library) == 0 ||
      library.dli_fname == nullptr) {
    return {};
  }
  // The linker may report a relative path, hence the step to an absolute one.
  return std::filesystem::absolute(library.dli_fname).parent_path();
}

}  // namespace orbisane::views::previews
