/*
 * Checks the PBKDF2-HMAC-SHA-256 function and the salt and secret helpers built around it. Fixed
 * vectors and a direct OpenSSL call pin the derived bytes, and the remaining tests check the
 * salt's form and that a stored salt reproduces its hash.
 */
#include <gtest/gtest.h>

#include <openssl/evp.h>

#include <regex>

#include "utils/Pbkdf2.h"

namespace pbkdf2_test {

using namespace orbisane;

// Published PBKDF2-HMAC-SHA-256 vectors (RFC 7914 section 11 and the widely used SHA-256 set).
TEST(Pbkdf2, PublishedVectors) {
  struct Case {
    std::string password;
    std::string salt;
    int iterations;
    // Counted in bytes, so the hex text is twice as long: 40 bytes give 80 digits. Lengths 40 and
    // 64 need a second 32-byte SHA-256 block.
    std::size_t length;
    const char* hex;
  };
  const Case cases[] = {
      {"password", "salt", 1, 32, "1205e6fc161dddfb14f8287977a37bcd63783cab6d92f937beb974ae29ac28af"},
      {"password", "salt", 2, 32, "ae47278a53b4057655595c429dcdabb20d3bd8ece4dcaa1d80193424c1e15c69"},
      {"password", "salt", 4096, 32, "c5e99f135ad1f1ab1a7a8b1647f2e6c444cbc2788dc83cdd2b05aa5405d79f43"},
      {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 40,
       "348c89dbcbd32b2f32d814b8116e84cf2b17347ebc1800181c4e2a1fb8dd53e1c635518c7dac47e9"},
      {std::string("pass\0word", 9), std::string("sa\0lt", 5), 4096, 16, "89b69d0516f829893c696226650a8687"},
      {"passwd", "salt", 1, 64,
       "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
       "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pbkdf2HmacSha256Hex(c.password, c.salt, c.iterations, c.length), c.hex) << c.password;
  }
}

TEST(Pbkdf2, SecretHashUsesOneHundredThousandRoundsOverTheSaltText) {
  const std::string secret = "Pässwort";  // UTF-8 bytes of the secret
  // The salt goes in as its plain characters, prefix and dashes included, and is not decoded
  // first.
  const std::string salt = "id-m4x2k9l0a1-abcdefghij12";
  unsigned char expected[32];
  ASSERT_EQ(PKCS5_PBKDF2_HMAC(secret.data(), static_cast<int>(secret.size()),
                              reinterpret_cast<const unsigned char*>(salt.data()),
                              static_cast<int>(salt.size()), 100000, EVP_sha256(), sizeof expected, expected),
            1);
  std::string hex;
  char two[3];
  for (const unsigned char b : expected) {
    // Two digits with a leading zero, so byte 10 becomes "0a"; the third char holds the
    // terminator.
    std::snprintf(two, sizeof two, "%02x", b);
    hex += two;
  }
  // Called without rounds or length, so this pins the defaults at 100000 rounds and 32 bytes.
  // Changing either would stop stored hashes from matching.
  EXPECT_EQ(pbkdf2HmacSha256Hex(secret, salt), hex);
  EXPECT_EQ(pbkdf2HmacSha256Hex("", salt).size(), 64u);
}

TEST(Pbkdf2, SaltForm) {
  const std::regex form(R"(id-[0-9a-z]{10}-[0-9a-z]{12})");
  const std::string a = generateSalt();
  const std::string b = generateSalt();
  EXPECT_TRUE(std::regex_match(a, form)) << a;
  // 3 for "id-", 10, 1 for the dash and 12 make 26.
  EXPECT_EQ(a.size(), 26u);
  EXPECT_NE(a, b);
}

TEST(Pbkdf2, HashProjectUserSecretIsFreshEachTime) {
  const SecretHash first = hashProjectUserSecret("1234");
  const SecretHash second = hashProjectUserSecret("1234");
  EXPECT_EQ(first.algorithm, "pbkdf2");
  EXPECT_TRUE(std::regex_match(first.hash, std::regex("[0-9a-f]{64}")));
  EXPECT_NE(first.salt, second.salt);
  EXPECT_NE(first.hash, second.hash);
  // Hashing the secret again with the stored salt gives the stored hash, which is what makes a
  // later comparison possible.
  EXPECT_EQ(first.hash, pbkdf2HmacSha256Hex("1234", first.salt));
}

}  // namespace pbkdf2_test
