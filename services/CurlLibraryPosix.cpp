// libcurl loaded on first use (Unix-like systems).
#include "services/CurlLibrary.h"
#include "utils/SystemLibrary.h"

namespace orbisane {

CurlLibrary CurlLibrary::bind() {
  // The system library's file name as the loader knows it (its SONAME), set when the program is
  // configured.
  const char* file = ORBISANE_CURL_LIBRARY_FILE;
  const char* what = "HTTP library";
  void* handle = system_library::open(file, what);
  CurlLibrary library;
  ORBISANE_CURL_FUNCTIONS(ORBISANE_LOAD_FUNCTION)
  return library;
}

}  // namespace orbisane
