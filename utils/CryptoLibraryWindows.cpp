// The crypto library linked in (Windows).
#include "utils/CryptoLibrary.h"
#include "utils/SystemLibrary.h"

namespace orbisane {

CryptoLibrary CryptoLibrary::bind() {
  CryptoLibrary library;
  ORBISANE_CRYPTO_FUNCTIONS(ORBISANE_LINK_FUNCTION)
  return library;
}

}  // namespace orbisane
