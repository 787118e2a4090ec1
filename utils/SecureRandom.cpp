#include "utils/SecureRandom.h"

#include <array>
#include <stdexcept>

#include "utils/CryptoLibrary.h"

namespace orbisane {

std::string secureRandomText(std::string_view alphabet, std::size_t length) {
  if (alphabet.empty() || alphabet.size() > 256)
    throw std::invalid_argument("The alphabet holds 1 to 256 characters.");
  // The bytes below the largest multiple of the alphabet's size map evenly onto it.
  const std::size_t usable = 256 - 256 % alphabet.size();
  const CryptoLibrary& crypto = CryptoLibrary::get();
  std::string text;
  text.reserve(length);
  while (text.size() < length) {
    std::array<unsigned char, 32> random{};
    if (crypto.RAND_bytes(random.data(), static_cast<int>(random.size())) != 1) {
      throw std::runtime_error("The system gave no random bytes.");
    }
    for (const unsigned char byte : random) {
      if (byte >= usable || text.size() == length) continue;
      text += alphabet[byte % alphabet.size()];
    }
  }
  return text;
}

}  // namespace orbisane
