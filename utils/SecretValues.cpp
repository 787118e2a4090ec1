#include "utils/SecretValues.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

namespace orbisane {

namespace {

constexpr std::array<std::string_view, 8> kSecretWords = {"password", "passwd", "passphrase", "pwd",
                                                          "pin",      "secret", "token",      "psk"};
constexpr std::array<std::string_view, 4> kKeyOwners = {"api", "app", "access", "private"};

bool isUpper(char c) { return std::isupper(static_cast<unsigned char>(c)) != 0; }

// "sipPassword" gives "sip", "password"; "pin_hash" gives "pin", "hash"; "APIKey" gives "apikey".
std::vector<std::string> wordsOf(std::string_view key) {
  std::vector<std::string> words(1);
  for (std::size_t i = 0; i < key.size(); ++i) {
    const char c = key[i];
    const bool separator = c == '-' || c == '_' || c == ' ';
    const bool newWord = isUpper(c) && i > 0 && !isUpper(key[i - 1]);
    if ((separator || newWord) && !words.back().empty()) words.emplace_back();
    if (!separator) words.back() += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return words;
}

// The word or, for a plural ("tokens"), its singular is in the list.
template <std::size_t N>
bool among(const std::array<std::string_view, N>& list, std::string_view word) {
  const auto listed = [&](std::string_view w) {
    return std::find(list.begin(), list.end(), w) != list.end();
  };
  return listed(word) || (word.size() > 1 && word.back() == 's' && listed(word.substr(0, word.size() - 1)));
}

Json masked(const Json& value, bool secret) {
  if (value.is_object()) {
    Json out = Json::object();
    for (const auto& [key, item] : value.items()) out[key] = masked(item, secret || isSecretKey(key));
    return out;
  }
  if (value.is_array()) {
    Json out = Json::array();
    for (const Json& item : value) out.push_back(masked(item, secret));
    return out;
  }
  if (!secret) return value;
  if (value.is_string()) return maskedSecret(value.get_ref<const std::string&>());
  if (value.is_number()) return maskedSecret(value.dump());
  return value;
}

}  // namespace

bool isSecretKey(std::string_view key) {
  const std::vector<std::string> words = wordsOf(key);
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (among(kSecretWords, words[i])) return true;
    if (words[i] == "apikey" || words[i] == "appkey") return true;
    if (words[i] == "key" && i > 0 && among(kKeyOwners, words[i - 1])) return true;
  }
  return false;
}

std::string maskedSecret(std::string_view secret) {
  if (secret.empty()) return "(empty)";
  return "(set, " + std::to_string(secret.size()) + " characters)";
}

std::string withUrlPasswordMasked(std::string_view url) {
  const std::size_t scheme = url.find("://");
  const std::size_t start = scheme == std::string_view::npos ? 0 : scheme + 3;
  // The user part ends at the last "@" before the path, query or fragment.
  const std::size_t end = std::min(url.find_first_of("/?#", start), url.size());
  const std::size_t at = url.substr(0, end).rfind('@');
  if (at == std::string_view::npos || at < start) return std::string(url);
  const std::size_t colon = url.substr(0, at).find(':', start);
  if (colon == std::string_view::npos || colon + 1 == at) return std::string(url);
  return std::string(url.substr(0, colon + 1)) + "****" + std::string(url.substr(at));
}

std::string withSecretMasked(std::string text, std::string_view secret, std::string_view mask) {
  if (secret.empty()) return text;
  for (auto at = text.find(secret); at != std::string::npos; at = text.find(secret, at + mask.size()))
    text.replace(at, secret.size(), mask);
  return text;
}

Json withSecretsMasked(const Json& value) { return masked(value, false); }

}  // namespace orbisane
