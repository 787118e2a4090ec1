#include <gtest/gtest.h>

#include <QNetworkRequest>

#include "services/GatewayDeployService.h"

namespace gateway_address_test {

using namespace orbisane;

namespace {

// Addresses as users type them, with the base address of their requests.
const std::pair<const char*, const char*> kBaseUris[] = {
    {"", "http://192.168.1.15:3127"},
    {"   ", "http://192.168.1.15:3127"},
    {"10.0.0.7", "http://10.0.0.7:3127"},
    {" gw.local ", "http://gw.local:3127"},
    {"10.0.0.7:80", "http://10.0.0.7:80"},
    {"http://10.0.0.7/api", "http://10.0.0.7:3127"},
    {"HTTPS://10.0.0.7:8443/admin?x=1", "https://10.0.0.7:8443"},
    {"https://10.0.0.7", "https://10.0.0.7:3127"},
    {"http://user:pw@10.0.0.9:5000/x#y", "http://10.0.0.9:5000"},
    {"[fe80::1]:8080", "http://[fe80::1]:8080"},
    {"https://[fd00::7]", "https://[fd00::7]:3127"},
};

}  // namespace

TEST(GatewayAddress, BaseUri) {
  for (const auto& [address, uri] : kBaseUris)
    EXPECT_EQ(GatewayDeployService::baseUri(address).toString(), uri) << address;
}

// Text that the checks read as user information before "@" and a host after it, but that does not read
// as a URL: its requests would go to the piece before the second "@" that nothing checked, so none go out.
TEST(GatewayAddress, AnAddressThatIsNoUrlGivesNoBase) {
  for (const char* address :
       {"u@127.0.0.1:@localhost", "u@127.0.0.1:]@localhost:8080", "http://a@10.0.0.7:80]@gw.localhost/x"}) {
    EXPECT_TRUE(GatewayDeployService::baseUri(address).isEmpty()) << address;
    EXPECT_TRUE(GatewayDeployService::baseUri(GatewayDeployService::normalizeAddress(QString(address))).isEmpty())
        << address;
  }
}

TEST(GatewayAddress, NormalizeAddress) {
  const std::pair<std::optional<QString>, const char*> cases[] = {
      {std::nullopt, "192.168.1.15:3127"},
      {"  ", "192.168.1.15:3127"},
      {"10.0.0.7", "10.0.0.7:3127"},
      {"http://10.0.0.7/api", "10.0.0.7:3127"},
      {"10.0.0.7:8080", "10.0.0.7:8080"},
      {"gw.local/x:1", "gw.local:3127"},
      {"HTTPS://gw:9000/x", "https://gw:9000"},
      {"https://10.0.0.7", "https://10.0.0.7:3127"},
      {"[fe80::1]", "[fe80::1]:3127"},
      {"[fe80::1]:8080", "[fe80::1]:8080"},
  };
  for (const auto& [address, shown] : cases)
    EXPECT_EQ(GatewayDeployService::normalizeAddress(address), shown)
        << address.value_or("(nothing)").toStdString();
}

// The dialogs are handed the shown form and make their requests from it: nothing may change on the way,
// an https address least of all.
TEST(GatewayAddress, TheShownAddressLeadsToTheSameBase) {
  for (const auto& [address, uri] : kBaseUris) {
    const QString shown = GatewayDeployService::normalizeAddress(QString(address));
    EXPECT_EQ(GatewayDeployService::baseUri(shown).toString(), uri) << address;
  }
}

TEST(GatewayAddress, FormatBytes) {
  const std::pair<qint64, const char*> cases[] = {
      {0, "0 B"},       {512, "512 B"},       {1023, "1023 B"},    {1024, "1 KB"},      {1536, "2 KB"},
      {18432, "18 KB"}, {1048575, "1024 KB"}, {1048576, "1.0 MB"}, {2621440, "2.5 MB"},
  };
  for (const auto& [bytes, text] : cases) EXPECT_EQ(GatewayDeployService::formatBytes(bytes), text) << bytes;
}

TEST(GatewayDeployToken, HeaderCarriesTheTrimmedTokenOrNothing) {
  const std::pair<const char*, std::optional<QByteArray>> cases[] = {
      {"", std::nullopt},
      {"   ", std::nullopt},
      {" s3cret\t", "s3cret"},
      {"two words", "two words"},
  };
  for (const auto& [token, header] : cases) {
    QNetworkRequest request;
    GatewayDeployService::setDeployToken(request, token);
    const bool sent = request.hasRawHeader(GatewayDeployService::kTokenHeader);
    EXPECT_EQ(sent, header.has_value()) << token;
    if (header) EXPECT_EQ(request.rawHeader(GatewayDeployService::kTokenHeader), *header) << token;
  }
}

TEST(GatewayDeployToken, IsMaskedInTexts) {
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"Token s3cret is not valid for s3cret.", " s3cret ", "Token *** is not valid for ***."},
      {"Token refused.", "s3cret", "Token refused."},
      {"Nothing to hide.", "  ", "Nothing to hide."},
  };
  for (const auto& [text, token, masked] : cases)
    EXPECT_EQ(GatewayDeployService::withoutDeployToken(text, token), masked) << text;
}

}  // namespace gateway_address_test
