#pragma once

#include <optional>
#include <string_view>

namespace orbisane {

// The numbers typed into the forms of the Modbus managers. A text reads as a number only when it is
// a finite one: "inf", "nan" and text too large for its kind are unreadable like any other text.

// The capacity in kW of the solar and genset forms: the typed decimal (blanks around it allowed), or
// the form's fallback when it is unreadable or not above 0; then held within 1 to 5000.
inline constexpr double kMinCapacityKw = 1;
inline constexpr double kMaxCapacityKw = 5000;
double capacityKwOf(std::optional<double> typed, double fallback);
double capacityKwFromText(std::string_view text, double fallback);

// The number of AC indoor units a finished entry of the count field asks for: the typed whole number
// held within 0 to 64; none when the text is no whole number (empty, "12.5", "1e3", too large).
std::optional<int> unitCountFromText(std::string_view text);

}  // namespace orbisane
