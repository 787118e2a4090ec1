/*
 * Derives what the property forms and pickers need from the gateway settings, pages and objects,
 * keeping nothing between calls. The selection lookups cut the id out of a node id with idAfter
 * and search the list they are given; the label functions collect their texts in IndexedOptions,
 * keyed by object id or username. Each gateway function accepts missing settings.
 */
#include "views/inspector/PropertiesPaneDerivations.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <unordered_map>

#include "models/IndexedOptions.h"
#include "services/GatewayDeployService.h"

namespace orbisane::views::inspector {

namespace {

constexpr std::string_view kPagePrefix = "project:page:";
constexpr std::string_view kObjectPrefix = "function:";

// The id after the prefix, or none when the node is of another kind.
std::optional<std::string> idAfter(const std::optional<QString>& nodeId, std::string_view prefix) {
  if (!nodeId) return std::nullopt;
  const std::string node = nodeId->toStdString();
  // "function:42" gives "42" for the object prefix, while a bare "function:" gives an empty id
  // rather than none.
  if (!node.starts_with(prefix)) return std::nullopt;
  return node.substr(prefix.size());
}

}  // namespace

QString gatewayAddress(const std::optional<GatewaySeed>& gateway) {
  // The normaliser is called even without a gateway, as it is what supplies the default address.
  return GatewayDeployService::normalizeAddress(
      gateway ? std::optional(QString::fromStdString(gateway->localIp())) : std::nullopt);
}

std::string deployToken(const std::optional<GatewaySeed>& gateway) {
  return gateway ? gateway->deployToken() : "";
}

std::vector<Json> gatewayUsers(const std::optional<GatewaySeed>& gateway) {
  return gateway ? gateway->users() : std::vector<Json>{};
}

const PageSpec* selectedPage(const std::optional<QString>& nodeId, const std::vector<PageSpec>& pages) {
  const std::optional<std::string> id = idAfter(nodeId, kPagePrefix);
  if (!id) return nullptr;
  const auto found =
      std::find_if(pages.begin(), pages.end(), [&](const PageSpec& page) { return page.id() == *id; });
  // Points into the caller's vector, so it holds only until that vector changes or goes away.
  return found == pages.end() ? nullptr : &*found;
}

SmartObjectPtr selectedObject(const std::optional<QString>& nodeId, const ObjectList& objects) {
  const std::optional<std::string> id = idAfter(nodeId, kObjectPrefix);
  if (!id) return nullptr;
  const std::optional<std::size_t> index = objects.indexOf(*id);
  return index ? objects[*index] : nullptr;
}

OptionList objectLabels(const SmartObjectList& objects, const std::vector<PageSpec>& pages,
                        const std::string& selectedObjectId) {
  // Built once so that each object finds its page name without another pass over the pages.
  std::unordered_map<std::string, std::string> pageNames;
  for (const PageSpec& page : pages)
    pageNames.try_emplace(page.id(), page.name());  // the first page of an id
  IndexedOptions labels;
  for (const SmartObjectPtr& object : objects) {
    if (object->id == selectedObjectId) continue;
    const auto page = pageNames.find(object->pageId);
    // Both branches produce a temporary string, which the const reference keeps alive until the
    // end of this round.
    const std::string& pageName = page == pageNames.end() ? std::string("Page") : page->second;
    // An unlabelled object of type "switch" on page "Kitchen" reads "Kitchen / switch".
    labels.put(object->id, pageName + " / " + (object->label.empty() ? object->type : object->label));
  }
  return labels.take();
}

OptionList userLabels(const std::optional<GatewaySeed>& gatewayFormValues) {
  IndexedOptions labels;
  for (const Json& user : gatewayUsers(gatewayFormValues)) {
    if (!user.is_object()) continue;
    const auto text = [&](const char* key) {
      const auto found = user.find(key);
      // A missing field and one that is not a string both read as empty, so a user whose username
      // is a number is skipped below like one without a username.
      return found != user.end() && found->is_string() ? found->get<std::string>() : std::string();
    };
    const std::string username = text("username");
    if (username.empty()) continue;
    const std::string displayName = text("displayName");
    // Username "guest" with display name "Guest room" reads "Guest room (guest)"; without a
    // display name it reads "guest (guest)".
    labels.put(username, (displayName.empty() ? username : displayName) + " (" + username + ")");
  }
  return labels.take();
}

}  // namespace orbisane::views::inspector
