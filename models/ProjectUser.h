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

// Seals a password or PIN that the user map holds in clear (a file of an older version kept them so):
// each non-empty text under "password" or "pin" becomes its salted hash under "<key>Algo",
// "<key>Hash" and "<key>Salt", and the key itself is left empty, as the users dialog writes it.
// Returns whether the map held one. Another map, or a value of another kind, is left alone.
bool hashClearSecrets(Json& user);

// The same for every app user of a project map (its "gateway" object's "users" list).
bool hashClearUserSecretsOfProject(Json& projectMap);

}  // namespace orbisane
