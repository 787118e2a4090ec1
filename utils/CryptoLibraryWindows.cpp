// The crypto library linked in (Windows).
#include "utils/CryptoLibrary.h"

namespace orbisane {

CryptoLibrary CryptoLibrary::bind() {
  CryptoLibrary library;
#define ORBISANE_CRYPTO_LINK(name) library.name = &::name;
  ORBISANE_CRYPTO_FUNCTIONS(ORBISANE_CRYPTO_LINK)
#undef ORBISANE_CRYPTO_LINK
  return library;
}

}  // namespace orbisane
