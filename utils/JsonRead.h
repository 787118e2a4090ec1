#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/Json.h"

namespace orbisane {

// A present value of the wrong JSON kind in a strict read. Its text is the message for the user.
class JsonTypeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Strict: a value of the wrong kind throws JsonTypeError (the project records).
// Tolerant: a value of the wrong kind gives the field's default (the engine records).
// Lenient: as Tolerant, but a number may also be written as text ("47808"), whole numbers are
// rounded to the nearest (halves away from zero) instead of cut, texts are trimmed, and a nested
// object or list of the wrong kind throws as in a strict read (the entries of a list that are not
// objects are left out).
// Loose: as Lenient, but a number is cut toward zero, and a whole number written as text counts only
// when it is one ("12", " 12 "; "12.5" and digits beyond 64 bits give the default).
// In all, a missing key and null give the default.
enum class ReadMode { Strict, Tolerant, Lenient, Loose };

// True for the modes that trim texts and take numbers written as text.
inline bool readsTextNumbers(ReadMode mode) { return mode == ReadMode::Lenient || mode == ReadMode::Loose; }

// "a text", "a number", ... for messages.
std::string jsonKindName(const Json& value);

// Throws JsonTypeError unless an entry of the list under listKey is an object.
void requireObjectEntry(const Json& entry, std::string_view listKey);

// A text as it is; any other value as its JSON text (5 gives "5", true gives "true").
std::string textOfValue(const Json& value);

// Any JSON number as an integer of type T: a fraction is dropped toward zero and values outside
// T's range saturate at its ends.
template <std::integral T>
T saturatingInteger(const Json& number) {
  using Limits = std::numeric_limits<T>;
  if (number.is_number_unsigned()) {
    const auto v = number.get<std::uint64_t>();
    return v > static_cast<std::uint64_t>(Limits::max()) ? Limits::max() : static_cast<T>(v);
  }
  if (number.is_number_integer()) {
    const auto v = number.get<std::int64_t>();
    if constexpr (std::is_unsigned_v<T>) {
      if (v < 0) return 0;
      return static_cast<std::uint64_t>(v) > static_cast<std::uint64_t>(Limits::max()) ? Limits::max()
                                                                                       : static_cast<T>(v);
    } else {
      if (v < static_cast<std::int64_t>(Limits::min())) return Limits::min();
      if (v > static_cast<std::int64_t>(Limits::max())) return Limits::max();
      return static_cast<T>(v);
    }
  }
  const double v = std::trunc(number.get<double>());
  if (std::isnan(v)) return 0;
  // The limits of 64-bit types are not exactly representable; compare against the next power of two.
  if (v <= static_cast<double>(Limits::min())) return Limits::min();
  if (v >= std::ldexp(1.0, Limits::digits)) return Limits::max();
  return static_cast<T>(v);
}

// Reads the fields of one JSON object by key, each with its default.
class JsonFields {
 public:
  explicit JsonFields(const Json& map, ReadMode mode = ReadMode::Strict);

  ReadMode mode() const { return mode_; }
  const Json& map() const { return *map_; }

  // The value of a key, or nullptr when it is missing or null.
  const Json* value(std::string_view key) const;

  std::string text(std::string_view key, std::string_view fallback = {}) const;
  std::optional<std::string> optionalText(std::string_view key) const;
  bool flag(std::string_view key, bool fallback) const;
  double real(std::string_view key, double fallback) const;
  double real(std::string_view key, double fallback, double min, double max) const;

  template <std::integral T>
  T integer(std::string_view key, T fallback) const {
    if (mode_ == ReadMode::Lenient) {
      const std::optional<double> v = lenientNumber(key);
      return v ? saturatingInteger<T>(Json(std::round(*v))) : fallback;
    }
    if (mode_ == ReadMode::Loose) {
      const std::optional<std::int64_t> v = looseWholeNumber(key);
      return v ? saturatingInteger<T>(Json(*v)) : fallback;
    }
    const Json* v = value(key);
    if (!accepts(v, v && v->is_number(), key, "a number")) return fallback;
    return saturatingInteger<T>(*v);
  }

  template <std::integral T>
  T integer(std::string_view key, T fallback, T min, T max) const {
    const T v = integer<T>(key, fallback);
    return v < min ? min : v > max ? max : v;
  }

  // A nested object or list, or nullptr when missing or null (or, tolerant, of another kind).
  const Json* object(std::string_view key) const;
  const Json* list(std::string_view key) const;

 private:
  // Lenient: a number, or a text that reads as a finite number; none otherwise.
  std::optional<double> lenientNumber(std::string_view key) const;
  // Loose: a number cut toward zero (saturating at 64 bits), or a text that is a whole number.
  std::optional<std::int64_t> looseWholeNumber(std::string_view key) const;

  // True when v is present and of the expected kind. Strict reads throw for the wrong kind.
  bool accepts(const Json* v, bool rightKind, std::string_view key, std::string_view expected) const;
  // The same for a nested object or list, which a lenient read also requires of its kind.
  bool containerAccepts(const Json* v, bool rightKind, std::string_view key, std::string_view expected) const;

  const Json* map_;
  ReadMode mode_;
};

}  // namespace orbisane
