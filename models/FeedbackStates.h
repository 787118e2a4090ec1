#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/Json.h"
#include "core/SmartObject.h"
#include "models/ObjectProperty.h"

// The feedback states of a state action as its states editor changes them: each state a JSON map
// whose keys stay in their places, with any key the editor does not know passed on unchanged.
namespace orbisane::feedback_states {

// The keys of a new state in their order, with their initial values.
PropertyTable stateProperties();

// The current time in microseconds since the epoch.
using MicrosecondClock = std::function<std::int64_t()>;
std::int64_t systemMicroseconds();

// "feedback-" and the clock's time; while a state of the list has that id, the time followed by
// "-1", "-2", … so that two states made in the same microsecond never share an id.
std::string newStateId(const std::vector<Json>& states, const MicrosecondClock& clock);

// The state Add appends to a list of `count` states: every key of stateProperties in order, named
// "State_<count>" with the threshold count (a whole number).
Json newState(std::string id, std::size_t count);

// A copy of every key of the source under the new id, named "<name>_copy", or "State_<count>_copy"
// for a state without a name.
Json clonedState(const Json& source, std::string id, std::size_t count);

// The state with each key of the patch set: a key it has keeps its place, a new one comes last, in
// the patch's order.
Json patchedState(const Json& state, const Json& patch);

// The state's text under the key; empty when missing or not a text.
std::string textOf(const Json& state, std::string_view key);

// "1 - Alarm": the position from 1, then the name, or "State_" and the position from 0 for a state
// without a name.
std::string rowText(const Json& state, std::size_t index);

// A copy of each map of the stored list, in order; empty when there is none.
std::vector<Json> statesOf(const Json* list);

// The threshold as the field shows it: a stored number as its JSON text ("2", "2.0"), "0" without one.
std::string thresholdText(const Json& state);
// The threshold a typed text stores: the decimal number (a real), 0.0 when it is none.
Json thresholdOf(const std::string& typed);

// The state a state action shows while designing (the canvas draws it and the form's "Image Display"
// names it): the first state whose "id" is "previewStateId", else the first whose "name" is
// "imageDisplayState" (when that is not empty), else the first state. Only map entries count;
// nothing when there are none.
const Json* shownState(const SmartObject& object);

// "Image Display"'s entries: per state in order, its id (empty when missing) and its row text; states
// with equal ids give one entry, at the place of the first, with the text of the last.
std::vector<std::pair<std::string, std::string>> shownStateOptions(const std::vector<Json>& states);

}  // namespace orbisane::feedback_states
