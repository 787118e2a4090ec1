/*
 * Reads typed fields out of a JSON object, the read mode deciding whether a value of the wrong
 * kind throws or gives way to a fallback. The getters look their key up through value(), which
 * turns missing and null into the same nullptr, and then either test the kind through accepts()
 * or, for numbers in the lenient modes, try to parse the value. A reader holds only a pointer to
 * the caller's Json, so that Json must outlive the reader and the pointers it hands out.
 */
#include "utils/JsonRead.h"

#include "utils/Numbers.h"
#include "utils/Text.h"

namespace orbisane {

namespace {
// Static, because a reader given something other than an object keeps a pointer to this for its
// whole life.
const Json& emptyObject() {
  static const Json empty = Json::object();
  return empty;
}
}  // namespace

std::string jsonKindName(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::string: return "a text";
    case Json::value_t::boolean: return "true or false";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float: return "a number";
    case Json::value_t::array: return "a list";
    case Json::value_t::object: return "an object";
    default: return "a binary value";
  }
}

void requireObjectEntry(const Json& entry, std::string_view listKey) {
  if (entry.is_object()) return;
  throw JsonTypeError("Every entry of \"" + std::string(listKey) + "\" must be an object, not " +
                      jsonKindName(entry) + ".");
}

std::string textOfValue(const Json& value) {
  return value.is_string() ? value.get<std::string>() : value.dump();
}

JsonFields::JsonFields(const Json& map, ReadMode mode) : map_(&map), mode_(mode) {
  if (map.is_object()) return;
  // Null passes even a strict read and then acts as an object without keys, so every field gives
  // its fallback.
  if (mode == ReadMode::Strict && !map.is_null()) {
    throw JsonTypeError("Expected an object, found " + jsonKindName(map) + ".");
  }
  map_ = &emptyObject();
}

const Json* JsonFields::value(std::string_view key) const {
  const auto it = map_->find(key);
  if (it == map_->end() || it->is_null()) return nullptr;
  return &*it;
}

// The null test comes first, so a missing key never throws, even in a strict read. After true,
// callers may dereference v without another check.
bool JsonFields::accepts(const Json* v, bool rightKind, std::string_view key,
                         std::string_view expected) const {
  if (v == nullptr) return false;
  if (rightKind) return true;
  if (mode_ != ReadMode::Strict) return false;
  throw JsonTypeError("The value of \"" + std::string(key) + "\" must be " + std::string(expected) +
                      ", not " + jsonKindName(*v) + ".");
}

std::string JsonFields::text(std::string_view key, std::string_view fallback) const {
  const Json* v = value(key);
  if (!accepts(v, v && v->is_string(), key, "a text")) return std::string(fallback);
  if (readsTextNumbers(mode_)) return text::trim(v->get_ref<const std::string&>());
  return v->get_ref<const std::string&>();
}

// Unlike text(), this keeps surrounding blanks in every mode.
std::optional<std::string> JsonFields::optionalText(std::string_view key) const {
  const Json* v = value(key);
  if (!accepts(v, v && v->is_string(), key, "a text")) return std::nullopt;
  return v->get_ref<const std::string&>();
}

bool JsonFields::flag(std::string_view key, bool fallback) const {
  const Json* v = value(key);
  if (!accepts(v, v && v->is_boolean(), key, "true or false")) return fallback;
  return v->get<bool>();
}

std::optional<double> JsonFields::lenientNumber(std::string_view key) const {
  const Json* v = value(key);
  if (v == nullptr) return std::nullopt;
  // A value that is neither number nor text goes to the parser as its JSON text, so a wrong kind
  // ends in nullopt here instead of an exception.
  const std::optional<double> number =
      v->is_number() ? v->get<double>()
                     : parseDecimalNumber(v->is_string() ? v->get<std::string>() : v->dump());
  if (!number || std::isnan(*number)) return std::nullopt;
  return number;
}

std::optional<std::int64_t> JsonFields::looseWholeNumber(std::string_view key) const {
  const Json* v = value(key);
  if (v == nullptr) return std::nullopt;
  // The fraction is cut, not rounded: 12.9 gives 12 and -12.9 gives -12.
  if (v->is_number()) return saturatingInteger<std::int64_t>(*v);
  return parseWholeNumber(textOfValue(*v));
}

double JsonFields::real(std::string_view key, double fallback) const {
  if (readsTextNumbers(mode_)) return lenientNumber(key).value_or(fallback);
  const Json* v = value(key);
  if (!accepts(v, v && v->is_number(), key, "a number")) return fallback;
  return v->get<double>();
}

// The fallback is clamped too: with a missing key, fallback 5 and range 10 to 20, the result is
// 10.
double JsonFields::real(std::string_view key, double fallback, double min, double max) const {
  const double v = real(key, fallback);
  return v < min ? min : v > max ? max : v;
}

const Json* JsonFields::object(std::string_view key) const {
  const Json* v = value(key);
  return containerAccepts(v, v && v->is_object(), key, "an object") ? v : nullptr;
}

const Json* JsonFields::list(std::string_view key) const {
  const Json* v = value(key);
  return containerAccepts(v, v && v->is_array(), key, "a list") ? v : nullptr;
}

bool JsonFields::containerAccepts(const Json* v, bool rightKind, std::string_view key,
                                  std::string_view expected) const {
  if (!readsTextNumbers(mode_)) return accepts(v, rightKind, key, expected);
  // A temporary strict reader over the same map makes accepts() throw for the wrong kind. Its
  // constructor cannot throw, since map_ already points to an object.
  return JsonFields(*map_, ReadMode::Strict).accepts(v, rightKind, key, expected);
}

}  // namespace orbisane
