#include "services/DeployVisuals.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <unordered_set>

#include "models/ClipartCatalogue.h"

namespace orbisane {

namespace {

// The object types of the device controls: their forms and the KNX check take a missing protocol
// for KNX, so the gateway must too.
constexpr std::array<std::string_view, 7> kDeviceControlTypes = {
    "switch", "dimmer-light", "rgb-lamp", "hvac", "ceiling-fan", "roller-shutter", "scene"};

// The four image slots of an object: "<slot>Label" names the picture, "<slot>AssetPath" holds its
// path (a custom image's whole data URL), "<slot>Id" gets its clipart id.
constexpr std::array<std::string_view, 4> kImageSlots = {"onImage", "offImage", "dimImage", "customImage"};

constexpr std::string_view kAssetPathSuffix = "AssetPath";

// At most: "protocol", "groupAddress" and the four slots' ids.
constexpr std::size_t kAddedKeys = 2 + kImageSlots.size();

bool isText(const Json* value) { return value != nullptr && value->is_string(); }

const Json* member(const Json& map, std::string_view key) {
  const auto found = map.find(key);
  return found == map.end() ? nullptr : &*found;
}

bool isDataUrl(const Json* value) {
  return isText(value) && value->get_ref<const std::string&>().starts_with("data:");
}

// The clipart id that a picture's label names (a built-in name first, then a custom image's name);
// none when the picture embeds a custom image other than that one. A deleted image's name can be
// given to another image later, and the picture must not then travel as that other image.
std::optional<std::string> labelledClipartId(const Json* label, const Json* path,
                                             const std::vector<CustomClipartImage>& customClipart) {
  if (!isText(label)) return std::nullopt;
  std::optional<std::string> id = clipartIdForName(label->get_ref<const std::string&>(), customClipart);
  if (!id || !isDataUrl(path)) return id;
  const std::optional<CustomClipartInfo> named = customClipartInfoForId(*id, customClipart);
  if (named && named->dataUrl != path->get_ref<const std::string&>()) return std::nullopt;
  return id;
}

// The clipart id of a picture: the one its label names; when the label names none, the custom image
// whose data URL the picture path holds.
std::optional<std::string> clipartIdOf(const Json* label, const Json* path,
                                       const std::vector<CustomClipartImage>& customClipart) {
  if (auto id = labelledClipartId(label, path, customClipart)) return id;
  if (isDataUrl(path)) {
    const std::string& dataUrl = path->get_ref<const std::string&>();
    for (const CustomClipartImage& image : customClipart) {
      if (image.dataUrl == dataUrl) return image.id;
    }
  }
  return std::nullopt;
}

bool isDeviceControl(std::string_view type) {
  return std::find(kDeviceControlTypes.begin(), kDeviceControlTypes.end(), type) != kDeviceControlTypes.end();
}

void fillMissing(Json& entry, std::string_view key, Json value) {
  const Json* present = member(entry, key);
  if (present == nullptr || present->is_null()) entry[std::string(key)] = std::move(value);
}

// Sets the clipart id of every slot whose picture resolves; returns the slots that got one.
std::vector<std::string> putSlotClipartIds(Json& entry,
                                           const std::vector<CustomClipartImage>& customClipart) {
  std::vector<std::string> resolved;
  for (const std::string_view slot : kImageSlots) {
    const std::string prefix(slot);
    const auto id = clipartIdOf(member(entry, prefix + "Label"),
                                member(entry, prefix + std::string(kAssetPathSuffix)), customClipart);
    if (!id) continue;
    entry[prefix + "Id"] = *id;
    resolved.push_back(prefix);
  }
  return resolved;
}

// A copy of the feedback states in which every state object gets the clipart id that its label names.
void putFeedbackStateClipartIds(Json& entry, const std::vector<CustomClipartImage>& customClipart) {
  const auto states = entry.find("feedbackStates");
  if (states == entry.end() || !states->is_array()) return;
  Json copy = Json::array();
  for (const Json& state : *states) {
    Json out = state;
    if (out.is_object()) {
      if (auto id =
              labelledClipartId(member(out, "imageLabel"), member(out, "imageAssetPath"), customClipart))
        out["imageId"] = *id;
    }
    copy.push_back(std::move(out));
  }
  *states = std::move(copy);
}

// Drops the embedded images of the slots that now travel as clipart ids. An embedded image of a slot
// that got no id stays, so that the gateway still has the picture.
void dropEmbeddedImages(Json& entry, const std::vector<std::string>& resolvedSlots) {
  for (auto it = entry.begin(); it != entry.end();) {
    const std::string& key = it.key();
    const bool embedded = key.ends_with(kAssetPathSuffix) && isDataUrl(&it.value());
    const std::string slot = embedded ? key.substr(0, key.size() - kAssetPathSuffix.size()) : std::string();
    if (embedded && std::find(resolvedSlots.begin(), resolvedSlots.end(), slot) != resolvedSlots.end()) {
      it = entry.erase(it);
    } else {
      ++it;
    }
  }
}

Json panelEntry(const PanelSpec& panel, const std::vector<CustomClipartImage>& customClipart) {
  Json entry = Json::object();
  entry["id"] = panel.id();
  entry["name"] = panel.name();
  entry["type"] = "dashboard";
  entry["fontType"] = panel.fontType();
  entry["fontSize"] = panel.fontSize();
  if (panel.pictureLabel() && !panel.pictureLabel()->empty()) {
    const Json label(*panel.pictureLabel());
    const Json path = panel.pictureAssetPath() ? Json(*panel.pictureAssetPath()) : Json();
    const auto id = clipartIdOf(&label, &path, customClipart);
    entry["clipartId"] = id ? Json(*id) : Json();
  }
  entry["displayProfile"] = panel.resolutionProfile();
  entry["orientation"] = panel.orientation();
  entry["theme"] = panel.theme();
  if (panel.theme() == "custom") {
    if (panel.canvasColor()) entry["canvasColor"] = *panel.canvasColor();
    if (panel.headerColor()) entry["headerColor"] = *panel.headerColor();
    if (panel.fontColor()) entry["fontColor"] = *panel.fontColor();
  }
  entry["index"] = 0;
  return entry;
}

Json pageEntry(const PageSpec& page) {
  Json entry = Json::object();
  entry["id"] = page.id();
  entry["name"] = page.name();
  entry["type"] = "room";
  entry["parentPageId"] = page.panelId();
  entry["fontType"] = page.fontType();
  entry["fontSize"] = page.fontSize();
  entry["index"] = page.index();
  if (page.isPopup()) {
    entry["isPopup"] = true;
    entry["popupSizePercent"] = page.popupSizePercent();
  }
  return entry;
}

// Adds the value's text to the ids unless it is empty or already there.
void collect(const Json* value, std::vector<std::string>& ids, std::unordered_set<std::string>& seen) {
  if (!isText(value)) return;
  const std::string& id = value->get_ref<const std::string&>();
  if (!id.empty() && seen.insert(id).second) ids.push_back(id);
}

}  // namespace

Json DeployVisuals::buildNavigationPages(const std::vector<PanelSpec>& panels,
                                         const std::vector<PageSpec>& pages,
                                         const std::vector<CustomClipartImage>& customClipart) {
  Json entries = Json::array();
  for (const PanelSpec& panel : panels) entries.push_back(panelEntry(panel, customClipart));
  for (const PageSpec& page : pages) entries.push_back(pageEntry(page));
  return entries;
}

Json DeployVisuals::buildSmartObject(const SmartObject& object,
                                     const std::vector<CustomClipartImage>& customClipart) {
  Json entry = object.toJson();
  // Room for the keys added below, so that the map is not copied as it grows.
  auto& map = entry.get_ref<Json::object_t&>();
  map.reserve(map.size() + kAddedKeys);
  fillMissing(entry, "protocol", isDeviceControl(object.type) ? "KNX" : "Internal");
  fillMissing(entry, "groupAddress", "");
  const std::vector<std::string> resolvedSlots = putSlotClipartIds(entry, customClipart);
  putFeedbackStateClipartIds(entry, customClipart);
  dropEmbeddedImages(entry, resolvedSlots);
  return entry;
}

Json DeployVisuals::buildSmartObjects(const SmartObjectList& objects,
                                      const std::vector<CustomClipartImage>& customClipart) {
  Json entries = Json::array();
  entries.get_ref<Json::array_t&>().reserve(objects.size());
  for (const SmartObjectPtr& object : objects) entries.push_back(buildSmartObject(*object, customClipart));
  return entries;
}

std::vector<std::string> DeployVisuals::collectReferencedClipartIds(const Json& smartObjects,
                                                                    const Json& navigationPages) {
  std::vector<std::string> ids;
  std::unordered_set<std::string> seen;
  for (const Json& object : smartObjects) {
    for (const std::string_view slot : kImageSlots)
      collect(member(object, std::string(slot) + "Id"), ids, seen);
    const Json* states = member(object, "feedbackStates");
    if (states == nullptr || !states->is_array()) continue;
    for (const Json& state : *states) {
      if (state.is_object()) collect(member(state, "imageId"), ids, seen);
    }
  }
  for (const Json& page : navigationPages) collect(member(page, "clipartId"), ids, seen);
  return ids;
}

}  // namespace orbisane
