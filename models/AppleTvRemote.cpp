/*
 * Lays out the remote page as one flat list of objects: the text lines first, then the objects of
 * each entry in the key table. Both share one left edge computed from the page width, while the
 * vertical positions are fixed. The text lines find their values by the TV's key, but the commands
 * of the keys carry its id.
 */
#include "models/AppleTvRemote.h"

#include <algorithm>

#include "models/RemoteKeyObjects.h"

namespace orbisane {

namespace {

using namespace remote_keys;

// With the block starting at y 28, the second text line spans 58 to 86, which leaves 18 above the
// first key row.
constexpr double kKeysTop = 104;
constexpr double kLinePitch = 30;
constexpr double kLineHeight = 28;

struct TextLine {
  std::string_view valueKey;
  std::string_view caption;
  int fontSize;
  std::string_view color;
};

constexpr TextLine kLines[] = {{"title", "Title", 18, "255,255,255"}, {"app", "App", 14, "180,180,180"}};

SmartObject textLine(const AppleTvDevice& device, const TextLine& line, int index, const std::string& pageId,
                     double left) {
  // The source id has the form that appletvAsPickerInputs builds, so the two must change together:
  // key "lounge" gives "appletv:lounge.title".
  Json properties = {{"systemObjectSourceId", "appletv:" + device.key() + "." + std::string(line.valueKey)},
                     {"systemObjectDisplayMode", "custom"},
                     {"extraText", "{value}"},
                     {"valueTextAlignment", "Center"},
                     {"fontSize", line.fontSize},
                     {"textColor", line.color},
                     {"fontFamily", "Arial Regular"},
                     {"displayValue", 0}};
  return placedObject("system-text", device.name() + " " + std::string(line.caption), pageId, left,
                      kTopMargin + kLinePitch * index, kBlockWidth, kLineHeight, std::move(properties));
}

}  // namespace

std::vector<SmartObject> appletvRemoteObjects(const AppleTvDevice& device, const std::string& pageId,
                                              DesignSize pageSize) {
  // A page 800 wide gives (800 - 312) / 2 = 244; below a width of 336 the margin of 12 takes over.
  const double left = std::max(kLeastMargin, (pageSize.width - kBlockWidth) / 2);
  std::vector<SmartObject> objects;
  int index = 0;
  for (const TextLine& line : kLines) objects.push_back(textLine(device, line, index++, pageId, left));
  for (const AppleTvRemoteKey& key : kAppleTvRemoteKeys) {
    const KeyCommand command{"appletv", "appletv-button",
                             Json{{"appletvDeviceId", device.id()}, {"button", key.button}}};
    // Each key adds its cap and its button. The OK key, row 2 and column 1, sits one column pitch
    // right of the block's edge and two row pitches below 104.
    for (SmartObject& object :
         keyObjects(pageId, left + kCellPitchX * key.column, kKeysTop + kRowPitch * key.row,
                    std::string(key.label) + " key", device.name() + " " + std::string(key.label),
                    std::string(key.symbol), command)) {
      objects.push_back(std::move(object));
    }
  }
  return objects;
}

}  // namespace orbisane
