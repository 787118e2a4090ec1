#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orbisane::text {

// The pieces of the text between runs of separators, empty pieces dropped.
template <class IsSeparator>
std::vector<std::string> piecesBetween(std::string_view text, IsSeparator isSeparator) {
  std::vector<std::string> pieces;
  std::string piece;
  for (const char c : text) {
    if (isSeparator(c)) {
      if (!piece.empty()) pieces.push_back(std::move(piece));
      piece.clear();
    } else {
      piece += c;
    }
  }
  if (!piece.empty()) pieces.push_back(std::move(piece));
  return pieces;
}

// Whether the character is a comma or white space (space, tab, line feed, carriage return, form feed,
// vertical tab).
constexpr bool isCommaOrSpace(char c) {
  return c == ',' || c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

}  // namespace orbisane::text
