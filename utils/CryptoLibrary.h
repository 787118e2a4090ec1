#pragma once

#include <openssl/evp.h>
#include <openssl/params.h>
#include <openssl/rand.h>

// The functions of the system's OpenSSL crypto library that this program calls.
#define ORBISANE_CRYPTO_FUNCTIONS(X)  \
  X(RAND_bytes)                       \
  X(EVP_MAC_fetch)                    \
  X(EVP_MAC_free)                     \
  X(EVP_MAC_CTX_new)                  \
  X(EVP_MAC_CTX_dup)                  \
  X(EVP_MAC_CTX_free)                 \
  X(EVP_MAC_init)                     \
  X(EVP_MAC_update)                   \
  X(EVP_MAC_final)                    \
  X(OSSL_PARAM_construct_utf8_string) \
  X(OSSL_PARAM_construct_end)

namespace orbisane {

// The crypto library's functions, each under its own name. On Unix-like systems the library is loaded
// when they are first asked for, not with the program: its loading costs every start some
// milliseconds, and most sessions never hash a secret. On Windows they are linked in.
struct CryptoLibrary {
#define ORBISANE_CRYPTO_MEMBER(name) decltype(&::name) name = nullptr;
  ORBISANE_CRYPTO_FUNCTIONS(ORBISANE_CRYPTO_MEMBER)
#undef ORBISANE_CRYPTO_MEMBER

  // Loads the library on the first call. Throws std::runtime_error, saying what is missing, when the
  // library or one of the functions cannot be found; a later call tries again.
  static const CryptoLibrary& get();

#ifndef _WIN32
  // Loads the library of the given file name and finds the functions in it; throws as get() does.
  // get() loads the system's library this way.
  static CryptoLibrary load(const char* libraryFile);
#endif

 private:
  // The functions found, in the platform's way (CryptoLibraryPosix.cpp, CryptoLibraryWindows.cpp).
  static CryptoLibrary bind();
};

}  // namespace orbisane
