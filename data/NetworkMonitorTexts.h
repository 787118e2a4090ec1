#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "utils/TextPieces.h"

// The fixed texts and menus that the network monitor's form and dialog share.
namespace orbisane {

// "Check every": the seconds and their menu texts.
inline constexpr std::array<std::pair<int, const char*>, 7> kCheckIntervals = {{
    {5, "5 seconds"},
    {10, "10 seconds"},
    {15, "15 seconds"},
    {30, "30 seconds"},
    {60, "1 minute"},
    {120, "2 minutes"},
    {300, "5 minutes"},
}};

// "Down after": the numbers of failed checks offered (no 7 and no 9).
inline constexpr std::array<int, 8> kFailThresholds = {1, 2, 3, 4, 5, 6, 8, 10};

// "1 failed check", "3 failed checks in a row".
inline std::string failedChecksText(int count) {
  return count == 1 ? "1 failed check" : std::to_string(count) + " failed checks in a row";
}

// The pieces of a typed address list between runs of commas and white space, empty pieces dropped.
inline std::vector<std::string> splitInternetTargets(std::string_view text) {
  return text::piecesBetween(text, text::isCommaOrSpace);
}

// The colours of the notes: amber for a warning, red for an error.
inline constexpr const char* kAmberText = "#D97706";
inline constexpr const char* kRedText = "#D93636";

}  // namespace orbisane
