#pragma once

#include <vector>

#include "core/Json.h"
#include "services/DeployInputs.h"

namespace orbisane {

// The app users of a deploy: their passwords and PINs hashed for this deploy, and their entries under
// "users" of the payload.
class DeployUsers {
 public:
  // The user maps with every typed password and PIN replaced by its hash, computed now with a fresh
  // salt ("<key>Algo", "<key>Hash", "<key>Salt"; the typed "<key>" is removed). A map that holds no
  // typed secret keeps its stored hash. The payload's entries and the project copy sent with the
  // payload are both made from these maps, so that neither carries a secret as typed. Throws
  // DeployPayloadError naming the first user who has neither a typed password nor a stored hash.
  static std::vector<Json> hashSecrets(const std::vector<Json>& users, const DeployEnvironment& environment);

  // One user's entry of the payload, 16 keys at most in their fixed order. A typed password or PIN is
  // hashed now; else the stored hash is passed on.
  static Json buildUser(const Json& user, const DeployEnvironment& environment);

  // The entries of every user, in their order.
  static Json buildUsers(const std::vector<Json>& users, const DeployEnvironment& environment);
};

}  // namespace orbisane
