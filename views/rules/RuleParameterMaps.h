#pragma once

#include <string>

#include "data/SystemCommandCatalogue.h"
#include "models/CommandParameters.h"

namespace orbisane::views::rules {

// Every parameter key of the command, in the catalogue's order, with an empty text.
CommandParameters emptyParametersOf(const SystemCommandDefinition& command);

// The map with the key set to the value: a key it holds keeps its place, a new one goes last.
CommandParameters withParameter(CommandParameters parameters, const std::string& key, std::string value);

}  // namespace orbisane::views::rules
