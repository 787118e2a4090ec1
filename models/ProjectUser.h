#pragma once

#include <string>

#include "core/Json.h"

namespace orbisane {

// The app users are plain maps inside the gateway settings, with the keys "id", "username",
// "displayName", "password", "pin", "sipExtension", "sipPassword", "idleReturnEnabled", "idleSeconds"
// and "returnPage" (or the stored hash keys instead of "password" and "pin").

// The user's id: "id" when it is a non-empty text, else "username", else "". A "username" of another
// kind than text throws JsonTypeError.
std::string projectUserId(const Json& user);

}  // namespace orbisane
