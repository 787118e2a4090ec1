/*
 * Supplies fixed interface texts as compile-time constants, with no functions and no state. Each
 * is an inline pointer to a string literal, so several source files can include them without
 * duplicate definitions, and the text stays valid for the whole run.
 */
#pragma once

// The fixed texts of the network monitor's Discover tab.
namespace orbisane::discover_texts {

inline constexpr const char* kRangeHint = "Whole network, or e.g. 192.168.1.0/24";
inline constexpr const char* kStop = "Stop";
inline constexpr const char* kScanFirst = "Scan the network";
inline constexpr const char* kScanAgain = "Scan again";
// The compiler joins adjacent literals with nothing between them, so the space before the closing
// quote keeps "is" and "connected" apart.
inline constexpr const char* kNoScanYet =
    "No scan yet. The scan runs on the gateway and only looks at the networks the gateway itself is "
    "connected to.";
inline constexpr const char* kPingMissing =
    "The gateway has no ping program, so it uses TCP connections instead. Devices that block them may be "
    "missing.";
inline constexpr const char* kLookingForDevices = "Looking for devices...";
inline constexpr const char* kNothingYet = "Nothing to show yet.";
inline constexpr const char* kAlreadyInTree = "Already in the tree";
inline constexpr const char* kNoCommonPorts = "none of the common ports";
inline constexpr const char* kTickAllNew = "Tick all new";
inline constexpr const char* kUntickAll = "Untick all";
inline constexpr const char* kAddUnder = "Add under";
inline constexpr const char* kAutomaticParent = "Automatic (by type)";
inline constexpr const char* kTopLevel = "Top level";

}  // namespace orbisane::discover_texts
