/*
 * Turns text typed into number fields into values held within fixed limits; an unreadable capacity
 * takes the caller's fallback, while an unreadable unit count gives none.
 */
#include "models/ManagerTypedNumbers.h"

#include <algorithm>
#include <cstdint>

#include "models/AcManagerSettings.h"
#include "utils/Numbers.h"

namespace orbisane {

double capacityKwOf(std::optional<double> typed, double fallback) {
  const double number = typed && *typed > 0 ? *typed : fallback;
  return std::clamp(number, kMinCapacityKw, kMaxCapacityKw);
}

double capacityKwFromText(std::string_view text, double fallback) {
  return capacityKwOf(parseFiniteNumber(text), fallback);
}

std::optional<int> unitCountFromText(std::string_view text) {
  const std::optional<std::int64_t> typed = parseWholeNumber(text);
  if (!typed) return std::nullopt;
  // Clamped while still 64 bits wide, so 5000000000 becomes the maximum instead of being cut to
  // int first.
  return static_cast<int>(std::clamp<std::int64_t>(*typed, 0, AcManagerSettings::kMaxUnits));
}

}  // namespace orbisane
