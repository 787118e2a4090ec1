/*
 * Creates, clones and labels virtual inputs. Each maker starts from a default or source record and
 * chains with(), which yields a changed record and leaves the source as it was. Record ids come
 * from makeIdentifier, while value ids combine the name's slug with a suffix from the clock and a
 * counter shared by the whole process.
 */
#include "models/NetworkInput.h"

#include <atomic>
#include <cstdint>

#include "core/Identifiers.h"
#include "models/TableRecordDefinitions.h"
#include "utils/Slug.h"

namespace orbisane {

namespace {

// Takes the lowest digit first and puts each further one in front: 71 gives "z" (35), then "1", so
// "1z".
std::string base36(std::uint64_t number) {
  static constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  std::string text;
  // The body runs once even for 0, the counter's first value, which must give "0" and not an empty
  // text.
  do {
    text.insert(text.begin(), kDigits[number % 36]);
    number /= 36;
  } while (number != 0);
  return text;
}

// The time in microseconds and a counter of the process, in base 36: ten characters for the time
// for the next centuries, then the counter, so two suffixes of one process never meet.
std::string uniqueSuffix() {
  static std::atomic<std::uint64_t> counter{0};
  // The atomic increment hands each caller its own number, even when two threads read the same
  // microsecond.
  return base36(static_cast<std::uint64_t>(nowMicroseconds())) + base36(counter++);
}

}  // namespace

std::string newNetworkRequestParameterId() { return makeIdentifier("nio-param"); }

NetworkRequestParameter createNetworkRequestParameter() {
  return NetworkRequestParameter().with(&NetworkRequestParameter::id, newNetworkRequestParameterId());
}

std::string newNetworkInputId() { return makeIdentifier("nio-input"); }

std::string newVirtualInputValueId(std::string_view name) {
  return "network:" + slug(name, "virtual_input") + "_" + uniqueSuffix();
}

NetworkInput createNetworkInput() {
  return NetworkInput()
      .with(&NetworkInput::id, newNetworkInputId())
      .with(&NetworkInput::valueId, newVirtualInputValueId(NetworkInput::defaultName));
}

NetworkInput cloneNetworkInput(const NetworkInput& source) {
  // Built once, so that the copy's name and the slug in its value id agree.
  const std::string name = source.name() + " copy";
  return source.with(&NetworkInput::id, newNetworkInputId())
      .with(&NetworkInput::name, name)
      .with(&NetworkInput::valueId, newVirtualInputValueId(name));
}

NetworkInput NetworkInput::pickable(std::string id, std::string name, std::string valueId) {
  return NetworkInput()
      .with(&NetworkInput::id, std::move(id))
      .with(&NetworkInput::name, std::move(name))
      .with(&NetworkInput::valueId, std::move(valueId));
}

template class TableRecord<NetworkInput, UnknownKeys::KeptAfter>;

}  // namespace orbisane
