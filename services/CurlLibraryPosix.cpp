// libcurl loaded on first use (Unix-like systems).
#include "services/CurlLibrary.h"
#include "utils/SystemLibrary.h"

namespace orbisane {

CurlLibrary CurlLibrary::bind() {
  // The system library's file name as the loader knows it (its SONAME), set when the program is
  // configured.
  constexpr const char* kFile = ORBISANE_CURL_LIBRARY_FILE;
  constexpr const char* kWhat = "HTTP library";
  void* handle = system_library::open(kFile, kWhat);
  CurlLibrary library;
#define ORBISANE_CURL_BIND(name) system_library::bind(handle, kFile, kWhat, #name, library.name);
  ORBISANE_CURL_FUNCTIONS(ORBISANE_CURL_BIND)
#undef ORBISANE_CURL_BIND
  return library;
}

}  // namespace orbisane
