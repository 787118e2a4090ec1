/*
 * Prepares the gateway's users for a deploy in two passes. hashSecrets replaces typed passwords
 * and PINs by salt, hash and algorithm and refuses a user without a password; buildUsers then maps
 * each record to the entry the payload carries. The records stay loose JSON, read tolerantly. The
 * second pass also accepts records that still hold typed secrets, but then hashes them itself with
 * new salts, so its hashes match those of another copy only when hashSecrets ran before.
 */
#include "services/DeployUsers.h"

#include <string>
#include <string_view>

#include "models/ProjectUser.h"
#include "utils/JsonRead.h"
#include "utils/Text.h"

namespace orbisane {

namespace {

// The secret the user typed under the key; missing, null and empty all count as none.
std::string typedSecret(const Json& user, std::string_view key) {
  return JsonFields(user, ReadMode::Tolerant).text(key);
}

bool hasStoredHash(const Json& user, std::string_view secretKey) {
  // Only the hash counts, for example "pinHash" for the key "pin"; a missing salt or algorithm
  // goes unnoticed here.
  return !JsonFields(user, ReadMode::Tolerant).text(std::string(secretKey) + "Hash").empty();
}

SecretHash hashNow(std::string_view secret, const DeployEnvironment& environment) {
  // Each call makes its own salt from the clock and the random source, so a user's password and
  // PIN are salted separately.
  return hashProjectUserSecret(secret, generateSalt(environment.nowMicros(), environment.randomText));
}

// The map's value under the key, or the fallback when the key is missing or null.
Json valueOr(const Json& user, std::string_view key, Json fallback) {
  const auto found = user.find(key);
  // Only missing and null give way to the fallback. A stored false, 0 or empty text is kept, and
  // so is the value's type, whatever it is.
  if (found == user.end() || found->is_null()) return fallback;
  return *found;
}

// How a message names the user: the username, else the display name, else the user's place.
std::string userName(const Json& user, std::size_t index) {
  const JsonFields fields(user, ReadMode::Tolerant);
  for (const char* key : {"username", "displayName"}) {
    // Trimmed, so that a username of blanks alone falls through to the display name.
    const std::string name = text::trim(fields.text(key));
    if (!name.empty()) return name;
  }
  // Counted from one: the user at index 0 is called "User 1".
  return "User " + std::to_string(index + 1);
}

// Writes "<prefix>Salt", "<prefix>Hash" and "<prefix>Algo" of the entry from the typed secret, else
// from the stored hash. Without either, only the password writes its salt and hash, as empty texts.
void putSecretFields(Json& entry, const Json& user, std::string_view prefix,
                     const DeployEnvironment& environment) {
  const std::string key(prefix);
  // A typed secret wins over a stored hash, so a newly entered password replaces the old one.
  const std::string secret = typedSecret(user, key);
  if (!secret.empty()) {
    const SecretHash hashed = hashNow(secret, environment);
    entry[key + "Salt"] = hashed.salt;
    entry[key + "Hash"] = hashed.hash;
    entry[key + "Algo"] = hashed.algorithm;
    return;
  }
  const JsonFields fields(user, ReadMode::Tolerant);
  if (hasStoredHash(user, key)) {
    entry[key + "Salt"] = fields.text(key + "Salt");
    entry[key + "Hash"] = fields.text(key + "Hash");
    // A stored hash without an algorithm is taken to be "pbkdf2".
    entry[key + "Algo"] = fields.text(key + "Algo", "pbkdf2");
    return;
  }
  if (key == "password") {
    entry["passwordSalt"] = "";
    entry["passwordHash"] = "";
  }
}

}  // namespace

std::vector<Json> DeployUsers::hashSecrets(const std::vector<Json>& users,
                                           const DeployEnvironment& environment) {
  std::vector<Json> hashed;
  hashed.reserve(users.size());
  for (std::size_t index = 0; index < users.size(); ++index) {
    // Works on a copy, so the typed secrets in the caller's list stay as they are.
    Json user = users[index];
    for (const std::string key : {"password", "pin"}) {
      const std::string secret = typedSecret(user, key);
      // With nothing typed, the hash stored earlier remains in force, and an empty secret key
      // stays in the record.
      if (secret.empty()) continue;
      const SecretHash result = hashNow(secret, environment);
      // The plain text must leave the record, which goes on into the payload and the project copy.
      // Its absence also makes putSecretFields take the stored hash.
      user.erase(key);
      user[key + "Algo"] = result.algorithm;
      user[key + "Hash"] = result.hash;
      user[key + "Salt"] = result.salt;
    }
    // Checked after the loop, so a password typed just now counts through its new hash. One user
    // without a password stops the whole deploy; a missing PIN does not.
    if (!hasStoredHash(user, "password")) {
      throw DeployPayloadError("The user \"" + userName(user, index) +
                               "\" has no password. Give every user a password in the gateway's users "
                               "before deploying.");
    }
    hashed.push_back(std::move(user));
  }
  return hashed;
}

Json DeployUsers::buildUser(const Json& user, const DeployEnvironment& environment) {
  const JsonFields fields(user, ReadMode::Tolerant);
  std::string id = projectUserId(user);
  // A user without an id gets one from the clock, such as "user-1700000000000000"; it is written
  // only to this entry, not back to the record.
  if (id.empty()) id = "user-" + std::to_string(environment.nowMicros());
  const std::string username = fields.text("username");
  const std::string displayName = fields.text("displayName");

  Json entry = Json::object();
  entry["id"] = id;
  entry["username"] = username;
  entry["displayName"] = displayName.empty() ? username : displayName;
  entry["role"] = "user";
  entry["sipExtension"] = valueOr(user, "sipExtension", "");
  entry["sipPassword"] = valueOr(user, "sipPassword", "");
  // From here to the page id the keys change names: "idleReturnEnabled", "idleSeconds" and
  // "returnPage" of the record become the "inactivity" keys of the entry.
  entry["inactivityEnabled"] = valueOr(user, "idleReturnEnabled", false);
  entry["inactivityTimeoutSeconds"] = valueOr(user, "idleSeconds", 0);
  entry["inactivityPageId"] = valueOr(user, "returnPage", "");
  putSecretFields(entry, user, "password", environment);
  putSecretFields(entry, user, "pin", environment);
  entry["enabled"] = true;
  return entry;
}

Json DeployUsers::buildUsers(const std::vector<Json>& users, const DeployEnvironment& environment) {
  Json entries = Json::array();
  for (const Json& user : users) entries.push_back(buildUser(user, environment));
  return entries;
}

}  // namespace orbisane
