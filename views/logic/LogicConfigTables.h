#pragma once

#include <string>

#include "views/logic/LogicConfigRows.h"

namespace orbisane::views::logic {

struct LogicConfigSources;

// The settings rows of the block, in order: chosen by its category, then by its exact type (triggers,
// inputs, actions) or its type key (the processing categories). Empty for a type without settings.
ConfigTable buildNodeConfigFields(const LogicNode& node, const LogicConfigSources& sources);

// What the rows of the block depend on: its category and type, and for some types a setting that
// shows or hides rows or fills a drop-down (the command, the window of a filter, the output setting
// of a counter, the device of a button picker). Equal keys give the same rows.
std::string configFieldSetKey(const LogicNode& node);

// The rows of the categories "trigger", "input", "condition", "action" and "comment".
ConfigTable blockFieldSet(const LogicNode& node, const LogicConfigSources& sources);
// The rows of the categories "logic", "math", "timer", "analog", "counter" and "script".
ConfigTable processingFieldSet(const LogicNode& node);
// The "Command" drop-down and the fields of the chosen command's parameters.
ConfigTable commandFields(const LogicNode& node, const LogicConfigSources& sources);
// The command's part of configFieldSetKey.
std::string commandFieldSetKey(const LogicNode& node);

}  // namespace orbisane::views::logic
