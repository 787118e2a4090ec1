/*
 * Looks a command up in the table of kinds to tell whether its id is known and its needed
 * parameter is filled.
 */
#include "models/GateCommand.h"

#include "models/TableRecordDefinitions.h"

#include <algorithm>

namespace orbisane {

bool GateCommand::isKind(const std::string& value) {
  return std::any_of(kGateCommandKinds.begin(), kGateCommandKinds.end(),
                     [&](const GateCommandKind& k) { return k.id == value; });
}

bool GateCommand::isSet() const {
  const auto kind = std::find_if(kGateCommandKinds.begin(), kGateCommandKinds.end(),
                                 [&](const GateCommandKind& k) { return k.id == commandId(); });
  // An id outside the table is judged by "groupAddress", the parameter of the default kind.
  const std::string_view parameter = kind == kGateCommandKinds.end() ? "groupAddress" : kind->parameter;
  return !parameters().at(parameter).empty();
}

template class TableRecord<GateCommand, UnknownKeys::KeptAfter>;

}  // namespace orbisane
