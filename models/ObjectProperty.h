#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "core/Json.h"
#include "core/SmartObject.h"
#include "models/RecordFields.h"

// The properties of an object type, declared once: each with its key, the value a new object of the
// type starts with and, for numbers, the range its reads are clamped to. The object keeps its
// properties as JSON (SmartObject::properties); a declaration gives typed, defaulted and clamped
// reads of them, and the type's table of declarations makes the map of a new object.
//
//   struct GateProperties {
//     static constexpr NumberProperty fontSize{"fontSize", 15};
//   };
//   const double size = GateProperties::fontSize.read(object);  // 15 when the object has none

namespace orbisane {

// ---- Lenient reads -------------------------------------------------------------------------------
// Drawing never fails on a stored value: a missing key, null or a value of another kind gives none.
// A number stored as a text that reads as a number (" 1.5 ") counts as that number.

std::optional<std::string> propertyText(const Json& map, std::string_view key);
std::optional<double> propertyNumber(const Json& map, std::string_view key);
std::optional<bool> propertyFlag(const Json& map, std::string_view key);

// ---- One declared property -----------------------------------------------------------------------

// A flag (bool), number (double) or text (std::string_view) property. A read gives the stored value,
// clamped to the range, or the fallback when the value is missing, unreadable or not finite. The
// fallback is the initial value unless the type draws a missing key otherwise (readAbsentAs).
template <class T>
class ObjectProperty {
 public:
  using Value = std::conditional_t<std::is_same_v<T, std::string_view>, std::string, T>;
  static constexpr bool kRanged = std::is_same_v<T, double>;

  constexpr ObjectProperty(std::string_view key, T initial)
      : key_(key), initial_(initial), fallback_(initial) {}

  // ---- Building: NumberProperty{"lineOpacity", 100}.clampedTo(0, 100)
  constexpr ObjectProperty clampedTo(T min, T max) const requires kRanged {
    ObjectProperty copy = *this;
    copy.range_ = Range<T>{min, max};
    return copy;
  }
  constexpr ObjectProperty readAbsentAs(T fallback) const {
    ObjectProperty copy = *this;
    copy.fallback_ = fallback;
    return copy;
  }

  constexpr std::string_view key() const { return key_; }
  constexpr T initial() const { return initial_; }
  constexpr T fallback() const { return fallback_; }
  constexpr std::optional<Range<T>> range() const { return range_; }

  // The stored value, clamped; none when it is missing or unreadable.
  std::optional<Value> stored(const Json& map) const {
    if constexpr (std::is_same_v<T, bool>) {
      return propertyFlag(map, key_);
    } else if constexpr (kRanged) {
      const std::optional<double> number = propertyNumber(map, key_);
      if (!number || !std::isfinite(*number)) return std::nullopt;
      return clamped(*number);
    } else {
      return propertyText(map, key_);
    }
  }
  std::optional<Value> stored(const SmartObject& object) const { return stored(*object.properties); }

  Value read(const Json& map) const { return stored(map).value_or(Value(fallback_)); }
  Value read(const SmartObject& object) const { return read(*object.properties); }

  // The number kept within the range (unchanged without one).
  constexpr double clamped(double value) const requires kRanged {
    if (!range_) return value;
    return value < range_->min ? range_->min : value > range_->max ? range_->max : value;
  }

  // The value a new object holds: whole numbers as integers, other numbers as reals.
  Json initialJson() const {
    if constexpr (kRanged) {
      if (std::trunc(initial_) == initial_ && std::abs(initial_) < 9.0e15) {
        return Json(static_cast<std::int64_t>(initial_));
      }
      return Json(initial_);
    } else {
      return Json(Value(initial_));
    }
  }

 private:
  std::string_view key_;
  T initial_;
  T fallback_;
  std::optional<Range<T>> range_;
};

using FlagProperty = ObjectProperty<bool>;
using NumberProperty = ObjectProperty<double>;
using TextProperty = ObjectProperty<std::string_view>;

// A list or map property; a new object holds it empty. Its read gives the stored value when it is of
// that kind, else nullptr.
class JsonProperty {
 public:
  enum class Kind { List, Map };

  constexpr JsonProperty(std::string_view key, Kind kind) : key_(key), kind_(kind) {}
  static constexpr JsonProperty list(std::string_view key) { return {key, Kind::List}; }
  static constexpr JsonProperty map(std::string_view key) { return {key, Kind::Map}; }

  constexpr std::string_view key() const { return key_; }
  constexpr Kind kind() const { return kind_; }

  const Json* read(const Json& map) const;
  const Json* read(const SmartObject& object) const { return read(*object.properties); }
  Json initialJson() const { return kind_ == Kind::List ? Json::array() : Json::object(); }

 private:
  std::string_view key_;
  Kind kind_;
};

// ---- A type's table of properties ----------------------------------------------------------------

using AnyProperty = std::variant<FlagProperty, NumberProperty, TextProperty, JsonProperty>;
using PropertyTable = std::vector<AnyProperty>;

std::string_view keyOf(const AnyProperty& property);
Json initialJsonOf(const AnyProperty& property);

// The rows of the first table followed by those of the second.
PropertyTable operator+(PropertyTable first, const PropertyTable& second);

// The map of a new object: every row's initial value under its key, in table order.
Json newPropertyMap(const PropertyTable& table);

}  // namespace orbisane
