#pragma once

// The functions are called through the table below, never under their own names: no macro of the
// header may stand for them.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

// The functions of libcurl that this program calls.
#define ORBISANE_CURL_FUNCTIONS(X) \
  X(curl_global_init)              \
  X(curl_easy_init)                \
  X(curl_easy_cleanup)             \
  X(curl_easy_setopt)              \
  X(curl_easy_getinfo)             \
  X(curl_easy_strerror)            \
  X(curl_multi_init)               \
  X(curl_multi_cleanup)            \
  X(curl_multi_setopt)             \
  X(curl_multi_add_handle)         \
  X(curl_multi_remove_handle)      \
  X(curl_multi_socket_action)      \
  X(curl_multi_info_read)          \
  X(curl_slist_append)             \
  X(curl_slist_free_all)

namespace orbisane {

// libcurl's functions, each under its own name, set up for use. On Unix-like systems the library is
// loaded when a gateway call first needs it, not with the program: it brings some thirty libraries
// along, and many sessions never call the gateway. On Windows it is linked in.
struct CurlLibrary {
#define ORBISANE_CURL_MEMBER(name) decltype(&::name) name = nullptr;
  ORBISANE_CURL_FUNCTIONS(ORBISANE_CURL_MEMBER)
#undef ORBISANE_CURL_MEMBER

  // Loads and sets up the library on the first call. Throws std::runtime_error, saying what is
  // missing, when the library or one of its functions cannot be found; a later call tries again.
  static const CurlLibrary& get();

 private:
  // The functions found, in the platform's way (CurlLibraryPosix.cpp, CurlLibraryWindows.cpp).
  static CurlLibrary bind();
};

}  // namespace orbisane
