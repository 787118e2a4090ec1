#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace orbisane {

// Wall-clock time in microseconds since 1970-01-01.
std::int64_t nowMicroseconds();

// "<kind>-<microseconds>-<sequence>": the sequence is kept per kind for the life of the process and
// raised by one with every id of that kind. Ids are compared as exact texts and never parsed.
std::string makeIdentifier(std::string_view kind);
// The same with the sequence of another kind, for kinds that count together.
std::string makeIdentifier(std::string_view kind, std::string_view sequenceKind);

// makeIdentifier(kind) again and again (each time with the next sequence number) until the id is one
// that taken refuses, so an item added in the same clock tick as another, or next to ids read from a
// file, never shares its id.
std::string makeIdentifierNotIn(std::string_view kind, const std::function<bool(const std::string&)>& taken);

std::string newObjectId();
std::string newPageId();
std::string newPanelId();
std::string newProjectUserId();

// Modbus devices, datapoints and commands share one sequence: "modbus-<microseconds>-<n>".
std::string newModbusId();
// CAN signals and commands share one sequence: "can-signal-<microseconds>-<n>", "can-command-…".
std::string newCanSignalId();
std::string newCanCommandId();

}  // namespace orbisane
