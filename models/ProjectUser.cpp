/*
 * Finds an app user's id and replaces secrets kept in clear by salted hashes, editing the JSON in
 * place. The project-wide call locates the user list and runs the per-user call on each entry; a
 * second run finds the texts emptied and changes nothing.
 */
#include "models/ProjectUser.h"

#include "utils/JsonRead.h"
#include "utils/Pbkdf2.h"

namespace orbisane {

std::string projectUserId(const Json& user) {
  if (user.is_object()) {
    const auto id = user.find("id");
    if (id != user.end() && id->is_string() && !id->get_ref<const std::string&>().empty()) {
      return id->get<std::string>();
    }
  }
  return JsonFields(user).text("username");
}

namespace {

constexpr const char* kSecretKeys[] = {"password", "pin"};

bool isClearSecret(const Json& user, const std::string& key) {
  const auto clear = user.find(key);
  return clear != user.end() && clear->is_string() && !clear->get_ref<const std::string&>().empty();
}

// The "users" list of the project map's "gateway" object; none when either is missing or of another kind.
Json* usersOf(Json& projectMap) {
  if (!projectMap.is_object()) return nullptr;
  const auto gateway = projectMap.find("gateway");
  if (gateway == projectMap.end() || !gateway->is_object()) return nullptr;
  const auto users = gateway->find("users");
  if (users == gateway->end() || !users->is_array()) return nullptr;
  return &*users;
}

}  // namespace

bool hashClearSecrets(Json& user) {
  if (!user.is_object()) return false;
  bool hashed = false;
  for (const std::string key : kSecretKeys) {
    if (!isClearSecret(user, key)) continue;
    const auto clear = user.find(key);
    // The hash is taken while the text is still there, and the text is emptied before the new keys
    // go in: adding a key can move the object's entries and leave the iterator dangling.
    const SecretHash sealed = hashProjectUserSecret(clear->get_ref<const std::string&>());
    *clear = "";
    user[key + "Algo"] = sealed.algorithm;
    user[key + "Hash"] = sealed.hash;
    user[key + "Salt"] = sealed.salt;
    hashed = true;
  }
  return hashed;
}

bool hashClearUserSecretsOfProject(Json& projectMap) {
  Json* users = usersOf(projectMap);
  // The call stands before the "||", so a user is sealed even when an earlier one has set the
  // flag.
  bool hashed = false;
  if (users != nullptr)
    for (Json& user : *users) hashed = hashClearSecrets(user) || hashed;
  return hashed;
}

}  // namespace orbisane
