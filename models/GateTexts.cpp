/*
 * Builds short display texts for durations, the gate list and control modes, from the values
 * passed in and without changing them.
 */
#include "models/GateTexts.h"

#include <algorithm>

namespace orbisane {

namespace {

constexpr std::int64_t kMinute = 60;
constexpr std::int64_t kHour = 60 * kMinute;

void appendPart(std::string& text, std::int64_t amount, const char* unit) {
  if (amount <= 0) return;
  if (!text.empty()) text += ' ';
  text += std::to_string(amount) + ' ' + unit;
}

}  // namespace

std::string gateDurationText(std::int64_t seconds) {
  // Also takes zero and negative values, which the parts below would drop: 0 gives "0 s", not an
  // empty text.
  if (seconds < kMinute) return std::to_string(seconds) + " s";
  std::string text;
  appendPart(text, seconds / kHour, "h");
  // Evaluated left to right: 3725 % 3600 is 125, and 125 / 60 gives 2, so the whole text is "1 h 2
  // min 5 s".
  appendPart(text, seconds % kHour / kMinute, "min");
  appendPart(text, seconds % kMinute, "s");
  return text;
}

std::string gateSummaryText(const GateControllerSettings& settings) {
  const std::size_t count = settings.gates().size();
  if (count == 0) return "No gates yet";
  std::string text = std::to_string(count) + (count == 1 ? " gate" : " gates");
  const int notFinished = settings.notFinishedCount();
  if (notFinished > 0) text += ", " + std::to_string(notFinished) + " not finished";
  return text;
}

std::string gateModeShortLabel(std::string_view mode) {
  const auto found = std::find_if(kGatePulseModes.begin(), kGatePulseModes.end(),
                                  [&](const GatePulseMode& m) { return m.value == mode; });
  if (found == kGatePulseModes.end()) return std::string(mode);
  const std::string_view label = found->label;
  // A label without " (" is returned whole, because find then gives npos and substr stops at the
  // end.
  return std::string(label.substr(0, label.find(" (")));
}

}  // namespace orbisane
