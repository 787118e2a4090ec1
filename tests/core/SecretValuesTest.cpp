#include <gtest/gtest.h>

#include "utils/SecretValues.h"

namespace secret_values_test {

using namespace orbisane;

TEST(SecretValues, KeysThatNameASecret) {
  const std::vector<std::pair<const char*, bool>> cases = {
      {"password", true},
      {"sipPassword", true},
      {"writePassword", true},
      {"cameraPassword", true},
      {"pin", true},
      {"pinHash", true},
      {"pinSalt", true},
      {"passwordHash", true},
      {"passwordSalt", true},
      {"deployToken", true},
      {"clientSecret", true},
      {"api_key", true},
      {"apiKey", true},
      {"APIKey", true},
      {"appKey", true},
      {"wifi-psk", true},
      {"adminPwd", true},
      {"passphrase", true},
      {"tokens", true},
      {"pinCodes", true},
      {"key", false},
      {"knxKeys", false},
      {"interfaceKey", false},
      {"pinned", false},
      {"spinSpeed", false},
      {"username", false},
      {"sipUsername", false},
      {"useCredentials", false},
      {"requireAuthentication", false},
      {"host", false},
      {"id", false},
      {"", false},
  };
  for (const auto& [key, secret] : cases) EXPECT_EQ(isSecretKey(key), secret) << key;
}

TEST(SecretValues, AMaskSaysOnlyWhetherASecretIsSetAndItsLength) {
  EXPECT_EQ(maskedSecret(""), "(empty)");
  EXPECT_EQ(maskedSecret("s3cret"), "(set, 6 characters)");
  EXPECT_EQ(maskedSecret("a"), "(set, 1 characters)");
}

TEST(SecretValues, APasswordInsideAnAddressIsMasked) {
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"rtsp://admin:s3cret@10.0.0.9:554/live", "rtsp://admin:****@10.0.0.9:554/live"},
      {"http://u:p@ss@host/snap.jpg", "http://u:****@host/snap.jpg"},
      {"http://host/snap.jpg?user=a:b@c", "http://host/snap.jpg?user=a:b@c"},
      {"rtsp://admin@10.0.0.9/live", "rtsp://admin@10.0.0.9/live"},
      {"rtsp://admin:@10.0.0.9/live", "rtsp://admin:@10.0.0.9/live"},
      {"rtsp://10.0.0.9:554/live", "rtsp://10.0.0.9:554/live"},
      {"admin:s3cret@10.0.0.9", "admin:****@10.0.0.9"},
      {"", ""},
  };
  for (const auto& [url, shown] : cases) EXPECT_EQ(withUrlPasswordMasked(url), shown) << url;
}

TEST(SecretValues, SecretsAreMaskedAtEveryDepth) {
  struct Case {
    const char* name;
    Json in;
    Json out;
  };
  const std::vector<Case> cases = {
      {"top level",
       {{"host", "10.0.0.9"}, {"username", "ann"}, {"password", "s3cret"}},
       {{"host", "10.0.0.9"}, {"username", "ann"}, {"password", "(set, 6 characters)"}}},
      {"empty secret", {{"password", ""}}, {{"password", "(empty)"}}},
      {"nested object",
       {{"broker", {{"host", "b"}, {"password", "xyz"}}}},
       {{"broker", {{"host", "b"}, {"password", "(set, 3 characters)"}}}}},
      {"list of objects",
       {{"sipAccounts", {{{"id", "a1"}, {"password", "1234567890"}}, {{"id", "a2"}, {"password", ""}}}}},
       {{"sipAccounts",
         {{{"id", "a1"}, {"password", "(set, 10 characters)"}}, {{"id", "a2"}, {"password", "(empty)"}}}}}},
      {"number under a secret key", {{"pin", 1234}}, {{"pin", "(set, 4 characters)"}}},
      {"everything under a secret key",
       {{"secrets", {{"a", "x1"}, {"list", Json::array({"yy", 7})}}}},
       {{"secrets",
         {{"a", "(set, 2 characters)"},
          {"list", Json::array({"(set, 2 characters)", "(set, 1 characters)"})}}}}},
      {"flags and nulls stay",
       {{"pinProtection", true}, {"password", nullptr}},
       {{"pinProtection", true}, {"password", nullptr}}},
      {"lists at the top", Json::array({{{"pin", "42"}}}), Json::array({{{"pin", "(set, 2 characters)"}}})},
      {"no secret", {{"key", "remote-1"}, {"knxKeys", {1, 2}}}, {{"key", "remote-1"}, {"knxKeys", {1, 2}}}},
  };
  for (const Case& c : cases) EXPECT_EQ(withSecretsMasked(c.in), c.out) << c.name;
}

TEST(SecretValues, KeyOrderIsKept) {
  const Json in = Json::parse(R"({"z":1,"password":"p","a":2})");
  EXPECT_EQ(withSecretsMasked(in).dump(), R"x({"z":1,"password":"(set, 1 characters)","a":2})x");
}

}  // namespace secret_values_test
