#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/CanvasScaler.h"
#include "core/SmartObject.h"
#include "models/AppleTvDevice.h"

namespace orbisane {

// One key of the Apple TV remote page: its cell, the text on it, the button it sends and its label.
struct AppleTvRemoteKey {
  int row;
  int column;
  std::string_view symbol;
  std::string_view button;
  std::string_view label;
};

// The fourteen keys in the order of the page's objects.
inline constexpr std::array<AppleTvRemoteKey, 14> kAppleTvRemoteKeys = {{
    {0, 0, "On", "power-on", "Power on"},
    {0, 2, "Off", "power-off", "Power off"},
    {1, 1, "\u25B2", "up", "Up"},
    {2, 0, "\u25C0", "left", "Left"},
    {2, 1, "OK", "select", "OK"},
    {2, 2, "\u25B6", "right", "Right"},
    {3, 1, "\u25BC", "down", "Down"},
    {4, 0, "Back", "menu", "Back"},
    {4, 1, "TV", "home", "Home"},
    {4, 2, "\u23EF", "play-pause", "Play / Pause"},
    {5, 0, "\u23EE", "previous", "Previous"},
    {5, 2, "\u23ED", "next", "Next"},
    {6, 0, "Vol -", "volume-down", "Volume down"},
    {6, 2, "Vol +", "volume-up", "Volume up"},
}};

// The 30 objects of the remote page of the TV: two text lines showing what the TV plays (title and
// app), then per key its key cap and its action button ("appletv-button" with the TV's project id),
// in a block 312 wide centred across the page (12 from the left at least), from y 28 to 568 whatever
// the page height.
std::vector<SmartObject> appletvRemoteObjects(const AppleTvDevice& device, const std::string& pageId,
                                              DesignSize pageSize);

}  // namespace orbisane
