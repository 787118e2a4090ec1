#include "utils/Pbkdf2.h"

#include <openssl/core_names.h>

#include <array>
#include <memory>
#include <stdexcept>
#include <vector>

#include "core/Identifiers.h"
#include "utils/CryptoLibrary.h"
#include "utils/SecureRandom.h"

namespace orbisane {

namespace {

constexpr std::string_view kBase36 = "0123456789abcdefghijklmnopqrstuvwxyz";
constexpr std::size_t kSha256Length = 32;

struct MacDeleter {
  void operator()(EVP_MAC* mac) const { CryptoLibrary::get().EVP_MAC_free(mac); }
  void operator()(EVP_MAC_CTX* context) const { CryptoLibrary::get().EVP_MAC_CTX_free(context); }
};
using MacPtr = std::unique_ptr<EVP_MAC, MacDeleter>;
using MacContextPtr = std::unique_ptr<EVP_MAC_CTX, MacDeleter>;

void check(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string("Could not compute the secret hash: ") + what + ".");
}

// HMAC-SHA-256 keyed once with the password; every message is hashed from a copy of the keyed state,
// so the 100000 rounds do not re-key each time.
class KeyedHmac {
 public:
  explicit KeyedHmac(std::string_view key) : crypto_(CryptoLibrary::get()) {
    mac_.reset(crypto_.EVP_MAC_fetch(nullptr, "HMAC", nullptr));
    check(mac_ != nullptr, "HMAC is not available");
    keyed_.reset(crypto_.EVP_MAC_CTX_new(mac_.get()));
    check(keyed_ != nullptr, "out of memory");
    char digest[] = "SHA256";
    const OSSL_PARAM params[] = {crypto_.OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, digest, 0),
                                 crypto_.OSSL_PARAM_construct_end()};
    // A zero-length key still needs a valid pointer.
    static const unsigned char noKey = 0;
    const auto* keyBytes = key.empty() ? &noKey : reinterpret_cast<const unsigned char*>(key.data());
    check(crypto_.EVP_MAC_init(keyed_.get(), keyBytes, key.size(), params) == 1, "HMAC init failed");
  }

  std::array<unsigned char, kSha256Length> digest(const unsigned char* data, std::size_t length) const {
    MacContextPtr context(crypto_.EVP_MAC_CTX_dup(keyed_.get()));
    check(context != nullptr, "out of memory");
    check(crypto_.EVP_MAC_update(context.get(), data, length) == 1, "HMAC update failed");
    std::array<unsigned char, kSha256Length> out{};
    std::size_t written = 0;
    check(crypto_.EVP_MAC_final(context.get(), out.data(), &written, out.size()) == 1 && written == kSha256Length,
          "HMAC final failed");
    return out;
  }

 private:
  const CryptoLibrary& crypto_;
  MacPtr mac_;
  MacContextPtr keyed_;
};

std::string hexOf(const std::vector<unsigned char>& bytes) {
  static constexpr char digits[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (const unsigned char b : bytes) {
    out += digits[b >> 4];
    out += digits[b & 0x0F];
  }
  return out;
}

std::string base36(std::uint64_t value) {
  std::string out;
  do {
    out.insert(out.begin(), kBase36[value % 36]);
    value /= 36;
  } while (value != 0);
  return out;
}

}  // namespace

std::string pbkdf2HmacSha256Hex(std::string_view password, std::string_view salt, int iterations,
                                std::size_t keyLength) {
  const KeyedHmac prf(password);
  std::vector<unsigned char> key;
  key.reserve(keyLength);
  for (std::uint32_t block = 1; key.size() < keyLength; ++block) {
    std::vector<unsigned char> first(salt.begin(), salt.end());
    for (int shift = 24; shift >= 0; shift -= 8) first.push_back(static_cast<unsigned char>(block >> shift));
    auto u = prf.digest(first.data(), first.size());
    auto t = u;
    for (int round = 1; round < iterations; ++round) {
      u = prf.digest(u.data(), u.size());
      for (std::size_t i = 0; i < t.size(); ++i) t[i] ^= u[i];
    }
    const std::size_t take = std::min(keyLength - key.size(), t.size());
    key.insert(key.end(), t.begin(), t.begin() + static_cast<std::ptrdiff_t>(take));
  }
  return hexOf(key);
}

std::string pbkdf2HmacSha256Hex(std::string_view secret, std::string_view salt) {
  return pbkdf2HmacSha256Hex(secret, salt, kSecretHashIterations, kSha256Length);
}

std::string generateSalt() {
  // The random part comes from the cryptographic generator, not from a clock-seeded sequence.
  return generateSalt(nowMicroseconds(), secureRandomText);
}

std::string generateSalt(std::int64_t nowMicros, const RandomText& random) {
  return "id-" + base36(static_cast<std::uint64_t>(nowMicros)) + "-" + random(kBase36, 12);
}

SecretHash hashProjectUserSecret(std::string_view secret) {
  return hashProjectUserSecret(secret, generateSalt());
}

SecretHash hashProjectUserSecret(std::string_view secret, std::string salt) {
  std::string hash = pbkdf2HmacSha256Hex(secret, salt);
  return {"pbkdf2", std::move(hash), std::move(salt)};
}

}  // namespace orbisane
