/*
 * Builds the rows of an object form as sets of small functions over the object. A row's read turns
 * the object into the JSON its control shows, its write returns an object with the reported value
 * put in, and its edits, where a row sets its own here, decide what of that change is reported. A
 * value of the wrong kind is replaced in the write, mostly by the default. Geometry and scale rows
 * can therefore hold an unusable number in the form's object while reporting nothing.
 */
#include "views/forms/PropertyRows.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "models/ObjectEdits.h"

namespace orbisane::forms {

namespace {

// The value as a whole number, rounded or cut to its whole part; a value that no 64-bit whole number
// holds (1e300) stays the number it is, so an absurd stored value shows as what it is.
Json wholeJson(double value, WholeShown shown = WholeShown::Rounded) {
  const double whole = shown == WholeShown::Rounded ? std::round(value) : std::trunc(value);
  constexpr double kBound = 9223372036854775808.0;  // 2^63
  // The upper bound is excluded and the lower one included, because 64-bit whole numbers run from
  // -2^63 to 2^63 - 1. Casting a double outside that range is undefined behaviour, so such values,
  // infinities and not-a-number leave before the cast.
  if (!std::isfinite(whole) || whole >= kBound || whole < -kBound) return Json(value);
  return Json(static_cast<std::int64_t>(whole));
}

// The object with one key written (an own field or a property).
SmartObject written(const SmartObject& object, const std::string& key, Json value) {
  return withEdits(object, {FieldEdit{key, std::move(value)}});
}

// A row whose value is the property's JSON as the read gives it, written back as the control reports
// it when its kind is right, the default otherwise.
template <class Property, class Kind>
ObjectRow plainPropertyRow(const Property& property, std::string caption, Control control, std::string help,
                           Kind rightKind) {
  ObjectRow row = part(std::string(property.key()), std::move(caption), std::move(control), std::move(help));
  row.info.defaultValue = property.initialJson();
  // The functions capture the property by value, so the row does not depend on the caller's
  // reference once it is built.
  row.read = [property](const SmartObject& object) { return Json(property.read(object)); };
  row.write = [property, rightKind](const SmartObject& object, const Json& value) {
    const Json fallback = Json(typename Property::Value(property.fallback()));
    return written(object, std::string(property.key()), rightKind(value) ? value : fallback);
  };
  return row;
}

}  // namespace

ObjectRow propertyRow(const FlagProperty& property, std::string caption, Control control, std::string help) {
  return plainPropertyRow(property, std::move(caption), std::move(control), std::move(help),
                          [](const Json& value) { return value.is_boolean(); });
}

ObjectRow propertyRow(const TextProperty& property, std::string caption, Control control, std::string help) {
  return plainPropertyRow(property, std::move(caption), std::move(control), std::move(help),
                          [](const Json& value) { return value.is_string(); });
}

ObjectRow propertyRow(const JsonProperty& property, std::string caption, Control control, std::string help) {
  ObjectRow row = part(std::string(property.key()), std::move(caption), std::move(control), std::move(help));
  row.info.defaultValue = property.initialJson();
  row.read = [property](const SmartObject& object) {
    const Json* stored = property.read(object);
    // The read gives a null pointer when it has no stored value to show, and the row then shows
    // the declared initial JSON.
    return stored ? *stored : property.initialJson();
  };
  row.write = [property](const SmartObject& object, const Json& value) {
    // Only the outer kind is checked: a list property takes any array, whatever its elements are.
    const bool rightKind = property.kind() == JsonProperty::Kind::List ? value.is_array() : value.is_object();
    return written(object, std::string(property.key()), rightKind ? value : property.initialJson());
  };
  return row;
}

ObjectRow wholeNumberRow(const NumberProperty& property, std::string caption, Control control,
                         std::string help, WholeShown shown) {
  ObjectRow row = part(std::string(property.key()), std::move(caption), std::move(control), std::move(help));
  row.info.defaultValue = wholeJson(property.fallback());
  row.info.integral = true;
  // A property declared without a range leaves the row's limits as they were.
  if (const std::optional<Range<double>> range = property.range()) {
    row.info.min = range->min;
    row.info.max = range->max;
  }
  row.read = [property, shown](const SmartObject& object) { return wholeJson(property.read(object), shown); };
  row.write = [property](const SmartObject& object, const Json& value) {
    // With a range of 8 to 72, a reported 100 is written as 72. A reported 14.5 or a text is no
    // JSON integer, so it writes the default instead of being rounded or clamped.
    const double number =
        value.is_number_integer() ? property.clamped(value.get<double>()) : property.fallback();
    // Clamping works on doubles; wholeJson turns the result back into a JSON integer.
    return written(object, std::string(property.key()), wholeJson(number));
  };
  return row;
}

ObjectRow labelRow(std::string caption, Control control, std::string help) {
  ObjectRow row = part("label", std::move(caption), std::move(control), std::move(help));
  row.info.defaultValue = "";
  row.read = [](const SmartObject& object) { return Json(object.label); };
  row.write = [](const SmartObject& object, const Json& value) {
    return written(object, "label", value.is_string() ? value : Json(""));
  };
  return row;
}

ObjectRow geometryRow(std::string key, std::string caption, Control control, std::string help) {
  // The key is copied here and not moved, because the three functions below still capture it.
  ObjectRow row = part(key, std::move(caption), std::move(control), std::move(help));
  // Rounding happens only for showing: a stored 10.6 shows as 11 and keeps its fraction until the
  // row is written.
  row.read = [key](const SmartObject& object) { return wholeJson(ownNumberOf(object, key)); };
  // A text that is no number is kept in the form's object as not-a-number and not reported.
  row.write = [key](const SmartObject& object, const Json& value) {
    return written(object, key, value.is_number() ? value : Json(std::numeric_limits<double>::quiet_NaN()));
  };
  row.edits = [key](const SmartObject&, const SmartObject& next) {
    // The number is taken from the changed object and not compared with the one before, so writing
    // the same number again is reported too.
    const double number = ownNumberOf(next, key);
    return std::isfinite(number) ? FieldEdits{{key, number}} : FieldEdits{};
  };
  return row;
}

ObjectRow scalePercentRow(std::string caption, Control control, std::string help) {
  constexpr double kWhole = 100;
  ObjectRow row = part("scale", std::move(caption), std::move(control), std::move(help));
  row.info.integral = true;
  row.info.defaultValue = wholeJson(kWhole);
  // A scale of 0.256 shows as 26, and writing that 26 back stores 0.26.
  row.read = [](const SmartObject& object) { return wholeJson(object.scale * kWhole); };
  row.write = [](const SmartObject& object, const Json& value) {
    // A reported 75 becomes a scale of 0.75, while 12.5 or a text counts as 100 and becomes a
    // scale of 1.
    const double percent = value.is_number_integer() ? value.get<double>() : kWhole;
    return written(object, "scale", percent / kWhole);
  };
  // A scale of nothing or less would hide or flip the object.
  row.edits = [](const SmartObject&, const SmartObject& next) {
    // A reported 0 still puts a scale of 0 into the form's object; only the report is held back.
    return next.scale > 0 ? FieldEdits{{"scale", next.scale}} : FieldEdits{};
  };
  return row;
}

namespace {

ObjectRow pairRowOf(const TextProperty& first, std::string secondKey, std::string caption, Control control,
                    std::string help, std::function<std::pair<Json, Json>(const Json& value)> split,
                    bool unchangedWritesNothing) {
  // The row starts as the first property's own row, so what it shows and its default come from
  // that property alone. The second property is never read for showing.
  ObjectRow row = propertyRow(first, std::move(caption), std::move(control), std::move(help));
  const std::string firstKey(first.key());
  row.write = [firstKey, secondKey, split](const SmartObject& object, const Json& value) {
    // The kinds are not checked here as they are in the single-property rows, so split has to
    // return values that fit both properties, whatever the control reports.
    auto [firstValue, secondValue] = split(value);
    return withEdits(object, {{firstKey, std::move(firstValue)}, {secondKey, std::move(secondValue)}});
  };
  row.edits = [first, firstKey, secondKey, unchangedWritesNothing](const SmartObject& before,
                                                                   const SmartObject& next) {
    // Only the first property is compared. If split gives the same first value with a different
    // second one, nothing is reported while unchangedWritesNothing is set.
    if (unchangedWritesNothing && first.read(before) == first.read(next)) return FieldEdits{};
    // Both keys must be present in the changed object, since the results of the lookups are
    // dereferenced directly. They are reported together, so one change carries the pair.
    return FieldEdits{{firstKey, *next.property(firstKey)}, {secondKey, *next.property(secondKey)}};
  };
  return row;
}

}  // namespace

ObjectRow pairRow(const TextProperty& first, const TextProperty& second, std::string caption, Control control,
                  std::string help, std::function<std::pair<Json, Json>(const Json& value)> split,
                  bool unchangedWritesNothing) {
  // Only the key of the second property is passed on, which is why text and JSON properties can
  // share one implementation; its default and kind play no part in the row.
  return pairRowOf(first, std::string(second.key()), std::move(caption), std::move(control), std::move(help),
                   std::move(split), unchangedWritesNothing);
}

ObjectRow pairRow(const TextProperty& first, const JsonProperty& second, std::string caption, Control control,
                  std::string help, std::function<std::pair<Json, Json>(const Json& value)> split,
                  bool unchangedWritesNothing) {
  return pairRowOf(first, std::string(second.key()), std::move(caption), std::move(control), std::move(help),
                   std::move(split), unchangedWritesNothing);
}

}  // namespace orbisane::forms
