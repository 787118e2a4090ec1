/*
 * Holds the table of IR button functions and finds a driver or function row by key with a linear
 * scan of its constant table. Both lookups return pointers into those static tables, so callers
 * own nothing and the result stays valid for the whole run.
 */
#include "data/IrCatalogue.h"

#include <algorithm>

namespace orbisane {

const std::array<IrFunction, 44> kIrFunctions = {{
    {"power", "Power (toggle)", "Power"},
    {"power-on", "Power on", "On"},
    {"power-off", "Power off", "Off"},
    {"up", "Up", "\u25B2"},
    {"down", "Down", "\u25BC"},
    {"left", "Left", "\u25C0"},
    {"right", "Right", "\u25B6"},
    {"ok", "OK / Select", "OK"},
    {"back", "Back", "Back"},
    {"menu", "Menu", "Menu"},
    {"home", "Home", "Home"},
    {"exit", "Exit", "Exit"},
    {"info", "Info", "Info"},
    {"guide", "Guide", "Guide"},
    {"input", "Input / Source", "Input"},
    {"play", "Play", "\u25B6"},
    {"pause", "Pause", "\u23F8"},
    {"play-pause", "Play / Pause", "\u23EF"},
    {"stop", "Stop", "\u23F9"},
    {"rewind", "Rewind", "\u23EA"},
    {"fast-forward", "Fast forward", "\u23E9"},
    {"previous", "Previous", "\u23EE"},
    {"next", "Next", "\u23ED"},
    {"record", "Record", "\u23FA"},
    {"channel-up", "Channel up", "CH +"},
    {"channel-down", "Channel down", "CH -"},
    {"volume-up", "Volume up", "Vol +"},
    {"volume-down", "Volume down", "Vol -"},
    {"mute", "Mute", "Mute"},
    {"digit-0", "0", "0"},
    {"digit-1", "1", "1"},
    {"digit-2", "2", "2"},
    {"digit-3", "3", "3"},
    {"digit-4", "4", "4"},
    {"digit-5", "5", "5"},
    {"digit-6", "6", "6"},
    {"digit-7", "7", "7"},
    {"digit-8", "8", "8"},
    {"digit-9", "9", "9"},
    {"red", "Red", "Red"},
    {"green", "Green", "Green"},
    {"yellow", "Yellow", "Yellow"},
    {"blue", "Blue", "Blue"},
    {"custom", "Custom", ""},
}};

const IrDriver* irDriver(std::string_view driver) {
  const auto found = std::find_if(kIrDrivers.begin(), kIrDrivers.end(),
                                  [&](const IrDriver& row) { return row.driver == driver; });
  // The end test must come first, because end() cannot be dereferenced.
  return found == kIrDrivers.end() ? nullptr : &*found;
}

const IrFunction* irFunction(std::string_view key) {
  // The match is exact and case-sensitive: "mute" finds its row, "Mute" gives nullptr.
  const auto found = std::find_if(kIrFunctions.begin(), kIrFunctions.end(),
                                  [&](const IrFunction& row) { return row.key == key; });
  return found == kIrFunctions.end() ? nullptr : &*found;
}

}  // namespace orbisane
