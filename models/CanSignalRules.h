#pragma once

#include <vector>

#include "models/CanCommand.h"
#include "models/CanSignal.h"

namespace orbisane {

// The signal that the signals dialog appends: a new id, the defaults of a signal, and the name
// "CAN signal " + k, where k is the number of signals + 1, or the next number up while the value id
// derived from that name is already bound to one of the signals.
CanSignal newCanSignal(const std::vector<CanSignal>& signalList);

// The command that the commands dialog appends: a new id and the name "CAN command " + (count + 1).
CanCommand newCanCommand(const std::vector<CanCommand>& commands);

}  // namespace orbisane
