#pragma once

#include <array>
#include <string_view>

namespace orbisane {

// A model of WiFi IR blaster: its driver key, the label the IR dialog shows, its default TCP port,
// the highest memory slot a new button may take and the most codes one blaster holds.
struct IrDriver {
  std::string_view driver;
  std::string_view label;
  int defaultPort;
  int maxSlot;
  int maxLearned;
};

inline constexpr std::array<IrDriver, 3> kIrDrivers = {{
    {"kc868-agv3", "KinCony KC868-AGv3 (TCP)", 4196, 192, 192},
    {"itach", "Global Caché iTach WF2IR / IP2IR (TCP)", 4998, 999, 999},
    {"gscu1b", "GemeOpen GSCU1B (MQTT)", 4196, 248, 128},
}};

// A function of an IR button: its key, its label in lists and pickers, and the short text on the key
// of a remote page (empty for "custom").
struct IrFunction {
  std::string_view key;
  std::string_view label;
  std::string_view symbol;
};

// The 44 button functions in their fixed order.
extern const std::array<IrFunction, 44> kIrFunctions;

// The driver or function with the key, or nullptr.
const IrDriver* irDriver(std::string_view driver);
const IrFunction* irFunction(std::string_view key);

}  // namespace orbisane
