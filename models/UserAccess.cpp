/*
 * Turns raw user records into pickable options and reads and describes the list of user ids an
 * object is restricted to. The ids made by projectUserOptions are what userAccessSummary later
 * matches the selected ids against.
 */
#include "models/UserAccess.h"

#include <algorithm>

#include "models/ProjectUser.h"

namespace orbisane {

namespace {

// Gives the empty text for a missing key and for a value that is not text, so callers have a
// single case to test.
std::string nonEmptyText(const Json& map, const char* key) {
  const auto found = map.find(key);
  return found != map.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// The pointer leads into the options vector, so it holds only until that vector grows or goes
// away; nullptr means no match.
const ProjectUserOption* optionWithId(const std::vector<ProjectUserOption>& options, const std::string& id) {
  const auto found = std::find_if(options.begin(), options.end(),
                                  [&](const ProjectUserOption& option) { return option.id == id; });
  return found == options.end() ? nullptr : &*found;
}

}  // namespace

std::vector<ProjectUserOption> projectUserOptions(const std::vector<Json>& users) {
  std::vector<ProjectUserOption> options;
  for (const Json& user : users) {
    if (!user.is_object()) continue;
    const std::string username = nonEmptyText(user, "username");
    if (username.empty()) continue;
    std::string id = projectUserId(user);
    if (optionWithId(options, id) != nullptr) continue;  // the first user with an id wins
    const std::string displayName = nonEmptyText(user, "displayName");
    // A user without a display name is labelled with the username, so no option has an empty
    // label.
    options.push_back({std::move(id), displayName.empty() ? username : displayName});
  }
  return options;
}

std::vector<std::string> userIdsOfList(const Json& list) {
  std::vector<std::string> ids;
  if (!list.is_array()) return ids;
  for (const Json& entry : list) {
    if (entry.is_string()) ids.push_back(entry.get<std::string>());
  }
  return ids;
}

std::vector<std::string> restrictedUserIdsOf(const Json& properties) {
  if (!properties.is_object()) return {};
  const auto found = properties.find("restrictedUserIds");
  return found == properties.end() ? std::vector<std::string>() : userIdsOfList(*found);
}

std::string userAccessSummary(const std::vector<ProjectUserOption>& options,
                              const std::vector<std::string>& selectedIds) {
  if (selectedIds.empty()) return "All users";
  std::string summary;
  for (const std::string& id : selectedIds) {
    if (!summary.empty()) summary += ", ";
    const ProjectUserOption* user = optionWithId(options, id);
    // With ids "a" and "b" where only "a" has a user labelled "Anna", the result is "Anna, b (user
    // missing)".
    summary += user != nullptr ? user->label : id + " (user missing)";
  }
  return summary;
}

}  // namespace orbisane
