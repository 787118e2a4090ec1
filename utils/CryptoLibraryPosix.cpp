// The crypto library loaded on first use (Unix-like systems).
#include "utils/CryptoLibrary.h"
#include "utils/SystemLibrary.h"

namespace orbisane {

CryptoLibrary CryptoLibrary::load(const char* file) {
  const char* what = "cryptographic library";
  void* handle = system_library::open(file, what);
  CryptoLibrary library;
  ORBISANE_CRYPTO_FUNCTIONS(ORBISANE_LOAD_FUNCTION)
  return library;
}

// The system library's file name as the loader knows it (its SONAME), set when the program is
// configured.
CryptoLibrary CryptoLibrary::bind() { return load(ORBISANE_CRYPTO_LIBRARY_FILE); }

}  // namespace orbisane
