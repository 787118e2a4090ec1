/*
 * Loads system libraries through dlopen and dlsym and turns a null result from either into a
 * std::runtime_error that names the library.
 */
#include <dlfcn.h>

#include <stdexcept>
#include <string>

#include "utils/SystemLibrary.h"

namespace orbisane::system_library {

void* open(const char* file, const char* what) {
  // RTLD_NOW resolves the library's undefined symbols here, so an unresolved one fails now and not
  // during a later call.
  void* handle = ::dlopen(file, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    throw std::runtime_error(std::string("The system's ") + what + " (" + file +
                             ") could not be loaded: " + ::dlerror());
  }
  return handle;
}

void* function(void* library, const char* file, const char* what, const char* name) {
  void* address = ::dlsym(library, name);
  if (address == nullptr)
    throw std::runtime_error(std::string("The system's ") + what + " (" + file + ") has no " + name + ".");
  return address;
}

}  // namespace orbisane::system_library
