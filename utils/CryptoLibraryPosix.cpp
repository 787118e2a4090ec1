// The crypto library loaded on first use (Unix-like systems).
#include "utils/CryptoLibrary.h"
#include "utils/SystemLibrary.h"

namespace orbisane {

namespace {

// The system library's file name as the loader knows it (its SONAME), set when the program is
// configured.
constexpr const char* kSystemLibraryFile = ORBISANE_CRYPTO_LIBRARY_FILE;
constexpr const char* kWhat = "cryptographic library";

}  // namespace

CryptoLibrary CryptoLibrary::load(const char* libraryFile) {
  void* handle = system_library::open(libraryFile, kWhat);
  CryptoLibrary library;
#define ORBISANE_CRYPTO_BIND(name) system_library::bind(handle, libraryFile, kWhat, #name, library.name);
  ORBISANE_CRYPTO_FUNCTIONS(ORBISANE_CRYPTO_BIND)
#undef ORBISANE_CRYPTO_BIND
  return library;
}

CryptoLibrary CryptoLibrary::bind() { return load(kSystemLibraryFile); }

}  // namespace orbisane
