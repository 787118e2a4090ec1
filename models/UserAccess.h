#pragma once

#include <string>
#include <vector>

#include "core/Json.h"
#include "models/ProjectUserOption.h"

// Who may use an object: the object's "restrictedUserIds" list of user ids; an empty or missing list
// means every user. There are no roles or groups.
namespace orbisane {

// The users of the gateway settings as options, in list order: a user without a text username (or
// with an empty one) is left out, as is a user whose id an earlier user already has.
std::vector<ProjectUserOption> projectUserOptions(const std::vector<Json>& users);

// The text entries of a list of ids, in order; entries of another kind are dropped, and a value that
// is not a list gives none.
std::vector<std::string> userIdsOfList(const Json& list);

// The ids an object's property map restricts it to ("restrictedUserIds"); none means all users.
std::vector<std::string> restrictedUserIdsOf(const Json& properties);

// "All users" for no id; otherwise each id's user label, or the id and " (user missing)" when no user
// has it, joined by ", ".
std::string userAccessSummary(const std::vector<ProjectUserOption>& options,
                              const std::vector<std::string>& selectedIds);

}  // namespace orbisane
