#pragma once

#include <vector>

#include "models/SimpleUser.h"
#include "models/UserListRules.h"
#include "views/forms/ListForm.h"

namespace orbisane::views::gateway {

// The list editor of the app users in the users dialog: a card per user (the username, or "New user",
// over the display name) and the selected user's form: username, display name, password, PIN, SIP
// extension and password, idle return, idle seconds and the return page. Every edit marks the user as
// entered, so that closing the dialog seals what was typed.
forms::ListFormSpec<SimpleUser> usersListSpec(const std::vector<UserListRules::ReturnPageEntry>& returnPages);

}  // namespace orbisane::views::gateway
