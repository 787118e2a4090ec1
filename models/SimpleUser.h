#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/Json.h"
#include "utils/Pbkdf2.h"

namespace orbisane {

// One app user as the gateway properties form and its users dialog edit it. Its map form holds the
// ten keys "id", "username", "displayName", "password", "pin", "sipExtension", "sipPassword",
// "idleReturnEnabled", "idleSeconds" and "returnPage", in this order, followed by the salted hashes
// of the password and the PIN ("passwordAlgo", "passwordHash", "passwordSalt"; "pinAlgo",
// "pinHash", "pinSalt") when the user has them. A password or PIN never leaves the record in clear:
// "password" and "pin" are always written empty.
struct SimpleUser {
  static constexpr std::int64_t kDefaultIdleSeconds = 60;

  std::string id;
  std::string username;
  std::string displayName;
  std::string password;  // typed in the users dialog and not yet sealed; never written
  std::string pin;       // likewise
  std::string sipExtension;
  std::string sipPassword;
  bool idleReturnEnabled = false;
  std::int64_t idleSeconds = kDefaultIdleSeconds;
  std::string returnPage;  // a page id, empty for none
  std::optional<SecretHash> passwordHash;
  std::optional<SecretHash> pinHash;
  bool entered = false;  // edited in the users dialog since it was last sealed

  // A new user (the users dialog's "Add User"): every text empty and a new id.
  static SimpleUser created();
  // A user from a stored map: its id (projectUserId, a new one when that is empty), the ten fields
  // (a missing key or a value of another kind gives the default), the stored hashes; a password or
  // PIN stored in clear by an older file is hashed here.
  static SimpleUser fromMap(const Json& map);
  Json toMap() const;

  // Whether the user has a password: one typed (not only blanks) or a stored hash.
  bool hasPassword() const;
  bool hasPin() const;

  // Idle seconds typed as text: a whole number is taken (below 0 as 0); anything else leaves the
  // stored number.
  void setIdleSecondsText(std::string_view text);

  // Turns what was entered into what is stored: a typed password or PIN (not only blanks) becomes its
  // salted hash and the clear text is dropped; an entered user without a SIP password gets a random one.
  void seal();

  bool operator==(const SimpleUser&) const = default;
};

}  // namespace orbisane
