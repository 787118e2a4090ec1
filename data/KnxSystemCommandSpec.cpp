/*
 * Keeps one fixed table of KNX write commands, built on first use, and finds a command's value
 * kind by searching that table for its id.
 */
#include "data/KnxSystemCommandSpec.h"

#include <algorithm>

namespace orbisane {

const std::vector<KnxSystemCommandSpec>& knxSystemCommandSpecs() {
  using enum KnxCommandValueKind;
  // The string views point at literals, so they stay valid for as long as the program runs.
  static const std::vector<KnxSystemCommandSpec> commands = {
      {"knx-send-bit-dpt-1", "DPT 1 - Bit (On/Off)", Bit},
      {"knx-send-4-bit-dpt-3", "DPT 3 - 4-Bit Control", Number},
      {"knx-send-byte-unsigned-dpt-5", "DPT 5 - Byte (Unsigned)", Number},
      {"knx-send-byte-signed-dpt-6", "DPT 6 - Byte (Signed)", Number},
      {"knx-send-2-byte-unsigned-dpt-7", "DPT 7 - 2-Byte (Unsigned)", Number},
      {"knx-send-2-byte-signed-dpt-8", "DPT 8 - 2-Byte (Signed)", Number},
      {"knx-send-float-2-byte-dpt-9", "DPT 9 - 2-Byte Float", Number},
      {"knx-send-4-byte-unsigned-dpt-12", "DPT 12 - 4-Byte (Unsigned)", Number},
      {"knx-send-4-byte-signed-dpt-13", "DPT 13 - 4-Byte (Signed)", Number},
      {"knx-send-float-4-byte-dpt-14", "DPT 14 - 4-Byte Float", Number},
      {"knx-send-string-dpt-16", "DPT 16 - String", Text},
      {"knx-send-3-byte-unsigned", "3-Byte (Unsigned)", Number},
      {"knx-send-scene-number-dpt-17", "DPT 17 - Scene Number", Number},
  };
  return commands;
}

KnxCommandValueKind knxCommandValueKind(std::string_view commandId) {
  const auto& commands = knxSystemCommandSpecs();
  const auto found = std::find_if(commands.begin(), commands.end(), [&](const KnxSystemCommandSpec& command) {
    return command.id == commandId;
  });
  // Matching is exact and case-sensitive: "knx-send-string-dpt-16" gives Text, while a misspelt id
  // falls back to Bit. That equals the kind of the first row, so putting another kind first means
  // changing this fallback too.
  return found == commands.end() ? KnxCommandValueKind::Bit : found->valueKind;
}

}  // namespace orbisane
