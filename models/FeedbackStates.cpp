/*
 * Builds, edits and picks the JSON maps that stand for a state action's states. statesOf copies
 * the map entries out of a stored list, and newState, clonedState and patchedState each return a
 * fresh map and leave their input as it was, so the caller has to store the result. newStateId
 * checks only the list it is given, which therefore has to be the current one. shownState works on
 * the object's own stored list and returns a pointer instead of a copy.
 */
#include "models/FeedbackStates.h"

#include <algorithm>
#include <chrono>

#include "models/ObjectTypeProperties.h"
#include "models/OptionList.h"
#include "utils/Numbers.h"

namespace orbisane::feedback_states {

namespace {

constexpr const char* kIdPrefix = "feedback-";

// A state without a text id reads as the empty id here, which never equals a generated one because
// those start with the prefix.
bool idTaken(const std::vector<Json>& states, const std::string& id) {
  return std::any_of(states.begin(), states.end(),
                     [&](const Json& state) { return textOf(state, "id") == id; });
}

}  // namespace

// newState fills its map from this table, so the order of the rows is the key order of a new
// state.
PropertyTable stateProperties() {
  using F = FeedbackStateProperties;
  using C = CommonProperties;
  return {F::id,
          F::name,
          F::threshold,
          F::text,
          F::fontSize,
          C::customFont,
          C::fontFamily,
          C::textColor,
          F::flashingState,
          F::flashingTiming,
          TextProperty{"command", ""},
          FlagProperty{"holdPressFunction", false}};
}

// The system clock can be set back and give a time again, so newStateId still compares its result
// with the list.
std::int64_t systemMicroseconds() {
  using namespace std::chrono;
  return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

std::string newStateId(const std::vector<Json>& states, const MicrosecondClock& clock) {
  // An empty clock function tests as false, and the system time is used.
  const std::string stem = kIdPrefix + std::to_string(clock ? clock() : systemMicroseconds());
  std::string id = stem;
  // The counter is added to the stem, not to the last try: with "feedback-5" and "feedback-5-1"
  // taken, the result is "feedback-5-2".
  for (int counter = 1; idTaken(states, id); ++counter) id = stem + "-" + std::to_string(counter);
  return id;
}

Json newState(std::string id, std::size_t count) {
  Json state = newPropertyMap(stateProperties());
  state["id"] = std::move(id);
  state["name"] = "State_" + std::to_string(count);
  state["threshold"] = static_cast<std::int64_t>(count);
  return state;
}

Json clonedState(const Json& source, std::string id, std::size_t count) {
  Json copy = source.is_object() ? source : Json::object();
  const std::string name = textOf(source, "name");
  copy["id"] = std::move(id);
  // "Alarm" becomes "Alarm_copy", and a nameless state cloned with count 3 becomes "State_3_copy".
  copy["name"] = (name.empty() ? "State_" + std::to_string(count) : name) + "_copy";
  return copy;
}

Json patchedState(const Json& state, const Json& patch) {
  Json next = state.is_object() ? state : Json::object();
  // A null in the patch is stored as null; it does not remove the key.
  for (const auto& [key, value] : patch.items()) next[key] = value;
  return next;
}

std::string textOf(const Json& state, std::string_view key) {
  if (!state.is_object()) return {};
  const auto found = state.find(std::string(key));
  return found != state.end() && found->is_string() ? found->get<std::string>() : std::string();
}

std::string rowText(const Json& state, std::size_t index) {
  const std::string name = textOf(state, "name");
  return std::to_string(index + 1) + " - " + (name.empty() ? "State_" + std::to_string(index) : name);
}

std::vector<Json> statesOf(const Json* list) {
  std::vector<Json> states;
  if (list == nullptr || !list->is_array()) return states;
  for (const Json& entry : *list) {
    // Skipped entries close up, so in [map, 5, map] the second map gets index 1 here although it
    // is stored at 2.
    if (entry.is_object()) states.push_back(entry);
  }
  return states;
}

std::string thresholdText(const Json& state) {
  if (!state.is_object()) return "0";
  const auto found = state.find("threshold");
  return found != state.end() && found->is_number() ? found->dump() : std::string("0");
}

// A typed "2" is stored as the real 2.0 and shown by thresholdText as "2.0", while the whole
// number 2 from newState shows as "2".
Json thresholdOf(const std::string& typed) { return Json(parseFiniteNumber(typed).value_or(0.0)); }

const Json* shownState(const SmartObject& object) {
  const Json* list = StateActionProperties::feedbackStates.read(object);
  if (list == nullptr) return nullptr;
  // These pointers lead into the stored list, so the returned state must not be used after that
  // list changes.
  std::vector<const Json*> states;
  for (const Json& entry : *list) {
    if (entry.is_object()) states.push_back(&entry);
  }
  if (states.empty()) return nullptr;
  // Compares JSON values, not their texts: a stored id 7 matches a wanted 7 but not "7".
  const auto firstWith = [&](const char* key, const Json& wanted) -> const Json* {
    for (const Json* state : states) {
      const auto found = state->find(key);
      if (found != state->end() && !found->is_null() && *found == wanted) return state;
    }
    return nullptr;
  };
  // An id that matches no state falls through to the name, and an unmatched name to the first
  // state.
  if (const Json* id = object.property(StateActionProperties::previewStateId.key()); id && !id->is_null()) {
    if (const Json* state = firstWith("id", *id)) return state;
  }
  if (const std::optional<std::string> name = StateActionProperties::imageDisplayState.stored(object);
      name && !name->empty()) {
    if (const Json* state = firstWith("name", Json(*name))) return state;
  }
  return states.front();
}

// Two states with id "x", named A and B, give the single entry "2 - B" in the first place.
std::vector<std::pair<std::string, std::string>> shownStateOptions(const std::vector<Json>& states) {
  OptionList options;
  for (std::size_t i = 0; i < states.size(); ++i)
    putOption(options, textOf(states[i], "id"), rowText(states[i], i));
  return options;
}

}  // namespace orbisane::feedback_states
