#include "utils/JsonInput.h"

#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace orbisane {

namespace {

// nlohmann's number of an out-of-range number ("number overflow parsing '1e400'").
constexpr int kNumberOverflowId = 406;
// Objects up to this size find a repeated key by looking through their members; larger ones by hash.
constexpr std::size_t kLinearKeyLookupLimit = 16;

using Members = std::vector<std::pair<std::string, Json>>;
using ObjectSlots = Json::object_t::Container;

using Places = std::unordered_map<std::string_view, std::size_t>;

// The value already in the object under the key, or nullptr: looked up in places when they are
// kept (hashed), else searched for.
Json* earlierValue(ObjectSlots& slots, const Places& places, bool hashed, const std::string& key) {
  if (hashed) {
    const auto found = places.find(key);
    return found == places.end() ? nullptr : &slots[found->second].second;
  }
  for (auto& slot : slots) {
    if (slot.first == key) return &slot.second;
  }
  return nullptr;
}

// An object's members in their first order, a repeated key taking the later value in the earlier
// place, as Json::parse keeps them. The map is sized once, so no member is copied as it fills, and
// the views in places, which point into it, stay valid.
Json objectOf(Members&& members) {
  Json::object_t map;
  ObjectSlots& slots = map;
  slots.reserve(members.size());
  Places places;
  const bool hashed = members.size() > kLinearKeyLookupLimit;
  if (hashed) places.reserve(members.size());
  for (auto& member : members) {
    if (Json* earlier = earlierValue(slots, places, hashed, member.first)) {
      *earlier = std::move(member.second);
      continue;
    }
    slots.emplace_back(std::move(member.first), std::move(member.second));
    if (hashed) places.emplace(slots.back().first, slots.size() - 1);
  }
  return Json(std::move(map));
}

// One array or object whose members are being read.
struct OpenValue {
  bool isObject = false;
  Json::array_t elements;
  Members members;
};

// Builds the value from the parser's events, one open array or object per level, and stops the
// parser at the first level past the limit.
class LimitedBuilder {
 public:
  bool null() { return add(Json(nullptr)); }
  bool boolean(bool value) { return add(Json(value)); }
  bool number_integer(Json::number_integer_t value) { return add(Json(value)); }
  bool number_unsigned(Json::number_unsigned_t value) { return add(Json(value)); }
  bool number_float(Json::number_float_t value, const std::string&) { return add(Json(value)); }
  bool string(std::string& value) { return add(Json(std::move(value))); }
  bool binary(Json::binary_t& value) { return add(Json::binary(std::move(value))); }

  bool start_object(std::size_t) { return open(true); }
  bool start_array(std::size_t) { return open(false); }
  bool key(std::string& key) {
    open_.back().members.emplace_back(std::move(key), Json());
    return true;
  }
  bool end_object() { return close(); }
  bool end_array() { return close(); }

  template <typename Exception>
  bool parse_error(std::size_t position, const std::string&, const Exception& error) {
    const std::string at = " (at byte " + std::to_string(position) + ")";
    failure_ = error.id == kNumberOverflowId ? "holds a number out of range" + at : "is not valid JSON" + at;
    return false;
  }

  // The value read; throws JsonInputError when the parser stopped.
  Json take(bool parsed) {
    if (!parsed) throw JsonInputError(failure_.value_or("is not valid JSON"));
    return std::move(root_);
  }

 private:
  bool open(bool isObject) {
    if (open_.size() >= kJsonNestingLimit) {
      failure_ = "is nested more than " + std::to_string(kJsonNestingLimit) + " levels deep";
      return false;
    }
    open_.emplace_back().isObject = isObject;
    return true;
  }

  bool close() {
    OpenValue done = std::move(open_.back());
    open_.pop_back();
    return done.isObject ? add(objectOf(std::move(done.members))) : add(Json(std::move(done.elements)));
  }

  bool add(Json&& value) {
    if (open_.empty()) {
      root_ = std::move(value);
    } else if (OpenValue& parent = open_.back(); parent.isObject) {
      parent.members.back().second = std::move(value);
    } else {
      parent.elements.push_back(std::move(value));
    }
    return true;
  }

  std::vector<OpenValue> open_;
  Json root_;
  std::optional<std::string> failure_;
};

}  // namespace

JsonInputError::JsonInputError(std::string reason)
    : std::runtime_error("The text " + reason + "."), reason_(std::move(reason)) {}

Json parseJsonInput(std::string_view text) {
  LimitedBuilder builder;
  const bool parsed = Json::sax_parse(text, &builder);
  Json value = builder.take(parsed);
  // The parser takes a NUL byte for the end of the text, so a value followed by a NUL and anything
  // after it would pass. No valid text holds a raw NUL byte: strings must escape it.
  if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
    throw JsonInputError("is not valid JSON (at byte " + std::to_string(nul + 1) + ")");
  }
  return value;
}

Json parseJsonInputOrDiscarded(std::string_view text) {
  try {
    return parseJsonInput(text);
  } catch (const JsonInputError&) {
    return Json(Json::value_t::discarded);
  }
}

}  // namespace orbisane
