#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orbisane::text {

// Removes white space at both ends: ASCII blanks and the Unicode space characters.
std::string trim(std::string_view text);
// The same as a view into the text.
std::string_view trimmedView(std::string_view text);

// Lower-cases the ASCII letters A to Z and leaves every other byte as it is.
std::string toLowerAscii(std::string_view text);

// Lower-cases every capital letter of Unicode, one character for one character (the dotted capital I
// gives a plain i), and leaves every other character as it is. For comparing names regardless of case.
std::string toLowerCase(std::string_view text);

bool startsWith(std::string_view text, std::string_view prefix);
bool endsWith(std::string_view text, std::string_view suffix);
bool endsWithIgnoringAsciiCase(std::string_view text, std::string_view suffix);

// Decodes UTF-8 into code points; a malformed byte becomes U+FFFD.
std::vector<char32_t> decodeUtf8(std::string_view text);
std::string encodeUtf8(char32_t codePoint);
// The text as UTF-16 code units (a character beyond U+FFFF as its surrogate pair).
std::u16string utf16CodeUnits(std::string_view text);
// Whether `a` comes before `b` in character-code order: by their UTF-16 code units, so that a
// character beyond U+FFFF sorts before U+E000 to U+FFFF (where UTF-8 bytes put it after them); texts
// that decode alike (malformed bytes) by their bytes.
bool characterCodeLess(std::string_view a, std::string_view b);
// The number of characters (code points) of UTF-8 text; a malformed byte counts as one.
std::size_t characterCount(std::string_view text);
// The text of the first `count` characters of UTF-8 text (all of it when it is shorter).
std::string_view leadingCharacters(std::string_view text, std::size_t count);

bool isWhiteSpace(char32_t codePoint);

}  // namespace orbisane::text
