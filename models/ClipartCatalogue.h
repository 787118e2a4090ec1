#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orbisane {

struct CustomClipartImage;

// One built-in clipart image, shipped with the tool under "assets/clipart/" + file.
struct ClipartEntry {
  std::string_view id;        // "default:" and the entry's slug
  std::string_view name;      // the display name; forms store it as the picture label
  std::string_view category;  // "Security", "Climate", "Awnings", "Scenes", "Lights", "Gauges", "Other"
  std::string_view file;      // the asset file name, PNG or SVG

  std::string assetPath() const;
};

// The asset folder of the built-in images, relative to the application's assets.
inline constexpr std::string_view kClipartAssetFolder = "assets/clipart/";

// The 193 built-in images in catalogue order (also the order inside each category of the gallery).
std::span<const ClipartEntry> builtInClipart();

// The categories in the order the gallery shows them, and the order of any list of categories: the
// known ones in this order, then others alphabetically.
const std::vector<std::string>& clipartCategoryOrder();
std::vector<std::string> orderedClipartCategories(std::vector<std::string> categories);

// What a picture choice gives a form: it keeps name as its picture label and path as its picture path.
struct ClipartSelection {
  std::string id;    // "default:..." or "custom:..."
  std::string name;  // the display name of a built-in image, the name of a custom one
  std::string path;  // "assets/clipart/<file>" or the custom image's data URL

  bool operator==(const ClipartSelection&) const = default;
};

struct ClipartAssetInfo {
  std::string assetPath;
  std::string category;
  std::string name;

  bool operator==(const ClipartAssetInfo&) const = default;
};

struct CustomClipartInfo {
  std::string dataUrl;
  std::string name;

  bool operator==(const CustomClipartInfo&) const = default;
};

// The built-in entry with exactly this id; none for any other id, custom ids included.
const ClipartEntry* builtInClipartForId(std::string_view id);
std::optional<ClipartAssetInfo> clipartAssetInfoForId(std::string_view id);

// The id of the first built-in entry whose display name is exactly the text (letter case counts),
// else of the first custom image of that name, else none. Turns stored picture labels into ids.
std::optional<std::string> clipartIdForName(std::string_view name);
// The same over the given custom images instead of the open project's library.
std::optional<std::string> clipartIdForName(std::string_view name,
                                            const std::vector<CustomClipartImage>& custom);

// The picture a form holds now: its stored label and its stored path.
struct CurrentPicture {
  std::string label;
  std::string path;
};

// The id of the image the stored path names (a built-in asset path, or the data of a custom image),
// else the id for the label by clipartIdForName, else none. Marks a form's current picture.
std::optional<std::string> clipartIdForPicture(const CurrentPicture& picture);
std::optional<std::string> clipartIdForPicture(const CurrentPicture& picture,
                                               const std::vector<CustomClipartImage>& custom);

// The first image of the custom clipart library with exactly this id.
std::optional<CustomClipartInfo> customClipartInfoForId(std::string_view id);
std::optional<CustomClipartInfo> customClipartInfoForId(std::string_view id,
                                                        const std::vector<CustomClipartImage>& custom);

// The media type of an imported image by its file name's extension (from the last dot, unless that
// dot is the first character; any letter case): PNG, JPEG, GIF, WebP or BMP, and "image/png" for
// anything else.
std::string imageMediaTypeForFileName(std::string_view fileName);

}  // namespace orbisane
