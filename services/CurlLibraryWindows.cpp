// libcurl linked in (Windows).
#include "services/CurlLibrary.h"
#include "utils/SystemLibrary.h"

namespace orbisane {

CurlLibrary CurlLibrary::bind() {
  CurlLibrary library;
  ORBISANE_CURL_FUNCTIONS(ORBISANE_LINK_FUNCTION)
  return library;
}

}  // namespace orbisane
