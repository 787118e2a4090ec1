#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace orbisane {

// A hashed app-user password or PIN as it travels to the gateway.
struct SecretHash {
  std::string algorithm;  // "pbkdf2"
  std::string hash;       // 64 lower-case hexadecimal digits
  std::string salt;
  bool operator==(const SecretHash&) const = default;
};

inline constexpr int kSecretHashIterations = 100000;

// PBKDF2 with HMAC-SHA-256 over raw bytes; the derived key as lower-case hexadecimal digits.
std::string pbkdf2HmacSha256Hex(std::string_view password, std::string_view salt, int iterations,
                                std::size_t keyLength);

// The secret's UTF-8 bytes with the salt text's UTF-8 bytes (the salt is not decoded),
// 100000 rounds, 32 bytes: 64 hexadecimal digits.
std::string pbkdf2HmacSha256Hex(std::string_view secret, std::string_view salt);

// A source of random text: `length` characters drawn from the alphabet.
using RandomText = std::function<std::string(std::string_view alphabet, std::size_t length)>;

// "id-" + the time in microseconds in base 36 + "-" + 12 random base-36 characters.
std::string generateSalt();
// The same with the clock reading and the random source given.
std::string generateSalt(std::int64_t nowMicros, const RandomText& random);

// Hashes a password or PIN with a fresh salt.
SecretHash hashProjectUserSecret(std::string_view secret);
// Hashes it with the given salt.
SecretHash hashProjectUserSecret(std::string_view secret, std::string salt);

}  // namespace orbisane
