#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orbisane {

// Wall-clock time in microseconds since 1970-01-01.
std::int64_t nowMicroseconds();

// "<kind>-<microseconds>-<sequence>": the sequence is kept per kind for the life of the process and
// raised by one with every id of that kind. Ids are compared as exact texts and never parsed.
std::string makeIdentifier(std::string_view kind);

std::string newObjectId();
std::string newPageId();
std::string newPanelId();
std::string newProjectUserId();

}  // namespace orbisane
