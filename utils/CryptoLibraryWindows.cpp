// The crypto library linked in (Windows).
#include "utils/CryptoLibrary.h"

namespace orbisane {

namespace {

CryptoLibrary linked() {
  CryptoLibrary library;
#define ORBISANE_CRYPTO_LINK(name) library.name = &::name;
  ORBISANE_CRYPTO_FUNCTIONS(ORBISANE_CRYPTO_LINK)
#undef ORBISANE_CRYPTO_LINK
  return library;
}

}  // namespace

const CryptoLibrary& CryptoLibrary::get() {
  static const CryptoLibrary library = linked();
  return library;
}

}  // namespace orbisane
