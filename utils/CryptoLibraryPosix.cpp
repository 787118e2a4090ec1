// The crypto library loaded on first use (Unix-like systems).
#include <dlfcn.h>

#include <stdexcept>
#include <string>

#include "utils/CryptoLibrary.h"

namespace orbisane {

namespace {

// The system library's file name as the loader knows it (its SONAME), set when the program is
// configured.
constexpr const char* kSystemLibraryFile = ORBISANE_CRYPTO_LIBRARY_FILE;

void* openLibrary(const char* file) {
  // Kept open for the life of the program: the functions stay valid.
  void* handle = ::dlopen(file, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    throw std::runtime_error(std::string("The system's cryptographic library (") + file +
                             ") could not be loaded: " + ::dlerror());
  }
  return handle;
}

template <typename Function>
void bindFunction(void* library, const char* file, const char* name, Function& function) {
  function = reinterpret_cast<Function>(::dlsym(library, name));
  if (function == nullptr) {
    throw std::runtime_error(std::string("The system's cryptographic library (") + file + ") has no " + name +
                             ".");
  }
}

}  // namespace

CryptoLibrary CryptoLibrary::load(const char* libraryFile) {
  void* handle = openLibrary(libraryFile);
  CryptoLibrary library;
#define ORBISANE_CRYPTO_BIND(name) bindFunction(handle, libraryFile, #name, library.name);
  ORBISANE_CRYPTO_FUNCTIONS(ORBISANE_CRYPTO_BIND)
#undef ORBISANE_CRYPTO_BIND
  return library;
}

CryptoLibrary CryptoLibrary::bind() { return load(kSystemLibraryFile); }

}  // namespace orbisane
