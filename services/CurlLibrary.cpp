/*
 * Keeps one table of libcurl's functions for the whole program; concurrent first callers wait
 * while one of them fills it.
 */
#include "services/CurlLibrary.h"

#include <stdexcept>

namespace orbisane {

const CurlLibrary& CurlLibrary::get() {
  static const CurlLibrary library = [] {
    CurlLibrary bound = bind();
    if (bound.curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
      throw std::runtime_error("The HTTP library could not be set up.");
    return bound;
  }();
  return library;
}

}  // namespace orbisane
