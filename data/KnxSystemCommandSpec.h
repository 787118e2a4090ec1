#pragma once

#include <string_view>
#include <vector>

namespace orbisane {

// Which editor a KNX write command's value takes: the on/off drop-down, a number typed as text, or
// free text.
enum class KnxCommandValueKind { Bit, Number, Text };

// One KNX write command that a sun-times action can send: its system command id, the label of the
// "Command" drop-down and the kind of its value.
struct KnxSystemCommandSpec {
  std::string_view id;
  std::string_view label;
  KnxCommandValueKind valueKind;
};

// The thirteen KNX write commands in the order of the "Command" drop-down.
const std::vector<KnxSystemCommandSpec>& knxSystemCommandSpecs();

// The value kind of a command id; an id outside the table counts as the first command (a bit).
KnxCommandValueKind knxCommandValueKind(std::string_view commandId);

}  // namespace orbisane
