/*
 * Makes the default signal and command for a list, numbering their names from its size.
 */
#include "models/CanSignalRules.h"

#include <set>
#include <string>

namespace orbisane {

CanSignal newCanSignal(const std::vector<CanSignal>& signals) {
  std::set<std::string> bound;
  for (const CanSignal& signal : signals) bound.insert(signal.effectiveValueId());
  CanSignal signal = CanSignal{}.with(&CanSignal::id, newCanSignalId());
  // With two signals, one of them bound under the id derived from "CAN signal 3", k = 3 is refused
  // and k = 4 is tried next.
  for (std::size_t k = signals.size() + 1;; ++k) {
    signal = signal.with(&CanSignal::name, "CAN signal " + std::to_string(k));
    if (!bound.contains(signal.effectiveValueId())) return signal;
  }
}

CanCommand newCanCommand(const std::vector<CanCommand>& commands) {
  return CanCommand{}
      .with(&CanCommand::id, newCanCommandId())
      .with(&CanCommand::name, "CAN command " + std::to_string(commands.size() + 1));
}

}  // namespace orbisane
