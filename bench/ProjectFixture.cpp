/*
 * Builds the project maps that the benchmarks open, save and select in, with contents that depend
 * only on the requested sizes. makeProjectMap lays out panels, pages and objects in nested loops,
 * then adds the smaller blocks of a project in use. The overload taking a ProjectSize picks the
 * factors and, for the large size, swaps in the big group address import. addObjectOfEveryType
 * extends a finished map and therefore needs one that already has a page. Files written by the
 * benchmarks go into one temporary folder per process.
 */
#include "ProjectFixture.h"

#include <unistd.h>

#include <string>

#include "models/ObjectTypeDescriptor.h"
#include "support/LargeKnxImport.h"

namespace orbisane::bench {

namespace {

// Everything that varies comes from n, so the same number gives the same object in every run. For
// n = 7 that is a "dimmer-light" with switch address 1/2/7 at x = 259, y = 371.
Json objectMap(const std::string& id, const std::string& pageId, int n) {
  Json o = Json::object();
  o["showLabel"] = true;
  o["labelOffsetY"] = 0;
  o["fontSize"] = 14;
  o["textColor"] = "255,255,255";
  o["fontFamily"] = "Arial Regular";
  o["customFont"] = false;
  o["pinProtection"] = false;
  o["restrictedUserIds"] = Json::array();
  o["rotation"] = 0;
  o["mirror"] = false;
  o["imageFitting"] = "contain";
  o["onImageLabel"] = "Light bulb on";
  o["onImageAssetPath"] = "assets/clipart/lighting/bulb-on.png";
  o["offImageLabel"] = "Light bulb off";
  o["offImageAssetPath"] = "assets/clipart/lighting/bulb-off.png";
  // The last part runs from 0 to 254 and then repeats: n = 300 gives 1/2/45. In projects of more
  // than 255 objects, several objects therefore share an address.
  o["knxSwitchAddress"] = "1/2/" + std::to_string(n % 255);
  o["knxStatusAddress"] = "1/3/" + std::to_string(n % 255);
  o["knxDpt"] = "1.001";
  o["feedbackEnabled"] = true;
  o["systemCommandId"] = "";
  o["commandParameters"] = Json::object();
  o["id"] = id;
  o["pageId"] = pageId;
  o["type"] = n % 3 == 0 ? "switch" : n % 3 == 1 ? "dimmer-light" : "scene";
  o["label"] = "Object " + std::to_string(n);
  // The remainders scatter the objects while keeping x below 1200 and y below 700. For n = 40,
  // 1480 % 1200 puts x at 280 and 2120 % 700 puts y at 20.
  o["x"] = static_cast<double>((n * 37) % 1200);
  o["y"] = static_cast<double>((n * 53) % 700);
  o["objectWidth"] = 56.0;
  o["objectHeight"] = 56.0;
  o["scale"] = 1.0;
  return o;
}

// The rest of a project that is in real use: owner and gateway, imported KNX data, custom clipart and
// a few configured engines. Small next to the objects, but every reader of the project map meets it.
void addProjectBlocks(Json& project) {
  // In nlohmann's brace syntax a list made up of pairs that start with a string becomes an object.
  // Lists of records are wrapped in Json::array to keep them arrays whatever they hold.
  project["gateway"] = {{"systemName", "Benchmark Tower"},
                        {"localIp", "10.0.0.5"},
                        {"knxAddress", "15.15.250"},
                        {"users", Json::array({{{"id", "user-1"}, {"username", "owner"}, {"pin", "1234"}}})}};
  project["knxEngine"] = {{"enabled", true}, {"label", "KNX"}, {"knxNetIpClientCount", 8}};
  Json addresses = Json::array();
  // The first and last parts together determine n, so all 1,000 addresses differ. For n = 999 the
  // address is 3/14/231.
  for (int n = 0; n < 1000; ++n) {
    addresses.push_back({{"address", std::to_string(n / 256) + "/" + std::to_string(n / 16 % 16) + "/" +
                                         std::to_string(n % 256)},
                         {"name", "Group address " + std::to_string(n)},
                         {"dpt", n % 2 ? "1.001" : "5.001"}});
  }
  project["knxGroupAddresses"] = std::move(addresses);
  project["knxCheckSkipped"] = Json::array({"object-1:knxStatusAddress", "object-2:knxSwitchAddress"});
  project["knxGroupNames"] = {{"0", "Central"}, {"0/0", "Time"}, {"1", "Lighting"}, {"1/2", "Switching"}};
  // One string of more than 8,000 characters, so that copying and writing the map also meet a long
  // value among the many short ones.
  project["customClipartImages"] =
      Json::array({{{"id", "custom:1734180000000001"},
                    {"name", "logo.png"},
                    {"dataUrl", "data:image/png;base64," + std::string(8000, 'A')}}});
  Json devices = Json::array();
  for (int n = 0; n < 40; ++n) {
    devices.push_back({{"id", "zb-" + std::to_string(n)},
                       {"name", "Device " + std::to_string(n)},
                       {"kind", "switch"},
                       {"enabled", true},
                       {"onOffValueId", "zigbee:device_" + std::to_string(n)}});
  }
  project["zigbee"] = {
      {"enabled", true}, {"label", "Zigbee"}, {"panId", 6754}, {"channel", 15}, {"devices", devices}};
  Json units = Json::array();
  // Groups count from one and units within a group from zero: n = 31 becomes group 2, unit 15.
  for (int n = 0; n < 32; ++n) {
    units.push_back({{"id", "ac-" + std::to_string(n)},
                     {"name", "Unit " + std::to_string(n)},
                     {"group", n / 16 + 1},
                     {"unitInGroup", n % 16},
                     {"location", "Floor"}});
  }
  project["acManager"] = {{"enabled", true}, {"label", "AC Manager"}, {"driver", "daikin"}, {"units", units}};
  project["defaultHvacSystemType"] = "cooling-heating";
}

}  // namespace

// Yields panels × pagesPerPanel × objectsPerPage objects; a factor of zero leaves the arrays below
// it empty, while the other project blocks are still added.
Json makeProjectMap(int panels, int pagesPerPanel, int objectsPerPage) {
  Json project = Json::object();
  // The header's texts first, in the order the tool writes them.
  project["name"] = "Benchmark Tower";
  project["notes"] = "";
  project["ownerName"] = "Benchmark Owner";
  project["ownerEmail"] = "owner@example.org";
  project["panels"] = Json::array();
  project["pages"] = Json::array();
  project["objects"] = Json::array();
  // Runs on across pages and panels, so object ids are unique in the whole project and start at 1.
  int objectNumber = 0;
  for (int p = 0; p < panels; ++p) {
    const std::string panelId = "panel-1734180000000000-" + std::to_string(p + 1);
    project["panels"].push_back({{"id", panelId},
                                 {"name", "Panel " + std::to_string(p + 1)},
                                 {"fontType", "Georgia Bold"},
                                 {"fontSize", 16},
                                 {"pictureLabel", nullptr},
                                 {"pictureAssetPath", nullptr},
                                 {"scale", 100},
                                 {"resolutionProfile", "balanced"},
                                 {"orientation", "landscape"},
                                 {"theme", "dark"}});
    for (int g = 0; g < pagesPerPanel; ++g) {
      // The id counts pages through the whole project, while name and index restart in each panel.
      // With 25 pages per panel, p = 1 and g = 2 give an id ending in 28, the name "Page 3" and
      // index 2.
      const std::string pageId = "page-1734180000000000-" + std::to_string(p * pagesPerPanel + g + 1);
      project["pages"].push_back({{"id", pageId},
                                  {"panelId", panelId},
                                  {"name", "Page " + std::to_string(g + 1)},
                                  {"fontType", "Arial Bold"},
                                  {"fontSize", 16},
                                  {"index", g},
                                  {"isPopup", false},
                                  {"popupSizePercent", 70}});
      for (int o = 0; o < objectsPerPage; ++o) {
        ++objectNumber;
        project["objects"].push_back(
            objectMap("object-1734180000000000-" + std::to_string(objectNumber), pageId, objectNumber));
      }
    }
  }
  addProjectBlocks(project);
  return project;
}

std::string_view sizeName(ProjectSize size) { return size == ProjectSize::small ? "small" : "large"; }

// Each address passes through its model's toJson, so the entries have the form the model itself
// writes.
Json largeKnxImportMap() {
  Json addresses = Json::array();
  for (const KnxGroupAddress& address : testing::largeKnxImport()) addresses.push_back(address.toJson());
  return addresses;
}

// The small project has 30 objects, the large one 5 × 8 × 625 = 25,000.
Json makeProjectMap(ProjectSize size) {
  if (size == ProjectSize::small) return makeProjectMap(1, 1, 30);
  Json project = makeProjectMap(5, 8, 625);
  // Replaces the 1,000 addresses that addProjectBlocks put in; the two lists are not merged.
  project["knxGroupAddresses"] = largeKnxImportMap();
  return project;
}

// The project must have at least one page, since the new objects all go on the first. They are
// appended, so existing objects keep their positions and the first one can still serve as an
// untyped neighbour. The returned ids follow the order of the descriptors.
std::vector<std::string> addObjectOfEveryType(Json& project) {
  const Json pageId = project["pages"][0]["id"];
  std::vector<std::string> ids;
  for (const ObjectTypeDescriptor& type : objectTypeDescriptors()) {
    // A type without a form key prefix has no inspector form to show, so it gets no object; the
    // selection benchmark skips the same types.
    if (type.inspector.formKeyPrefix.empty()) continue;
    const std::string id = "typed-" + std::string(type.id);
    // The type's own starting properties come first, and the assignments below then override
    // identity, place and size.
    Json object = newObjectProperties(type, 1734180000000000);
    object["id"] = id;
    object["pageId"] = pageId;
    object["type"] = type.id;
    object["label"] = type.label;
    object["x"] = 40.0;
    object["y"] = 40.0;
    // Types that declare no size get 400 by 300.
    object["objectWidth"] = type.size ? type.size->width : 400.0;
    object["objectHeight"] = type.size ? type.size->height : 300.0;
    object["scale"] = 1.0;
    project["objects"].push_back(std::move(object));
    ids.push_back(id);
  }
  return ids;
}

// The process id in the name keeps benchmark runs going on at the same time out of each other's
// files. The folder is created on the first call, and later calls return the same path.
std::filesystem::path benchFolder() {
  static const std::filesystem::path folder = [] {
    std::filesystem::path f =
        std::filesystem::temp_directory_path() / ("orbisane-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(f);
    return f;
  }();
  return folder;
}

}  // namespace orbisane::bench
