/*
 * Binds the crypto functions once and shares that one table.
 */
#include "utils/CryptoLibrary.h"

namespace orbisane {

const CryptoLibrary& CryptoLibrary::get() {
  static const CryptoLibrary library = bind();
  return library;
}

}  // namespace orbisane
