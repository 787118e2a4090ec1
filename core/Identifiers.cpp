/*
 * Builds ids from a kind, the wall clock and a counter drawn from nextSequence. The counters sit
 * in one process-wide map behind a mutex, so several threads can make ids at once.
 */
#include "core/Identifiers.h"

#include <chrono>
#include <map>
#include <mutex>

namespace orbisane {

std::int64_t nowMicroseconds() {
  using namespace std::chrono;
  return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

namespace {
std::uint64_t nextSequence(std::string_view kind) {
  static std::mutex mutex;
  static std::map<std::string, std::uint64_t, std::less<>> sequences;
  // Held until the return, so look-up, insertion and increment are one step and no two calls for a
  // kind get the same number.
  const std::lock_guard lock(mutex);
  auto it = sequences.find(kind);
  if (it == sequences.end()) it = sequences.emplace(std::string(kind), 0).first;
  // A new kind starts at 0 and is raised before use, so its first id ends in -1.
  return ++it->second;
}
}  // namespace

std::string makeIdentifier(std::string_view kind) { return makeIdentifier(kind, kind); }

std::string makeIdentifier(std::string_view kind, std::string_view sequenceKind) {
  const std::uint64_t sequence = nextSequence(sequenceKind);
  return std::string(kind) + "-" + std::to_string(nowMicroseconds()) + "-" + std::to_string(sequence);
}

// With an empty function the first id stands, since calling an empty std::function would throw.
std::string makeIdentifierNotIn(std::string_view kind, const std::function<bool(const std::string&)>& taken) {
  std::string id = makeIdentifier(kind);
  while (taken && taken(id)) id = makeIdentifier(kind);
  return id;
}

std::string newObjectId() { return makeIdentifier("object"); }
std::string newPageId() { return makeIdentifier("page"); }
std::string newPanelId() { return makeIdentifier("panel"); }
std::string newProjectUserId() { return makeIdentifier("user"); }
std::string newModbusId() { return makeIdentifier("modbus"); }
std::string newCanSignalId() { return makeIdentifier("can-signal", "can"); }
std::string newCanCommandId() { return makeIdentifier("can-command", "can"); }

}  // namespace orbisane
