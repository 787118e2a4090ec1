#include "utils/Slug.h"

#include "utils/Text.h"

namespace orbisane {

namespace {
// The ASCII letters that a code point contributes after full Unicode lower-casing. Only a few
// non-ASCII letters lower-case to ASCII ones; every other one contributes nothing.
std::string_view asciiOfLowerCase(char32_t c, char& buffer) {
  if (c < 0x80) {
    buffer = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return {&buffer, 1};
  }
  if (c == 0x0130) return "i";  // LATIN CAPITAL LETTER I WITH DOT ABOVE: "i" + combining dot
  if (c == 0x212A) return "k";  // KELVIN SIGN
  return {};
}

bool isSlugCharacter(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }
}  // namespace

std::string slug(std::string_view input, std::string_view fallback) {
  std::string out;
  bool pendingUnderscore = false;
  for (const char32_t c : text::decodeUtf8(input)) {
    char buffer = 0;
    const std::string_view ascii = asciiOfLowerCase(c, buffer);
    // A code point that lower-cases to "i" + combining mark ends in a non-slug character.
    const bool trailingMark = c == 0x0130;
    for (const char a : ascii) {
      if (isSlugCharacter(a)) {
        if (pendingUnderscore && !out.empty()) out += '_';
        pendingUnderscore = false;
        out += a;
      } else {
        pendingUnderscore = true;
      }
    }
    if (ascii.empty() || trailingMark) pendingUnderscore = true;
  }
  return out.empty() ? std::string(fallback) : out;
}

}  // namespace orbisane
