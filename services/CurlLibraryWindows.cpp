// libcurl linked in (Windows).
#include "services/CurlLibrary.h"

namespace orbisane {

CurlLibrary CurlLibrary::bind() {
  CurlLibrary library;
#define ORBISANE_CURL_LINK(name) library.name = &::name;
  ORBISANE_CURL_FUNCTIONS(ORBISANE_CURL_LINK)
#undef ORBISANE_CURL_LINK
  return library;
}

}  // namespace orbisane
