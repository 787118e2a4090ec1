#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Json.h"
#include "core/SmartObject.h"

namespace orbisane {

// What the remote-control pages share: every key is a key cap (a shape) with an action button on top
// that runs a system command of the gateway, 96 x 56 at the same place.
namespace remote_keys {

inline constexpr double kKeyWidth = 96;
inline constexpr double kKeyHeight = 56;
inline constexpr double kCellPitchX = 108;  // key width and a gap of 12
inline constexpr double kRowPitch = 68;
inline constexpr double kTopMargin = 28;
inline constexpr double kBlockWidth = 312;  // three keys and two gaps
inline constexpr double kLeastMargin = 12;

// The command an action button runs when pressed in the app.
struct KeyCommand {
  std::string category;  // "ir", "appletv"
  std::string commandId;
  Json parameters;  // an object of texts
};

// A new object on the page with a fresh id, at (x, y) with the size and scale 1, carrying only the
// given properties.
SmartObject placedObject(std::string type, std::string label, const std::string& pageId, double x, double y,
                         double width, double height, Json properties);

// The key cap and the action button of one key at (x, y), the cap first: the cap labelled with
// capLabel, the button with buttonLabel, showing the text centred in white "Arial Regular" (24 for
// texts of at most two characters, counted as code points, 16 for longer ones).
std::vector<SmartObject> keyObjects(const std::string& pageId, double x, double y, std::string capLabel,
                                    std::string buttonLabel, const std::string& text, KeyCommand command);

// The font size of a key's text: 16 when it has more than two code points, else 24.
int keyFontSize(std::string_view text);

}  // namespace remote_keys
}  // namespace orbisane
