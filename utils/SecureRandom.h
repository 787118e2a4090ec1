#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace orbisane {

// A text of `length` characters of the alphabet, each drawn from the system's cryptographic random
// source (OpenSSL RAND_bytes). Bytes that would favour the first characters of the alphabet are
// dropped (rejection sampling), so that every character is equally likely. Throws std::runtime_error
// when the source gives no bytes. The alphabet holds 1 to 256 characters.
std::string secureRandomText(std::string_view alphabet, std::size_t length);

}  // namespace orbisane
