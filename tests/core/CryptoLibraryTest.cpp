// The crypto library, loaded on first use: when it cannot be loaded, or lacks a function the tool
// calls, the failure says so in the words the user then reads.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "utils/CryptoLibrary.h"

#ifndef _WIN32
#include <dlfcn.h>

namespace crypto_library_test {

namespace {

constexpr const char* kMissingFile = "liborbisane-no-such-crypto.so.3";

// What the system's loader says about the file it cannot open.
std::string loaderComplaint(const char* file) {
  if (void* handle = ::dlopen(file, RTLD_NOW | RTLD_LOCAL)) {
    ::dlclose(handle);
    return "the file opened";
  }
  return ::dlerror();
}

std::string failureOf(const char* file) {
  try {
    orbisane::CryptoLibrary::load(file);
  } catch (const std::runtime_error& error) {
    return error.what();
  }
  return "no failure";
}

TEST(CryptoLibrary, SaysWhyItCannotBeUsed) {
  struct Case {
    const char* file;
    std::string message;
  };
  const Case cases[] = {
      {kMissingFile, std::string("The system's cryptographic library (") + kMissingFile +
                         ") could not be loaded: " + loaderComplaint(kMissingFile)},
      // A library the program has loaded anyway, without the crypto functions.
      {"libz.so.1", "The system's cryptographic library (libz.so.1) has no RAND_bytes."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    EXPECT_EQ(failureOf(c.file), c.message);
  }
}

TEST(CryptoLibrary, TheSystemLibraryHasEveryFunction) {
  const orbisane::CryptoLibrary& library = orbisane::CryptoLibrary::get();
  EXPECT_NE(library.RAND_bytes, nullptr);
  EXPECT_NE(library.OSSL_PARAM_construct_end, nullptr);
}

}  // namespace

#endif  // _WIN32

}  // namespace crypto_library_test
